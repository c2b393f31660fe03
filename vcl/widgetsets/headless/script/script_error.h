// The failure of a script line.
#pragma once

#include "vcl/sysutils.h"

namespace vcl::script {

// A line that cannot be carried out: an unknown command, path or argument, or input that
// a user could not give now. The runner reports it with the line's number; it never
// reaches Application->HandleException, which is for what the program's handlers raise.
class EScriptError : public Exception {
public:
    using Exception::Exception;
};

// What `read` gives; when it fails, `what` goes in front of its reason.
template <class Read>
auto Explained(const String& what, Read read) {
    try {
        return read();
    } catch (const EScriptError& error) {
        throw EScriptError(what + ": " + error.Message);
    }
}

}  // namespace vcl::script
