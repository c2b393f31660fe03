// Mouse and keyboard input: the operations a back end feeds native input into.
#include "input_scope.h"
#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"

namespace vcl {

namespace {

// The left button shares the final return with any value not listed.
TShiftStateItem ButtonShift(TMouseButton button) {
    switch (button) {
        case mbRight:
            return ssRight;
        case mbMiddle:
            return ssMiddle;
        case mbLeft:
            break;
    }
    return ssLeft;
}

}  // namespace

// Runs a press in order: watcher, application hook, form activation, focus, then the control's own
// events. A return on the way leaves the press unrecorded, so InputMouseUp has nothing to
// complete.
void TControl::InputMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    const detail::TWatchedInput watched;
    if (TInputWatcher* watcher = watched.Watcher())
        watcher->MouseDown(*this, button, shift, {x, y});
    // The watcher above gets the shift state as it came in; the hook and the handlers get it with
    // the pressed button added.
    shift.Include(ButtonShift(button));
    if (Application && Application->MouseHooked(*this, button, shift, {x, y})) return;
    TCustomForm* form = GetParentForm(this);
    if (form && form->IsShowing() && !form->Active()) form->Activate();
    auto* windowed = dynamic_cast<TWinControl*>(this);
    // The focus moves before the press counts. If the form does not let it move, the press ends
    // here and no mouse event follows.
    if (windowed && windowed != form && windowed->CanFocus() && !windowed->Focused()) {
        if (form == nullptr || !form->FocusControl(windowed)) return;
    }
    pressed_ = true;
    pressedButton_ = button;
    // Needs both the double mark and a control style that accepts double clicks; otherwise the
    // press counts as a single one.
    doublePress_ = shift.Contains(ssDouble) && controlStyle_.Contains(csDoubleClicks);
    if (button == mbLeft) controlState_.Include(csLButtonDown);
    if (doublePress_) DblClick();
    MouseDown(button, shift, x, y);
}

// The watcher hears of every release, including those dropped below. A release of another button
// than the pressed one leaves the press standing.
void TControl::InputMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const detail::TWatchedInput watched;
    if (TInputWatcher* watcher = watched.Watcher()) watcher->MouseUp(*this, button, shift, {x, y});
    // The release of a press that did not go through is dropped with it.
    if (!pressed_ || button != pressedButton_) return;
    pressed_ = false;
    // Worked out before doublePress_ is cleared and before handlers run. The release must lie
    // inside the control, and the second release of a double click makes no Click.
    const bool click = button == mbLeft && !doublePress_ && controlStyle_.Contains(csClickEvents) &&
                       Rect(0, 0, width_, height_).Contains({x, y});
    doublePress_ = false;
    if (button == mbLeft) controlState_.Exclude(csLButtonDown);
    // The id is read while the control surely exists, for the check after the handlers.
    const TObjectId identity = ObjectId();
    if (click) Click();
    MouseUp(button, shift, x, y);
    // The handlers may have freed the control.
    if (button == mbRight && FindLiveObject(this, identity)) ContextPopup({x, y});
}

// The nearest control upwards that has a menu decides. If its AutoPopup is off the search stops,
// and no menu further up is tried.
void TControl::ContextPopup(TPoint at) {
    for (TControl* control = this; control; control = control->Parent()) {
        TPopupMenu* menu = control->PopupMenu();
        if (menu == nullptr) continue;
        if (!menu->AutoPopup()) return;
        menu->SetPopupComponent(control);
        // The point belongs to the control that was clicked, so it is converted from here and not
        // from the control that owns the menu.
        const TPoint screen = ClientToScreen(at);
        menu->Popup(screen.X, screen.Y);
        return;
    }
}

void TControl::InputMouseMove(TShiftState shift, int x, int y) {
    MouseMove(shift, x, y);
}

void TControl::InputClick(int x, int y, TMouseButton button, TShiftState shift) {
    InputMouseDown(button, shift, x, y);
    InputMouseUp(button, shift, x, y);
}

// A full click comes first, then a press marked ssDouble. A control with csClickEvents and
// csDoubleClicks gets one Click and one DblClick; without csDoubleClicks it gets two Clicks.
void TControl::InputDblClick(int x, int y) {
    InputClick(x, y);
    InputMouseDown(mbLeft, {ssDouble}, x, y);
    InputMouseUp(mbLeft, {}, x, y);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    OnMouseMove(this, shift, x, y);
}

// Handlers take the key by reference, and setting it to 0 ends the chain. A form with KeyPreview
// sees it first, then the control's OnKeyDown and KeyDown, and last the form's KeyDown.
void TWinControl::InputKeyDown(Word key, TShiftState shift) {
    const detail::TWatchedInput watched;
    if (TInputWatcher* watcher = watched.Watcher()) watcher->KeyDown(*this, key, shift);
    if (Application && Application->KeyHooked(key, shift)) return;
    TCustomForm* form = GetParentForm(this);
    // A form that has the focus itself is left out, or its OnKeyDown would run twice.
    const bool preview = form && form != this && form->KeyPreview();
    if (preview) form->OnKeyDown(form, key, shift);
    if (key == 0) return;
    OnKeyDown(this, key, shift);
    if (key == 0) return;
    KeyDown(key, shift);
    if (key == 0 || form == nullptr || form == this) return;
    static_cast<TWinControl*>(form)->KeyDown(key, shift);
}

void TWinControl::InputKeyUp(Word key, TShiftState shift) {
    TCustomForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview()) form->OnKeyUp(form, key, shift);
    if (key == 0) return;
    OnKeyUp(this, key, shift);
    if (key != 0) KeyUp(key, shift);
}

void TWinControl::InputKeyPress(Char key) {
    const detail::TWatchedInput watched;
    if (TInputWatcher* watcher = watched.Watcher()) watcher->KeyPress(*this, key);
    TCustomForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview()) form->OnKeyPress(form, key);
    if (key == 0) return;
    OnKeyPress(this, key);
    if (key != 0) KeyPress(key);
}

// Feeds characters only: no key down or key up goes with them.
void TWinControl::InputType(const String& text) {
    for (Char c : text) InputKeyPress(c);
}

void TWinControl::KeyDown(Word&, TShiftState) {}

void TWinControl::KeyUp(Word&, TShiftState) {}

void TWinControl::KeyPress(Char&) {}

}  // namespace vcl
