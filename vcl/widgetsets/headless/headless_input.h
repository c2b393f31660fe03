// What a user's hand does on the headless widget set: clicks, keys, typing, the close
// box and the menu, through the same Input* operations of the model that a real back
// end calls. Each refuses what a user could not do (a hidden or disabled control, a
// window behind a modal one).
//
//   THeadlessInput input(UseHeadlessWidgetSet());
//   input.Click(*input.FindControl("MainForm.Button1"));
//   input.TypeText("hello");
#pragma once

#include "headless.h"

namespace vcl {

class THeadlessInput {
public:
    // Input for the forms of `widgetSet`, which tells which form is modal. It holds no
    // state of its own: any number of them can share a widget set.
    explicit THeadlessInput(const THeadlessWidgetSet& widgetSet) : widgetSet_(widgetSet) {}

    // --- Finding controls ---------------------------------------------------------
    // Resolves "Form.Panel1.Button1": a form or data module of Screen by its name, then
    // at each step a component that the previous one owns, by name (ignoring letter
    // case). Nil when a step finds nothing.
    TComponent* FindComponent(const String& path) const;
    TControl* FindControl(const String& path) const;

    // --- Input --------------------------------------------------------------------
    // Each returns false, doing nothing, for input a user could not give: to a control
    // that is hidden, disabled (itself or a parent) or on a minimized form, or to a
    // form other than the modal one while a form is modal. Points are in the control's
    // client coordinates; without one, the centre of the control.
    bool MouseDown(TControl& control, TPoint at, TMouseButton button = mbLeft,
                   TShiftState shift = {}) const;
    bool MouseUp(TControl& control, TPoint at, TMouseButton button = mbLeft,
                 TShiftState shift = {}) const;
    bool Click(TControl& control, TPoint at, TMouseButton button = mbLeft,
               TShiftState shift = {}) const;
    bool Click(TControl& control) const;
    bool DblClick(TControl& control, TPoint at) const;
    bool DblClick(TControl& control) const;
    // The control that keyboard input goes to: the active form's focused control, or
    // the form itself; nil when there is none or it takes no input.
    TWinControl* KeyTarget() const;
    // A key pressed and released on the key target.
    bool PressKey(Word key, TShiftState shift = {}) const;
    // Each character typed on the key target of the moment, through OnKeyPress.
    bool TypeText(const String& text) const;
    // Tab (Shift+Tab) on the key target.
    bool Tab(bool backward = false) const;
    // The form's close box.
    bool CloseBox(TCustomForm& form) const;
    bool Minimize(TCustomForm& form) const;
    bool Restore(TCustomForm& form) const;
    // The menu command at the end of `path` ("Options|Refresh Forms", without "&"
    // markers) of the form's main menu; false when there is none or it is disabled.
    // The focus stays where it is.
    bool ChooseMenu(TCustomForm& form, const String& path) const;
    // The same for the command of an open pop-up menu, which closes then; false when
    // the menu is not open or the command cannot be chosen.
    bool ChoosePopupMenu(TPopupMenu& menu, const String& path) const;
    // Whether a user could reach `control` now.
    bool AcceptsInput(const TControl& control) const;

private:
    // Whether a modal form other than `form` keeps the user from it.
    bool Blocked(const TCustomForm* form) const;

    const THeadlessWidgetSet& widgetSet_;
};

}  // namespace vcl
