// ComCtrls: opening and closing the nodes of a tree view, one or a subtree at a time.
// Each handler may change the tree or free the node it is told of, so each step checks
// that the view and its node still live before it goes on.
#include <functional>

#include "vcl/comctrls.h"
#include "vcl/sysutils.h"

namespace vcl {

void TCustomTreeView::SetExpandedState(TTreeNode* node, bool expanded) {
    if (!expanded) {
        if (topItem_ && topItem_->HasAsParent(node)) topItem_ = node;
        if (editing_ && editing_->HasAsParent(node)) FinishEdit(true);
    }
    node->expanded_ = expanded;
    items_->Recount(node);
    KeepTopInRange();
    items_->Changed();
}

// What OnExpanding adds reaches the peer with the opening, in one change.
bool TCustomTreeView::ExpandNode(TTreeNode* node) {
    if (node->expanded_) return true;
    if (!node->HasChildren()) return false;
    const TObjectId view = ObjectId(), identity = node->ObjectId();
    const auto alive = [&] { return FindLiveObject(this, view) && FindLiveObject(node, identity); };
    bool opened = false;
    items_->BeginUpdate();
    TryFinally(
        [&] {
            if (!CanExpand(node) || !alive()) return;
            if (node->expanded_) {
                opened = true;
            } else if (node->Count() == 0) {
                // Filled lazily, and OnExpanding gave it no children: nothing to open.
                node->SetHasChildren(false);
            } else {
                SetExpandedState(node, true);
                opened = true;
            }
        },
        [&] {
            if (FindLiveObject(this, view)) items_->EndUpdate();
        });
    if (!opened || !alive()) return false;
    Expand(node);
    return alive();
}

// Each node from `node` down in depth-first order, the children that a step adds too.
void TCustomTreeView::EachBelow(TTreeNode* node, const std::function<void(TTreeNode*)>& step) {
    const TObjectId view = ObjectId();
    const int level = node->level_;
    items_->BeginUpdate();
    TryFinally(
        [&] {
            for (TTreeNode* at = node; at && (at == node || at->level_ > level);) {
                const TObjectId identity = at->ObjectId();
                step(at);
                if (!FindLiveObject(this, view) || !FindLiveObject(at, identity)) return;
                at = at->GetNext();
            }
        },
        [&] {
            if (FindLiveObject(this, view)) items_->EndUpdate();
        });
}

void TCustomTreeView::ExpandBelow(TTreeNode* node) {
    EachBelow(node, [this](TTreeNode* at) { ExpandNode(at); });
}

void TCustomTreeView::CollapseNode(TTreeNode* node, bool byUser) {
    if (!node->expanded_ || node->IsRoot()) return;
    const TObjectId view = ObjectId(), identity = node->ObjectId();
    const auto alive = [&] { return FindLiveObject(this, view) && FindLiveObject(node, identity); };
    if (!CanCollapse(node) || !alive() || !node->expanded_) return;
    const auto holdsSelection = [&] { return selected_ && selected_->HasAsParent(node); };
    // The selection that would hide moves to the node: a choice of the user's to refuse.
    if (byUser && holdsSelection() && (!CanChange(node) || !alive() || !node->expanded_)) return;
    const bool moves = holdsSelection();
    SetExpandedState(node, false);
    if (moves) {
        selected_ = node;
        ShowChange(TChange::Selection);
        if (byUser) Change(node);
        if (!alive()) return;
    }
    Collapse(node);
}

void TCustomTreeView::CollapseBelow(TTreeNode* node) {
    EachBelow(node, [this](TTreeNode* at) { CollapseNode(at, false); });
}

void TCustomTreeView::FullExpand() {
    ExpandBelow(items_->root_);
}

void TCustomTreeView::FullCollapse() {
    CollapseBelow(items_->root_);
}

}  // namespace vcl
