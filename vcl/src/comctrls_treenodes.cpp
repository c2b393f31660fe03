// ComCtrls: the nodes of a tree view and their counts.
//
// Each node sums its children's counts (TPrefixSums), so the absolute index of a node and
// the node at one follow the path from the top in O(depth x log(siblings)). A change of
// a node's counts goes up its parents only as far as it changes theirs.
#include "stdctrls_input.h"
#include "vcl/comctrls.h"
#include "vcl/sysutils.h"

namespace vcl {

// --- TTreeNode ---------------------------------------------------------------------

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent, const String& text, void* data)
    : owner_(owner),
      parent_(parent),
      text_(text),
      data_(data),
      level_(parent == nullptr ? -1 : parent->level_ + 1) {}

TTreeNode::~TTreeNode() = default;

TCustomTreeView* TTreeNode::TreeView() const {
    return owner_->Owner();
}

// The hidden root is not shown to callers: a top-level node has no Parent(), though its parent_ is
// the root. Code that needs the sibling list must use parent_.
TTreeNode* TTreeNode::Parent() const {
    return parent_ && !parent_->IsRoot() ? parent_ : nullptr;
}

void TTreeNode::SetText(const String& text) {
    if (text_ == text) return;
    text_ = text;
    owner_->Changed();
}

TTreeNode* TTreeNode::Item(int index) const {
    detail::CheckListIndex(index, Count());
    return children_->Nodes[static_cast<size_t>(index)];
}

// Answers from the stored index_ without a search, so InsertAt and DeleteNodes have to renumber
// the siblings they shift.
int TTreeNode::IndexOf(const TTreeNode* child) const {
    return child && child->parent_ == this ? child->index_ : -1;
}

// Adds, at each level, the nodes in the subtrees of the earlier siblings. With top nodes A
// (children A1, A2) and B, A2 starts at its level 1, adds 1 for A1 and 0 at A's level, giving 2; B
// starts at 0 and adds A's 3 nodes, giving 3.
int TTreeNode::AbsoluteIndex() const {
    int index = level_;  // each parent on the way comes before its children
    for (const TTreeNode* node = this; !node->IsRoot(); node = node->parent_)
        index += node->parent_->children_->Sums.Before(node->index_).Nodes;
    return index;
}

void TTreeNode::SetHasChildren(bool value) {
    if (hasChildren_ == value) return;
    hasChildren_ = value;
    owner_->Changed();
}

void TTreeNode::SetExpanded(bool value) {
    if (value)
        Expand(false);
    else
        Collapse(false);
}

void TTreeNode::Expand(bool recurse) {
    if (recurse)
        TreeView()->ExpandBelow(this);
    else
        TreeView()->ExpandNode(this);
}

void TTreeNode::Collapse(bool recurse) {
    if (recurse)
        TreeView()->CollapseBelow(this);
    else
        TreeView()->CollapseNode(this, false);
}

bool TTreeNode::Selected() const {
    return TreeView()->Selected() == this;
}

void TTreeNode::SetSelected(bool value) {
    if (value)
        TreeView()->SetSelected(this);
    else if (Selected())
        TreeView()->SetSelected(nullptr);
}

// Asks only whether the parents are expanded: a node scrolled out of the window still counts as
// visible, and its own expanded_ plays no part.
bool TTreeNode::IsVisible() const {
    for (const TTreeNode* parent = Parent(); parent; parent = parent->Parent())
        if (!parent->expanded_) return false;
    return true;
}

bool TTreeNode::HasAsParent(const TTreeNode* node) const {
    if (node == nullptr) return false;
    for (const TTreeNode* parent = Parent(); parent; parent = parent->Parent())
        if (parent == node) return true;
    return false;
}

TTreeNode* TTreeNode::getFirstChild() const {
    return Count() == 0 ? nullptr : children_->Nodes.front();
}

TTreeNode* TTreeNode::GetLastChild() const {
    return Count() == 0 ? nullptr : children_->Nodes.back();
}

TTreeNode* TTreeNode::getNextSibling() const {
    if (parent_ == nullptr || index_ + 1 >= parent_->Count()) return nullptr;
    return parent_->children_->Nodes[static_cast<size_t>(index_ + 1)];
}

TTreeNode* TTreeNode::getPrevSibling() const {
    if (parent_ == nullptr || index_ == 0) return nullptr;
    return parent_->children_->Nodes[static_cast<size_t>(index_ - 1)];
}

