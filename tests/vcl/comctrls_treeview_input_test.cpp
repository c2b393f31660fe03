// Tree views chosen by the user on the headless widget set: presses on labels and
// buttons, double clicks, the keys, typing to find a row, AutoExpand, and editing a
// node's text in place.
#include <gtest/gtest.h>

#include "comctrls_treeview_fixture.h"
#include "support/param_names.h"
#include "vcl/sysutils.h"

namespace vcl::stdctrls_test {
namespace {

// Sends clicks, keys and typed text to a tree view four rows high and checks its selection, its
// open nodes and the order of the logged events. The log comes from handlers the base fixture
// installs; a test that assigns its own handler replaces the logging one, so that event drops out
// of the log unless the new handler logs it. Tests clear the log where their setup would have
// added to it. TreeKeys runs a table of single keys, and TreeEditing starts with B chosen and
// focused to edit texts in place.
class TreeInput : public TreeViewTest {
protected:
    TreeInput() {
        Fill({"A", " A1", " A2", "  A21", " A3", "B", " B1", "C", "D", "E"});
        // Four rows instead of the base fixture's ten, so that the outline overflows and paging
        // and scrolling can be seen.
        tree->SetHeight(2 * GetSystemMetrics(SM_CXEDGE) + 4 * tree->ItemHeight());
    }
    // A key on the focused view, as the keyboard gives it.
    void Key(Word key, TShiftState shift = {}) {
        // A failed ASSERT leaves this helper only: the key is not sent, but the calling test goes
        // on. Since the tree itself must have the keyboard, keys meant for the in-place editor go
        // through input.PressKey instead.
        ASSERT_TRUE(input.KeyTarget() == tree);
        input.PressKey(key, shift);
    }
    void Type(const String& text) { ASSERT_TRUE(input.TypeText(text)); }
};

TEST_F(TreeInput, APressOnALabelChoosesItsNode) {
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("B"))));
    EXPECT_EQ(tree->Selected(), Node("B"));
    EXPECT_TRUE(tree->Focused());
    EXPECT_EQ(events, (std::vector<String>{"changing B", "change B", "click"}));
    events.clear();
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("B"))));
    EXPECT_EQ(events, (std::vector<String>{"click"})) << "the node chosen already";
}

TEST_F(TreeInput, OnChangingCanRefuseTheChoice) {
    tree->SetSelected(Node("A"));
    // This replaces the logging handler, so the refused press leaves just "click" in the log, with
    // no "changing C".
    tree->OnChanging = [](TObject*, TTreeNode*, Boolean& allow) { allow = false; };
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("C"))));
    EXPECT_EQ(tree->Selected(), Node("A"));
    EXPECT_EQ(events, (std::vector<String>{"click"}));
}

TEST_F(TreeInput, APressBesideALabelChoosesOnlyWithRowSelect) {
    // Both points take their height from a label: one is 3 pixels inside the right end of C's row,
    // the other 2 pixels into the indent of D's.
    const TPoint right{tree->ClientWidth() - 3, LabelOf(Node("C")).Y};
    const TPoint indent{2, LabelOf(Node("D")).Y};
    ASSERT_TRUE(input.Click(*tree, right));
    ASSERT_TRUE(input.Click(*tree, indent));
    EXPECT_EQ(tree->Selected(), nullptr);
    tree->SetRowSelect(true);
    ASSERT_TRUE(input.Click(*tree, right));
    EXPECT_EQ(tree->Selected(), Node("C"));
    ASSERT_TRUE(input.Click(*tree, indent));
    EXPECT_EQ(tree->Selected(), Node("D"));
}

TEST_F(TreeInput, APressOnAButtonOpensAndClosesItsNode) {
    ASSERT_TRUE(input.Click(*tree, ButtonOf(Node("A"))));
    EXPECT_TRUE(Node("A")->Expanded());
    EXPECT_EQ(tree->Selected(), nullptr) << "the button does not choose";
    ASSERT_TRUE(input.Click(*tree, ButtonOf(Node("A"))));
    EXPECT_FALSE(Node("A")->Expanded());
    EXPECT_EQ(events, (std::vector<String>{"expanding A", "expanded A", "click", "collapsing A",
                                           "collapsed A", "click"}));
}

TEST_F(TreeInput, ADoubleClickOnALabelOpensOrClosesItsNodeAfterOnDblClick) {
    ASSERT_TRUE(input.DblClick(*tree, LabelOf(Node("A"))));
    EXPECT_TRUE(Node("A")->Expanded());
    EXPECT_EQ(events, (std::vector<String>{"changing A", "change A", "click", "dblclick",
                                           "expanding A", "expanded A"}));
    ASSERT_TRUE(input.DblClick(*tree, LabelOf(Node("A"))));
    EXPECT_FALSE(Node("A")->Expanded());
}

