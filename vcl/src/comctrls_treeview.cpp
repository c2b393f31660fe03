// ComCtrls: tree views: their properties, rows, geometry, the selection and the node at
// the top, and what the nodes tell the view as they come and go.
#include <algorithm>

#include "publish_controls.h"
#include "text_metrics.h"
#include "vcl/comctrls.h"

namespace vcl {

namespace {

// The blank either side of a label's text.
constexpr int LabelPadding = 2;

// Positions are worked out in 64 bits and pass through here last, so a far row or a deep indent
// stops at the limit instead of wrapping when it is narrowed to int.
int ToCoordinate(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, -MaxCoordinate, MaxCoordinate));
}

}  // namespace

TCustomTreeView::TCustomTreeView(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<TTreeNodes>(*this)) {
    // This reaches KeepTopInRange and PlaceEditor through the override below, so items_ has to be
    // built by now, as the initializer list does.
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
}

TCustomTreeView::~TCustomTreeView() {
    Destroying();
    // The edit box refers back to this view and calls FinishEdit on losing the focus, so it is
    // deleted here, before items_ and the other members go.
    DropEditor();
}

// The node chosen already is brought into view again.
void TCustomTreeView::SetSelected(TTreeNode* node) {
    // Null passes this test and clears the selection; a node of another view is ignored.
    if (node && node->Owner() != items_.get()) return;
    const bool changes = node != selected_;
    // Set before MakeVisible, so that whatever opening the parents sets off finds the new
    // selection in place. Unlike InputSelect, this method itself calls neither CanChange nor
    // Change.
    selected_ = node;
    if (node) node->MakeVisible();
    if (changes) ShowChange(TChange::Selection);
}

void TCustomTreeView::SetTopItem(TTreeNode* node) {
    if (node == nullptr || node->Owner() != items_.get() || !node->IsVisible()) return;
    SetTopRow(RowOf(node));
}

// The top is kept as a node, not a number, so it can stay the same while rows above it come and
// go. With 10 rows and 4 to a page MaxTopRow is 6, so asking for row 8 puts row 6 at the top.
void TCustomTreeView::SetTopRow(int row) {
    if (RowCount() == 0) return;
    TTreeNode* top = NodeAtRow(std::clamp(row, 0, MaxTopRow()));
    if (top == topItem_) return;
    topItem_ = top;
    ShowChange(TChange::Contents);
}

void TCustomTreeView::SetReadOnly(bool value) {
    if (readOnly_ == value) return;
    readOnly_ = value;
    // The flag is set already, so BeginEdit refuses while the edit box closes. What was typed is
    // dropped.
    if (value && editing_) FinishEdit(true);
    Changed(TChange::Style);
}

void TCustomTreeView::SetHideSelection(bool value) {
    if (hideSelection_ == value) return;
    hideSelection_ = value;
    Changed(TChange::Style);
}

void TCustomTreeView::SetShowButtons(bool value) {
    if (showButtons_ == value) return;
    showButtons_ = value;
    Changed(TChange::Style);
}

void TCustomTreeView::SetShowLines(bool value) {
    if (showLines_ == value) return;
    showLines_ = value;
    Changed(TChange::Style);
}

void TCustomTreeView::SetShowRoot(bool value) {
    if (showRoot_ == value) return;
    showRoot_ = value;
    Changed(TChange::Style);
    // IndentsOf counts one indent more or less now, which shifts the label under an open edit box.
    PlaceEditor();
}

void TCustomTreeView::SetRowSelect(bool value) {
    if (rowSelect_ == value) return;
    rowSelect_ = value;
    Changed(TChange::Style);
}

void TCustomTreeView::SetIndent(int value) {
    // Clamped before the comparison, so a value beyond the limit changes nothing when the limit is
    // already set.
    value = std::clamp(value, 0, MaxIndent);
    if (indent_ == value) return;
    indent_ = value;
    Changed(TChange::Style);
    PlaceEditor();
}

void TCustomTreeView::SetBorderStyle(TBorderStyle value) {
    if (borderStyle_ == value) return;
    borderStyle_ = value;
    Changed(TChange::Style);
    // The frame takes part of the height, so the rows to a page, and with them the last allowed
    // top row, may differ now.
    KeepTopInRange();
}

// --- Rows --------------------------------------------------------------------------

int TCustomTreeView::ItemHeight() const {
    return detail::TextLineHeight(*Font()) + 3;
}

