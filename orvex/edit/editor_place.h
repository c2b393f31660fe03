// Where the open in-place editor is: over the value cell of the row that shows its
// property, or closed. It opens there, follows its row when the grid turns or the
// window's width changes, and after a listing goes to the row that shows its property
// now, or closes unwritten where none does.
#pragma once

#include "session/inspector_session.h"

namespace orvex {

// Shows `editor` over the value cell of `row` of `grid` with the keyboard focus, `rows`
// cell heights high.
void PlaceEditor(vcl::TWinControl& editor, const vcl::TStringGrid& grid, int row, int rows);

// Closes the open `editor` without writing: it writes nothing more, the sub-object
// switch ends, and the property grid takes the focus where the editor had it.
void CloseUnwritten(TInspectorSession& session, vcl::TWinControl& editor);

}  // namespace orvex
