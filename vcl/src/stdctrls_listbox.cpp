// StdCtrls: list boxes.
#include "vcl/stdctrls.h"

#include <algorithm>

#include "publish_controls.h"
#include "stdctrls_input.h"
#include "vcl/widgetset.h"

namespace vcl {

namespace {

// The sunken frame of a list box with a single border, per side.
constexpr int ListFrameWidth = 2;

// Rounds down, where C++ division rounds toward zero: -1 by 4 gives -1 and not 0, while -4 by 4 is
// exact and stays -1. ItemRect needs this for items before the top one.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// A coordinate of an item, which lies anywhere for an item far from the top one.
int ItemCoordinate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, -MaxCoordinate, MaxCoordinate));
}

}  // namespace

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner),
      items_(std::make_unique<TControlStrings>(static_cast<TStringsObserver&>(*this))) {
    // OnClick follows a click on the list (see MouseDown), not the generic click.
    SetControlStyle({csSetCaption, csDoubleClicks});
    // Runs this class's SetBounds, which reads the item count through SetTopIndex, so items_ has
    // to exist by now.
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
}

TCustomListBox::~TCustomListBox() = default;

// -1 means no item. Any other index out of range raises EListError before a field has changed. The
// anchor follows, but the marks of a multi-select list stay as they are.
void TCustomListBox::SetItemIndex(int index) {
    if (index != -1) CheckIndex(index);
    itemIndex_ = index;
    anchor_ = index;
    if (index >= 0) MakeVisible(index);
    ShowChange(TChange::Selection);
}

void TCustomListBox::SetMultiSelect(bool value) {
    if (multiSelect_ == value) return;
    multiSelect_ = value;
    marks_.assign(marks_.size(), false);
    Changed(TChange::Style);
}

void TCustomListBox::SetExtendedSelect(bool value) {
    if (extendedSelect_ == value) return;
    extendedSelect_ = value;
    Changed(TChange::Style);
}

bool TCustomListBox::Selected(int index) const {
    CheckIndex(index);
    return multiSelect_ ? marks_[static_cast<size_t>(index)] : index == itemIndex_;
}

void TCustomListBox::SetSelected(int index, bool value) {
    CheckIndex(index);
    if (multiSelect_)
        marks_[static_cast<size_t>(index)] = value;
    else if (value)
        itemIndex_ = index;
    else if (itemIndex_ == index)
        itemIndex_ = -1;
    ShowChange(TChange::Selection);
}

int TCustomListBox::SelCount() const {
    if (!multiSelect_) return -1;
    return static_cast<int>(std::count(marks_.begin(), marks_.end(), true));
}

void TCustomListBox::SetSorted(bool value) {
    if (Sorted() == value) return;
    items_->SetSorted(value);
    Changed(TChange::Style);
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
    if (style_ == value) return;
    style_ = value;
    Changed(TChange::Style);
}

void TCustomListBox::SetItemHeight(int value) {
    value = std::min(value, MaxCoordinate);
    // Zero and below are ignored because itemHeight_ is a divisor in RowsIn and SetBounds.
    if (value <= 0 || itemHeight_ == value) return;
    itemHeight_ = value;
    Changed(TChange::Style);
    if (integralHeight_) SetBounds(Left(), Top(), Width(), Height());
    SetTopIndex(topIndex_);  // the rows of a column may have changed
}

void TCustomListBox::SetColumns(int value) {
    value = std::clamp(value, 0, MaxCoordinate);
    if (columns_ == value) return;
    columns_ = value;
    Changed(TChange::Style);
    SetTopIndex(topIndex_);  // to the top of its column
}

void TCustomListBox::SetIntegralHeight(bool value) {
    if (integralHeight_ == value) return;
    integralHeight_ = value;
    Changed(TChange::Style);
    if (value) SetBounds(Left(), Top(), Width(), Height());
}

