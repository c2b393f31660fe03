// Selecting a cell of the property or event grid: the header names the row's type, a
// value cell becomes the one being edited, and the in-place editor of the property's
// kind opens over it.
#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "edit/editor_place.h"
#include "edit/in_place_editors.h"
#include "rows/grid_cells.h"
#include "rows/value_text.h"

namespace orvex {

using namespace vcl;

void SelectPropCell(TInspectorSession& session, TStringGrid& grid, int col, int row) {
    const PPropInfo prop = CellPropInfo(grid, 0, row);
    if (prop == nullptr) return;
    WriteTypeHeader(grid, prop->PropType);
    if (col != 1) return;
    // The grid selects only once the open editor has been left. An editor still shown
    // now missed its exit; it closes unwritten, so that it is never reached for another
    // property.
    if (TWinControl* stray = OpenEditor(session.Controls())) CloseUnwritten(session, *stray);
    TEditState& state = session.EditState();
    state.SelectValueCell(prop, row);

    const TInPlaceEditor* entry = EditorEntryFor(prop->PropType);
    if (entry == nullptr) return;
    // A row of an object that is gone since the listing opens nothing.
    TObject* owner = grid.Objects(1, row);
    if (LiveRowObject(session, owner, prop) == nullptr) return;
    state.EndSubObjectSwitch();
    if (owner != nullptr) state.BeginSubObjectSwitch(owner);
    TWinControl& editor = *entry->Control(session.Controls());
    TObject& target = *state.InspectedObj();
    // An editor that did not open gets no exit to end the switch: it closes here.
    bool opened = false;
    TryFinally(
        [&] {
            entry->Open(session, target, prop);
            state.EditorOpened(&target, PropValueText(&target, prop),
                               ReadEditorValue(target, prop));
            PlaceEditor(editor, grid, row, entry->Rows);
            opened = true;
        },
        [&] {
            if (!opened) CloseUnwritten(session, editor);
        });
}

}  // namespace orvex
