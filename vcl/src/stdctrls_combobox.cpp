// StdCtrls: combo boxes.
#include "vcl/stdctrls.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "input_scope.h"
#include "publish_controls.h"
#include "scoped_flag.h"
#include "stdctrls_input.h"
#include "stdctrls_typing.h"

namespace vcl {

using detail::ClampSelection;
using detail::TextLength;

namespace {

// Compares the first byte only, ignoring case; an empty item matches no key. The casts matter
// because toupper is undefined for a negative char.
bool StartsWithLetter(const String& text, Char key) {
    return !text.empty() && std::toupper(static_cast<unsigned char>(text[0])) ==
                                std::toupper(static_cast<unsigned char>(key));
}

}  // namespace

// The list gets this control as its observer, so that edits to the items come back through
// StringsChanged and the chosen index can follow them.
TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner),
      items_(std::make_unique<TControlStrings>(static_cast<TStringsObserver&>(*this))) {
    // OnClick follows a choice from the list, not the generic click.
    SetControlStyle({csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight});
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
}

TCustomComboBox::~TCustomComboBox() = default;

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (style_ == value) return;
    style_ = value;
    Changed(TChange::Style);
    // The text is checked again under the new style: going to one without an edit field drops a
    // text that is no item's, and the caret is reset.
    TextChanged();
}

void TCustomComboBox::SetItemIndex(int index) {
    if (index != -1) detail::CheckListIndex(index, items_->Count());
    // Set before the text, so that MatchTextToItem finds this item already fitting. With "a", "b",
    // "a" and index 2 the choice stays 2 instead of falling back to 0.
    itemIndex_ = index;
    ShowItemText();
}

void TCustomComboBox::SetSorted(bool value) {
    if (Sorted() == value) return;
    items_->SetSorted(value);
    Changed(TChange::Style);
}

void TCustomComboBox::SetDropDownCount(int value) {
    value = std::clamp(value, 0, MaxCoordinate);
    if (dropDownCount_ == value) return;
    dropDownCount_ = value;
    Changed(TChange::Style);
}

void TCustomComboBox::SetMaxLength(int value) {
    if (value < 0) value = 0;
    if (maxLength_ == value) return;
    maxLength_ = value;
    Changed(TChange::Style);
}

void TCustomComboBox::SetItemHeight(int value) {
    value = std::min(value, MaxCoordinate);
    // Too large a height is capped, but zero or less is ignored and the old height stays.
    if (value <= 0 || itemHeight_ == value) return;
    itemHeight_ = value;
    Changed(TChange::Style);
}

void TCustomComboBox::SetDroppedDown(bool value) {
    if (droppedDown_ == value) return;
    droppedDown_ = value;
    Changed(TChange::State);
}

void TCustomComboBox::SetSelStart(int value) {
    // Moving the start also collapses the selection; SetSelLength keeps the start, so a caller
    // sets the start first and the length after it.
    selection_ = ClampSelection({value, 0}, TextLength(Text()));
    Changed(TChange::Selection);
}

void TCustomComboBox::SetSelLength(int value) {
    selection_ = ClampSelection({selection_.Start, value}, TextLength(Text()));
    Changed(TChange::Selection);
}

String TCustomComboBox::SelText() const {
    return detail::SelectedText(Text(), selection_);
}

void TCustomComboBox::SelectAll() {
    selection_ = {0, TextLength(Text())};
    Changed(TChange::Selection);
}

void TCustomComboBox::DoEnter() {
    if (HasEditField()) SelectAll();
    TWinControl::DoEnter();
}

void TCustomComboBox::InputDropDown() {
    const detail::TWatchedInput watched;
    // The watcher hears of the input even if the list is already down or the focus is refused.
    if (TInputWatcher* watcher = watched.Watcher()) watcher->DropDown(*this);
    if (droppedDown_ || !detail::TakeFocusForInput(*this)) return;
    // The state changes before the event, so an OnDropDown handler sees the list as down.
    SetDroppedDown(true);
    DropDown();
}

