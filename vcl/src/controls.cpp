// Controls: what every control has (parent, bounds, appearance, peer).
// Windowed controls live in controls_wincontrol.cpp, input in controls_input.cpp and
// the align layout in controls_align.cpp.
#include "vcl/controls.h"

#include <algorithm>
#include <cstdint>

#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// Takes 64 bits so that callers can form sums such as those in SetClientWidth without int
// overflow; the result is held to MaxCoordinate on both sides of zero.
int HeldCoordinate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, -MaxCoordinate, MaxCoordinate));
}

// The screen point of a control nested deep in far places; held where the difference
// of two points still fits an int.
TPoint HeldScreenPoint(int64_t x, int64_t y) {
    constexpr int64_t limit = 4 * int64_t{MaxCoordinate};
    return {static_cast<int>(std::clamp(x, -limit, limit)),
            static_cast<int>(std::clamp(y, -limit, limit))};
}

}  // namespace

VCL_PUBLISHED(TControl, "Controls") {
    property("Left", &TControl::Left, &TControl::SetLeft).Range(-MaxCoordinate, MaxCoordinate);
    property("Top", &TControl::Top, &TControl::SetTop).Range(-MaxCoordinate, MaxCoordinate);
    property("Width", &TControl::Width, &TControl::SetWidth).Range(0, MaxCoordinate);
    property("Height", &TControl::Height, &TControl::SetHeight).Range(0, MaxCoordinate);
    property("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault);
    property("Hint", &TControl::Hint, &TControl::SetHint);
}

VCL_PUBLISHED(TGraphicControl, "Controls") {}

// Handles are plain counter values. Zero is skipped when the counter wraps, because TWinControl
// reads handle_ == 0 as "no handle yet".
HWND AllocateWindowHandle() {
    constexpr HWND first = 0x00010000;
    static HWND next = first;
    HWND handle = next++;
    if (next == 0) next = first;
    return handle;
}

// The hint "Save|Saves the file" gives "Save" here and "Saves the file" in GetLongHint. Without a
// bar both return the whole text.
String GetShortHint(const String& hint) {
    const size_t bar = hint.find('|');
    return bar == String::npos ? hint : hint.substr(0, bar);
}

// Only the first bar splits, so "a|b|c" gives "b|c".
String GetLongHint(const String& hint) {
    const size_t bar = hint.find('|');
    return bar == String::npos ? hint : hint.substr(bar + 1);
}

TControl::TControl(TComponent* owner)
    : TComponent(owner),
      font_(std::make_unique<TFont>()),
      constraints_(std::make_unique<TSizeConstraints>()) {
    // Changes made on the font or constraints objects themselves come back through these handlers,
    // so the control hears of them without a setter call.
    font_->OnChange = TNotifyEvent(this, &TControl::FontChange);
    constraints_->OnChange = TNotifyEvent(this, &TControl::ConstraintsChange);
}

// The menu is kept as a pointer with its object id, and both are checked on each read, so a menu
// that has since been freed is not handed out.
TPopupMenu* TControl::PopupMenu() const {
    return static_cast<TPopupMenu*>(FindLiveObject(popupMenu_, popupMenuId_));
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
    popupMenuId_ = LiveObjectId(menu);
}

TControl::~TControl() {
    Destroying();
    if (parent_) parent_->DetachControl(this);
    DestroyPeer();
}

// Moves the control in a fixed order: check, drop the windows, leave the old parent, join the new
// one. AttachControl makes new windows if the new parent already has a handle.
void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so a control is also refused as its own parent. It
    // runs before anything changes, so a throw leaves the control where it was.
    for (const TControl* above = parent; above; above = above->parent_)
        if (above == this)
            throw EInvalidOperation(
                "A control cannot have itself or one of its children as "
                "its parent");
    // The peers belong to the old place; the new parent makes new ones.
    DestroyWindowTree();
    if (parent_) parent_->DetachControl(this);
    if (parent) parent->AttachControl(this);
}

// Null passes the check and means "no parent". The type test has to come before the static_cast,
// which checks nothing.
void TControl::SetParentComponent(TComponent* parent) {
    if (parent != nullptr && !vcl::Is<TWinControl>(parent))
        throw EInvalidOperation(
            Format("Control '%s' cannot be placed on a %s", {Name(), parent->ClassName()}));
    SetParent(static_cast<TWinControl*>(parent));
}

