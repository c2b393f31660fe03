// The focus within a form: activation, focus moves with their OnExit and OnEnter, the
// tab order, and the keys a form answers: dialog keys, menu shortcuts, accelerators.
#include <algorithm>
#include <functional>

#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

bool IsInside(const TControl* control, const TControl* container) {
    for (; control; control = control->Parent())
        if (control == container) return true;
    return false;
}

// The windowed controls under `parent` in tab order, each followed by its own.
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& order) {
    for (TWinControl* control : parent->TabList()) {
        order.push_back(control);
        CollectTabOrder(control, order);
    }
}

// Marks a control as running its OnExit for the extent of a scope.
class TExitScope {
public:
    TExitScope(std::vector<const TWinControl*>& exiting, const TWinControl* control)
        : exiting_(exiting), control_(control) {
        exiting_.push_back(control_);
    }
    ~TExitScope() { std::erase(exiting_, control_); }
    TExitScope(const TExitScope&) = delete;
    TExitScope& operator=(const TExitScope&) = delete;

private:
    std::vector<const TWinControl*>& exiting_;
    const TWinControl* control_;
};

}  // namespace

bool TCustomForm::Active() const {
    return Screen && Screen->ActiveForm() == this;
}

void TCustomForm::Activate() {
    if (!Screen || Active()) return;
    if (TCustomForm* previous = Screen->ActiveForm()) previous->Deactivate();
    Screen->SetActiveForm(this);
    OnActivate(this);
    TWinControl* target = activeControl_;
    if (target == nullptr || !target->CanFocus()) target = FindNextControl(nullptr, true, true);
    if (target && (target != focusedControl_ || target != activeControl_)) FocusControl(target);
}

void TCustomForm::Deactivate() {
    OnDeactivate(this);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (Loading()) {
        activeControl_ = control;
        return;
    }
    if (control && (control == this || GetParentForm(control) != this))
        throw EInvalidOperation(
            Format("Control '%s' is not on form '%s'", {control->Name(), Name()}));
    if (!Active()) {
        activeControl_ = control;
        return;
    }
    if (control && !control->CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FocusControl(control);
}

bool TCustomForm::Exiting(const TWinControl* control) const {
    return std::find(exiting_.begin(), exiting_.end(), control) != exiting_.end();
}

// Each handler may move the focus itself, which raises focusSerial_: then that move is
// the one that counts and this one stops. While a control's OnExit runs, a move that
// starts from it does not run that OnExit again.
bool TCustomForm::FocusControl(TWinControl* control) {
    const unsigned serial = ++focusSerial_;
    TWinControl* previous = focusedControl_;
    activeControl_ = control;
    while (focusedControl_ && !focusedControl_->ContainsControl(control)) {
        TWinControl* leaving = focusedControl_;
        if (!Exiting(leaving)) {
            TExitScope scope(exiting_, leaving);
            leaving->DoExit();
        }
        if (serial != focusSerial_) return false;
        focusedControl_ = leaving->Parent() == this ? nullptr : leaving->Parent();
    }
    if (control && !control->CanFocus()) {
        activeControl_ = nullptr;
        return false;
    }
    std::vector<TWinControl*> entering;
    for (TWinControl* c = control; c && c != focusedControl_ && c != this; c = c->Parent())
        entering.push_back(c);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        focusedControl_ = *it;
        (*it)->DoEnter();
        if (serial != focusSerial_) return false;
    }
    if (previous && previous != control) previous->Changed(TChange::Focus);
    if (control) control->Changed(TChange::Focus);
    ScrollInView(control);
    return true;
}

void TCustomForm::DefocusControl(const TControl* control, bool removing) {
    bool affected = false;
    if (IsInside(activeControl_, control)) {
        activeControl_ = nullptr;
        affected = true;
    }
    if (removing && IsInside(focusedControl_, control)) {
        focusedControl_ = nullptr;
        affected = true;
    }
    if (removing && affected) ++focusSerial_;
}

TWinControl* TCustomForm::FindNextControl(TWinControl* current, bool forward,
                                          bool checkTabStop) const {
    std::vector<TWinControl*> order;
    CollectTabOrder(this, order);
    const int count = static_cast<int>(order.size());
    auto found = std::find(order.begin(), order.end(), current);
    int index =
        found != order.end() ? static_cast<int>(found - order.begin()) : (forward ? -1 : count);
    for (int step = 0; step < count; ++step) {
        index = ((forward ? index + 1 : index - 1) % count + count) % count;
        TWinControl* candidate = order[static_cast<size_t>(index)];
        if (candidate == current) break;
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) return candidate;
    }
    return nullptr;
}

void TCustomForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

namespace {

// Offers a key to the visible, enabled controls below `parent`, each before its own
// children, until one takes it.
bool OfferToControls(const TWinControl& parent, const std::function<bool(TControl&)>& take) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        if (!control->Visible() || !control->Enabled()) continue;
        if (take(*control)) return true;
        if (auto* container = dynamic_cast<TWinControl*>(control);
            container && OfferToControls(*container, take))
            return true;
    }
    return false;
}

// Offers a key to the focused control and then to each of its parents below the form,
// until one takes it.
bool OfferToFocusChain(TWinControl* focused, const std::function<bool(TControl&)>& take) {
    for (TWinControl* control = focused; control != nullptr && !Is<TCustomForm>(control);
         control = control->Parent())
        if (take(*control)) return true;
    return false;
}

// The character of an accelerator key: Alt (without Ctrl) with a letter or a digit.
Char AcceleratorChar(Word key, TShiftState shift) {
    const bool letter = key >= 'A' && key <= 'Z';
    const bool digit = key >= '0' && key <= '9';
    if (!shift.Contains(ssAlt) || shift.Contains(ssCtrl) || !(letter || digit)) return 0;
    return static_cast<Char>(key);
}

}  // namespace

// The page control around the focus, or else the form's first one that shows.
bool TCustomForm::SwitchPage(bool forward) {
    const auto take = [forward](TControl& c) { return c.PageKey(forward); };
    return OfferToFocusChain(activeControl_, take) || OfferToControls(*this, take);
}

void TCustomForm::KeyDown(Word& key, TShiftState shift) {
    const bool plain = !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
    const bool forward = !shift.Contains(ssShift);
    if (key == VK_TAB && plain) {
        key = 0;
        SelectNext(activeControl_, forward, true);
    } else if (key == VK_TAB && shift.Contains(ssCtrl) && !shift.Contains(ssAlt) &&
               SwitchPage(forward)) {
        key = 0;
    } else if (key == VK_F4 && shift.Contains(ssAlt)) {
        key = 0;
        Close();
    } else if ((key == VK_RETURN || key == VK_ESCAPE) && plain &&
               OfferToControls(*this, [key](TControl& c) { return c.DialogKey(key); })) {
        key = 0;
    } else if (TMenuItem* command =
                   menu_ ? menu_->FindItemByShortCut(ShortCut(key, shift)) : nullptr) {
        key = 0;
        command->InputClick();
    } else if (const Char accelerator = AcceleratorChar(key, shift);
               accelerator != 0 &&
               OfferToControls(*this, [=](TControl& c) { return c.DialogChar(accelerator); })) {
        key = 0;
    }
}

}  // namespace vcl