void TCustomComboBox::InputSelect(int index) {
    detail::CheckListIndex(index, items_->Count());
    const detail::TWatchedInput watched;
    if (TInputWatcher* watcher = watched.Watcher()) watcher->Select(*this, index);
    if (!detail::TakeFocusForInput(*this)) return;
    // Closed before the choice is made, so the OnClick and OnChange handlers find the list up.
    SetDroppedDown(false);
    ChooseByUser(index);
}

void TCustomComboBox::Change() {
    OnChange(this);
}

void TCustomComboBox::DropDown() {
    OnDropDown(this);
}

// The peer, told of the text, reads the chosen item and the caret with it.
void TCustomComboBox::TextChanged() {
    // A text set now replaces one held back by ShowItemText. Where the last step sets the item's
    // text, this method may run again, but then text and item agree and it stops there.
    textPending_ = false;
    if (!replacing_) selection_ = {};
    MatchTextToItem();
    // Without an edit field the text can only be an item's.
    if (!HasEditField() && ItemText() != Text()) SetText(ItemText());
}

void TCustomComboBox::KeyDown(Word& key, TShiftState shift) {
    // The inherited method takes the key by reference and runs first, so the tests below see
    // whatever it leaves in it.
    TWinControl::KeyDown(key, shift);
    const int count = items_->Count();
    if ((key == VK_UP || key == VK_DOWN) && count > 0 && !shift.Contains(ssAlt)) {
        // Stops at both ends without wrapping. With nothing chosen (-1), either key picks item 0:
        // max(-2, 0) or min(0, count - 1).
        const int next =
            key == VK_UP ? std::max(itemIndex_ - 1, 0) : std::min(itemIndex_ + 1, count - 1);
        if (next != itemIndex_) ChooseByUser(next);
        return;
    }
    if (key == VK_F4 || (key == VK_DOWN && shift.Contains(ssAlt))) {
        if (droppedDown_)
            SetDroppedDown(false);
        else
            InputDropDown();
        return;
    }
    if (!HasEditField()) return;
    if (const auto command = detail::FieldCommandOf(key, shift)) {
        // A field command uses up the key even when it yields no result.
        key = 0;
        const detail::TFieldRules rules{.MaxLength = maxLength_};
        if (const auto result = detail::RunFieldCommand(*command, {Text(), selection_}, rules))
            EditField(result->Text, result->Selection);
    } else if (const auto result = detail::PressKey({Text(), selection_}, key)) {
        EditField(result->Text, result->Selection);
    }
}

void TCustomComboBox::KeyPress(Char& key) {
    TWinControl::KeyPress(key);
    // A zero left by the inherited call means that the key has been dealt with.
    if (key == '\0') return;
    if (!HasEditField()) {
        TypeIntoList(key);
    } else if (const auto result = detail::TypeChar({Text(), selection_}, key, maxLength_)) {
        EditField(result->Text, result->Selection);
    }
}

void TCustomComboBox::StringsChanged(TStringsChange change, int index, int other) {
    switch (change) {
        case TStringsChange::Inserted:
            // The choice stays with its item: with 2 chosen, an insertion at 1 makes it 3. No
            // choice, -1, is below every index and stays.
            if (itemIndex_ >= index) ++itemIndex_;
            // Outside an update the peer is told of the one new item, in place of the general
            // Items change at the end.
            if (items_->UpdateCount() == 0 && Peer() != nullptr) Peer()->ItemInserted(index);
            return;
        case TStringsChange::Deleted:
            if (itemIndex_ == index) {
                itemIndex_ = -1;
                // With an edit field the text outlives its deleted item; without one it must
                // become empty.
                if (!HasEditField()) ShowItemText();
            } else if (itemIndex_ > index) {
                --itemIndex_;
            }
            break;
        case TStringsChange::Exchanged:
            if (itemIndex_ == index)
                itemIndex_ = other;
            else if (itemIndex_ == other)
                itemIndex_ = index;
            break;
        case TStringsChange::Put:
            if (index == itemIndex_ && !HasEditField()) ShowItemText();
            break;
        case TStringsChange::Cleared:
            itemIndex_ = -1;
            ShowItemText();
            break;
        case TStringsChange::Sorted:
            // The chosen position now holds another item; choose by the text again.
            itemIndex_ = -1;
            MatchTextToItem();
            break;
        case TStringsChange::UpdateEnded:
            // The flag is cleared before the text is set, and the text held back is set once, from
            // the item chosen by now.
            if (std::exchange(textPending_, false) && ItemText() != Text()) SetText(ItemText());
            Changed(TChange::Items);
            return;
    }
    // Inside an update nothing is reported here; UpdateEnded reports all the changes at once.
    if (items_->UpdateCount() == 0) Changed(TChange::Items);
}