// Climbs until some level has a next sibling: from the last child A2 of A it goes on to B. The
// root ends the climb, so the last node of the tree gives null.
TTreeNode* TTreeNode::NextAfterSubtree() const {
    for (const TTreeNode* node = this; node && !node->IsRoot(); node = node->parent_)
        if (TTreeNode* next = node->getNextSibling()) return next;
    return nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
    if (Count() > 0) return children_->Nodes.front();
    return NextAfterSubtree();
}

// The reverse of GetNext: the node before is the deepest last descendant of the previous sibling,
// collapsed or not, or else the parent.
TTreeNode* TTreeNode::GetPrev() const {
    TTreeNode* previous = getPrevSibling();
    if (previous == nullptr) return Parent();
    while (previous->Count() > 0) previous = previous->children_->Nodes.back();
    return previous;
}

// Descends only through expanded nodes, so a collapsed or childless node is its own last row.
TTreeNode* TTreeNode::LastVisibleBelow() const {
    const TTreeNode* node = this;
    while (node->expanded_ && node->Count() > 0) node = node->children_->Nodes.back();
    return const_cast<TTreeNode*>(node);
}

TTreeNode* TTreeNode::GetNextVisible() const {
    return IsVisible() ? NextRow() : nullptr;
}

TTreeNode* TTreeNode::GetPrevVisible() const {
    if (!IsVisible()) return nullptr;
    TTreeNode* previous = getPrevSibling();
    return previous ? previous->LastVisibleBelow() : Parent();
}

void TTreeNode::MakeVisible() {
    std::vector<TTreeNode*> parents;
    for (TTreeNode* parent = Parent(); parent; parent = parent->Parent()) parents.push_back(parent);
    // Taken before the first expansion, because this node may be gone after it.
    const TObjectId identity = ObjectId();
    // The list was gathered from the inside out and is walked backwards, so the outermost parent
    // opens first. A refused expansion ends the attempt, as the node could not come into view.
    for (auto parent = parents.rbegin(); parent != parents.rend(); ++parent) {
        if (!(*parent)->expanded_ && !TreeView()->ExpandNode(*parent)) return;
        // Expanding may end in the node's deletion. DeleteNodes frees a node's whole subtree with
        // it, so while this node lives, the parents still waiting in the list do too.
        if (!FindLiveObject(this, identity)) return;
    }
    TreeView()->ScrollIntoView(this);
}

TRect TTreeNode::DisplayRect(bool textOnly) const {
    return TreeView()->NodeRect(this, textOnly);
}

bool TTreeNode::EditText() {
    return TreeView()->BeginEdit(this);
}

void TTreeNode::EndEdit(bool cancel) {
    if (TreeView()->EditingNode() == this) TreeView()->FinishEdit(cancel);
}

void TTreeNode::Delete() {
    owner_->Delete(this);
}

void TTreeNode::DeleteChildren() {
    owner_->CheckChangeable(this);
    owner_->DeleteNodes(this, true);
}

// --- TTreeNodes --------------------------------------------------------------------

std::vector<TTreeNode*> TTreeNodes::PostOrder(TTreeNode* top) {
    // Lists a subtree with children before their parent and top last: A with A1 and A2 gives A1,
    // A2, A. It walks by links instead of recursion, so a deep tree does not use up the stack.
    const auto leftmostLeaf = [](TTreeNode* node) {
        while (node->Count() > 0) node = node->children_->Nodes.front();
        return node;
    };
    std::vector<TTreeNode*> order;
    // The count of a node includes the node itself, so this is the exact length.
    order.reserve(static_cast<size_t>(top->counts_.Nodes));
    for (TTreeNode* node = leftmostLeaf(top);;) {
        order.push_back(node);
        // Tested before looking for a sibling, or the walk would run on into the nodes beside top.
        if (node == top) return order;
        TTreeNode* next = node->getNextSibling();
        node = next ? leftmostLeaf(next) : node->parent_;
    }
}

TTreeNodes::TTreeNodes(TCustomTreeView& owner)
    : owner_(owner), root_(new TTreeNode(this, nullptr, {}, nullptr)) {
    // The root must count as expanded, or Recount would leave the rows of the top-level nodes out
    // of its total.
    root_->expanded_ = true;
}

TTreeNodes::~TTreeNodes() {
    // The list is complete before the first delete, so the walk never reads a freed node.
    for (TTreeNode* node : PostOrder(root_)) delete node;
}

TPersistent* TTreeNodes::GetOwner() const {
    return &owner_;
}