// Adds one row for each parent below the root and the rows of the earlier siblings at each level;
// a closed parent on the way gives -1. Say A is closed and B after it is open with three children:
// the third child has level 1, plus 1 row for A, plus 2 for its siblings, which is row 4. The
// root's expanded_ is tested too, so it must be true for a node to have a row.
int TCustomTreeView::RowOf(const TTreeNode* node) const {
    if (node == nullptr || node->Owner() != items_.get() || node->IsRoot()) return -1;
    int row = node->Level();  // each parent on the way is a row before its children
    for (const TTreeNode* at = node; !at->IsRoot(); at = at->parent_) {
        if (!at->parent_->expanded_) return -1;
        row += at->parent_->children_->Sums.Before(at->index_).Rows;
    }
    return row;
}

// The inverse of RowOf, going down one level per turn. With the same tree, row 4 falls in B with 1
// row before it, leaving 3; B's own row leaves 2; among B's children that is the third, with 2
// rows before it and nothing left.
TTreeNode* TCustomTreeView::NodeAtRow(int row) const {
    if (row < 0 || row >= RowCount()) return nullptr;
    const TTreeNode* node = items_->root_;
    int rest = row;
    for (;;) {
        const auto [place, before] = node->children_->Sums.Locate(&TTreeCounts::Rows, rest);
        TTreeNode* child = node->children_->Nodes[static_cast<size_t>(place)];
        rest -= before.Rows;
        if (rest == 0) return child;
        --rest;  // the child's own row, before its children's
        node = child;
    }
}

int TCustomTreeView::InnerHeight() const {
    return std::max(Height() - 2 * FrameWidth(), 0);
}

int TCustomTreeView::PageRows() const {
    // A row cut off at the bottom does not count: a height of 93 with rows of 16 gives 5. The
    // minimum of one keeps a very low view able to scroll.
    return std::max(InnerHeight() / ItemHeight(), 1);
}

int TCustomTreeView::MaxTopRow() const {
    // The last page is shown full, and a list shorter than a page stays at row 0.
    return std::max(RowCount() - PageRows(), 0);
}

bool TCustomTreeView::HasScrollBar() const {
    return RowCount() > PageRows();
}

TRect TCustomTreeView::ClientRect() const {
    const int frame = FrameWidth();
    // The bar depends on the rows and the height but not on the width, so taking its width off
    // here cannot change whether it is needed.
    const int bar = HasScrollBar() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    return Rect(0, 0, std::max(Width() - 2 * frame - bar, 0), InnerHeight());
}

int TCustomTreeView::FrameWidth() const {
    return borderStyle_ == TBorderStyle(bsSingle) ? GetSystemMetrics(SM_CXEDGE) : 0;
}

// --- Geometry ----------------------------------------------------------------------

int TCustomTreeView::IndentsOf(const TTreeNode* node) const {
    // With showRoot_ on, the topmost nodes, of level 0, get a column of their own for lines and
    // buttons.
    return node->Level() + (showRoot_ ? 1 : 0);
}

int64_t TCustomTreeView::LabelLeft(const TTreeNode* node) const {
    return int64_t{IndentsOf(node)} * indent_;
}

// The top of a row in client coordinates; nothing for a node that is not shown.
std::optional<int> TCustomTreeView::RowTop(const TTreeNode* node) const {
    const int row = RowOf(node);
    if (row < 0) return std::nullopt;
    // Negative for a row above the top: row 2 under top row 5, with rows of 16, lies at -48.
    return ToCoordinate(int64_t{row - TopRow()} * ItemHeight());
}

TRect TCustomTreeView::NodeRect(const TTreeNode* node, bool textOnly) const {
    const std::optional<int> top = RowTop(node);
    if (!top) return {};
    // The top may already sit at the coordinate limit, so the height is added in 64 bits and
    // clamped again.
    const int bottom = ToCoordinate(int64_t{*top} + ItemHeight());
    if (!textOnly) return Rect(0, *top, ClientWidth(), bottom);
    const int64_t left = LabelLeft(node);
    // Padding counts on both sides: a text 30 wide at a left of 19 ends at 19 + 34 = 53.
    const int64_t width = detail::TextWidth(*Font(), node->Text()) + 2 * LabelPadding;
    return Rect(ToCoordinate(left), *top, ToCoordinate(left + width), bottom);
}

