// ComCtrls: tree views, their nodes and the node lists (included by comctrls.h).
//
// The model keeps the whole tree: the nodes, which of them are expanded, the selected
// node and the node shown at the top. Every node whose parents are all expanded is a
// row of the view, in depth-first order. Each node keeps the counts of its subtree (its
// nodes, its rows) summed over its children, so a node's row, the node of a row, a
// node's absolute index and the node at one take O(depth x log(siblings)), and adding a
// node as the last of its siblings is as cheap whatever the size of the tree. Inserting
// or deleting before the last sibling moves the later ones, as in any list.
//
// Events. Expanding and collapsing a node, from code or by the user, ask OnExpanding
// (OnCollapsing) first and fire OnExpanded (OnCollapsed) after. That is how a tree fills
// lazily: a node is given HasChildren without children, and OnExpanding adds them when
// the node first opens; a node that still has none then loses its button. The selection
// set from code fires nothing; the user's choice of a node (a click, the keys) asks
// OnChanging, which may refuse it, and then fires OnChange. Deleting nodes fires
// OnDeletion for each, children before their parent, while each is still in place;
// what a node's Data points at is the program's, to free there if it likes: the tree
// never touches it. The nodes cannot be added or deleted from inside OnDeletion, and the
// tree view's own destruction frees its nodes without events.
//
// Geometry, in client coordinates. Rows are ItemHeight high, from TopItem down. A node
// is indented by Indent per level (one more with ShowRoot, for the buttons of the top
// level); its expand button fills the last indent before its text, and its label is
// the text with two pixels either side. The vertical scroll bar shows when the rows do
// not all fit and takes GetSystemMetrics(SM_CXVSCROLL) off ClientWidth; a text wider
// than the view is cut at its edge.
//
// Peers are told: Items (nodes added, deleted or renamed, expanded or collapsed),
// Selection, Contents (TopItem) and Style (the Show*, RowSelect, HideSelection, Indent
// and BorderStyle). Inside an update bracket of Items they hear nothing until its end.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "vcl/controls.h"
#include "vcl/detail/prefix_sums.h"

namespace vcl {

class TCustomTreeView;
class TTreeNodes;
class TTreeNode;
class TTreeEdit;

VCL_ENUM(THitTest, htAbove, htBelow, htNowhere, htOnItem, htOnButton, htOnIcon, htOnIndent,
         htOnLabel, htOnRight, htOnStateIcon, htToLeft, htToRight)
VCL_SET(THitTests, THitTest)

VCL_EVENT_TYPE(TTVChangingEvent, void(TObject* Sender, TTreeNode* Node, Boolean& AllowChange))
VCL_EVENT_TYPE(TTVChangedEvent, void(TObject* Sender, TTreeNode* Node))
VCL_EVENT_TYPE(TTVExpandingEvent, void(TObject* Sender, TTreeNode* Node, Boolean& AllowExpansion))
VCL_EVENT_TYPE(TTVCollapsingEvent, void(TObject* Sender, TTreeNode* Node, Boolean& AllowCollapse))
VCL_EVENT_TYPE(TTVExpandedEvent, void(TObject* Sender, TTreeNode* Node))
VCL_EVENT_TYPE(TTVEditingEvent, void(TObject* Sender, TTreeNode* Node, Boolean& AllowEdit))
VCL_EVENT_TYPE(TTVEditedEvent, void(TObject* Sender, TTreeNode* Node, String& S))

// The counts of a subtree: its nodes, and the rows it takes while its node is shown.
struct TTreeCounts {
    int Nodes = 0;
    int Rows = 0;
    friend TTreeCounts operator+(TTreeCounts a, TTreeCounts b) {
        return {a.Nodes + b.Nodes, a.Rows + b.Rows};
    }
    friend TTreeCounts operator-(TTreeCounts a, TTreeCounts b) {
        return {a.Nodes - b.Nodes, a.Rows - b.Rows};
    }
    friend bool operator==(const TTreeCounts&, const TTreeCounts&) = default;
};

namespace detail {
// The children of a tree node that has some, and their counts summed.
struct TTreeChildren {
    std::vector<TTreeNode*> Nodes;  // owned; freed by TTreeNodes
    TPrefixSums<TTreeCounts> Sums;
};
}  // namespace detail

// A node of a tree view: a text, a pointer of the program's (Data) and the child
// nodes. Nodes are made and deleted through their TTreeNodes (or Delete here), never
// with new and delete.
class TTreeNode : public TPersistent {
    VCL_CLASS(TTreeNode, TPersistent)
public:
    TTreeNodes* Owner() const { return owner_; }
    TCustomTreeView* TreeView() const;
    // The parent node; nil for a node of the top level.
    TTreeNode* Parent() const;

