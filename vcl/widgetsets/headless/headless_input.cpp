// Input simulation: finding controls by name and doing what a user's hand does.
#include "headless_input.h"
#include "vcl/menus.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// Forms are searched before data modules, so a form wins when both carry the name. Nil while there
// is no Screen.
TComponent* FindRoot(const String& name) {
    if (!Screen) return nullptr;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (SameText(Screen->Forms(i)->Name(), name)) return Screen->Forms(i);
    for (int i = 0; i < Screen->DataModuleCount(); ++i)
        if (SameText(Screen->DataModules(i)->Name(), name)) return Screen->DataModules(i);
    return nullptr;
}

// In client coordinates, halves rounded down: a client area of 75 by 25 gives (37, 12).
TPoint Centre(const TControl& control) {
    return {control.ClientWidth() / 2, control.ClientHeight() / 2};
}

// A command that a user can reach: it and every item above it enabled and visible.
bool CanChoose(const TMenuItem& item) {
    // An item with items below it only leads to them, so it is no command.
    if (item.Count() > 0) return false;
    for (const TMenuItem* above = &item; above; above = above->Parent())
        if (!above->Enabled() || !above->Visible()) return false;
    return true;
}

}  // namespace

// Walks the path one name at a time. For "MainForm.Panel1" the dot is at 8, so FindRoot looks up
// "MainForm"; start becomes 9, and "Panel1" is then asked of the form found. The last name has no
// dot after it and ends the loop.
TComponent* THeadlessInput::FindComponent(const String& path) const {
    TComponent* found = nullptr;
    size_t start = 0;
    for (;;) {
        const size_t dot = path.find('.', start);
        const String name = path.substr(start, dot == String::npos ? String::npos : dot - start);
        // An empty path and a leading, doubled or trailing dot end here: for "Form." start is 5,
        // the length of the path, and the name is empty.
        if (name.empty()) return nullptr;
        found = found ? found->FindComponent(name) : FindRoot(name);
        if (found == nullptr || dot == String::npos) return found;
        start = dot + 1;
    }
}

// Nil also when the path leads to a component that is not a control, so a caller cannot tell that
// from a path that finds nothing.
TControl* THeadlessInput::FindControl(const String& path) const {
    return dynamic_cast<TControl*>(FindComponent(path));
}

bool THeadlessInput::Blocked(const TCustomForm* form) const {
    const TCustomForm* modal = widgetSet_.ModalForm();
    return modal != nullptr && modal != form;
}

// A disabled parent refuses input for all it contains, so the walk goes from the control up to the
// outermost parent. A control without a form is refused too.
bool THeadlessInput::AcceptsInput(const TControl& control) const {
    if (!control.IsShowing()) return false;
    for (const TControl* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    const TCustomForm* form = GetParentForm(&control);
    return form && form->WindowState() != wsMinimized && !Blocked(form);
}

bool THeadlessInput::MouseDown(TControl& control, TPoint at, TMouseButton button,
                               TShiftState shift) const {
    if (!AcceptsInput(control)) return false;
    control.InputMouseDown(button, shift, at.X, at.Y);
    return true;
}

// Checked anew, not assumed from MouseDown: the handler of the press may have hidden or disabled
// the control, and the release is then refused.
bool THeadlessInput::MouseUp(TControl& control, TPoint at, TMouseButton button,
                             TShiftState shift) const {
    if (!AcceptsInput(control)) return false;
    control.InputMouseUp(button, shift, at.X, at.Y);
    return true;
}

bool THeadlessInput::Click(TControl& control, TPoint at, TMouseButton button,
                           TShiftState shift) const {
    if (!AcceptsInput(control)) return false;
    control.InputClick(at.X, at.Y, button, shift);
    return true;
}

bool THeadlessInput::Click(TControl& control) const {
    return Click(control, Centre(control));
}

bool THeadlessInput::DblClick(TControl& control, TPoint at) const {
    if (!AcceptsInput(control)) return false;
    control.InputDblClick(at.X, at.Y);
    return true;
}

bool THeadlessInput::DblClick(TControl& control) const {
    return DblClick(control, Centre(control));
}

// The form stands in when it has no active control or that control is not focused. A focused
// control that takes no input gives nil; the keys do not fall back to the form.
TWinControl* THeadlessInput::KeyTarget() const {
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    if (form == nullptr) return nullptr;
    TWinControl* focused = form->ActiveControl();
    TWinControl* target = focused && focused->Focused() ? focused : form;
    return AcceptsInput(*target) ? target : nullptr;
}

bool THeadlessInput::PressKey(Word key, TShiftState shift) const {
    TWinControl* target = KeyTarget();
    if (target == nullptr) return false;
    // The target is not used after this call, since a key handler may move the focus or free the
    // control.
    target->InputKeyDown(key, shift);
    // The release goes where the focus is now: after Tab, to the next control.
    if (TWinControl* after = KeyTarget()) after->InputKeyUp(key, shift);
    return true;
}

// The target is looked up for each character, since a handler may move the focus. On false, the
// characters before the refusal have already been typed; empty text gives true even without a
// target.
bool THeadlessInput::TypeText(const String& text) const {
    for (Char c : text) {
        TWinControl* target = KeyTarget();
        if (target == nullptr) return false;
        target->InputKeyPress(c);
    }
    return true;
}

bool THeadlessInput::Tab(bool backward) const {
    return PressKey(VK_TAB, backward ? TShiftState{ssShift} : TShiftState{});
}

// Does not go through AcceptsInput, so a minimized or disabled form can still be closed. True
// means that the close box was pressed, whatever the form makes of it.
bool THeadlessInput::CloseBox(TCustomForm& form) const {
    if (!form.IsShowing() || Blocked(&form)) return false;
    form.InputCloseBox();
    return true;
}

bool THeadlessInput::Minimize(TCustomForm& form) const {
    if (!form.IsShowing() || Blocked(&form)) return false;
    form.SetWindowState(wsMinimized);
    return true;
}

// AcceptsInput would refuse the very form this is for, a minimized one, so only showing and
// modality are checked.
bool THeadlessInput::Restore(TCustomForm& form) const {
    if (!form.IsShowing() || Blocked(&form)) return false;
    form.SetWindowState(wsNormal);
    return true;
}

bool THeadlessInput::ChooseMenu(TCustomForm& form, const String& path) const {
    if (!AcceptsInput(form) || form.Menu() == nullptr) return false;
    TMenuItem* item = form.Menu()->FindItemByPath(path);
    if (item == nullptr || !CanChoose(*item)) return false;
    item->InputClick();
    return true;
}

// Only the menu being open counts here; unlike ChooseMenu, no form is checked. The choice goes
// through the menu, not straight to the item.
bool THeadlessInput::ChoosePopupMenu(TPopupMenu& menu, const String& path) const {
    if (!menu.IsOpen()) return false;
    TMenuItem* item = menu.FindItemByPath(path);
    if (item == nullptr || !CanChoose(*item)) return false;
    menu.InputChoose(item);
    return true;
}

}  // namespace vcl
