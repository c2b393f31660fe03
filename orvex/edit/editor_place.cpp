#include "edit/editor_place.h"

#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "edit/in_place_editors.h"
#include "rows/grid_cells.h"
#include "rows/value_text.h"

namespace orvex {

using namespace vcl;

namespace {

// The cell's rectangle is in the grid's client coordinates, inside its border; the
// editor is placed in its parent's, so that it lines up with the painted cell.
TRect CellOnParent(const TWinControl& editor, const TStringGrid& grid, int row) {
    const TRect cell = grid.CellRect(1, row);
    const TPoint topLeft =
        editor.Parent()->ScreenToClient(grid.ClientToScreen({cell.Left, cell.Top}));
    return Bounds(topLeft.X, topLeft.Y, cell.Width(), cell.Height());
}

void LayOverCell(TWinControl& editor, const TStringGrid& grid, int row, int rows) {
    const TRect cell = CellOnParent(editor, grid, row);
    editor.SetBounds(cell.Left, cell.Top, cell.Width(), rows * cell.Height());
}

bool RowInView(const TStringGrid& grid, int row) {
    return row >= grid.TopRow() && row < grid.TopRow() + grid.VisibleRowCount();
}

// Turns the grid the least that shows `row` in full.
void BringRowIntoView(TStringGrid& grid, int row) {
    if (RowInView(grid, row)) return;
    grid.SetTopRow(row < grid.TopRow() ? row : row - grid.VisibleRowCount() + 1);
}

// The row that shows `prop` of `target` after a listing: a row of the sub-object
// `target`, or one of the chosen component's own rows when `target` is that component;
// -1 when none does.
int RowShowing(const TInspectorSession& session, const TObject& target, PPropInfo prop) {
    const TStringGrid& grid = *session.Controls().Grid;
    const TObject* owner = &target == session.EditState().ChosenObject() ? nullptr : &target;
    for (int row = 1; row < grid.RowCount(); ++row)
        if (CellPropInfo(grid, 0, row) == prop && grid.Objects(1, row) == owner) return row;
    return -1;
}

// Shows the value the property has now when it is not the one the editor showed, as a
// new opening: what was typed for the old value goes with it.
void OpenAgainOnNewValue(TInspectorSession& session, const TInPlaceEditor& entry, TObject& target) {
    TEditState& state = session.EditState();
    const PPropInfo prop = state.EditProp();
    const String text = PropValueText(&target, prop);
    if (text == state.ShownText()) return;
    entry.Open(session, target, prop);
    state.EditorOpened(&target, text, ReadEditorValue(target, prop));
}

}  // namespace

// The editor is placed in full before it takes the focus; the set list hangs from its
// cell over the rows below.
void PlaceEditor(TWinControl& editor, const TStringGrid& grid, int row, int rows) {
    editor.BringToFront();
    editor.Show();
    LayOverCell(editor, grid, row, 1);
    editor.SetFocus();
    if (rows > 1) LayOverCell(editor, grid, row, rows);
}

// Where the editor has the focus of an inactive window, that window's focus is given to
// the grid for when it is active again, without activating it now.
void CloseUnwritten(TInspectorSession& session, TWinControl& editor) {
    TCustomForm& window = *session.Controls().Window;
    TStringGrid& grid = *session.Controls().Grid;
    session.EditState().EditorClosed();
    const bool heldFocus = window.ActiveControl() == &editor;
    if (editor.Focused() && grid.CanFocus()) grid.SetFocus();
    editor.Hide();
    session.EditState().EndSubObjectSwitch();
    if (heldFocus && window.ActiveControl() == nullptr && grid.CanFocus())
        window.SetActiveControl(&grid);
}

void FollowListing(TInspectorSession& session) {
    TWinControl* editor = OpenEditor(session.Controls());
    if (editor == nullptr) return;
    TObject* target = session.EditState().EditTarget();
    const PPropInfo prop = session.EditState().EditProp();
    const int row = target != nullptr && IsEditorOfEditProp(session, editor)
                        ? RowShowing(session, *target, prop)
                        : -1;
    if (row < 0) return CloseUnwritten(session, *editor);
    const TInPlaceEditor& entry = *EditorEntryOf(session.Controls(), editor);
    // An editor that cannot show the value it follows closes unwritten.
    bool opened = false;
    TryFinally(
        [&] {
            OpenAgainOnNewValue(session, entry, *target);
            opened = true;
        },
        [&] {
            if (!opened) CloseUnwritten(session, *editor);
        });
    TStringGrid& grid = *session.Controls().Grid;
    session.EditState().SelectValueCell(prop, row);
    grid.SetSelection({1, row, 1, row});
    BringRowIntoView(grid, row);
    LayOverCell(*editor, grid, row, entry.Rows);
}

// A row turned out of view takes the editor out of sight with it: the grid gives no
// rectangle for a cell it does not show. The editor keeps the focus and what was typed,
// and comes back over its row with it.
void FollowScroll(TInspectorSession& session) {
    TWinControl* editor = OpenEditor(session.Controls());
    if (editor == nullptr || session.EditState().Listing()) return;
    const TStringGrid& grid = *session.Controls().Grid;
    const int row = session.EditState().EditRow();
    if (!RowShowsProperty(grid, row, session.EditState().EditProp())) return;
    LayOverCell(*editor, grid, row, EditorEntryOf(session.Controls(), editor)->Rows);
}

}  // namespace orvex