    const String& Text() const { return text_; }
    void SetText(const String& text);
    void* Data() const { return data_; }
    void SetData(void* data) { data_ = data; }

    int Count() const { return children_ ? static_cast<int>(children_->Nodes.size()) : 0; }
    // Child `index`; raises EListError ("List index out of bounds (%d)") out of range.
    TTreeNode* Item(int index) const;
    // The place of `child` among the children, -1 for a node that is none of them.
    int IndexOf(const TTreeNode* child) const;
    // The node's place among its siblings.
    int Index() const { return index_; }
    // 0 for a node of the top level.
    int Level() const { return level_; }
    // The place in the depth-first order of every node of the tree (TTreeNodes::Item).
    int AbsoluteIndex() const;

    // Whether the node has a button: it has children, or the program said it will have
    // some when it opens. DeleteChildren clears it.
    bool HasChildren() const { return hasChildren_ || Count() > 0; }
    void SetHasChildren(bool value);
    bool Expanded() const { return expanded_; }
    // Expand(false) or Collapse(false).
    void SetExpanded(bool value);
    // Opens the node (OnExpanding, which may fill it, then OnExpanded) and, with
    // `recurse`, every node below it in turn, the ones that open as they are filled too.
    void Expand(bool recurse);
    // Closes the node (OnCollapsing, then OnCollapsed) and with `recurse` every node
    // below it. A selection inside moves to the node, as from code: without events.
    void Collapse(bool recurse);

    bool Selected() const;
    // Selects the node, or the view's nothing, from code (TCustomTreeView::SetSelected).
    void SetSelected(bool value);
    // Set from the start of its deletion on, while OnDeletion runs.
    bool Deleting() const { return deleting_; }
    // Every parent is expanded: the node is a row of the view.
    bool IsVisible() const;
    bool HasAsParent(const TTreeNode* node) const;

    TTreeNode* getFirstChild() const;
    TTreeNode* GetLastChild() const;
    TTreeNode* getNextSibling() const;
    TTreeNode* getPrevSibling() const;
    // The next and the previous node in depth-first order, over every node.
    TTreeNode* GetNext() const;
    TTreeNode* GetPrev() const;
    // The next and the previous row: the same over the nodes that are shown.
    TTreeNode* GetNextVisible() const;
    TTreeNode* GetPrevVisible() const;

    // Opens every parent (their OnExpanding may refuse) and scrolls the node into view.
    void MakeVisible();
    // The label (`textOnly`) or the whole row of the node, nothing for a node that is not
    // shown. The rectangle may lie outside the client area, above or below it.
    TRect DisplayRect(bool textOnly) const;
    // Edits the node's text in place, as F2 does (see TCustomTreeView::IsEditing).
    bool EditText();
    void EndEdit(bool cancel);

    // Deletes the node and its children (OnDeletion for each).
    void Delete();
    void DeleteChildren();

private:
    friend class TTreeNodes;
    friend class TCustomTreeView;
    TTreeNode(TTreeNodes* owner, TTreeNode* parent, const String& text, void* data);
    ~TTreeNode() override;

    bool IsRoot() const { return parent_ == nullptr; }
    // The node after the last one below it, in depth-first order.
    TTreeNode* NextAfterSubtree() const;
    // The row after this shown node's.
    TTreeNode* NextRow() const {
        return expanded_ && Count() > 0 ? children_->Nodes.front() : NextAfterSubtree();
    }
    TTreeNode* LastVisibleBelow() const;