// Descends by subtree sizes. With A (A1, A2) and B, index 2 falls in A with nothing before it;
// taking off A itself leaves 1, which among A's children passes A1 and leaves 0 at A2.
TTreeNode* TTreeNodes::Item(int index) const {
    detail::CheckListIndex(index, Count());
    TTreeNode* node = root_;
    int rest = index;
    for (;;) {
        const auto [place, before] = node->children_->Sums.Locate(&TTreeCounts::Nodes, rest);
        TTreeNode* child = node->children_->Nodes[static_cast<size_t>(place)];
        rest -= before.Nodes;
        if (rest == 0) return child;
        --rest;  // the child itself, before its children
        node = child;
    }
}

void TTreeNodes::CheckChangeable(const TTreeNode* node) const {
    // While deletion handlers run, DeleteNodes holds a fixed list of doomed nodes that are still
    // linked; a nested deletion could free some of them twice, and an added child would be missed.
    if (deletions_ > 0)
        throw EInvalidOperation(
            Format("Cannot add or delete nodes of '%s' while its nodes are being deleted",
                   {owner_.Name()}));
    // A node of another view would lead the insertion or deletion into that view's lists through
    // its parent_.
    if (node && node->owner_ != this)
        throw EInvalidOperation(
            Format("The node '%s' is not one of the nodes of '%s'", {node->Text(), owner_.Name()}));
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const String& text) {
    return AddObject(sibling, text, nullptr);
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const String& text, void* data) {
    CheckChangeable(sibling);
    // The sibling only selects the level: the new node goes after the last of its siblings, not
    // next to it. Null selects the top level.
    TTreeNode* parent = sibling ? sibling->parent_ : root_;
    return InsertAt(parent, parent->Count(), text, data);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const String& text) {
    return AddObjectFirst(sibling, text, nullptr);
}

TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* sibling, const String& text, void* data) {
    CheckChangeable(sibling);
    return InsertAt(sibling ? sibling->parent_ : root_, 0, text, data);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const String& text) {
    return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const String& text, void* data) {
    CheckChangeable(parent);
    TTreeNode* under = parent ? parent : root_;
    return InsertAt(under, under->Count(), text, data);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const String& text) {
    return AddChildObjectFirst(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* parent, const String& text, void* data) {
    CheckChangeable(parent);
    return InsertAt(parent ? parent : root_, 0, text, data);
}

TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const String& text) {
    return InsertObject(sibling, text, nullptr);
}

TTreeNode* TTreeNodes::InsertObject(TTreeNode* sibling, const String& text, void* data) {
    CheckChangeable(sibling);
    // A null sibling appends at the top level; otherwise the new node takes the sibling's place
    // and pushes it back by one.
    if (sibling == nullptr) return InsertAt(root_, root_->Count(), text, data);
    return InsertAt(sibling->parent_, sibling->index_, text, data);
}

TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, int index, const String& text, void* data) {
    // Needs an index from 0 to parent->Count(). Nodes and Sums are kept in step, place for place,
    // and the view hears of the node only once indexes and counts are right.
    auto* node = new TTreeNode(this, parent, text, data);
    node->index_ = index;
    if (!parent->children_) parent->children_ = std::make_unique<detail::TTreeChildren>();
    std::vector<TTreeNode*>& siblings = parent->children_->Nodes;
    if (index == parent->Count()) {
        siblings.push_back(node);
        parent->children_->Sums.Append(node->counts_);
    } else {
        siblings.insert(siblings.begin() + index, node);
        parent->children_->Sums.Insert(index, node->counts_);
        // Inserting at 1 among three siblings turns the old indexes 1 and 2 into 2 and 3;
        // appending needs no such pass.
        for (size_t later = static_cast<size_t>(index) + 1; later < siblings.size(); ++later)
            siblings[later]->index_ = static_cast<int>(later);
    }
    Recount(parent);
    owner_.NodeAdded(node);
    Changed();
    return node;
}

// Call it after the node's child sums or expanded_ have changed. A node with three leaves counts 4
// nodes and 1 row when collapsed, 4 and 4 when expanded. The climb stops at the first node whose
// counts stay the same, since those above depend on nothing else below.
void TTreeNodes::Recount(TTreeNode* node) {
    for (TTreeNode* at = node; at; at = at->parent_) {
        const TTreeCounts children = at->children_ ? at->children_->Sums.Total() : TTreeCounts{};
        const TTreeCounts counts{1 + children.Nodes, 1 + (at->expanded_ ? children.Rows : 0)};
        if (counts == at->counts_) return;
        at->counts_ = counts;
        if (at->parent_) at->parent_->children_->Sums.Set(at->index_, counts);
    }
}

