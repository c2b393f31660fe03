// `expect`: a check of a published property, so that a script can be a test.
#include "script_commands.h"
#include "script_paths.h"
#include "script_string_lists.h"
#include "script_values.h"

namespace vcl::script {

// The value is written as print writes it; the line fails when the property's value
// differs (or, after "!=", equals it), with both values.
void ExpectCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("PATH.PROPERTY");
    const std::optional<String> word = arguments.Peek();
    const bool differs = word == "!=";
    if (differs) arguments.TryNext();
    const String expected = arguments.Rest("VALUE");
    const TPropertyPath target = SplitPropertyPath(context.Input, path);
    if (target.Property.empty()) throw EScriptError("'" + path + "' names no property");
    const String actual =
        PropertyPathText(*target.Component, PathToRead(*target.Component, target.Property));
    if (differs && actual == expected)
        throw EScriptError(path + " is " + actual + ", expected another value");
    if (!differs && actual != expected)
        throw EScriptError(path + " is " + actual + ", expected " + expected);
}

}  // namespace vcl::script