TEST_F(TreeInput, TheUsersCollapseAsksToMoveTheSelectionOut) {
    // Selecting from code opens A and A2, which logs events, hence the clear. A, A1, A2 and A21
    // then fill the four rows, with A's button still in view.
    tree->SetSelected(Node("A/A2/A21"));
    events.clear();
    bool allow = false;
    // Holds allow by reference, so the same handler refuses the first press and accepts the
    // second. Refused, the log shows "collapsing A" and "changing A" but no "collapsed A".
    tree->OnChanging = [&](TObject*, TTreeNode* node, Boolean& allowChange) {
        Log("changing", node);
        allowChange = allow;
    };
    ASSERT_TRUE(input.Click(*tree, ButtonOf(Node("A"))));
    EXPECT_TRUE(Node("A")->Expanded()) << "the selection stays, and the node with it";
    allow = true;
    ASSERT_TRUE(input.Click(*tree, ButtonOf(Node("A"))));
    EXPECT_FALSE(Node("A")->Expanded());
    EXPECT_EQ(tree->Selected(), Node("A"));
    EXPECT_EQ(events, (std::vector<String>{"collapsing A", "changing A", "click", "collapsing A",
                                           "changing A", "change A", "collapsed A", "click"}));
}

// Each key from the node chosen before it, on a view of four rows.
struct TKeyCase {
    const char* Name;
    const char* From;  // nullptr: nothing chosen
    Word Key;
    const char* To;
    std::vector<const char*> Open = {};  // expanded before the key
    bool FromExpanded = false;           // `From` is expanded after the key
};

// Paging moves by the four visible rows less one: from A in row 0 Page Down reaches row 3, D, and
// from E in row 4 Page Up reaches row 1, B. Where To equals From, the choice must stay and just
// the expanded state may change.
const TKeyCase KeyCases[] = {
    {"Down goes to the next row", "A", VK_DOWN, "B"},
    {"Down goes into an open node", "A", VK_DOWN, "A/A1", {"A"}, true},
    {"Up goes to the row above", "B", VK_UP, "A/A3", {"A"}},
    {"Up stays at the first row", "A", VK_UP, "A"},
    {"Down from nothing chooses the top row", nullptr, VK_DOWN, "A"},
    {"Home goes to the first row", "D", VK_HOME, "A"},
    {"End goes to the last row", "A", VK_END, "E", {"A", "B"}, true},
    {"Page Down goes a page less a row on", "A", VK_NEXT, "D"},
    {"Page Up goes a page less a row back", "E", VK_PRIOR, "B"},
    {"Right opens a closed node", "A", VK_RIGHT, "A", {}, true},
    {"Right goes to the first child of an open one", "A", VK_RIGHT, "A/A1", {"A"}, true},
    {"Left goes to the parent", "A/A2", VK_LEFT, "A", {"A"}},
    {"Left closes an open node", "A/A2", VK_LEFT, "A/A2", {"A", "A/A2"}},
    {"Backspace goes to the parent", "A/A2/A21", VK_BACK, "A/A2", {"A", "A/A2"}},
};

class TreeKeys : public TreeInput, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(TreeKeys, MovesTheChoice) {
    const TKeyCase& key = GetParam();
    for (const char* open : key.Open) Node(open)->Expand(false);
    // Node() takes a String, so a null From must not reach it; the same test guards the checks
    // below.
    if (key.From) tree->SetSelected(Node(key.From));
    tree->SetFocus();
    events.clear();
    Key(key.Key);
    EXPECT_EQ(tree->Selected(), Node(key.To));
    // Checked just for keys that move an existing choice; a key that opens or closes a node logs
    // other events.
    if (key.From && String(key.From) != key.To) {
        EXPECT_EQ(events, (std::vector<String>{"changing " + Node(key.To)->Text(),
                                               "change " + Node(key.To)->Text()}));
    }
    if (key.From) {
        EXPECT_EQ(Node(key.From)->Expanded(), key.FromExpanded) << key.From;
    }
    EXPECT_GE(tree->RowOf(tree->Selected()), tree->TopRow()) << "scrolled into view";
    EXPECT_LT(tree->RowOf(tree->Selected()), tree->TopRow() + tree->PageRows());
}

// GoogleTest allows only letters, digits and underscores in these names, so the sentences in the
// table cannot be used as they are.
INSTANTIATE_TEST_SUITE_P(Keys, TreeKeys, ::testing::ValuesIn(KeyCases), [](const auto& info) {
    return testing::NameFromText(info.index, info.param.Name);
});

TEST_F(TreeInput, PlusMinusAndStarOpenAndClose) {
    tree->SetSelected(Node("A"));
    tree->SetFocus();
    Type("*");
    EXPECT_TRUE(Node("A/A2")->Expanded());
    Type("-");
    EXPECT_FALSE(Node("A")->Expanded());
    Type("+");
    EXPECT_TRUE(Node("A")->Expanded());
    EXPECT_EQ(tree->Selected(), Node("A"));
}

