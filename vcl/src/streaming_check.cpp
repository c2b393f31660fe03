// Checking a form text's syntax without reading it into components.
#include "streaming_syntax.h"
#include "vcl/streaming.h"

namespace vcl {

void CheckFormText(std::string_view text, std::string_view fileName) {
    try {
        streaming::ParseForm(text);
    } catch (const streaming::ReadFailure& failure) {
        const String line = IntToStr(failure.Line);
        throw EReadError(fileName.empty() ? "Line " + line + ": " + failure.What
                                          : String(fileName) + ":" + line + ": " + failure.What);
    }
}

}  // namespace vcl
