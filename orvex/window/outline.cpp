#include "window/outline.h"

#include "vcl/forms.h"
#include "vcl/graphics.h"

namespace orvex {

using namespace vcl;

TRect BoundsOnForm(const TControl& control) {
    const TCustomForm* form = GetParentForm(&control);
    const TControl* parent = control.Parent();
    TPoint origin{control.Left(), control.Top()};
    // Left and Top count from the parent, so a nested control goes through screen coordinates;
    // without a form or parent they stay as they are.
    if (form && parent) origin = form->ScreenToClient(parent->ClientToScreen(origin));
    return {origin.X, origin.Y, origin.X + control.Width(), origin.Y + control.Height()};
}

// The listed components are checked for liveness before the object is touched.
void OutlineInspected(const TInspectorSession& session) {
    TObject* inspected = session.EditState().InspectedObj();
    if (!session.ListedComponents().Live(inspected)) return;
    auto* control = dynamic_cast<TControl*>(inspected);
    if (control == nullptr || control->Is<TCustomForm>() || !control->IsShowing()) return;
    if (TCustomForm* form = GetParentForm(control))
        form->FlashOutline({BoundsOnForm(*control), clRed}, OutlineTime);
}

}  // namespace orvex
