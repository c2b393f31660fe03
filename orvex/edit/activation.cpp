// Selecting a cell of the property or event grid: the header names the row's type, a
// value cell becomes the one being edited, and the in-place editor of the property's
// kind opens over it.
#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "edit/in_place_editors.h"
#include "window/grid_rows.h"
#include "window/type_header.h"

namespace orvex {

using namespace vcl;

namespace {

// Lays the editor over the cell with the keyboard focus, `rows` cell heights high.
void PlaceEditor(TWinControl& editor, const TStringGrid& grid, int col, int row, int rows) {
    editor.BringToFront();
    editor.Show();
    // The cell's rectangle is in the grid's client coordinates, inside its border; the
    // editor is placed in its parent's, so that it lines up with the painted cell.
    const TRect cell = grid.CellRect(col, row);
    const TPoint topLeft =
        editor.Parent()->ScreenToClient(grid.ClientToScreen({cell.Left, cell.Top}));
    editor.SetBounds(topLeft.X, topLeft.Y, cell.Width(), cell.Height());
    editor.SetFocus();
    if (rows > 1) editor.SetHeight(rows * editor.Height());
}

}  // namespace

void SelectPropCell(TVeskOrvexForm& form, TStringGrid& grid, int col, int row) {
    const PPropInfo prop = CellPropInfo(grid, 0, row);
    if (prop == nullptr) return;
    WriteTypeHeader(grid, prop->PropType);
    if (col != 1) return;
    // The grid selects only once the open editor has been left. An editor still shown
    // now missed its exit; it closes unwritten, so that it is never reached for another
    // property.
    if (TWinControl* stray = OpenEditor(form)) {
        stray->Hide();
        form.EditState.EndSubObjectSwitch();
    }
    form.EditState.SelectValueCell(prop, row);

    const TInPlaceEditor* entry = EditorEntryFor(prop->PropType);
    if (entry == nullptr) return;
    // A row of an object that is gone since the listing opens nothing.
    TObject* owner = grid.Objects(1, row);
    if (LiveRowObject(form, owner, prop) == nullptr) return;
    form.EditState.EndSubObjectSwitch();
    if (owner != nullptr) form.EditState.BeginSubObjectSwitch(owner);
    TWinControl& editor = *entry->Control(form);
    try {
        entry->Open(form, *form.EditState.InspectedObj(), prop);
        PlaceEditor(editor, grid, col, row, entry->Rows);
    } catch (...) {
        // No editor opened, so no exit will end the switch.
        editor.Hide();
        form.EditState.EndSubObjectSwitch();
        throw;
    }
}

}  // namespace orvex
