/*
 * Keeps menus as trees of items and turns captions, shortcuts and clicks into commands. A menu
 * owns one root item that points back to it, and an item finds its menu by climbing parents to
 * that root. Changes to an item travel up this way to the menu, which passes them to the widget
 * set: with the item for a changed property, with null when the tree itself changed. Input from
 * the user enters through InputClick, which checks the whole parent chain before Click runs the
 * handler; a direct call of Click skips those checks.
 */
#include "vcl/menus.h"

#include <algorithm>
#include <cctype>

#include "input_scope.h"
#include "vcl/sysutils.h"
#include "vcl/widgetset.h"

namespace vcl {

void TWidgetSet::MenuChanged(const TMenu&, const TMenuItem*) {}

// Keeps the low byte of the key, so 0x141 gives the same shortcut as 0x41 and cannot spill into
// the modifier bits.
TShortCut ShortCut(Word key, TShiftState shift) {
    int value = key & 0xFF;
    if (shift.Contains(ssShift)) value |= scShift;
    if (shift.Contains(ssCtrl)) value |= scCtrl;
    if (shift.Contains(ssAlt)) value |= scAlt;
    return TShortCut(value);
}

Char GetHotkey(const String& caption) {
    // Stops one short of the end because a mark needs a character after it: "Save&" has no hotkey.
    // In "A&&B&C" the pair is skipped and the result is 'C'.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1];
        ++i;  // "&&" is a plain "&"
    }
    return 0;
}

bool IsAccel(Char key, const String& caption) {
    // Without the test for 0, key 0 would match every caption that has no mark. The casts are
    // needed because toupper is undefined for negative values other than EOF.
    const Char hotkey = GetHotkey(caption);
    return hotkey != 0 && std::toupper(static_cast<unsigned char>(hotkey)) ==
                              std::toupper(static_cast<unsigned char>(key));
}

// Turns "&Save && E&xit" into "Save & Exit"; a single "&" at the end is dropped.
String StripHotkey(const String& caption) {
    String plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') plain += '&';
            ++i;
            if (i >= caption.size()) break;
            if (caption[i] == '&') continue;
        }
        plain += caption[i];
    }
    return plain;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    Destroying();
    Clear();
    if (parent_) parent_->Remove(this);
}

void TMenuItem::Changed() {
    if (TMenu* menu = GetParentMenu()) menu->Changed(this);
}

void TMenuItem::SetCaption(const String& caption) {
    if (caption_ == caption) return;
    caption_ = caption;
    Changed();
}

void TMenuItem::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    // Unchecks the other radio items of the same group under this parent. The nested calls pass
    // false, so they do not come back into this loop, and the siblings report their change before
    // this item does.
    if (checked && radioItem_ && parent_) {
        for (TMenuItem* sibling : parent_->items_)
            if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_)
                sibling->SetChecked(false);
    }
    Changed();
}

void TMenuItem::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
}

void TMenuItem::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed();
}

void TMenuItem::SetRadioItem(bool value) {
    if (radioItem_ == value) return;
    radioItem_ = value;
    Changed();
}

void TMenuItem::SetGroupIndex(uint8_t value) {
    groupIndex_ = value;
}

void TMenuItem::SetShortCut(TShortCut value) {
    if (shortCut_ == value) return;
    shortCut_ = value;
    Changed();
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return items_[static_cast<size_t>(index)];
}

int TMenuItem::MenuIndex() const {
    return parent_ ? parent_->IndexOf(this) : -1;
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

// An index equal to Count() appends. An item must leave its old parent before it can be inserted
// again; null is ignored.
void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    if (item->parent_) throw EInvalidOperation("Menu inserted twice");
    if (index < 0 || index > Count())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    if (TMenu* menu = GetParentMenu()) menu->Changed(nullptr);
}