    TTreeNodes* owner_;
    TTreeNode* parent_;  // nil only for the hidden root of the top level
    // Made with the first child: most nodes of a big tree have none.
    std::unique_ptr<detail::TTreeChildren> children_;
    TTreeCounts counts_{1, 1};
    String text_;
    void* data_;
    int index_ = 0;
    int level_;
    bool hasChildren_ = false;
    bool expanded_ = false;
    bool deleting_ = false;
};

// The nodes of a tree view, the Items of TCustomTreeView. Each Add* and Insert* returns
// the new node. A node given as a sibling or a parent must be of this tree; nil stands
// for the top level. Raises EInvalidOperation for a node of another tree, and while
// OnDeletion runs.
class TTreeNodes : public TPersistent {
    VCL_CLASS(TTreeNodes, TPersistent)
public:
    explicit TTreeNodes(TCustomTreeView& owner);
    ~TTreeNodes() override;

    TCustomTreeView* Owner() const { return &owner_; }
    // Every node of the tree.
    int Count() const { return root_->counts_.Nodes - 1; }
    // The node at `index` in depth-first order; raises EListError out of range.
    TTreeNode* Item(int index) const;
    TTreeNode* operator[](int index) const { return Item(index); }
    TTreeNode* GetFirstNode() const { return root_->getFirstChild(); }

    // The last of the siblings of `sibling`, or the first.
    TTreeNode* Add(TTreeNode* sibling, const String& text);
    TTreeNode* AddObject(TTreeNode* sibling, const String& text, void* data);
    TTreeNode* AddFirst(TTreeNode* sibling, const String& text);
    TTreeNode* AddObjectFirst(TTreeNode* sibling, const String& text, void* data);
    // The last child of `parent`, or the first.
    TTreeNode* AddChild(TTreeNode* parent, const String& text);
    TTreeNode* AddChildObject(TTreeNode* parent, const String& text, void* data);
    TTreeNode* AddChildFirst(TTreeNode* parent, const String& text);
    TTreeNode* AddChildObjectFirst(TTreeNode* parent, const String& text, void* data);
    // Just before `sibling`; nil: the last of the top level.
    TTreeNode* Insert(TTreeNode* sibling, const String& text);
    TTreeNode* InsertObject(TTreeNode* sibling, const String& text, void* data);

    void Delete(TTreeNode* node);
    void Clear();

    // The peer hears of the changes inside the bracket once, at its end.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    // Copies the nodes of another TTreeNodes: texts, Data and HasChildren, in their
    // structure (not which are expanded or selected).
    void Assign(TPersistent* source) override;

protected:
    TPersistent* GetOwner() const override;

private:
    friend class TTreeNode;
    friend class TCustomTreeView;
    // The nodes from `top` down, each after the nodes below it, `top` last.
    static std::vector<TTreeNode*> PostOrder(TTreeNode* top);
    // Checks that nodes can be added or deleted now, and that `node` (nil for none)
    // may be a parent or a sibling.
    void CheckChangeable(const TTreeNode* node) const;
    TTreeNode* InsertAt(TTreeNode* parent, int index, const String& text, void* data);
    // Deletes `node`, or with `childrenOnly` every child of it.
    void DeleteNodes(TTreeNode* node, bool childrenOnly);
    // The counts of `node` again from its children and its state, and so up its parents.
    void Recount(TTreeNode* node);
    void Changed();

    TCustomTreeView& owner_;
    TTreeNode* root_;  // the hidden parent of the top level, always expanded
    int updateCount_ = 0;
    int deletions_ = 0;  // OnDeletion handlers running
    bool changedInUpdate_ = false;
};

// A tree of nodes with buttons to expand and collapse them, chosen by the mouse and
// the keys: Up and Down to the row above and below; Left collapses an expanded node or
// goes to the parent, Right expands a collapsed one or goes to its first child;
// Backspace to the parent; Home, End, Page Up and Page Down; + expands, - collapses,
// * expands the whole subtree; a typed letter goes to the next row whose text starts
// with what was typed within the last second; F2 edits the text. A press on a button
// expands or collapses its node, a press on a label (anywhere on the row with
// RowSelect) chooses its node, a double click on it expands or collapses it after
// OnDblClick. Return and Escape go on to the form.
class TCustomTreeView : public TWinControl {
    VCL_CLASS(TCustomTreeView, TWinControl)
public:
    explicit TCustomTreeView(TComponent* owner);
    ~TCustomTreeView() override;