void TTreeNodes::Delete(TTreeNode* node) {
    if (node == nullptr) return;
    CheckChangeable(node);
    DeleteNodes(node, false);
}

void TTreeNodes::Clear() {
    CheckChangeable(nullptr);
    DeleteNodes(root_, true);
}

// The doomed nodes stay in place while OnDeletion runs for each; then they leave the
// tree together and are freed, however a handler ended.
void TTreeNodes::DeleteNodes(TTreeNode* node, bool childrenOnly) {
    if (childrenOnly && node->Count() == 0) {
        // A node can be marked as having children while it has none, so the mark is cleared here
        // too.
        node->SetHasChildren(false);
        return;
    }
    std::vector<TTreeNode*> doomed = PostOrder(node);
    // PostOrder puts the node itself last, and here it stays in the tree.
    if (childrenOnly) doomed.pop_back();
    // All are marked before the first handler runs, so that each handler finds the whole set
    // marked.
    for (TTreeNode* each : doomed) each->deleting_ = true;
    ++deletions_;
    TryFinally(
        [&] {
            // A view that is itself being destroyed gets no handler calls; the second part still
            // frees the nodes.
            if (owner_.DestroyingNow()) return;
            for (TTreeNode* each : doomed) owner_.Delete(each);
        },
        [&] {
            --deletions_;
            // Told while the nodes are still linked, with their indexes and parents intact.
            owner_.NodesLeaving(node, childrenOnly);
            TTreeNode* parent = childrenOnly ? node : node->parent_;
            if (childrenOnly) {
                node->children_.reset();
                node->hasChildren_ = false;
            } else {
                std::vector<TTreeNode*>& siblings = parent->children_->Nodes;
                siblings.erase(siblings.begin() + node->index_);
                parent->children_->Sums.Erase(node->index_);
                for (size_t later = static_cast<size_t>(node->index_); later < siblings.size();
                     ++later)
                    siblings[later]->index_ = static_cast<int>(later);
            }
            // A node without children has no rows to show below it.
            if (parent->Count() == 0) {
                parent->children_.reset();
                // The root is exempt, as it has to stay expanded for later top-level nodes to be
                // counted as rows.
                if (!parent->IsRoot()) parent->expanded_ = false;
            }
            // Comes after the collapse above, because the row count depends on expanded_.
            Recount(parent);
            // Nothing in the tree links to these nodes any more; with childrenOnly false, node is
            // one of them and may not be used after this.
            for (TTreeNode* each : doomed) delete each;
            owner_.NodesChanged();
        });
}

void TTreeNodes::Changed() {
    owner_.ShowChange(TChange::Items);
}

void TTreeNodes::EndUpdate() {
    // A call without a matching BeginUpdate is ignored, so the count does not go below zero; of
    // nested calls only the outermost reports, and only if something changed.
    if (updateCount_ == 0 || --updateCount_ > 0 || !changedInUpdate_) return;
    changedInUpdate_ = false;
    owner_.ShowChange(TChange::Items);
}

void TTreeNodes::Assign(TPersistent* source) {
    auto* from = dynamic_cast<TTreeNodes*>(source);
    if (from == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // Clearing first would empty the source as well.
    if (from == this) return;
    BeginUpdate();
    TryFinally(
        [&] {
            Clear();
            // The copy of the parent of the next node, by level: the hidden root first.
            std::vector<TTreeNode*> parents{root_};
            for (TTreeNode* node = from->GetFirstNode(); node; node = node->GetNext()) {
                // Cuts the path back to the node's parent. After A and A1 it holds root, A, A1;
                // for B, at level 0, it shrinks to the root alone.
                parents.resize(static_cast<size_t>(node->level_) + 1);
                TTreeNode* parent = parents.back();
                // The data pointer is shared with the source node, not duplicated, and whether the
                // source node was expanded is not carried over.
                TTreeNode* copy = InsertAt(parent, parent->Count(), node->text_, node->data_);
                copy->hasChildren_ = node->hasChildren_;
                parents.push_back(copy);
            }
        },
        [this] { EndUpdate(); });
}

VCL_PUBLISHED(TTreeNode, "ComCtrls") {}

VCL_PUBLISHED(TTreeNodes, "ComCtrls") {}

}  // namespace vcl
