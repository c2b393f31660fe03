// The state of a component as `print PATH` shows it.
#pragma once

#include <ostream>

#include "vcl/classes.h"

namespace vcl::script {

// Writes "PATH: TClass", then one "Name = value" line for each part of the component's
// state: for a control its caption or text, visibility, enabled state, bounds and
// focus; for a form its caption, window state, styles, activation and active control;
// for lists their items, one "INDEX: "text"" line each, marked " [selected]"; for a
// string grid one "ROW: "text" | "text"" line per row, a cell's text followed by "*"
// when the cell holds an object; for a tree view its selection, top row and count of
// nodes, then one "ROW: "path"" line per row (script_tree.h). A component that is no
// control shows its published properties other than events.
void PrintState(std::ostream& out, const String& path, const TComponent& component);

}  // namespace vcl::script
