// Tree view nodes in scripts: a node is named by the texts of the nodes from the top
// level down to it, joined by '/', in double quotes as print writes texts:
// "MainForm/Panel1/Button1". A '/' within a text is written \x2F.
#pragma once

#include <optional>

#include "script_error.h"
#include "vcl/comctrls.h"

namespace vcl::script {

// The path of the node, as a word of a script line.
String NodePath(const TTreeNode& node);

// How a node path is followed: on a node that is not expanded, `open` expands it from
// code (its OnExpanding may fill it), else the path goes no further.
enum class TNodeWay : uint8_t { Shown, Open };

// The node at `words` (a node path, as NodePath writes it) in the tree view at `path`.
// Raises EScriptError for words that are no node path, a text that no node has, and a
// node that is not shown when `way` is Shown.
TTreeNode& NodeAtPath(TCustomTreeView& tree, const String& words, const String& path, TNodeWay way);

// Scrolls the shown node into view and gives the middle of what the view shows of its
// label; raises EScriptError when the label lies beyond the view's right edge.
TPoint NodeLabelPoint(TTreeNode& node, const String& path);

// The node path of the node whose label (or with RowSelect, row) is at `at` of the tree
// view; nothing for a point elsewhere.
std::optional<String> NodePathAt(const TCustomTreeView& tree, TPoint at);

}  // namespace vcl::script
