// Windowed controls: children, window handles, tab order and focus.
#include <algorithm>
#include <utility>

#include "erase_last.h"
#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl {

VCL_PUBLISHED(TWinControl, "Controls") {}

VCL_PUBLISHED(TCustomControl, "Controls") {}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// Children are let go, not deleted: each loses its windows and its parent. The focus is taken away
// first, while the chain up to the form is intact.
TWinControl::~TWinControl() {
    Destroying();
    if (TCustomForm* form = ParentForm()) form->DefocusControl(this, true);
    // DetachControl erases the child from controls_, which is what ends this loop.
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        child->DestroyWindowTree();
        DetachControl(child);
    }
    DestroyHandle();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return controls_[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
    if (control) control->SetParent(this);
}

// A control that sits in another parent is left alone.
void TWinControl::RemoveControl(TControl* control) {
    if (control && control->parent_ == this) control->SetParent(nullptr);
}

// A control counts as containing itself; null gives false.
bool TWinControl::ContainsControl(const TControl* control) const {
    for (; control; control = control->parent_)
        if (control == this) return true;
    return false;
}

void TWinControl::AttachControl(TControl* control) {
    controls_.push_back(control);
    control->parent_ = this;
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        tabOrder_.push_back(windowed);
        control->inTabOrder_ = true;
    }
    control->ParentFontChanged();
    control->ParentColorChanged();
    control->ParentShowHintChanged();
    if (HandleAllocated()) control->CreateWindowTree();
    if (control->align_ != alNone && control->visible_) Realign();
    ChildPlacementChanged(*control, {});
}

// Called from a child's destructor too, so `control` is only compared, never asked. The
// children of a control that goes are freed the last first, so each is found at once.
void TWinControl::DetachControl(TControl* control) {
    const TChildPlacement before = control->Placement();
    detail::EraseLast(controls_, control);
    if (std::exchange(control->inTabOrder_, false)) detail::EraseLast(tabOrder_, control);
    control->parent_ = nullptr;
    if (TCustomForm* form = GetParentForm(this)) form->DefocusControl(control, true);
    if (control->align_ != alNone && control->visible_) Realign();
    ChildPlacementChanged(*control, before);
}

HWND TWinControl::Handle() {
    if (handle_ == 0) {
        if (parent_)
            parent_->HandleNeeded();
        else if (!this->Is<TCustomForm>())
            throw EInvalidOperation(Format("Control '%s' has no parent window", {Name()}));
        // Tested again because creating the parent's handle also creates its children's windows,
        // which may have given this control its handle.
        if (handle_ == 0) CreateHandle();
    }
    return handle_;
}

void TWinControl::CreateHandle() {
    if (handle_ != 0) return;
    // Set before the peer and children are made, so a call that comes back here returns at once.
    handle_ = AllocateWindowHandle();
    PeerNeeded();
    // Goes by index because controls_ may grow while windows are created, which would invalidate
    // iterators. The later cascades do the same.
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->CreateWindowTree();
}

// Children go first, so no child peer outlives the peer of its parent.
void TWinControl::DestroyHandle() {
    for (TControl* child : controls_) child->DestroyWindowTree();
    DestroyPeer();
    handle_ = 0;
}

int TWinControl::TabOrder() const {
    if (!parent_) return -1;
    const auto& list = parent_->tabOrder_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// While loading, later siblings may still be absent, so the wanted position is also remembered for
// SortTabOrderAsRead.
void TWinControl::SetTabOrder(int order) {
    if (Loading()) tabOrderRead_ = order;
    if (!parent_) return;
    auto& list = parent_->tabOrder_;
    std::erase(list, this);
    // The control is already out of the list, so the end is a valid place: among three siblings,
    // an order of 9 becomes 2 and -1 becomes 0.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

// The children read with a TabOrder go where it says; the others keep their place
// among the positions left.
void TWinControl::SortTabOrderAsRead() {
    // Example: A read with 2, B without a value, C read with 0. The keys are 2, 1 (B's index) and
    // 0, which gives C, B, A. Equal keys keep their present order.
    std::vector<std::pair<int, TWinControl*>> keyed;
    for (size_t i = 0; i < tabOrder_.size(); ++i) {
        TWinControl* child = tabOrder_[i];
        keyed.emplace_back(child->tabOrderRead_ >= 0 ? child->tabOrderRead_ : static_cast<int>(i),
                           child);
        // Cleared so that a later sort does not apply the value again.
        child->tabOrderRead_ = -1;
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) tabOrder_[i] = keyed[i].second;
}

// Returns a copy, so the caller can walk it while the tab order changes.
std::vector<TWinControl*> TWinControl::TabList() const {
    return tabOrder_;
}

// One hidden or disabled control anywhere up the chain, the form included, is enough to refuse.
bool TWinControl::CanFocus() const {
    if (GetParentForm(this) == nullptr) return false;
    for (const TControl* control = this; control; control = control->parent_)
        if (!control->visible_ || !control->enabled_) return false;
    return true;
}

// The form itself has the focus when no control is active in it. For a control both fields must
// agree, since SetFocus sets activeControl_ before the focus has moved.
bool TWinControl::Focused() const {
    const TCustomForm* form = GetParentForm(this);
    if (form == nullptr || !form->Active()) return false;
    if (form == this) return form->activeControl_ == nullptr;
    return form->focusedControl_ == this && form->activeControl_ == this;
}

void TWinControl::SetFocus() {
    TCustomForm* form = GetParentForm(this);
    if (form == nullptr || !CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (form == this) {
        form->Activate();
    } else if (!form->Active()) {
        // Activating the form focuses this control. The focus is moved here again
        // after that, so that a move under way in the form (this control's OnExit taking
        // the focus back) stops, as it does in an active form.
        form->activeControl_ = this;
        form->Activate();
        // Handlers run by the activation may have deactivated the form or disabled this control,
        // so both are asked again.
        if (form->Active() && CanFocus()) form->FocusControl(this);
    } else {
        form->FocusControl(this);
    }
}

void TWinControl::DoEnter() {
    OnEnter(this);
}

void TWinControl::DoExit() {
    OnExit(this);
}

// The children are laid out first, so an OnResize handler finds them in their new places.
void TWinControl::Resize() {
    Realign();
    TControl::Resize();
}

// Passes the change down. Children that do not follow the parent's font return at once; those that
// do pass it on in turn.
void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->ParentFontChanged();
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->ParentColorChanged();
}

void TWinControl::ShowHintChanged() {
    TControl::ShowHintChanged();
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->ParentShowHintChanged();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    SortTabOrderAsRead();
    tabOrderRead_ = -1;
    // Layout requests during loading are ignored by AlignControls, so the first real layout
    // happens here.
    Realign();
}

}  // namespace vcl
