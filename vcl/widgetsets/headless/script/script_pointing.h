// Where the pointing commands (click, rclick, dblclick, mousedown, mouseup) land.
#pragma once

#include <optional>

#include "headless/headless_input.h"
#include "script_arguments.h"

namespace vcl::script {

// What the words PATH [COL ROW | at X Y] name:
// - PATH alone: the centre of the control. PATH may also be a page control's path and
//   the name of one of its sheets (Form.Pages.TabSheet2): the middle of that sheet's
//   tab, on the page control.
// - PATH COL ROW: on a grid, its cell; on any other control, the point X Y of its
//   client area. On a string grid ROW may be a text in double quotes, as print writes
//   texts: the first row whose first column holds it (sgProp 1 "Caption").
// - PATH at X Y: the point X Y of the control's client area, a grid's too (below the
//   last row, say, or on a grid line).
// - PATH "NODE": on a tree view, the middle of the label of the node at that path
//   (script_tree.h), which must be shown, scrolled into view.
struct TPointed {
    TControl& Control;
    TPoint At;                   // unset while Cell is set
    std::optional<TPoint> Cell;  // a grid's cell
    String Path;
};

// Raises EScriptError for an unknown path, a point outside the client area, a cell the
// grid does not have, or a sheet whose tab is hidden.
TPointed ReadPointed(TArguments& arguments, const THeadlessInput& input);

// The point the words name; for a cell its centre, which must be in view.
TPoint PointInView(const TPointed& pointed);

}  // namespace vcl::script