TRect TCustomTreeView::ButtonRect(const TTreeNode* node) const {
    // Without an indent there is no column to hold a button, as for the topmost nodes when
    // showRoot_ is off.
    if (!showButtons_ || node == nullptr || !node->HasChildren() || IndentsOf(node) == 0) return {};
    const std::optional<int> top = RowTop(node);
    if (!top) return {};
    // The button fills the indent just before the label: 0 to 19 for a label at 19 with an indent
    // of 19.
    const int64_t left = LabelLeft(node) - indent_;
    return Rect(ToCoordinate(left), *top, ToCoordinate(left + indent_),
                ToCoordinate(int64_t{*top} + ItemHeight()));
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y) const {
    // Needed before the division below, which rounds toward zero: a y of -5 would otherwise name
    // the top row. Below the last row NodeAtRow gives null.
    if (!ClientRect().Contains(Point(x, y))) return nullptr;
    return NodeAtRow(TopRow() + y / ItemHeight());
}

THitTests TCustomTreeView::GetHitTestInfoAt(int x, int y) const {
    const TRect client = ClientRect();
    THitTests hits;
    if (y < 0) hits.Include(htAbove);
    if (y >= client.Bottom) hits.Include(htBelow);
    if (x < 0) hits.Include(htToLeft);
    if (x >= client.Right) hits.Include(htToRight);
    // Outside the client area two hits can combine, such as htAbove with htToLeft past the corner.
    if (!hits.Empty()) return hits;
    const TTreeNode* node = GetNodeAt(x, y);
    if (node == nullptr) return {htNowhere};
    const TRect label = NodeRect(node, true);
    // Tested before the indent, since the button lies inside it and would be reported as
    // htOnIndent.
    if (ButtonRect(node).Contains(Point(x, y))) return {htOnButton};
    if (x < label.Left) return {htOnIndent};
    if (x < label.Right) return {htOnItem, htOnLabel};
    return {htOnRight};
}

// --- The selection, TopItem and the nodes ------------------------------------------

void TCustomTreeView::ScrollIntoView(const TTreeNode* node) {
    const int row = RowOf(node);
    if (row < 0) return;
    const int top = TopRow();
    // Scrolls no further than needed. With top row 3 and 5 rows to a page, row 12 moves the top to
    // 8, which makes it the last full row; a row on the page already moves nothing.
    if (row < top)
        SetTopRow(row);
    else if (row >= top + PageRows())
        SetTopRow(row - PageRows() + 1);
}

// The keys start from a row that is shown, so a selection inside a closed node is stood for by its
// nearest visible parent. Null when nothing is selected.
TTreeNode* TCustomTreeView::KeyNode() const {
    TTreeNode* node = selected_;
    while (node && !node->IsVisible()) node = node->Parent();
    return node;
}

// Run after a change in the rows, the height or the font. Unlike SetTopRow it also handles an
// empty view, where the top becomes null.
void TCustomTreeView::KeepTopInRange() {
    TTreeNode* top = RowCount() == 0 ? nullptr : NodeAtRow(std::min(TopRow(), MaxTopRow()));
    if (top == topItem_) return;
    topItem_ = top;
    ShowChange(TChange::Contents);
}

void TCustomTreeView::NodeAdded(TTreeNode* node) {
    if (topItem_ == nullptr && node->IsVisible()) topItem_ = node;
}

// Must run while the leaving nodes are still linked and alive, as it walks from them to their
// neighbours and moves editing_, selected_ and topItem_ off them. For the root, whatever is set
// counts as leaving.
void TCustomTreeView::NodesLeaving(TTreeNode* node, bool childrenOnly) {
    const bool all = node->IsRoot();
    const auto leaves = [&](const TTreeNode* candidate) {
        if (candidate == nullptr) return false;
        return all || candidate->HasAsParent(node) || (!childrenOnly && candidate == node);
    };
    // Cancelled, so OnEdited is not raised and no text is stored in a node about to go.
    if (leaves(editing_)) FinishEdit(true);
    if (leaves(selected_)) {
        selected_ = nullptr;
        ShowChange(TChange::Selection);
    }
    if (leaves(topItem_)) {
        // The row after the ones that go, else the one before them.
        TTreeNode* next = all || childrenOnly ? nullptr : node->NextAfterSubtree();
        // When just the children go, the node itself takes the top, unless it is the root, which
        // has no row. Otherwise, with A, B and C at the topmost level, deleting B from the top
        // leaves C there, and deleting C leaves B.
        topItem_ = childrenOnly ? (all ? nullptr : node) : next ? next : node->GetPrevVisible();
    }
}

