// Enter and Escape in the edit boxes. Both leave the editor to the property grid, so
// that its exit handler, the only place that writes, decides: Enter leaves as a click
// elsewhere does (a text that does not convert keeps the focus), Escape first puts the
// shown value back and forgets the change, so that leaving writes nothing.
#include "edit/edit_target.h"

namespace orvex {

using namespace vcl;

void TVeskOrvexForm::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    if (Key != VK_RETURN && Key != VK_ESCAPE) return;
    if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt) || Shift.Contains(ssShift)) return;
    auto* editor = As<TEdit>(Sender);
    if (!IsEditorOfEditProp(*this, editor)) return;
    if (Key == VK_ESCAPE) {
        const Integer row = EditState.EditRow();
        if (RowShowsProperty(*sgProp, row, EditState.EditProp()))
            editor->SetText(sgProp->Cells(1, row));
        EditState.SetEditChanged(false);
    }
    Key = 0;
    sgProp->SetFocus();
}

}  // namespace orvex