void TCustomListBox::SetBorderStyle(TBorderStyle value) {
    if (borderStyle_ == value) return;
    borderStyle_ = value;
    Changed(TChange::Style);
    SetTopIndex(topIndex_);  // the rows of a column may have changed
}

void TCustomListBox::SetTopIndex(int index) {
    index = ValidTopIndex(index);
    if (topIndex_ == index) return;
    topIndex_ = index;
    ShowChange(TChange::Contents);
}

// Gives -1 outside the client area. Inside it but on no item, the answer is -1 with `existing` and
// the item count without. The search starts at the top item, since earlier ones lie above or to
// the left.
int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
    if (!ClientRect().Contains(pos)) return -1;
    const int count = items_->Count();
    for (int i = topIndex_; i < count; ++i)
        if (ItemRect(i).Contains(pos)) return i;
    return existing ? -1 : count;
}

TRect TCustomListBox::ItemRect(int index) const {
    const int64_t place = int64_t{index} - topIndex_;
    if (columns_ == 0)
        return Bounds(0, ItemCoordinate(place * itemHeight_), ClientWidth(), itemHeight_);
    // Items run down a column and then on to the next. With 4 rows, 2 columns, a client width of
    // 100, items 16 high and item 4 on top, item 9 has place 5, column 1 and row 1, so it starts
    // at (50, 16); item 3 has place -1, column -1 and row 3, so it starts at (-50, 48).
    const int rows = VisibleItemRows();
    const int columnWidth = ClientWidth() / columns_;
    const int64_t column = FloorDiv(place, rows);
    return Bounds(ItemCoordinate(column * columnWidth),
                  ItemCoordinate((place - column * rows) * itemHeight_), columnWidth, itemHeight_);
}

TRect TCustomListBox::ClientRect() const {
    const int frame = FrameWidth();
    const int bar = HasColumnScrollBar() ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    return Rect(0, 0, std::max(Width() - 2 * frame, 0), std::max(Height() - 2 * frame - bar, 0));
}

void TCustomListBox::SetBounds(int left, int top, int width, int height) {
    if (integralHeight_ && style_ != lbOwnerDrawVariable) {
        const int frame = 2 * FrameWidth();
        height = std::clamp(height, 0, MaxCoordinate);
        // Rounds down to whole rows, with one at least: a height of 97 with a frame of 4 and items
        // of 16 gives 93 / 16 = 5 rows and a height of 84.
        const int rows = std::max((height - frame) / itemHeight_, 1);
        height = rows * itemHeight_ + frame;
    }
    TWinControl::SetBounds(left, top, width, height);
    SetTopIndex(topIndex_);  // the rows of a column may have changed
}

// A bad index raises before the focus moves, and when the focus is refused the selection stays and
// Click is not run.
void TCustomListBox::InputClickItem(int index, TShiftState shift) {
    CheckIndex(index);
    if (!detail::TakeFocusForInput(*this)) return;
    ClickItem(index, shift);
    Click();
}

void TCustomListBox::InputToggle(int index) {
    InputClickItem(index, multiSelect_ && extendedSelect_ ? TShiftState{ssCtrl} : TShiftState{});
}

void TCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The inherited call comes first because the focus is checked after it; a press that leaves
    // the list without the focus selects nothing.
    TWinControl::MouseDown(button, shift, x, y);
    // The second press of a double click only makes the double click.
    if (button != mbLeft || shift.Contains(ssDouble) || !Focused() || items_->Count() == 0) return;
    const int index = ItemAtPos(Point(x, y), true);
    if (index >= 0) ClickItem(index, shift);
    Click();
}