void TCustomTreeView::NodesChanged() {
    // Comes first, so that what follows the change finds a top within the rows that remain.
    KeepTopInRange();
    items_->Changed();
}

void TCustomTreeView::ShowChange(TChange change) {
    // Done even during an update, so the edit box keeps to its label while the notice itself
    // waits.
    PlaceEditor();
    if (items_->UpdateCount() > 0) {
        // Just the fact of a change is kept, not its kind.
        items_->changedInUpdate_ = true;
        return;
    }
    Changed(change);
}

void TCustomTreeView::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    // The base has stored the new size by now, which the page is computed from. PlaceEditor is
    // still called after this, because KeepTopInRange reaches it just when the top moves.
    KeepTopInRange();
    PlaceEditor();
}

void TCustomTreeView::FontChanged() {
    TWinControl::FontChanged();
    // The row height comes from the font, so the rows to a page and the label's place both shift.
    KeepTopInRange();
    PlaceEditor();
}

// --- The events --------------------------------------------------------------------

bool TCustomTreeView::CanChange(TTreeNode* node) {
    // Stays true without a handler. A handler may free the node or the view, so callers check that
    // both live before going on.
    Boolean allow = true;
    OnChanging(this, node, allow);
    return allow;
}

void TCustomTreeView::Change(TTreeNode* node) {
    OnChange(this, node);
}

bool TCustomTreeView::CanExpand(TTreeNode* node) {
    // A handler may add the children here: ExpandNode counts them after this returns.
    Boolean allow = true;
    OnExpanding(this, node, allow);
    return allow;
}

void TCustomTreeView::Expand(TTreeNode* node) {
    OnExpanded(this, node);
}

bool TCustomTreeView::CanCollapse(TTreeNode* node) {
    Boolean allow = true;
    OnCollapsing(this, node, allow);
    return allow;
}

void TCustomTreeView::Collapse(TTreeNode* node) {
    OnCollapsed(this, node);
}

void TCustomTreeView::Delete(TTreeNode* node) {
    OnDeletion(this, node);
}

bool TCustomTreeView::CanEdit(TTreeNode* node) {
    Boolean allow = true;
    OnEditing(this, node, allow);
    return allow;
}

void TCustomTreeView::Edit(TTreeNode* node, String& text) {
    // The text goes by reference, so FinishEdit stores what the handler made of it.
    OnEdited(this, node, text);
}

VCL_PUBLISHED(TCustomTreeView, "ComCtrls") {}

VCL_PUBLISHED(TTreeView, "ComCtrls") {
    detail::PublishAppearance(*this, clWindow, false);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, true);
    property("AutoExpand", &TTreeView::AutoExpand, &TTreeView::SetAutoExpand).Default(false);
    property("BorderStyle", &TTreeView::BorderStyle, &TTreeView::SetBorderStyle).Default(bsSingle);
    property("HideSelection", &TTreeView::HideSelection, &TTreeView::SetHideSelection)
        .Default(true);
    // The range matches what SetIndent clamps to; the two must change together.
    property("Indent", &TTreeView::Indent, &TTreeView::SetIndent)
        .Default(19)
        .Range(0, TCustomTreeView::MaxIndent);
    property("Items", &TTreeView::Items, &TTreeView::SetItems);
    property("ReadOnly", &TTreeView::ReadOnly, &TTreeView::SetReadOnly).Default(false);
    property("RowSelect", &TTreeView::RowSelect, &TTreeView::SetRowSelect).Default(false);
    property("ShowButtons", &TTreeView::ShowButtons, &TTreeView::SetShowButtons).Default(true);
    property("ShowLines", &TTreeView::ShowLines, &TTreeView::SetShowLines).Default(true);
    property("ShowRoot", &TTreeView::ShowRoot, &TTreeView::SetShowRoot).Default(true);
    property("OnChange", &TTreeView::OnChange);
    property("OnChanging", &TTreeView::OnChanging);
    property("OnCollapsed", &TTreeView::OnCollapsed);
    property("OnCollapsing", &TTreeView::OnCollapsing);
    property("OnDeletion", &TTreeView::OnDeletion);
    property("OnEdited", &TTreeView::OnEdited);
    property("OnEditing", &TTreeView::OnEditing);
    property("OnExpanded", &TTreeView::OnExpanded);
    property("OnExpanding", &TTreeView::OnExpanding);
}

}  // namespace vcl
