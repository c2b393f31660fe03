// Tree view commands: a node chosen, expanded or collapsed by its path, as the user's
// click on its label or its button does. The nodes on the way are opened first, as the
// user would have opened them; the node is scrolled into view.
#include "script_commands.h"
#include "script_paths.h"
#include "script_tree.h"

namespace vcl::script {

namespace {

TPoint Middle(const TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

// `expand` and `collapse`: a click on the node's button, unless the node is so already.
void ToggleNode(TArguments& arguments, TScriptContext& context, bool expand) {
    const String path = arguments.Next("PATH");
    const String words = arguments.Next("NODE");
    arguments.End();
    auto& tree = ComponentAt<TCustomTreeView>(context.Input, path, "a tree view");
    Require(context.Input.AcceptsInput(tree), path);
    TTreeNode& node = NodeAtPath(tree, words, path, TNodeWay::Open);
    if (node.Expanded() == expand) return;
    node.MakeVisible();
    const TRect button = tree.ButtonRect(&node);
    if (button.Width() <= 0 || button.Left >= tree.ClientWidth())
        throw EScriptError("'" + path + "' shows no button for " + words);
    Require(context.Input.Click(tree, Middle(button)), path);
}

}  // namespace

void ChooseNode(TCustomTreeView& tree, const String& path, TArguments& arguments,
                TScriptContext& context) {
    const String words = arguments.Next("NODE");
    arguments.End();
    Require(context.Input.AcceptsInput(tree), path);
    TTreeNode& node = NodeAtPath(tree, words, path, TNodeWay::Open);
    Require(context.Input.Click(tree, NodeLabelPoint(node, path)), path);
}

void ExpandCommand(TArguments& arguments, TScriptContext& context) {
    ToggleNode(arguments, context, true);
}

void CollapseCommand(TArguments& arguments, TScriptContext& context) {
    ToggleNode(arguments, context, false);
}

}  // namespace vcl::script
