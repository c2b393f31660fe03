// Enter and Escape in the edit boxes. Both leave the editor to the property grid, so
// that its exit handler, the only place that writes, decides: Enter leaves as a click
// elsewhere does (a text that does not convert keeps the focus), Escape first puts the
// shown value back and forgets the change, so that leaving writes nothing.
#include "edit/edit_routines.h"
#include "edit/edit_target.h"

namespace orvex {

using namespace vcl;

void LeaveOnKey(TVeskOrvexForm& form, TEdit* editor, Word& key, TShiftState shift) {
    if (key != VK_RETURN && key != VK_ESCAPE) return;
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt) || shift.Contains(ssShift)) return;
    if (!IsEditorOfEditProp(form, editor)) return;
    if (key == VK_ESCAPE) {
        const Integer row = form.EditState.EditRow();
        if (RowShowsProperty(*form.sgProp, row, form.EditState.EditProp()))
            editor->SetText(form.sgProp->Cells(1, row));
        form.EditState.SetEditChanged(false);
    }
    key = 0;
    form.sgProp->SetFocus();
}

}  // namespace orvex
