// StdCtrls: push buttons, check boxes, radio buttons and group boxes.
#include "vcl/stdctrls.h"

#include "publish_controls.h"
#include "text_metrics.h"
#include "vcl/forms.h"
#include "vcl/menus.h"

namespace vcl {

// --- TButtonControl ----------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
    // The button itself decides what a click is (see MouseUp), not the generic path.
    SetControlStyle({csSetCaption, csDoubleClicks});
    SetColor(clBtnFace);
    SetTabStop(true);
}

// Claims the key once the accelerator matches and the button can take the focus, even if the focus
// then goes elsewhere and no click follows. Returning false leaves the character for other
// controls.
bool TButtonControl::DialogChar(Char key) {
    if (!IsAccel(key, Caption()) || !CanFocus()) return false;
    SetFocus();
    // SetFocus may not succeed, for instance when an exit handler elsewhere keeps the focus, so
    // the result is read back before clicking.
    if (Focused()) UserClick();
    return true;
}

void TButtonControl::KeyPress(Char& key) {
    TWinControl::KeyPress(key);
    // The inherited call comes first and takes the key by reference, so a handler that changes the
    // space to something else prevents the click.
    if (key == ' ') UserClick();
}

void TButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TWinControl::MouseDown(button, shift, x, y);
    // A button that did not get the focus (an OnExit elsewhere kept it) is not pressed.
    pressed_ = button == mbLeft && Focused();
}

void TButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const bool released = pressed_ && button == mbLeft;
    // The press is cleared before UserClick, so a handler that leads back here finds no press
    // pending. A release outside the client area also ends the press, without a click.
    pressed_ = false;
    if (released && ClientRect().Contains(Point(x, y))) UserClick();
    TWinControl::MouseUp(button, shift, x, y);
}

VCL_PUBLISHED(TButtonControl, "StdCtrls") {}

// --- TButton -----------------------------------------------------------------------

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
    SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool value) {
    if (default_ == value) return;
    default_ = value;
    Changed(TChange::Style);
}

void TButton::Click() {
    // The form gets the result before the inherited Click, so code run by the click can still
    // replace it, for instance to keep a dialog open.
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
    TButtonControl::Click();
}

bool TButton::DialogKey(Word key) {
    // Enter looks only at default_, and any other key must be Escape with cancel_ set. A button
    // that is Cancel but not Default therefore ignores Enter. Click is called directly, so the
    // focus does not move.
    if (!(key == VK_RETURN ? default_ : key == VK_ESCAPE && cancel_)) return false;
    Click();
    return true;
}

VCL_PUBLISHED(TButton, "StdCtrls") {
    // The defaults given here must agree with what the constructors set: a property equal to its
    // default is left out when stored, and only the constructor can bring it back.
    detail::PublishAppearance(*this, clBtnFace, false);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, true);
    property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    property("Caption", &TButton::Caption, &TButton::SetCaption);
    property("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(mrNone);
}

// --- TCustomCheckBox ---------------------------------------------------------------

TCustomCheckBox::TCustomCheckBox(TComponent* owner) : TButtonControl(owner) {
    SetBounds(0, 0, 97, 17);
    // The base constructor gave the button a colour of its own; this returns it to the parent's,
    // matching the true passed to PublishAppearance below.
    SetParentColor(true);
}

void TCustomCheckBox::SetAlignment(TLeftRight value) {
    if (alignment_ == value) return;
    alignment_ = value;
    Changed(TChange::Style);
}

void TCustomCheckBox::SetAllowGrayed(bool value) {
    if (allowGrayed_ == value) return;
    allowGrayed_ = value;
    Changed(TChange::Style);
}

// A real change of state is what raises Click, so an assignment from code raises it too. Assigning
// the present state does nothing, and loading changes the state without a click.
void TCustomCheckBox::SetState(TCheckBoxState value) {
    if (state_ == value) return;
    state_ = value;
    Changed(TChange::State);
    if (!Loading()) Click();
}