// Detaches the item without freeing it; an item that is not a direct child is ignored.
void TMenuItem::Remove(TMenuItem* item) {
    int index = IndexOf(item);
    if (index < 0) return;
    items_.erase(items_.begin() + index);
    item->parent_ = nullptr;
    if (TMenu* menu = GetParentMenu(); menu && !menu->DestroyingNow()) menu->Changed(nullptr);
}

void TMenuItem::Delete(int index) {
    Remove(Items(index));
}

// Frees the children. The loop ends because each destructor calls Remove on this parent, which
// shrinks items_.
void TMenuItem::Clear() {
    while (!items_.empty()) delete items_.back();
}

// Searches direct children only and compares without hotkey marks, so "Save" finds "&Save".
TMenuItem* TMenuItem::Find(const String& caption) const {
    for (TMenuItem* item : items_)
        if (SameText(StripHotkey(item->caption_), caption)) return item;
    return nullptr;
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* item = this;
    while (item->parent_) item = item->parent_;
    return item->menu_;
}

void TMenuItem::Click() {
    // Checked before the handler runs, so OnClick already sees the new state.
    if (radioItem_) SetChecked(true);
    OnClick(this);
}

void TMenuItem::InputClick() {
    // Lives until the function returns, so input operations started by the handler count as nested
    // and InputDone comes after the click. The watcher is told of the command even when the checks
    // below reject it.
    const detail::TWatchedInput watched;
    if (TInputWatcher* watcher = watched.Watcher()) watcher->MenuCommand(*this);
    for (const TMenuItem* item = this; item; item = item->parent_)
        if (!item->enabled_ || !item->visible_) return;
    if (!items_.empty()) return;
    Click();
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    // Must come first, since Insert throws for an item that still has a parent. A parent that is
    // neither item nor menu leaves the item detached.
    if (parent_) parent_->Remove(this);
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items()->Add(this);
}

TComponent* TMenuItem::GetParentComponent() const {
    // Top-level items name the menu as parent, not its root item, which matches what
    // SetParentComponent accepts.
    if (parent_ && parent_->menu_) return parent_->menu_;
    return parent_;
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    // Marks the menu first, so that the items leaving the tree during the delete do not notify the
    // widget set.
    Destroying();
    delete items_;
}

// Descends one level per part: "File | Save" looks up "File", then "Save" among its children. A
// part that is not found gives null.
TMenuItem* TMenu::FindItemByPath(const String& path) const {
    const TMenuItem* item = items_;
    size_t start = 0;
    while (item) {
        size_t bar = path.find('|', start);
        String caption = Trim(path.substr(start, bar == String::npos ? String::npos : bar - start));
        item = item->Find(caption);
        if (bar == String::npos) break;
        start = bar + 1;
    }
    return const_cast<TMenuItem*>(item == items_ ? nullptr : item);
}

namespace {

// Searches depth first, so the first of several equal shortcuts wins. A hidden or disabled item
// hides its whole subtree, and an item with children never matches itself.
TMenuItem* FindReachableShortCut(const TMenuItem& parent, TShortCut shortCut) {
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Visible() || !item->Enabled()) continue;
        if (item->Count() == 0 && item->ShortCut() == shortCut) return item;
        if (TMenuItem* found = FindReachableShortCut(*item, shortCut)) return found;
    }
    return nullptr;
}

}  // namespace

TMenuItem* TMenu::FindItemByShortCut(TShortCut shortCut) const {
    // 0 means no shortcut; searching for it would return the first reachable command that has
    // none.
    return shortCut == 0 ? nullptr : FindReachableShortCut(*items_, shortCut);
}

void TMenu::Changed(TMenuItem* item) const {
    if (HasWidgetSet() && !DestroyingNow()) WidgetSet().MenuChanged(*this, item);
}

VCL_PUBLISHED(TMenuItem, "Menus") {
    property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
    property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0);
    property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    property("OnClick", &TMenuItem::OnClick);
}

VCL_PUBLISHED(TMenu, "Menus") {}
VCL_PUBLISHED(TMainMenu, "Menus") {}

}  // namespace vcl
