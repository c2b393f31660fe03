// `set`: a published property assigned as program code assigns it, from a value written
// as in a form file.
#include "script_commands.h"
#include "script_paths.h"
#include "script_string_lists.h"
#include "vcl/streaming.h"

namespace vcl::script {

void SetCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("PATH.PROPERTY");
    const String value = arguments.Rest("VALUE");
    const TPropertyPath target = SplitPropertyPath(context.Input, path);
    if (target.Property.empty()) throw EScriptError("'" + path + "' names no property");
    try {
        AssignPropertyText(target.Component, PathToAssign(*target.Component, target.Property),
                           value, target.Root);
    } catch (const EReadError& error) {
        throw EScriptError("cannot set " + path + ": " + error.Message);
    }
}

}  // namespace vcl::script
