// The requests that act: a script, a picture, the end of the message loop.
#include <sstream>

#include "headless/script/script.h"
#include "remote/answers.h"
#include "remote/object_names.h"
#include "vcl/controls.h"
#include "vcl/forms.h"

namespace orvex::remote {

using vcl::String;

// Builds the answers to requests that run a script, picture a control or end the program. Each
// result is a TAnswer, whose status and JSON or PNG bytes the server writes out later; the
// failures found here become error answers rather than exceptions. A component is looked up only
// when the work runs, so one freed since the request came is simply not found.
TAnswer ErrorAnswer(int status, const String& text) {
    return {status, nlohmann::json{{"error", text}}, {}};
}

TAnswer UnknownObjectAnswer(const TObjectName& name) {
    return ErrorAnswer(404, "no live component is named '" + name.Shown() + "'");
}

TAnswer ScriptAnswer(const String& script, bool strict) {
    std::istringstream in(script);
    std::ostringstream out;
    const vcl::TScriptRun run = vcl::RunScriptCounting(in, out, {.Strict = strict});
    if (run.ExitCode == vcl::ScriptNotRun) {
        // The runner gives its reason as output: "error: no display\n" loses 7 characters in front
        // and the line end, which leaves "no display".
        String reason = out.str();
        if (reason.starts_with("error: ")) reason.erase(0, 7);
        if (reason.ends_with('\n')) reason.pop_back();
        return ErrorAnswer(501, reason);
    }
    // Failed lines do not change the status; the client learns of them from the count.
    return {200, nlohmann::json{{"output", out.str()}, {"failed", run.FailedLines}}, {}};
}

TAnswer ScreenshotAnswer(const TObjectName& name) {
    vcl::TComponent* component = name.Find();
    if (component == nullptr) return UnknownObjectAnswer(name);
    const String& shown = name.Shown();
    auto* control = dynamic_cast<vcl::TControl*>(component);
    if (control == nullptr) return ErrorAnswer(400, "'" + shown + "' is not a form or control");
    const std::optional<std::vector<uint8_t>> picture = vcl::WidgetSet().PngPicture(*control);
    if (!picture) return ErrorAnswer(501, "not available on this back end");
    // Empty bytes must not go on as a picture: Reply takes an empty Png to mean a JSON answer.
    if (picture->empty()) return ErrorAnswer(409, "'" + shown + "' has no window to picture now");
    return {200, nullptr, std::string(picture->begin(), picture->end())};
}

TAnswer QuitAnswer() {
    vcl::Application->Terminate();
    return {200, nlohmann::json{{"quit", true}}, {}};
}

}  // namespace orvex::remote