// Up and Down move by an item, Left and Right by a column (an item without columns),
// Page Up and Page Down by what the list shows less one item.
void TCustomListBox::KeyDown(Word& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    const int count = items_->Count();
    if (count == 0) return;
    const int column = columns_ > 0 ? VisibleItemRows() : 1;
    const int64_t page = std::max<int64_t>(ShownItems() - 1, 1);
    const auto by = [&](int64_t step) {
        // Clamping also covers the start without an item: from -1, Down and Up both lead to item
        // 0.
        return static_cast<int>(std::clamp<int64_t>(itemIndex_ + step, 0, count - 1));
    };
    int next = itemIndex_;
    switch (key) {
        case VK_UP:
            next = by(-1);
            break;
        case VK_DOWN:
            next = by(1);
            break;
        case VK_LEFT:
            next = by(-column);
            break;
        case VK_RIGHT:
            next = by(column);
            break;
        case VK_PRIOR:
            next = by(-page);
            break;
        case VK_NEXT:
            next = by(page);
            break;
        case VK_HOME:
            next = 0;
            break;
        case VK_END:
            next = count - 1;
            break;
        case VK_SPACE:
            // Space marks the caret's item in a list of toggling marks.
            if (!multiSelect_ || extendedSelect_ || itemIndex_ < 0) return;
            ClickItem(itemIndex_, {});
            Click();
            return;
        default:
            return;
    }
    if (next == itemIndex_) return;
    if (multiSelect_ && !extendedSelect_) {
        itemIndex_ = next;  // the caret moves, the marks stay
        MakeVisible(next);
        ShowChange(TChange::Selection);
        return;
    }
    // Ctrl is taken away because it would make ClickItem toggle a mark; Shift stays and extends
    // the range from the anchor.
    ClickItem(next, shift - TShiftState{ssCtrl});
    Click();
}

// Keeps marks_ at one entry per item and adjusts the current item and the anchor to the change.
// This bookkeeping is done even while an update of the items runs; only the announcement waits.
void TCustomListBox::StringsChanged(TStringsChange change, int index, int other) {
    const auto at = [this](int i) { return marks_.begin() + i; };
    switch (change) {
        case TStringsChange::Inserted:
            marks_.insert(at(index), false);
            if (itemIndex_ >= index) ++itemIndex_;
            if (anchor_ >= index) ++anchor_;
            break;
        case TStringsChange::Deleted:
            marks_.erase(at(index));
            if (itemIndex_ == index)
                itemIndex_ = -1;
            else if (itemIndex_ > index)
                --itemIndex_;
            if (anchor_ >= index) anchor_ = anchor_ == index ? -1 : anchor_ - 1;
            break;
        case TStringsChange::Exchanged:
            // The elements of vector<bool> are proxies and not bool references, so the vector's
            // own static swap is used.
            std::vector<bool>::swap(marks_[static_cast<size_t>(index)],
                                    marks_[static_cast<size_t>(other)]);
            if (itemIndex_ == index)
                itemIndex_ = other;
            else if (itemIndex_ == other)
                itemIndex_ = index;
            break;
        case TStringsChange::Put:
            break;
        case TStringsChange::Cleared:
        case TStringsChange::Sorted:
            // Where each item went is not reported, so the marks, the current item and the anchor
            // are all dropped.
            marks_.assign(static_cast<size_t>(items_->Count()), false);
            itemIndex_ = -1;
            anchor_ = -1;
            break;
        case TStringsChange::UpdateEnded:
            // Calls Changed directly and so announces once what ShowChange held back during the
            // update.
            Changed(TChange::Items);
            return;
    }
    topIndex_ = ValidTopIndex(topIndex_);
    ShowChange(TChange::Items);
}

void TCustomListBox::CheckIndex(int index) const {
    detail::CheckListIndex(index, items_->Count());
}

// The index is used unchecked, so callers pass a valid one. In an extended list a plain click
// marks that item alone, Ctrl toggles it, and Shift marks from the anchor.
void TCustomListBox::ClickItem(int index, TShiftState shift) {
    if (!multiSelect_) {
        itemIndex_ = index;
    } else if (!extendedSelect_ || shift.Contains(ssCtrl)) {
        marks_[static_cast<size_t>(index)] = !marks_[static_cast<size_t>(index)];
    } else if (shift.Contains(ssShift) && anchor_ >= 0) {
        MarkRange(anchor_, index);
    } else {
        MarkRange(index, index);
    }
    itemIndex_ = index;
    // Shift leaves the anchor, so ranges pivot on it: after a click on 2, Shift with 5 marks 2 to
    // 5, and Shift with 0 then marks 0 to 2.
    if (!shift.Contains(ssShift) || anchor_ < 0) anchor_ = index;
    MakeVisible(index);
    ShowChange(TChange::Selection);
}