    TTreeNodes* Items() const { return items_.get(); }
    void SetItems(TTreeNodes* items) { items_->Assign(items); }

    TTreeNode* Selected() const { return selected_; }
    // From code, without events: selects the node and opens its parents and scrolls
    // it into view (MakeVisible), the node selected already too; nil selects none. A node
    // of another tree is ignored.
    void SetSelected(TTreeNode* node);
    // The node at the top of the view; nil without rows.
    TTreeNode* TopItem() const { return topItem_; }
    // Scrolls the shown node to the top, as far as the rows below it fill the view; a
    // node that is not shown is ignored.
    void SetTopItem(TTreeNode* node);

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    // Shows the selection only while the view has the focus; off, in the button face
    // colour without it.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    bool ShowButtons() const { return showButtons_; }
    void SetShowButtons(bool value);
    bool ShowLines() const { return showLines_; }
    void SetShowLines(bool value);
    // The top level has buttons and lines too, one Indent in.
    bool ShowRoot() const { return showRoot_; }
    void SetShowRoot(bool value);
    // The whole row chooses its node and shows it selected.
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool value);
    // The user's choice of a node expands it and collapses the one chosen before,
    // unless that holds it.
    bool AutoExpand() const { return autoExpand_; }
    void SetAutoExpand(bool value) { autoExpand_ = value; }
    // Pixels a level, from 0 to MaxIndent.
    static constexpr int MaxIndent = 1000;
    int Indent() const { return indent_; }
    void SetIndent(int value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);

    void FullExpand();
    void FullCollapse();

    // --- Rows and geometry ----------------------------------------------------------
    // The font's line height and three pixels.
    int ItemHeight() const;
    // The nodes shown, when scrolled through.
    int RowCount() const { return Items()->root_->counts_.Rows - 1; }
    // The row of a shown node, -1 for another.
    int RowOf(const TTreeNode* node) const;
    // The node of a row, nil outside 0 to RowCount() - 1.
    TTreeNode* NodeAtRow(int row) const;
    // The row of TopItem, 0 without rows; setting it scrolls, held to 0 to MaxTopRow().
    int TopRow() const { return std::max(RowOf(topItem_), 0); }
    void SetTopRow(int row);
    // The rows that the client area shows in full, one at least.
    int PageRows() const;
    // The last TopRow: the last row at the bottom of a full view.
    int MaxTopRow() const;
    bool HasScrollBar() const;
    TRect ClientRect() const override;
    void SetBounds(int left, int top, int width, int height) override;
    // Where the expand button of the node is drawn and takes presses: the last indent
    // before its label. Nothing for a node without a button, or not shown.
    TRect ButtonRect(const TTreeNode* node) const;

    // The node of the row at `y`, whatever `x`; nil below the last row or outside the
    // client area.
    TTreeNode* GetNodeAt(int x, int y) const;
    // What the point is on: htOnItem and htOnLabel over a label, htOnButton, htOnIndent
    // to the left of the label, htOnRight to its right, htNowhere below the last row;
    // htAbove, htBelow, htToLeft and htToRight outside the client area.
    THitTests GetHitTestInfoAt(int x, int y) const;

    // --- Editing a node's text ------------------------------------------------------
    // While a node is edited, an edit box (a child control without a name) lies over
    // its label. Return ends the editing, as does the focus leaving the box; Escape
    // cancels it. OnEditing may refuse to begin, OnEdited may change the text that
    // goes into the node.
    bool IsEditing() const { return editing_ != nullptr; }
    TTreeNode* EditingNode() const { return editing_; }

    // --- The user's input -----------------------------------------------------------
    // The user chooses `node` (a shown node of this tree): OnChanging may refuse, then
    // the node is selected and scrolled into view, and OnChange fires; nothing for the
    // node selected already.
    void InputSelect(TTreeNode* node);
    // The user collapses `node`: a selection inside moves to it as the user's choice
    // (OnChanging may refuse, and the node stays open), with OnChange.
    void InputCollapse(TTreeNode* node);
    // A press on the node's button: expands or collapses it.
    void InputToggle(TTreeNode* node);