TEST_F(TreeInput, TypedLettersFindTheNextRowThatStartsWithThem) {
    tree->Items()->Add(nullptr, "Apple");
    tree->Items()->Add(nullptr, "Apricot");
    tree->SetSelected(Node("A"));
    tree->SetFocus();
    Type("a");
    EXPECT_EQ(tree->Selected(), Node("Apple")) << "a first letter looks after the chosen row";
    // Added to the "a" typed before, this makes "apr", which passes over Apple and matches
    // Apricot.
    Type("pr");
    EXPECT_EQ(tree->Selected(), Node("Apricot"));
    // Moves the headless clock on, without a real wait, so the next letter begins a new search
    // instead of extending "apr".
    headless.AdvanceTime(1500);
    Type("a");
    EXPECT_EQ(tree->Selected(), Node("A")) << "after a pause the search starts again, round";
}

TEST_F(TreeInput, AutoExpandOpensTheChoiceAndClosesTheOneBefore) {
    tree->SetAutoExpand(true);
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("A"))));
    EXPECT_TRUE(Node("A")->Expanded());
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("A/A2"))));
    EXPECT_TRUE(Node("A")->Expanded()) << "it holds the new choice";
    EXPECT_TRUE(Node("A/A2")->Expanded());
    // With A and A2 open, B is in row 5, below the four visible ones, and must be scrolled in
    // before it can be pressed.
    tree->SetTopItem(Node("B"));
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("B"))));
    EXPECT_FALSE(Node("A/A2")->Expanded());
    EXPECT_TRUE(Node("B")->Expanded());
}

TEST_F(TreeInput, AHandlerThatDeletesTheChosenNodeLeavesNothingBehind) {
    // The node goes away in the middle of its own choosing, while AutoExpand would still have it
    // to open.
    tree->OnChange = [](TObject*, TTreeNode* node) { node->Delete(); };
    tree->SetAutoExpand(true);
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("A"))));
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_EQ(tree->Items()->GetFirstNode(), Node("B"));
    tree->SetFocus();
    // With nothing chosen, Down picks the top row, B; the handler deletes that too, which leaves C
    // first.
    Key(VK_DOWN);
    EXPECT_EQ(tree->Items()->GetFirstNode(), Node("C"));
}

class TreeEditing : public TreeInput {
protected:
    TreeEditing() {
        // The text arrives by reference, so the "!" ends up in the node: "Bee" is stored as
        // "Bee!". The log still says "edited B", as the node keeps its old text until the handler
        // returns.
        tree->OnEdited = [this](TObject*, TTreeNode* node, String& text) {
            Log("edited", node);
            text += "!";
        };
        tree->SetSelected(Node("B"));
        tree->SetFocus();
    }
    // Whatever has the keyboard: the tree itself before F2, the in-place editor during editing.
    TWinControl* Editor() const { return input.KeyTarget(); }
};

TEST_F(TreeEditing, F2EditsTheChosenNodeAndReturnEndsIt) {
    Key(VK_F2);
    ASSERT_TRUE(tree->IsEditing());
    ASSERT_NE(Editor(), tree);
    EXPECT_EQ(Editor()->Parent(), tree);
    EXPECT_EQ(Editor()->Top(), Node("B")->DisplayRect(true).Top);
    EXPECT_EQ(Editor()->Text(), "B");
    // Typing replaces the old text, so the result is "Bee!" and not "BBee!".
    Type("Bee");
    input.PressKey(VK_RETURN);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(Node("Bee!")->Index(), 1);
    EXPECT_TRUE(tree->Focused());
    EXPECT_EQ(events.back(), "edited B");
}

TEST_F(TreeEditing, EscapeCancels) {
    Key(VK_F2);
    Type("Bee");
    input.PressKey(VK_ESCAPE);
    EXPECT_FALSE(tree->IsEditing());
    // Neither the typed text nor the "!" of OnEdited may show up after a cancel.
    EXPECT_EQ(tree->Selected()->Text(), "B");
    EXPECT_TRUE(tree->Focused());
}

TEST_F(TreeEditing, APressElsewhereEndsTheEditing) {
    Key(VK_F2);
    Type("Bee");
    ASSERT_TRUE(input.Click(*tree, LabelOf(Node("C"))));
    // Found by its place after A, since its text is no longer "B".
    EXPECT_EQ(Node("A")->getNextSibling()->Text(), "Bee!");
    EXPECT_EQ(tree->Selected(), Node("C"));
}

TEST_F(TreeEditing, OnEditingAndReadOnlyRefuse) {
    tree->OnEditing = [](TObject*, TTreeNode* node, Boolean& allow) {
        allow = node->Text() != "B";
    };
    Key(VK_F2);
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_TRUE(Node("C")->EditText());
    // Ends the editing just begun, so the refusal below is due to ReadOnly alone.
    Node("C")->EndEdit(true);
    tree->SetReadOnly(true);
    EXPECT_FALSE(Node("C")->EditText());
}

TEST_F(TreeEditing, DeletingTheEditedNodeEndsTheEditingUntold) {
    Key(VK_F2);
    Node("B")->Delete();
    EXPECT_FALSE(tree->IsEditing());
    // A last event of "deletion B" shows that no OnEdited followed for the node that went.
    EXPECT_EQ(events.back(), "deletion B");
    EXPECT_TRUE(tree->Focused());
}

}  // namespace
}  // namespace vcl::stdctrls_test
