// Selecting a cell of the property or event grid: the header names the row's type, a
// value cell becomes the one being edited, and the in-place editor of the property's
// kind opens over it.
#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "edit/editor_place.h"
#include "edit/in_place_editors.h"
#include "rows/value_text.h"
#include "window/grid_rows.h"
#include "window/type_header.h"

namespace orvex {

using namespace vcl;

void SelectPropCell(TVeskOrvexForm& form, TStringGrid& grid, int col, int row) {
    const PPropInfo prop = CellPropInfo(grid, 0, row);
    if (prop == nullptr) return;
    WriteTypeHeader(grid, prop->PropType);
    if (col != 1) return;
    // The grid selects only once the open editor has been left. An editor still shown
    // now missed its exit; it closes unwritten, so that it is never reached for another
    // property.
    if (TWinControl* stray = OpenEditor(form)) CloseUnwritten(form, *stray);
    form.EditState.SelectValueCell(prop, row);

    const TInPlaceEditor* entry = EditorEntryFor(prop->PropType);
    if (entry == nullptr) return;
    // A row of an object that is gone since the listing opens nothing.
    TObject* owner = grid.Objects(1, row);
    if (LiveRowObject(form, owner, prop) == nullptr) return;
    form.EditState.EndSubObjectSwitch();
    if (owner != nullptr) form.EditState.BeginSubObjectSwitch(owner);
    TWinControl& editor = *entry->Control(form);
    TObject& target = *form.EditState.InspectedObj();
    try {
        entry->Open(form, target, prop);
        form.EditState.EditorOpened(&target, PropValueText(&target, prop),
                                    ReadEditorValue(target, prop));
        PlaceEditor(editor, grid, row, entry->Rows);
    } catch (...) {
        // No editor opened, so no exit will end the switch.
        CloseUnwritten(form, editor);
        throw;
    }
}

}  // namespace orvex
