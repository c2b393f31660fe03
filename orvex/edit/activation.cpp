// Selecting a cell of the property or event grid: the header names the row's type, a
// value cell becomes the one being edited, and the in-place editor of the property's
// kind opens over it.
#include "edit/edit_target.h"
#include "edit/set_list.h"
#include "inspect/grid_rows.h"
#include "inspect/value_text.h"
#include "typereport/enum_values.h"
#include "typereport/type_header.h"

namespace orvex {

using namespace vcl;

namespace {

// How many cell heights the set list hangs down from its cell.
constexpr int kSetListRows = 8;

// Lays the editor over the cell with the keyboard focus.
void PlaceEditor(TWinControl& editor, const TStringGrid& grid, int col, int row) {
    editor.BringToFront();
    editor.Show();
    // The cell's rectangle is in the grid's client coordinates, inside its border; the
    // editor is placed in its parent's, so that it lines up with the painted cell.
    const TRect cell = grid.CellRect(col, row);
    const TPoint topLeft =
        editor.Parent()->ScreenToClient(grid.ClientToScreen({cell.Left, cell.Top}));
    editor.SetBounds(topLeft.X, topLeft.Y, cell.Width(), cell.Height());
    editor.SetFocus();
}

void FillEnumCombo(TComboBox& combo, TObject& object, PPropInfo prop) {
    combo.Clear();
    ListEnumValues(prop->PropType, *combo.Items(), false);
    combo.SetItemIndex(combo.Items()->IndexOf(PropValueText(&object, prop)));
}

// Fills the editor from the inspected object and places it. Filling writes nothing:
// the combo boxes and the list box raise no change events for changes made here, and
// the change event that an edit box raises for its new text is forgotten at once.
void FillAndPlaceEditor(TVeskOrvexForm& form, TWinControl& editor, const TStringGrid& grid, int col,
                        int row) {
    TObject& object = *form.InspectedObj;
    const PPropInfo prop = form.EditProp;
    if (&editor == form.ComboEnum) {
        FillEnumCombo(*form.ComboEnum, object, prop);
    } else if (&editor == form.ListSet) {
        FillSetList(*form.ListSet, object, prop);
    } else {
        if (&editor == form.ComboColor)
            form.ComboColor->SetTag(static_cast<Integer>(GetOrdProp(&object, prop)));
        editor.SetText(PropValueText(&object, prop));
    }
    PlaceEditor(editor, grid, col, row);
    if (Is<TEdit>(&editor)) form.EditChanged = false;
    if (&editor == form.ListSet) editor.SetHeight(kSetListRows * editor.Height());
}

}  // namespace

void TVeskOrvexForm::sgPropSelectCell(TObject* Sender, Integer ACol, Integer ARow, Boolean&) {
    auto* grid = As<TStringGrid>(Sender);
    if (grid == sgData) return;
    const PPropInfo prop = CellPropInfo(*grid, 0, ARow);
    if (prop == nullptr) return;
    WriteTypeHeader(*grid, prop->PropType);
    if (ACol != 1) return;
    // The grid selects only once the open editor has been left. An editor still shown
    // now missed its exit; it closes unwritten, so that it is never reached for another
    // property.
    if (TWinControl* stray = OpenEditor(*this)) {
        stray->Hide();
        EndSubObjectSwitch(*this);
    }
    EditProp = prop;
    EditRow = ARow;

    TWinControl* editor = EditorFor(*this, prop->PropType);
    if (editor == nullptr) return;
    // A row of an object that is gone since the listing opens nothing.
    TObject* owner = grid->Objects(1, ARow);
    if (LiveRowObject(*this, owner, prop) == nullptr) return;
    EndSubObjectSwitch(*this);
    if (owner != nullptr) BeginSubObjectSwitch(*this, owner);
    try {
        FillAndPlaceEditor(*this, *editor, *grid, ACol, ARow);
    } catch (...) {
        // No editor opened, so no exit will end the switch.
        editor->Hide();
        EndSubObjectSwitch(*this);
        throw;
    }
}

}  // namespace orvex
