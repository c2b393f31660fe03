// The commands of the script language: what a command gets, and the table that finds
// it by name. Each handler reads its arguments, raising EScriptError for a line that
// cannot be carried out, then does what a user or the program's code would.
#pragma once

#include <ostream>

#include "headless/headless_input.h"
#include "script_arguments.h"

namespace vcl {
class TCustomTreeView;
}

namespace vcl::script {

class TMessageLog;
class TModalLog;

struct TScriptContext {
    THeadlessWidgetSet& Headless;
    THeadlessInput& Input;
    std::ostream& Out;
    TMessageLog& Messages;
    TModalLog& Modals;
};

using TCommandHandler = void (*)(TArguments& arguments, TScriptContext& context);

// The handler of the command `name`, ignoring letter case; nil for an unknown one.
TCommandHandler FindCommand(const String& name);

// Raises EScriptError saying that `path` takes no input now, unless `accepted`.
void Require(bool accepted, const String& path);

// Input (script_input_commands.cpp).
void WaitCommand(TArguments& arguments, TScriptContext& context);
void ClickCommand(TArguments& arguments, TScriptContext& context);
void RightClickCommand(TArguments& arguments, TScriptContext& context);
void DoubleClickCommand(TArguments& arguments, TScriptContext& context);
void MouseDownCommand(TArguments& arguments, TScriptContext& context);
void MouseUpCommand(TArguments& arguments, TScriptContext& context);
void FocusCommand(TArguments& arguments, TScriptContext& context);
void TypeCommand(TArguments& arguments, TScriptContext& context);
void KeyCommand(TArguments& arguments, TScriptContext& context);
void ChooseCommand(TArguments& arguments, TScriptContext& context);
void ToggleCommand(TArguments& arguments, TScriptContext& context);
void MenuCommand(TArguments& arguments, TScriptContext& context);
void CloseCommand(TArguments& arguments, TScriptContext& context);
void MinimizeCommand(TArguments& arguments, TScriptContext& context);
void RestoreCommand(TArguments& arguments, TScriptContext& context);

// Tree views (script_tree_commands.cpp). `choose` on a tree view chooses a node.
void ChooseNode(TCustomTreeView& tree, const String& path, TArguments& arguments,
                TScriptContext& context);
void ExpandCommand(TArguments& arguments, TScriptContext& context);
void CollapseCommand(TArguments& arguments, TScriptContext& context);

// Answers for modal windows (script_answer_command.cpp).
void AnswerCommand(TArguments& arguments, TScriptContext& context);

// Output (script_print_commands.cpp).
void PrintCommand(TArguments& arguments, TScriptContext& context);
void MessagesCommand(TArguments& arguments, TScriptContext& context);
void EchoCommand(TArguments& arguments, TScriptContext& context);
void ClipboardCommand(TArguments& arguments, TScriptContext& context);

// What the modal windows showed (script_modals.cpp).
void ModalsCommand(TArguments& arguments, TScriptContext& context);

// Program code (script_set_command.cpp).
void SetCommand(TArguments& arguments, TScriptContext& context);

// Checks (script_expect_command.cpp).
void ExpectCommand(TArguments& arguments, TScriptContext& context);

// What a form is made of (script_components_command.cpp).
void ComponentsCommand(TArguments& arguments, TScriptContext& context);

}  // namespace vcl::script