void TCustomListBox::MarkRange(int from, int to) {
    const auto [low, high] = std::minmax(from, to);
    // Writes every mark, so those outside the range are cleared; the ends may come in either
    // order.
    for (size_t i = 0; i < marks_.size(); ++i)
        marks_[i] = static_cast<int>(i) >= low && static_cast<int>(i) <= high;
}

void TCustomListBox::MakeVisible(int index) {
    const int64_t shown = ShownItems();
    // Scrolls no further than needed. Without columns, with 5 items shown and item 0 on top, item
    // 7 makes the top 7 + 1 - 5 = 3. With 3 columns of 4 rows, item 13 lies in the column that
    // starts at 12, so the top becomes 12 + 4 - 12 = 4.
    if (index < topIndex_)
        topIndex_ = StepStart(index);
    else if (index >= topIndex_ + shown)
        topIndex_ = static_cast<int>(StepStart(index) + ScrollStep() - shown);
    else
        return;
    ShowChange(TChange::Contents);
}

void TCustomListBox::ShowChange(TChange change) const {
    if (items_->UpdateCount() == 0) Changed(change);
}

int TCustomListBox::FrameWidth() const {
    return borderStyle_ == TBorderStyle(bsSingle) ? ListFrameWidth : 0;
}

int TCustomListBox::VisibleItemRows() const {
    return RowsIn(ClientHeight());
}

bool TCustomListBox::HasColumnScrollBar() const {
    if (columns_ == 0) return false;
    // Measured from the whole height and not from ClientRect, whose size depends on this answer. A
    // height of 84 with a frame of 2 per side holds 5 rows of 16, so 3 columns take 15 items and
    // the 16th brings the bar.
    const int rowsWithoutBar = RowsIn(Height() - 2 * FrameWidth());
    return items_->Count() > int64_t{rowsWithoutBar} * columns_;
}

int TCustomListBox::RowsIn(int height) const {
    // At least 1, because ItemRect divides by it and a step by a column must move.
    return std::max(height / itemHeight_, 1);
}

int64_t TCustomListBox::ShownItems() const {
    return int64_t{VisibleItemRows()} * std::max(columns_, 1);
}

int TCustomListBox::ScrollStep() const {
    return columns_ == 0 ? 1 : VisibleItemRows();
}

int TCustomListBox::ValidTopIndex(int index) const {
    // An empty list gives 0. Otherwise the index is held to the items and, with columns, moved
    // back to the top of its column.
    return StepStart(std::clamp(index, 0, std::max(items_->Count() - 1, 0)));
}

VCL_PUBLISHED(TCustomListBox, "StdCtrls") {}

VCL_PUBLISHED(TListBox, "StdCtrls") {
    detail::PublishAppearance(*this, clWindow, false);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, true);
    property("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle).Default(bsSingle);
    property("Columns", &TListBox::Columns, &TListBox::SetColumns)
        .Default(0)
        .Range(0, MaxCoordinate);
    property("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect)
        .Default(true);
    property("IntegralHeight", &TListBox::IntegralHeight, &TListBox::SetIntegralHeight)
        .Default(false);
    property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight)
        .Default(16)
        .Range(1, MaxCoordinate);
    property("Items", &TListBox::Items, &TListBox::SetItems);
    property("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect).Default(false);
    property("Sorted", &TListBox::Sorted, &TListBox::SetSorted).Default(false);
    property("Style", &TListBox::Style, &TListBox::SetStyle).Default(lbStandard);
}

}  // namespace vcl
