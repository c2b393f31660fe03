// Tree views from code: the nodes and their places, the rows as nodes open and close,
// the selection and TopItem set from code without events, lazy filling in OnExpanding,
// deletion, the update bracket, and the published properties.
#include <gtest/gtest.h>

#include <functional>

#include "comctrls_treeview_fixture.h"
#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace vcl::stdctrls_test {
namespace {

// Builds and changes trees from code and checks them against separate walks of the nodes, the
// event log and the number of changes told to the peer. TreeNodes fills its tree from this
// outline, nine nodes that all start closed, so the rows are A, B and C; the deletion and top-row
// fixtures build on it. LazyTree starts with one empty node whose children are added by
// OnExpanding. Selections made from code log no changing or change event, though parents opened on
// the way log theirs. The closing tests read and write a view as form text.
const std::vector<String> Outline = {"A", " A1", " A2", "  A21", "  A22", " A3", "B", "C", " C1"};

class TreeNodes : public TreeViewTest {
protected:
    TreeNodes() { Fill(Outline); }
};

TEST_F(TreeNodes, EachAddPutsItsNodeWhereItSays) {
    TTreeNodes& items = *tree->Items();
    items.Clear();
    // Add appends after the last sibling of the node given, AddFirst goes before the first and
    // Insert right before the node itself. The top level grows from B to A B, then A B D, then A B
    // C D.
    TTreeNode* b = items.Add(nullptr, "B");
    items.AddFirst(b, "A");
    TTreeNode* d = items.Add(b, "D");
    items.Insert(d, "C");
    items.AddChild(b, "B2");
    items.AddChildFirst(b, "B1");
    int data = 0;
    items.AddChildObject(d, "D1", &data);
    // Rows() lists shown nodes only, so the children must be opened to be compared.
    tree->FullExpand();
    EXPECT_EQ(Rows(), (std::vector<String>{"A", "B", "B1", "B2", "C", "D", "D1"}));
    EXPECT_EQ(Node("D/D1")->Data(), &data);
    EXPECT_EQ(Node("B/B2")->Parent(), b);
    EXPECT_EQ(b->Parent(), nullptr);
}

// Index, Level, AbsoluteIndex and Items[i] against a walk of every node in order.
TEST_F(TreeNodes, PlacesAgreeWithTheDepthFirstOrder) {
    int index = 0;
    for (TTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext(), ++index) {
        SCOPED_TRACE(node->Text());
        EXPECT_EQ(node->AbsoluteIndex(), index);
        EXPECT_EQ(tree->Items()->Item(index), node);
        // The outline's texts carry their level in their length: "A" is level 0, "A1" level 1 and
        // "A21" level 2. A new node in Outline must keep to this.
        EXPECT_EQ(node->Level(), static_cast<int>(node->Text().size()) - 1);
        TTreeNode* parent = node->Parent();
        if (parent) {
            EXPECT_EQ(parent->Item(node->Index()), node);
            EXPECT_EQ(parent->IndexOf(node), node->Index());
        }
    }
    EXPECT_EQ(index, tree->Items()->Count());
    EXPECT_EQ(Node("A/A2")->GetPrev(), Node("A/A1"));
    EXPECT_EQ(Node("B")->GetPrev(), Node("A/A3"));
    // Nine nodes have the indices 0 to 8 and A's three children 0 to 2, so 9 and 3 are the first
    // ones past the end.
    EXPECT_THROW(tree->Items()->Item(9), EListError);
    EXPECT_THROW(Node("A")->Item(3), EListError);
}

TEST_F(TreeNodes, RowsAreTheNodesWhoseParentsAreAllExpanded) {
    EXPECT_EQ(Rows(), (std::vector<String>{"A", "B", "C"}));
    Node("A")->Expand(false);
    Node("A/A2")->Expand(false);
    EXPECT_EQ(Rows(), (std::vector<String>{"A", "A1", "A2", "A21", "A22", "A3", "B", "C"}));
    Node("A")->Collapse(false);
    EXPECT_EQ(Rows(), (std::vector<String>{"A", "B", "C"}));
    EXPECT_TRUE(Node("A/A2")->Expanded()) << "a node keeps its state inside a closed parent";
    EXPECT_FALSE(Node("A/A2/A21")->IsVisible());
    Node("A")->Expand(false);
    // All nine nodes but C1, whose parent is still closed: A2 comes back open without being
    // expanded again.
    EXPECT_EQ(tree->RowCount(), 8);
}

// RowOf and NodeAtRow against the walk of the rows, over a sequence of openings and
// closings at every depth.
TEST_F(TreeNodes, RowOfAndNodeAtRowAgreeWithTheWalkOfTheRows) {
    // The steps share one tree and run in order, each starting from what the last one left. The
    // row counts go 4, 9, 7, 8, 9, 8, 5 and 10.
    const std::vector<std::function<void()>> steps = {
        [&] { Node("C")->Expand(false); },
        [&] { Node("A")->Expand(true); },
        [&] { Node("A/A2")->Collapse(false); },
        [&] { tree->Items()->Add(nullptr, "D"); },
        [&] { tree->Items()->AddChildFirst(Node("A"), "A0"); },
        [&] { Node("A/A1")->Delete(); },
        [&] { Node("A")->Collapse(false); },
        [&] { tree->FullExpand(); },
    };
    for (size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(step);
        steps[step]();
        int row = 0;
        // Counts rows by following the nodes, which gives an answer that doesn't depend on RowOf
        // or NodeAtRow.
        for (TTreeNode* node = tree->Items()->GetFirstNode(); node;
             node = node->GetNextVisible(), ++row) {
            EXPECT_EQ(tree->RowOf(node), row) << node->Text();
            EXPECT_EQ(tree->NodeAtRow(row), node) << node->Text();
        }
        EXPECT_EQ(tree->RowCount(), row);
        // After the walk, row is one past the last row, where there must be no node.
        EXPECT_EQ(tree->NodeAtRow(row), nullptr);
        // A second walk, over hidden nodes as well, since GetNextVisible never reaches them.
        for (TTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext())
            if (!node->IsVisible()) {
                EXPECT_EQ(tree->RowOf(node), -1) << node->Text();
            }
    }
}

TEST_F(TreeNodes, TheSelectionFromCodeFiresNothingAndOpensTheParents) {
    tree->SetSelected(Node("A/A2/A21"));
    EXPECT_TRUE(Node("A/A2/A21")->Selected());
    EXPECT_TRUE(Node("A/A2/A21")->IsVisible());
    // The parents open from the outside in, and no "changing" or "change" is logged for the
    // selection itself.
    EXPECT_EQ(events,
              (std::vector<String>{"expanding A", "expanded A", "expanding A2", "expanded A2"}));
    events.clear();
    // B is a root with no parent to open, so setting and clearing its selection leaves the log
    // empty.
    Node("B")->SetSelected(true);
    Node("B")->SetSelected(false);
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(TreeNodes, ExpandingCanBeRefused) {
    tree->OnExpanding = [](TObject*, TTreeNode*, Boolean& allow) { allow = false; };
    Node("A")->Expand(false);
    tree->SetSelected(Node("A/A1"));
    EXPECT_FALSE(Node("A")->Expanded());
    EXPECT_EQ(Rows(), (std::vector<String>{"A", "B", "C"}));
    EXPECT_EQ(tree->Selected(), Node("A/A1")) << "selected from code, if hidden";
    tree->OnExpanding = nullptr;
    // Selecting the same node again is not skipped as a no-op: it tries once more to open the
    // parents, now that nothing refuses.
    tree->SetSelected(Node("A/A1"));
    EXPECT_TRUE(Node("A/A1")->IsVisible()) << "the node selected already, shown now";
}

TEST_F(TreeNodes, ACollapseFromCodeMovesTheSelectionWithoutEvents) {
    tree->SetSelected(Node("A/A2/A22"));
    events.clear();
    Node("A")->Collapse(false);
    // A22 would be hidden inside A, so the selection moves to the node that was closed. Unlike a
    // collapse by the user, this asks no OnChanging.
    EXPECT_EQ(tree->Selected(), Node("A"));
    EXPECT_EQ(events, (std::vector<String>{"collapsing A", "collapsed A"}));
}

TEST_F(TreeNodes, ACollapseOfTheWholeSubtreeClosesEachOpenNode) {
    Node("A")->Expand(true);
    events.clear();
    Node("A")->Collapse(true);
    EXPECT_FALSE(Node("A/A2")->Expanded());
    // The node itself closes first, then the open nodes inside it; A1 and A3 have nothing to close
    // and log nothing.
    EXPECT_EQ(events, (std::vector<String>{"collapsing A", "collapsed A", "collapsing A2",
                                           "collapsed A2"}));
}

// A node whose children come when it first opens.
class LazyTree : public TreeViewTest {
protected:
    LazyTree() {
        lazy = tree->Items()->Add(nullptr, "lazy");
        // Marks the node as having children while Count is still 0, which gives it a button and
        // lets Expand go as far as OnExpanding.
        lazy->SetHasChildren(true);
        tree->OnExpanding = [this](TObject*, TTreeNode* node, Boolean&) {
            Log("expanding", node);
            // OnExpanding comes at every opening, so without this check a node closed and opened
            // again would get its children twice.
            if (node->Count() > 0) return;
            // Reads children at the time of the opening, so a test can still change the number
            // after the fixture is built.
            for (int i = 0; i < children; ++i) {
                TTreeNode* child = tree->Items()->AddChild(node, "child " + IntToStr(i));
                // Each child is marked in turn, so it can be filled in the same way when it opens.
                child->SetHasChildren(true);
            }
        };
    }
    TTreeNode* lazy = nullptr;
    int children = 3;
};

TEST_F(LazyTree, OnExpandingFillsTheNodeThenItOpens) {
    EXPECT_TRUE(lazy->HasChildren());
    EXPECT_EQ(lazy->Count(), 0);
    lazy->Expand(false);
    EXPECT_TRUE(lazy->Expanded());
    EXPECT_EQ(Rows(), (std::vector<String>{"lazy", "child 0", "child 1", "child 2"}));
    EXPECT_EQ(events, (std::vector<String>{"expanding lazy", "expanded lazy"}));
    lazy->Collapse(false);
    lazy->Expand(false);
    EXPECT_EQ(lazy->Count(), 3) << "filled once";
}

TEST_F(LazyTree, ANodeThatGetsNoChildrenLosesItsButton) {
    children = 0;
    // The handler adds nothing, so the opening is dropped: OnExpanded does not fire, and the mark
    // set by SetHasChildren is taken back.
    lazy->Expand(false);
    EXPECT_FALSE(lazy->Expanded());
    EXPECT_FALSE(lazy->HasChildren());
    EXPECT_EQ(tree->ButtonRect(lazy), TRect{});
    EXPECT_EQ(events, (std::vector<String>{"expanding lazy"}));
}

TEST_F(LazyTree, ExpandingASubtreeFillsEachNodeAsItOpens) {
    children = 2;
    // Copies the fixture's handler into the lambda before the assignment replaces it, so the new
    // handler can still call the old one.
    tree->OnExpanding = [inner = tree->OnExpanding](TObject* sender, TTreeNode* node,
                                                    Boolean& allow) {
        // Without a limit, Expand(true) would go on filling for ever, as each new child is marked
        // as having children. Here lazy gets 2, those get 2 each, and the 4 on level 2 get none.
        if (node->Level() < 2) inner(sender, node, allow);
    };
    lazy->Expand(true);
    EXPECT_EQ(tree->Items()->Count(), 1 + 2 + 4);
    EXPECT_EQ(tree->RowCount(), 7) << "the nodes of the last level got no children";
}

TEST_F(LazyTree, ANodeDeletedInItsOwnOnExpandingIsLeftAlone) {
    // Expand must not touch the node once this handler returns, neither to open it nor to go on to
    // its children.
    tree->OnExpanding = [](TObject*, TTreeNode* node, Boolean&) { node->Delete(); };
    lazy->Expand(true);
    EXPECT_EQ(tree->Items()->Count(), 0);
    EXPECT_EQ(tree->TopItem(), nullptr);
}

class TreeDeletion : public TreeNodes {};

TEST_F(TreeDeletion, OnDeletionComesForEachNodeChildrenFirst) {
    // A2 comes after its own children A21 and A22 but before its sibling A3, so a handler can
    // count on a node's children having been told first.
    Node("A")->Delete();
    EXPECT_EQ(events, (std::vector<String>{"deletion A1", "deletion A21", "deletion A22",
                                           "deletion A2", "deletion A3", "deletion A"}));
    EXPECT_EQ(Rows(), (std::vector<String>{"B", "C"}));
    EXPECT_EQ(Node("C")->Index(), 1);
}

TEST_F(TreeDeletion, DuringOnDeletionTheNodeIsStillInPlace) {
    String seen;
    tree->OnDeletion = [&](TObject*, TTreeNode* node) {
        seen += node->Text() + (node->Deleting() ? "*" : "") + "@" +
                IntToStr(node->AbsoluteIndex()) + " ";
    };
    Node("C")->Delete();
    // In the full order C is node 7 and C1 node 8. Both report Deleting, and C1 still has its
    // index although its parent is the one being deleted.
    EXPECT_EQ(seen, "C1*@8 C*@7 ");
}

TEST_F(TreeDeletion, TheSelectedNodeGoesWithoutAChangeEvent) {
    tree->SetSelected(Node("A/A2/A21"));
    // Selecting A21 opened A and A2; clearing leaves just the events of the deletion to compare.
    events.clear();
    Node("A/A2")->Delete();
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_EQ(events, (std::vector<String>{"deletion A21", "deletion A22", "deletion A2"}));
}

TEST_F(TreeDeletion, WhatDataPointsAtIsNotTheTreesToFree) {
    auto* object = new TStringList;
    // Taken while the object is alive: the lookup below needs the identity as well as the address,
    // since a freed address can be used again.
    const TObjectId identity = object->ObjectId();
    Node("B")->SetData(object);
    Node("B")->Delete();
    tree->Items()->Clear();
    // An ASSERT, so that a freed object ends the test here and is not deleted a second time below.
    ASSERT_EQ(FindLiveObject(object, identity), object);
    delete object;
}

TEST_F(TreeDeletion, NodesCannotComeOrGoInsideOnDeletionAndTheDeletionStillEnds) {
    // Add throws from inside the handler. The exception reaches the caller of Delete, but C and C1
    // are gone all the same.
    tree->OnDeletion = [&](TObject*, TTreeNode*) { tree->Items()->Add(nullptr, "late"); };
    EXPECT_THROW(Node("C")->Delete(), EInvalidOperation);
    EXPECT_EQ(Rows(), (std::vector<String>{"A", "B"}));
    tree->OnDeletion = nullptr;
    tree->Items()->Add(nullptr, "D");
    // Nine nodes less C and C1, plus D, is 8; adding works again, so the tree is not left locked
    // by the exception.
    EXPECT_EQ(tree->Items()->Count(), 8);
}

TEST_F(TreeDeletion, DeleteChildrenAndClear) {
    Node("A")->Expand(false);
    Node("A")->DeleteChildren();
    EXPECT_FALSE(Node("A")->HasChildren());
    EXPECT_FALSE(Node("A")->Expanded());
    EXPECT_EQ(events.back(), "deletion A3");
    events.clear();
    tree->Items()->Clear();
    // A, B, C and C1 are what is left once A's five descendants are gone.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(tree->Items()->Count(), 0);
    EXPECT_EQ(tree->RowCount(), 0);
    EXPECT_EQ(tree->TopItem(), nullptr);
}

TEST_F(TreeDeletion, TheViewsDestructionFiresNoOnDeletion) {
    int deletions = 0;
    auto* other = Make<TTreeView>();
    other->Items()->AddChild(other->Items()->Add(nullptr, "x"), "y");
    // Set after the nodes are added; the handler must stay silent when the view takes them down
    // with itself.
    other->OnDeletion = [&](TObject*, TTreeNode*) { ++deletions; };
    delete other;
    EXPECT_EQ(deletions, 0);
}

TEST_F(TreeNodes, ANodeOfAnotherTreeIsRefused) {
    auto* other = Make<TTreeView>();
    TTreeNode* foreign = other->Items()->Add(nullptr, "foreign");
    EXPECT_THROW(tree->Items()->AddChild(foreign, "x"), EInvalidOperation);
    EXPECT_THROW(tree->Items()->Delete(foreign), EInvalidOperation);
    // Adding and deleting throw for a foreign node, while selecting one is passed over without an
    // exception.
    tree->SetSelected(foreign);
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_EQ(other->Items()->Count(), 1);
}

class TreeTop : public TreeNodes {
protected:
    TreeTop() {
        // Three rows of view for nine rows of tree, so the highest top row is 6 at the start.
        tree->SetHeight(2 * GetSystemMetrics(SM_CXEDGE) + 3 * tree->ItemHeight());
        tree->FullExpand();
    }
};

TEST_F(TreeTop, TheTopStaysOnItsNodeAndWithinTheRows) {
    ASSERT_EQ(tree->PageRows(), 3);
    tree->SetTopItem(Node("A/A2/A22"));
    EXPECT_EQ(tree->TopRow(), 4);
    // A22 moves from row 4 to row 5, and the top row follows it to keep the same node at the top.
    tree->Items()->AddFirst(Node("A"), "first");
    EXPECT_EQ(tree->TopItem(), Node("A/A2/A22")) << "rows added above move the top along";
    tree->SetTopRow(100);
    // With the added node there are 10 rows, so a request for 100 is cut to 7, which keeps the
    // last page full.
    EXPECT_EQ(tree->TopRow(), tree->RowCount() - 3);
    tree->SetTopItem(Node("A/A3"));
    Node("A/A2")->Collapse(false);
    EXPECT_EQ(tree->TopItem(), Node("A/A3"));
    // A3, the top so far, is hidden by this, so the top passes to A, the node that closed over it.
    Node("A")->Collapse(false);
    EXPECT_EQ(tree->TopItem(), Node("A")) << "the top hidden by a collapse is the node";
}

TEST_F(TreeTop, TheTopDeletedGoesToTheRowAfterIt) {
    tree->SetTopItem(Node("A/A2"));
    // Takes A21 and A22 along, so A3 is the next row left after the deleted top.
    Node("A/A2")->Delete();
    EXPECT_EQ(tree->TopItem(), Node("A/A3"));
    // Deleting C and B leaves A, A1 and A3, which just fill the three rows, so the top must return
    // to row 0.
    Node("C")->Delete();
    Node("B")->Delete();
    EXPECT_EQ(tree->TopRow(), tree->MaxTopRow()) << "fewer rows below pull the top back";
}

TEST_F(TreeTop, MakeVisibleScrollsTheNodeIntoTheView) {
    Node("A")->Collapse(true);
    // The rows are A, B, C and C1. Scrolling just far enough to show C1 as the last of three puts
    // B at the top.
    Node("C/C1")->MakeVisible();
    EXPECT_EQ(tree->TopItem(), Node("B"));
    // Opens A and A2 first, then scrolls up no further than needed: A21 lies above the old top, so
    // it becomes the new one.
    Node("A/A2/A21")->MakeVisible();
    EXPECT_EQ(tree->TopItem(), Node("A/A2/A21"));
    EXPECT_TRUE(Node("A/A2")->Expanded());
}

TEST_F(TreeNodes, TheUpdateBracketTellsThePeerOnceAtItsEnd) {
    // The peer may have been told while the fixture filled the tree, so the test compares with
    // this count and not with zero.
    const int before = Told(*tree, TChange::Items);
    tree->Items()->BeginUpdate();
    for (int i = 0; i < 50; ++i) tree->Items()->AddChild(Node("B"), IntToStr(i));
    Node("B")->Expand(false);
    // Finding and selecting nodes must work inside the bracket; just the notice to the peer waits
    // for EndUpdate.
    tree->SetSelected(Node("B/7"));
    EXPECT_EQ(Told(*tree, TChange::Items), before);
    tree->Items()->EndUpdate();
    EXPECT_EQ(Told(*tree, TChange::Items), before + 1);
    EXPECT_EQ(tree->Selected(), Node("B/7"));
}

TEST_F(TreeNodes, AssignCopiesTextsDataAndButtons) {
    Node("C")->SetHasChildren(true);
    Node("C/C1")->SetData(this);
    // B has no children, so its mark must be copied as such and cannot be inferred from the nodes.
    Node("B")->SetHasChildren(true);
    auto* copy = Make<TTreeView>();
    copy->SetItems(tree->Items());
    EXPECT_TRUE(copy->Items()->Item(6)->HasChildren()) << "B, to be filled lazily";
    copy->FullExpand();
    std::vector<String> texts;
    for (TTreeNode* node = copy->Items()->GetFirstNode(); node; node = node->GetNextVisible())
        texts.push_back(String(node->Level(), ' ') + node->Text());
    EXPECT_EQ(texts, Outline);
    EXPECT_EQ(copy->Items()->Item(8)->Data(), this);
    EXPECT_THROW(copy->Items()->Assign(copy->Font()), EConvertError);
}

TEST_F(TreeViewTest, EachPropertyTakesEffectAndTellsThePeer) {
    // Each entry names a property, sets it, gives the change the peer must hear of and checks the
    // effect. Values must differ from what a new view has, or the check would hold without the
    // setter. An Indent of 5000 is cut to MaxIndent instead of being refused.
    std::vector<PropertyCase<TTreeView>> table = {
        {"ShowButtons", [](TTreeView& t) { t.SetShowButtons(false); }, TChange::Style,
         [](const TTreeView& t) { return t.ButtonRect(t.Items()->GetFirstNode()) == TRect{}; }},
        {"ShowRoot", [](TTreeView& t) { t.SetShowRoot(false); }, TChange::Style,
         [](const TTreeView& t) { return t.Items()->GetFirstNode()->DisplayRect(true).Left == 0; }},
        {"Indent", [](TTreeView& t) { t.SetIndent(30); }, TChange::Style,
         [](const TTreeView& t) {
             return t.Items()->GetFirstNode()->DisplayRect(true).Left == 30;
         }},
        {"Indent above its range", [](TTreeView& t) { t.SetIndent(5000); }, TChange::Style,
         [](const TTreeView& t) { return t.Indent() == TCustomTreeView::MaxIndent; }},
        {"BorderStyle", [](TTreeView& t) { t.SetBorderStyle(TBorderStyle(bsNone)); },
         TChange::Style, [](const TTreeView& t) { return t.ClientHeight() == t.Height(); }},
        {"RowSelect", [](TTreeView& t) { t.SetRowSelect(true); }, TChange::Style,
         [](const TTreeView& t) { return t.RowSelect(); }},
        {"ShowLines", [](TTreeView& t) { t.SetShowLines(false); }, TChange::Style,
         [](const TTreeView& t) { return !t.ShowLines(); }},
        {"HideSelection", [](TTreeView& t) { t.SetHideSelection(false); }, TChange::Style,
         [](const TTreeView& t) { return !t.HideSelection(); }},
        {"ReadOnly", [](TTreeView& t) { t.SetReadOnly(true); }, TChange::Style,
         [](const TTreeView& t) {
             return !t.Items()->GetFirstNode()->EditText() && !t.IsEditing();
         }},
        {"Selected", [](TTreeView& t) { t.SetSelected(t.Items()->Item(1)); }, TChange::Selection,
         [](const TTreeView& t) { return t.Items()->Item(1)->Selected(); }},
        {"TopItem", [](TTreeView& t) { t.SetTopItem(t.Items()->Item(2)); }, TChange::Contents,
         [](const TTreeView& t) { return t.TopRow() == 1; }},
        {"Items", [](TTreeView& t) { t.Items()->Item(0)->SetText("renamed"); }, TChange::Items,
         [](const TTreeView& t) { return t.Items()->Item(0)->Text() == "renamed"; }},
    };
    CheckPropertyTable<TTreeView>(table, [this] {
        auto* view = Make<TTreeView>();
        // One row high, so that three closed roots overflow and a top row of 1 is possible. In the
        // full order the nodes are one, child, two and so on: Item(2) is "two", shown in row 1.
        view->SetHeight(2 * GetSystemMetrics(SM_CXEDGE) + view->ItemHeight());
        for (const char* text : {"one", "two", "three"})
            view->Items()->AddChild(view->Items()->Add(nullptr, text), "child");
        return view;
    });
}

TEST_F(TreeNodes, TheLayoutOfARow) {
    Node("A")->Expand(false);
    // A, A1 and A2 take rows 0 to 2, so A2's row starts at two item heights. Its label starts two
    // indents in: one for its level and one for the column that holds the buttons, which runs from
    // one indent to two.
    const int height = tree->ItemHeight();
    const TRect label = Node("A/A2")->DisplayRect(true);
    EXPECT_EQ(label.Top, 2 * height);
    EXPECT_EQ(label.Left, 2 * tree->Indent());
    EXPECT_EQ(Node("A/A2")->DisplayRect(false),
              Rect(0, 2 * height, tree->ClientWidth(), 3 * height));
    EXPECT_EQ(tree->ButtonRect(Node("A/A2")),
              Rect(tree->Indent(), 2 * height, 2 * tree->Indent(), 3 * height));
    EXPECT_EQ(tree->ButtonRect(Node("A/A1")), TRect{}) << "a leaf has no button";
    EXPECT_EQ(Node("A/A2/A21")->DisplayRect(true), TRect{}) << "not shown";
    // One pixel below the top of A2's row; the points that follow move along that row from label
    // to button, indent and the space on the right.
    const int y = 2 * height + 1;
    EXPECT_EQ(tree->GetHitTestInfoAt(label.Left + 1, y), (THitTests{htOnItem, htOnLabel}));
    EXPECT_EQ(tree->GetHitTestInfoAt(tree->Indent() + 2, y), THitTests{htOnButton});
    EXPECT_EQ(tree->GetHitTestInfoAt(2, y), THitTests{htOnIndent});
    EXPECT_EQ(tree->GetHitTestInfoAt(label.Right + 1, y), THitTests{htOnRight});
    // With A open there are six rows, so row 9 is inside the ten-row view but below the last node.
    EXPECT_EQ(tree->GetHitTestInfoAt(5, 9 * height), THitTests{htNowhere});
    EXPECT_EQ(tree->GetHitTestInfoAt(-1, -1), (THitTests{htAbove, htToLeft}));
    EXPECT_EQ(tree->GetNodeAt(150, y), Node("A/A2"));
}

TEST_F(TreeNodes, TheScrollBarTakesItsWidthOnceTheRowsOverflow) {
    const int width = tree->ClientWidth();
    EXPECT_FALSE(tree->HasScrollBar());
    // Three rows fit the fixture's ten-row view. Ten more make 13, which brings the scroll bar and
    // a highest top row of 3.
    for (int i = 0; i < 10; ++i) tree->Items()->Add(nullptr, IntToStr(i));
    EXPECT_TRUE(tree->HasScrollBar());
    EXPECT_EQ(tree->ClientWidth(), width - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(tree->MaxTopRow(), tree->RowCount() - 10);
}

}  // namespace
}  // namespace vcl::stdctrls_test

namespace vcl::stdctrls_test {
namespace {

// Compared character for character with what the writer gives, from Tree1 on, so indentation and
// the order of the properties matter here. A property added to the text must go where the writer
// puts it.
constexpr const char* TreeText = R"(object Probe: TForm
  object Tree1: TTreeView
    Left = 8
    Top = 8
    Width = 150
    Height = 200
    TabOrder = 0
    AutoExpand = True
    BorderStyle = bsNone
    HideSelection = False
    Indent = 25
    ReadOnly = True
    RowSelect = True
    ShowButtons = False
    ShowLines = False
    ShowRoot = False
  end
end
)";

TEST_F(TreeViewTest, AFormTextSetsThePublishedPropertiesAndReadsBackAsWritten) {
    TComponent* first = ReadComponentFromText(TreeText, &form);
    auto* read = As<TTreeView>(first->FindComponent("Tree1"));
    EXPECT_TRUE(read->AutoExpand());
    EXPECT_EQ(read->BorderStyle(), TBorderStyle(bsNone));
    EXPECT_FALSE(read->HideSelection());
    EXPECT_EQ(read->Indent(), 25);
    EXPECT_TRUE(read->ReadOnly());
    EXPECT_TRUE(read->RowSelect());
    EXPECT_FALSE(read->ShowButtons());
    EXPECT_FALSE(read->ShowLines());
    EXPECT_FALSE(read->ShowRoot());
    // Nodes are added so that the comparison can show that they stay out of the written text.
    read->Items()->AddChild(read->Items()->Add(nullptr, "node"), "child");
    const String text = WriteComponentToText(first);
    // Starts at Tree1, which leaves out whatever lines the writer gives the form itself; TreeText
    // has none for it.
    const String tree = text.substr(text.find("  object Tree1"));
    EXPECT_EQ(tree, String(TreeText).substr(String(TreeText).find("  object Tree1")))
        << "the nodes are the program's, not the form file's";
    delete first;
    TComponent* second = ReadComponentFromText(text, &form);
    // The second round compares the whole text, the form's own lines included.
    EXPECT_EQ(WriteComponentToText(second), text);
    delete second;
}

TEST_F(TreeViewTest, TheReaderRefusesAnIndentOutsideItsRange) {
    try {
        // Reading should throw before there is anything to delete; the delete just cleans up if it
        // does not, and the next line then fails the test.
        delete ReadComponentFromText(
            "object Probe: TForm\n  object Tree1: TTreeView\n    Indent = 1001\n  end\nend\n",
            &form);
        ADD_FAILURE() << "read";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message,
                  "Line 3: value 1001 out of range for property 'Indent' of TTreeView (0..1000)");
    }
}

}  // namespace
}  // namespace vcl::stdctrls_test
