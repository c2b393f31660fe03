// ComCtrls: the user's input on a tree view: choosing a node, its button, the keys and
// typing to find a row.
#include "vcl/comctrls.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// How long after a typed character the next one still lengthens what is looked for.
constexpr uint64_t TypingPause = 1000;

bool StartsWithText(const String& text, const String& prefix) {
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

}  // namespace

void TCustomTreeView::InputSelect(TTreeNode* node) {
    if (node == nullptr || node->Owner() != items_.get() || node == selected_ || !node->IsVisible())
        return;
    const TObjectId view = ObjectId(), identity = node->ObjectId();
    const auto alive = [&] { return FindLiveObject(this, view) && FindLiveObject(node, identity); };
    if (!CanChange(node) || !alive() || !node->IsVisible()) return;
    TTreeNode* previous = selected_;
    const TObjectId previousIdentity = previous ? previous->ObjectId() : 0;
    selected_ = node;
    ScrollIntoView(node);
    ShowChange(TChange::Selection);
    Change(node);
    if (!autoExpand_ || !alive()) return;
    // The node chosen before closes unless it holds this one, which opens.
    if (FindLiveObject(previous, previousIdentity) && !node->HasAsParent(previous))
        CollapseNode(previous, false);
    if (alive()) ExpandNode(node);
}

void TCustomTreeView::InputCollapse(TTreeNode* node) {
    if (node && node->Owner() == items_.get()) CollapseNode(node, true);
}

void TCustomTreeView::InputToggle(TTreeNode* node) {
    if (node == nullptr || node->Owner() != items_.get()) return;
    if (node->Expanded())
        CollapseNode(node, true);
    else
        ExpandNode(node);
}

// The press acts before OnMouseDown, which finds the node chosen already.
void TCustomTreeView::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && Focused()) {
        const TObjectId view = ObjectId();
        const THitTests hits = GetHitTestInfoAt(x, y);
        TTreeNode* node = GetNodeAt(x, y);
        const bool onItem = hits.Contains(htOnItem) || (rowSelect_ && node != nullptr);
        if (hits.Contains(htOnButton))
            InputToggle(node);
        else if (onItem && shift.Contains(ssDouble))
            InputToggle(node);
        else if (onItem)
            InputSelect(node);
        if (!FindLiveObject(this, view)) return;
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TCustomTreeView::MoveToRow(int row) {
    if (RowCount() > 0) InputSelect(NodeAtRow(std::clamp(row, 0, RowCount() - 1)));
}

void TCustomTreeView::KeyDown(Word& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    if (key == VK_F2 && shift.Empty()) {
        if (selected_) BeginEdit(selected_);
        key = 0;
        return;
    }
    TTreeNode* node = KeyNode();
    const int row = node ? RowOf(node) : TopRow();
    const int page = std::max(PageRows() - 1, 1);
    switch (key) {
        case VK_UP:
            MoveToRow(node ? row - 1 : row);
            break;
        case VK_DOWN:
            MoveToRow(node ? row + 1 : row);
            break;
        case VK_PRIOR:
            MoveToRow(row - page);
            break;
        case VK_NEXT:
            MoveToRow(row + page);
            break;
        case VK_HOME:
            MoveToRow(0);
            break;
        case VK_END:
            MoveToRow(RowCount() - 1);
            break;
        case VK_LEFT:
            if (node && node->Expanded())
                InputCollapse(node);
            else if (node)
                InputSelect(node->Parent());
            else
                MoveToRow(row);
            break;
        case VK_RIGHT:
            if (node && !node->Expanded() && node->HasChildren())
                ExpandNode(node);
            else if (node && node->Expanded())
                InputSelect(node->getFirstChild());
            else if (node == nullptr)
                MoveToRow(row);
            break;
        case VK_BACK:
            if (node) InputSelect(node->Parent());
            break;
        default:
            return;
    }
    key = 0;
}

// + opens the node of the keys, - closes it, * opens its whole subtree; other typed
// characters look for a row.
void TCustomTreeView::KeyPress(Char& key) {
    TWinControl::KeyPress(key);
    TTreeNode* node = KeyNode();
    switch (key) {
        case '+':
            if (node) ExpandNode(node);
            break;
        case '-':
            if (node) InputCollapse(node);
            break;
        case '*':
            if (node) ExpandBelow(node);
            break;
        default:
            if (static_cast<unsigned char>(key) < ' ' || key == '\x7f') return;
            TypeToFind(key);
    }
    key = 0;
}

// What was typed is looked for from the chosen row on, going round at the end.
void TCustomTreeView::TypeToFind(Char key) {
    const uint64_t now = WidgetSet().TickCount();
    if (now - typedAt_ > TypingPause) typed_.clear();
    typedAt_ = now;
    typed_ += key;
    const int rows = RowCount();
    if (rows == 0) return;
    const auto next = [this](const TTreeNode* row) {
        TTreeNode* after = row->NextRow();
        return after ? after : NodeAtRow(0);
    };
    // A first character looks on from the row after the chosen one.
    TTreeNode* at = KeyNode();
    if (at == nullptr)
        at = NodeAtRow(0);
    else if (typed_.size() == 1)
        at = next(at);
    for (int looked = 0; looked < rows; ++looked, at = next(at)) {
        if (StartsWithText(at->Text(), typed_)) {
            InputSelect(at);
            return;
        }
    }
}

}  // namespace vcl