TComponent* TControl::GetParentComponent() const {
    return parent_;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left = HeldCoordinate(left);
    top = HeldCoordinate(top);
    width = std::max(HeldCoordinate(width), 0);
    height = std::max(HeldCoordinate(height), 0);
    constraints_->Apply(width, height);
    LimitSize(width, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    const TChildPlacement before = Placement();
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(TChange::Bounds);
    // A parent placing its aligned children does not need to be asked again.
    if (parent_ && !parent_->aligning_) RequestAlign();
    if (resized) Resize();
    if (parent_) parent_->ChildPlacementChanged(*this, before);
}

void TControl::RequestAlign() const {
    if (parent_ && align_ != alNone && visible_) parent_->Realign();
}

void TControl::Resize() {
    if (!Loading()) OnResize(this);
}

TRect TControl::ClientRect() const {
    return Rect(0, 0, width_, height_);
}

// Keeps the difference between outer and client width. With a width of 200 and a client width of
// 190, asking for 100 gives 200 - 190 + 100 = 110.
void TControl::SetClientWidth(int value) {
    SetWidth(HeldCoordinate(int64_t{width_} - ClientWidth() + value));
}

void TControl::SetClientHeight(int value) {
    SetHeight(HeldCoordinate(int64_t{height_} - ClientHeight() + value));
}

TPoint TControl::ClientToScreen(TPoint p) const {
    const TPoint offset = ClientOffset();
    const TPoint inParent =
        HeldScreenPoint(int64_t{p.X} + offset.X + left_, int64_t{p.Y} + offset.Y + top_);
    return parent_ ? parent_->ClientToScreen(inParent) : inParent;
}

TPoint TControl::ScreenToClient(TPoint p) const {
    const TPoint origin = ClientToScreen({});
    return HeldScreenPoint(int64_t{p.X} - origin.X, int64_t{p.Y} - origin.Y);
}

void TControl::SetAlign(TAlign align) {
    if (align == align_) return;
    const TChildPlacement before = Placement();
    align_ = align;
    // The old alignment may have taken room as well as the new one.
    if (parent_ && visible_) parent_->Realign();
    if (parent_) parent_->ChildPlacementChanged(*this, before);
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    VisibleChanging();
    const TChildPlacement before = Placement();
    visible_ = visible;
    Changed(TChange::Visible);
    if (!visible)
        if (TCustomForm* form = ParentForm()) form->DefocusControl(this, false);
    if (parent_ && align_ != alNone) parent_->Realign();
    if (parent_) parent_->ChildPlacementChanged(*this, before);
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Changed(TChange::Enabled);
    if (!enabled)
        if (TCustomForm* form = ParentForm()) form->DefocusControl(this, false);
}

// A colour of its own ends the following of the parent's colour.
void TControl::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

// Switching on takes the parent's colour at once; switching off keeps the present one.
void TControl::SetParentColor(bool value) {
    if (value == parentColor_) return;
    parentColor_ = value;
    ParentColorChanged();
}

// Writes color_ directly, since SetColor would clear parentColor_. In a windowed control
// ColorChanged calls this for the children, and an equal colour ends the cascade.
void TControl::ParentColorChanged() {
    if (!parentColor_ || !parent_ || parent_->color_ == color_) return;
    color_ = parent_->color_;
    ColorChanged();
}

void TControl::ColorChanged() {
    Changed(TChange::Color);
}

void TControl::SetHint(const String& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    Changed(TChange::Hint);
}

// Unlike SetColor, this ends the following of the parent even when the value stays the same.
void TControl::SetShowHint(bool value) {
    parentShowHint_ = false;
    if (value == showHint_) return;
    showHint_ = value;
    ShowHintChanged();
}

void TControl::SetParentShowHint(bool value) {
    if (value == parentShowHint_) return;
    parentShowHint_ = value;
    ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
    if (!parentShowHint_ || !parent_ || parent_->showHint_ == showHint_) return;
    showHint_ = parent_->showHint_;
    ShowHintChanged();
}

void TControl::ShowHintChanged() {
    Changed(TChange::Hint);
}

void TControl::SetParentFont(bool value) {
    if (value == parentFont_) return;
    parentFont_ = value;
    ParentFontChanged();
}

// Assign reports through FontChange, which takes a change as the control's own font and clears
// parentFont_. The flag marks this change as coming from the parent.
void TControl::ParentFontChanged() {
    if (!parentFont_ || !parent_) return;
    followingParentFont_ = true;
    font_->Assign(parent_->font_.get());
    followingParentFont_ = false;
}

void TControl::FontChange(TObject*) {
    if (!followingParentFont_) parentFont_ = false;
    FontChanged();
}

void TControl::FontChanged() {
    Changed(TChange::Font);
}

// Sends the present bounds through SetBounds again, so new limits apply at once. Bounds that
// already fit change nothing.
void TControl::ConstraintsChange(TObject*) {
    SetBounds(left_, top_, width_, height_);
}

void TControl::SetText(const String& text) {
    if (text == text_) return;
    text_ = text;
    Changed(TChange::Text);
    TextChanged();
}

void TControl::SetCursor(TCursor cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    Changed(TChange::Cursor);
}

// The order of controls_ is the stacking order: the last entry is in front, the first at the back.
void TControl::BringToFront() {
    if (!parent_) return;
    auto& siblings = parent_->controls_;
    std::erase(siblings, this);
    siblings.push_back(this);
    Changed(TChange::Order);
}

void TControl::SendToBack() {
    if (!parent_) return;
    auto& siblings = parent_->controls_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
    Changed(TChange::Order);
}

void TControl::Invalidate() {
    Changed(TChange::Contents);
}

bool TControl::IsShowing() const {
    return visible_ && parent_ && parent_->IsShowing();
}

void TControl::Click() {
    OnClick(this);
}

void TControl::DblClick() {
    OnDblClick(this);
}

// Can be called repeatedly: an existing peer is kept. A child gets a peer only once its parent has
// one, and without a parent only a form does.
void TControl::PeerNeeded() {
    if (peer_ || DestroyingNow() || !HasWidgetSet()) return;
    const bool placed = parent_ ? parent_->Peer() != nullptr : this->Is<TCustomForm>();
    if (placed) peer_ = WidgetSet().CreatePeer(this);
}

void TControl::DestroyPeer() {
    peer_.reset();
}

void TControl::Changed(TChange change) const {
    if (peer_) peer_->Changed(change);
}

// The search starts at the parent, so a form without a parent gets null here, while
// GetParentForm(this) in the input and focus code can return the control itself.
TCustomForm* TControl::ParentForm() const {
    return parent_ ? GetParentForm(parent_) : nullptr;
}

}  // namespace vcl