// With grayed allowed the cycle is unchecked, grayed, checked, unchecked; without it, unchecked
// and checked alternate. A box that code has set to grayed goes to checked either way.
void TCustomCheckBox::Toggle() {
    switch (state_) {
        case cbUnchecked:
            SetState(allowGrayed_ ? cbGrayed : cbChecked);
            break;
        case cbChecked:
            SetState(cbUnchecked);
            break;
        case cbGrayed:
            SetState(cbChecked);
            break;
    }
}

VCL_PUBLISHED(TCustomCheckBox, "StdCtrls") {}

VCL_PUBLISHED(TCheckBox, "StdCtrls") {
    detail::PublishAppearance(*this, clBtnFace, true);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, true);
    property("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment).Default(taRightJustify);
    property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
    property("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption);
    // State says it all; Checked is shown but not stored.
    property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Stored(false);
    property("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
}

// --- TRadioButton ------------------------------------------------------------------

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
    SetBounds(0, 0, 113, 17);
    SetParentColor(true);
    // The base constructor made it a tab stop. An unchecked radio button is none; SetChecked moves
    // the stop along with the check.
    SetTabStop(false);
}

void TRadioButton::SetAlignment(TLeftRight value) {
    if (alignment_ == value) return;
    alignment_ = value;
    Changed(TChange::Style);
}

// Checking one button unchecks the other radio buttons of the same parent. If A is checked and B
// becomes checked, B records its state, A is cleared, and a third button C returns at the first
// test because nothing changes for it.
void TRadioButton::SetChecked(bool value) {
    if (checked_ == value) return;
    checked_ = value;
    SetTabStop(value);
    Changed(TChange::State);
    // A button being cleared stops here, so the calls made on siblings neither spread further nor
    // raise Click.
    if (!value) return;
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)))
                if (sibling != this) sibling->SetChecked(false);
    // Click comes last, when the siblings are already cleared, so a handler sees the group in its
    // final state.
    if (!Loading()) Click();
}

VCL_PUBLISHED(TRadioButton, "StdCtrls") {
    detail::PublishAppearance(*this, clBtnFace, true);
    detail::PublishMouseEvents(*this);
    // False fits the unchecked state. A checked button has TabStop true and so differs from the
    // default.
    detail::PublishFocus(*this, false);
    property("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment)
        .Default(taRightJustify);
    property("Caption", &TRadioButton::Caption, &TRadioButton::SetCaption);
    property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
}

// --- TCustomGroupBox ---------------------------------------------------------------

namespace {

// The frame of a group box, inside which its children are laid out; its top edge runs
// through the middle of the caption.
constexpr int GroupFrameWidth = 2;

}  // namespace

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                     csReplicatable});
    SetBounds(0, 0, 185, 105);
    SetParentColor(true);
}

TRect TCustomGroupBox::AlignRect() const {
    TRect r = ClientRect();
    r.Left += GroupFrameWidth;
    r.Right -= GroupFrameWidth;
    r.Top += detail::TextLineHeight(*Font()) + GroupFrameWidth;
    r.Bottom -= GroupFrameWidth;
    return r;
}

bool TCustomGroupBox::DialogChar(Char key) {
    if (!IsAccel(key, Caption()) || !CanFocus()) return false;
    TCustomForm* form = GetParentForm(this);
    TWinControl* first = form ? form->FindNextControl(this, true, true) : nullptr;
    // The next control in tab order may lie outside the box when nothing inside can take the
    // focus, hence the containment test. The key counts as handled even then.
    if (first && ContainsControl(first)) first->SetFocus();
    return true;
}

void TCustomGroupBox::FontChanged() {
    TCustomControl::FontChanged();
    // The caption's line height sets the top of AlignRect, so aligned children must be laid out
    // again for a new font.
    Realign();
}

VCL_PUBLISHED(TCustomGroupBox, "StdCtrls") {}

VCL_PUBLISHED(TGroupBox, "StdCtrls") {
    detail::PublishAppearance(*this, clBtnFace, true);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, false);
    property("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption);
}

}  // namespace vcl
