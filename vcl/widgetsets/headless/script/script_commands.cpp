// The table of commands.
#include "script_commands.h"

namespace vcl::script {

namespace {

// Ties each command word of the script language to the function that carries it out. FindCommand
// walks the table from the top and hands back the handler without calling it.
struct TCommand {
    const char* Name;
    TCommandHandler Run;
};

// A new command needs a row here besides its declaration in the header; without one FindCommand
// does not find it.
constexpr TCommand Commands[] = {
    {"wait", WaitCommand},
    {"click", ClickCommand},
    {"rclick", RightClickCommand},
    {"dblclick", DoubleClickCommand},
    {"mousedown", MouseDownCommand},
    {"mouseup", MouseUpCommand},
    {"focus", FocusCommand},
    {"type", TypeCommand},
    {"key", KeyCommand},
    {"choose", ChooseCommand},
    {"toggle", ToggleCommand},
    {"expand", ExpandCommand},
    {"collapse", CollapseCommand},
    {"menu", MenuCommand},
    {"close", CloseCommand},
    {"minimize", MinimizeCommand},
    {"restore", RestoreCommand},
    {"answer", AnswerCommand},
    {"print", PrintCommand},
    {"messages", MessagesCommand},
    {"modals", ModalsCommand},
    {"echo", EchoCommand},
    {"clipboard", ClipboardCommand},
    {"set", SetCommand},
    {"expect", ExpectCommand},
    {"components", ComponentsCommand},
};

}  // namespace

TCommandHandler FindCommand(const String& name) {
    for (const TCommand& command : Commands)
        if (SameText(name, command.Name)) return command.Run;
    // An unknown name gives nil, which the caller must test before calling.
    return nullptr;
}

}  // namespace vcl::script