    TTVChangingEvent OnChanging;
    TTVChangedEvent OnChange;
    TTVExpandingEvent OnExpanding;
    TTVExpandedEvent OnExpanded;
    TTVCollapsingEvent OnCollapsing;
    TTVExpandedEvent OnCollapsed;
    TTVExpandedEvent OnDeletion;
    TTVEditingEvent OnEditing;
    TTVEditedEvent OnEdited;

protected:
    // The hooks of the events; each fires its event.
    virtual bool CanChange(TTreeNode* node);
    virtual void Change(TTreeNode* node);
    virtual bool CanExpand(TTreeNode* node);
    virtual void Expand(TTreeNode* node);
    virtual bool CanCollapse(TTreeNode* node);
    virtual void Collapse(TTreeNode* node);
    virtual void Delete(TTreeNode* node);
    virtual bool CanEdit(TTreeNode* node);
    virtual void Edit(TTreeNode* node, String& text);

    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(Char& key) override;
    void FontChanged() override;
    TPoint ClientOffset() const override { return {FrameWidth(), FrameWidth()}; }

private:
    friend class TTreeNode;
    friend class TTreeNodes;
    friend class TTreeEdit;

    // Opening and closing nodes (comctrls_treeview_expand.cpp). ExpandNode opens one
    // node; false when it did not open or the view went meanwhile.
    bool ExpandNode(TTreeNode* node);
    void ExpandBelow(TTreeNode* node);
    void EachBelow(TTreeNode* node, const std::function<void(TTreeNode*)>& step);
    // Closes the node: with `byUser` a selection inside moves as the user's choice.
    void CollapseNode(TTreeNode* node, bool byUser);
    void CollapseBelow(TTreeNode* node);
    // The node's expanded state and the rows it makes, told to the peer.
    void SetExpandedState(TTreeNode* node, bool expanded);

    // What the nodes tell the view (comctrls_treeview.cpp).
    void NodeAdded(TTreeNode* node);
    // Before `node` (or its children) go: the selection, TopItem and the editing leave.
    void NodesLeaving(TTreeNode* node, bool childrenOnly);
    void NodesChanged();
    // Tells the peer, at the end of the update bracket inside one.
    void ShowChange(TChange change);
    // TopItem within the rows, after rows went or the view's size changed.
    void KeepTopInRange();
    // Scrolls the shown node into view.
    void ScrollIntoView(const TTreeNode* node);
    // The node the keys go from: the selection, or its nearest shown parent.
    TTreeNode* KeyNode() const;

    // Keys and the mouse (comctrls_treeview_input.cpp).
    void MoveToRow(int row);
    void TypeToFind(Char key);

    // Editing (comctrls_treeview_edit.cpp).
    bool BeginEdit(TTreeNode* node);
    void FinishEdit(bool cancel);
    void PlaceEditor();
    void DropEditor();

    int FrameWidth() const;
    int InnerHeight() const;
    std::optional<int> RowTop(const TTreeNode* node) const;
    TRect NodeRect(const TTreeNode* node, bool textOnly) const;
    // The indents of a node before its label.
    int IndentsOf(const TTreeNode* node) const;
    int64_t LabelLeft(const TTreeNode* node) const;

    std::unique_ptr<TTreeNodes> items_;
    TTreeNode* selected_ = nullptr;
    TTreeNode* topItem_ = nullptr;
    TTreeNode* editing_ = nullptr;
    // Owned as a component: made for the first editing, hidden between editings.
    TTreeEdit* editor_ = nullptr;
    String typed_;  // what was typed to find a row
    uint64_t typedAt_ = 0;
    int indent_ = 19;
    TBorderStyle borderStyle_ = TBorderStyle(bsSingle);
    bool readOnly_ = false;
    bool hideSelection_ = true;
    bool showButtons_ = true;
    bool showLines_ = true;
    bool showRoot_ = true;
    bool rowSelect_ = false;
    bool autoExpand_ = false;
};

class TTreeView : public TCustomTreeView {
    VCL_CLASS(TTreeView, TCustomTreeView)
public:
    using TCustomTreeView::TCustomTreeView;
};

}  // namespace vcl
