#include "component/pick_click.h"

#include "component/front_shortcut.h"
#include "vcl/forms.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

// Chooses the entry of `object` in `list` as a user does; false when it has none.
bool ChooseInList(TComboBox& list, const TObject* object) {
    const int index = list.Items()->IndexOfObject(object);
    if (index < 0) return false;
    list.InputSelect(index);
    return true;
}

}  // namespace

bool IsPickClick(TMouseButton button, TShiftState shift) {
    const TShiftState modifiers{ssShift, ssAlt, ssCtrl};
    return button == mbLeft && shift * modifiers == TShiftState{ssShift, ssCtrl};
}

TComponent& PickedComponent(TControl& control, TCustomForm& root) {
    for (TControl* c = &control; c != nullptr && c != &root; c = c->Parent())
        if (!c->Name().empty() && c->Owner() == &root) return *c;
    return root;
}

// The lists compare entries by identity only: a handler that frees the picked control
// leaves nothing here that follows it.
void PickControl(TVeskOrvexForm& window, TControl& control) {
    TCustomForm* root = GetParentForm(&control);
    if (root == nullptr) return;
    const TComponent* picked = &PickedComponent(control, *root);
    BringWindowToFront(window);
    if (window.cbForms->Items()->IndexOfObject(root) < 0) window.Session().ListRoots();
    if (ChooseInList(*window.cbForms, root)) ChooseInList(*window.cbComps, picked);
}

void AddPickClick(TVeskOrvexForm& window) {
    Application->AddMouseHook(
        &window, [&window](TControl& control, TMouseButton button, TShiftState shift, TPoint) {
            if (!IsPickClick(button, shift) || GetParentForm(&control) == &window) return false;
            PickControl(window, control);
            return true;
        });
}

}  // namespace orvex
