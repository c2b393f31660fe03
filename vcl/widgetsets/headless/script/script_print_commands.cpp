// Output commands: `print`, `messages` and `echo`.
#include "script_commands.h"
#include "script_messages.h"
#include "script_paths.h"
#include "script_state.h"
#include "script_string_lists.h"
#include "script_values.h"
#include "vcl/clipbrd.h"

namespace vcl::script {

void PrintCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("PATH");
    arguments.End();
    const TPropertyPath target = SplitPropertyPath(context.Input, path);
    // An empty property means the path ended at a component, so its whole state is printed instead
    // of one value.
    if (target.Property.empty()) {
        PrintState(context.Out, path, *target.Component);
        return;
    }
    // The value first: a property that cannot be read prints nothing but the error.
    const String value =
        PropertyPathText(*target.Component, PathToRead(*target.Component, target.Property));
    context.Out << path << " = " << value << '\n';
}

void MessagesCommand(TArguments& arguments, TScriptContext& context) {
    // End comes first because Print moves the log on; a command line that End rejects then uses up
    // no entries.
    arguments.End();
    context.Messages.Print(context.Out);
}

void ClipboardCommand(TArguments& arguments, TScriptContext& context) {
    // The clipboard is read afresh at each command; unlike the message log, printing it uses
    // nothing up.
    arguments.End();
    context.Out << "clipboard = " << QuotedText(Clipboard()->AsText()) << '\n';
}

void EchoCommand(TArguments& arguments, TScriptContext& context) {
    // There is no End call, since the rest of the line is the text itself; without words an empty
    // line is written.
    context.Out << arguments.RestOrEmpty() << '\n';
}

}  // namespace vcl::script