String TCustomComboBox::ItemText() const {
    return itemIndex_ >= 0 ? items_->Get(itemIndex_) : String();
}

// Brings the text in line with the chosen item, or puts that off while the items are being
// updated. Where the text is already equal, as between two items of the same text, the change of
// index is still reported.
void TCustomComboBox::ShowItemText() {
    if (items_->UpdateCount() > 0)
        textPending_ = true;
    else if (ItemText() != Text())
        SetText(ItemText());
    else
        Changed(TChange::Selection);
}

// Keeps the present choice if its text fits, which matters with duplicates. Otherwise an edit
// field takes the first exactly equal item, and a plain list asks IndexOf, with an empty text
// choosing nothing.
void TCustomComboBox::MatchTextToItem() {
    const String& text = Text();
    if (itemIndex_ >= 0 && items_->Get(itemIndex_) == text) return;
    itemIndex_ = -1;
    if (HasEditField()) {
        for (int i = 0; i < items_->Count() && itemIndex_ < 0; ++i)
            if (items_->Get(i) == text) itemIndex_ = i;
    } else if (!text.empty()) {
        itemIndex_ = items_->IndexOf(text);
    }
}

// Searches from the item after the chosen one, round to the chosen one itself, so repeating a
// letter steps through its items. With 1 chosen of 3 the order is 2, 0, 1. An empty list never
// reaches the remainder by zero.
void TCustomComboBox::TypeIntoList(Char key) {
    const int count = items_->Count();
    for (int step = 1; step <= count; ++step) {
        const int candidate = (itemIndex_ + step) % count;
        if (StartsWithLetter(items_->Get(candidate), key)) {
            if (candidate != itemIndex_) ChooseByUser(candidate);
            return;
        }
    }
}

void TCustomComboBox::EditField(const String& text, TTextSelection selection) {
    const bool edited = text != Text();
    {
        // While this is raised TextChanged keeps the selection, which is set before the text so
        // that both arrive together. The scope ends before Change, so a text set by an OnChange
        // handler resets the caret as usual.
        detail::TScopedFlag replacing(replacing_);
        selection_ = selection;
        SetText(text);
    }
    if (edited)
        Change();
    else
        Changed(TChange::Selection);
}

// The way for choices made by input: index and text are set first, then Click and Change run.
// SetItemIndex makes neither call.
void TCustomComboBox::ChooseByUser(int index) {
    itemIndex_ = index;
    ShowItemText();
    Click();
    Change();
}

VCL_PUBLISHED(TCustomComboBox, "StdCtrls") {}

VCL_PUBLISHED(TComboBox, "StdCtrls") {
    detail::PublishAppearance(*this, clWindow, false);
    detail::PublishMouseEvents(*this);
    // The tab stop default agrees with the constructor's SetTabStop(true); change them together.
    detail::PublishFocus(*this, true);
    property("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount)
        .Default(8)
        .Range(0, MaxCoordinate);
    // The range starts at 1 because SetItemHeight ignores anything lower.
    property("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight)
        .Default(16)
        .Range(1, MaxCoordinate);
    property("Items", &TComboBox::Items, &TComboBox::SetItems);
    property("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength)
        .Default(0)
        .Range(0, INT32_MAX);
    property("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted).Default(false);
    property("Style", &TComboBox::Style, &TComboBox::SetStyle).Default(csDropDown);
    property("Text", &TComboBox::Text, &TComboBox::SetText);
    property("OnChange", &TComboBox::OnChange);
    property("OnDropDown", &TComboBox::OnDropDown);
}

}  // namespace vcl
