// Tree views in scripts: `print`, `choose`, `expand` and `collapse` by node paths, the
// pointing commands on a node, their errors, and the recorder writing the user's clicks
// on a tree as those commands, which replay to the same state.
#include <sstream>

#include "headless/script/script.h"
#include "headless/script/script_recorder.h"
#include "headless/script/script_state.h"
#include "support/headless_fixture.h"
#include "support/param_names.h"
#include "vcl/comctrls.h"
#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl::script_test {
namespace {

// TreeForm.Tree1: MainForm with Panel1 (Button1, "a/b") and Label1; Lazy, filled with
// two children when it first opens. Its handlers log what the user did.
class TTreeForm {
public:
    // The nodes get the absolute indexes that the tests use: 0 MainForm, 1 Panel1, 2 Button1, 3
    // a/b, 4 Label1, 5 Lazy. Lazy stands last, so filling it adds 6 and 7 and moves none of the
    // others.
    TTreeForm() {
        form->SetName("TreeForm");
        tree->SetName("Tree1");
        tree->SetParent(form.get());
        // Six rows and the upper and lower edge: the first six nodes just fit, while the eight
        // that exist once Lazy is filled need scrolling.
        tree->SetBounds(8, 8, 200, 2 * GetSystemMetrics(SM_CXEDGE) + 6 * tree->ItemHeight());
        TTreeNodes& items = *tree->Items();
        TTreeNode* main = items.Add(nullptr, "MainForm");
        TTreeNode* panel = items.AddChild(main, "Panel1");
        items.AddChild(panel, "Button1");
        items.AddChild(panel, "a/b");
        items.AddChild(main, "Label1");
        // Gives the node a button although it has no children yet; without one there would be
        // nothing to click to open it.
        items.Add(nullptr, "Lazy")->SetHasChildren(true);
        // The check of Count keeps a second opening from adding the two children again.
        tree->OnExpanding = [this](TObject*, TTreeNode* node, Boolean&) {
            if (node->Text() != "Lazy" || node->Count() > 0) return;
            tree->Items()->AddChild(node, "first");
            tree->Items()->AddChild(node, "second");
        };
        tree->OnChange = [this](TObject*, TTreeNode* node) {
            log += "change " + node->Text() + ";";
        };
        tree->OnDblClick = [this](TObject*) { log += "dblclick;"; };
        form->Show();
    }

    // The form must be declared before the tree, whose initializer takes it as the owner. The form
    // then frees the tree, which is why that pointer is a plain one.
    std::unique_ptr<TForm> form{new TForm(Application, TForm::CreateNewTag{})};
    TTreeView* tree = new TTreeView(form.get());
    String log;
};

// Makes a new TreeForm for each test, so that indexes, open nodes and the log start from the same
// state.
class ScriptTree : public testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        treeForm = std::make_unique<TTreeForm>();
    }
    void TearDown() override { treeForm.reset(); }

    // Checks the exit code itself and returns the output, so a test that expects a failing line
    // passes ScriptLineFailed.
    static String Run(const String& script, int expectedCode = ScriptSucceeded) {
        std::istringstream in(script);
        std::ostringstream out;
        EXPECT_EQ(RunScript(in, out), expectedCode) << out.str();
        return out.str();
    }
    // The lines of `print TreeForm.Tree1` after its first eight: the rows.
    static String RowsPrinted() {
        // Each pass moves `at` just behind the next line break. Eight passes skip the lines from
        // the class name to Count, and the rest starts with row 0.
        const String printed = Run("print TreeForm.Tree1\n");
        size_t at = 0;
        for (int line = 0; line < 8; ++line) at = printed.find('\n', at) + 1;
        return printed.substr(at);
    }
    // The index counts all nodes, also those under a collapsed parent. 6 and 7 are valid only
    // after Lazy has been filled.
    TTreeNode* Node(int index) const { return treeForm->tree->Items()->Item(index); }

    std::unique_ptr<TTreeForm> treeForm;
};

// Selecting a/b opens the nodes above it, so MainForm and Panel1 print as expanded. The slash in
// its text is written \x2F, because a bare one would divide the path into another level.
TEST_F(ScriptTree, PrintWritesTheRowsByTheirPaths) {
    treeForm->tree->SetSelected(Node(3));
    EXPECT_EQ(Run("print TreeForm.Tree1\n"),
              "TreeForm.Tree1: TTreeView\n"
              "Visible = True\n"
              "Enabled = True\n"
              "Bounds = 8, 8, 200, " +
                  IntToStr(treeForm->tree->Height()) +
                  "\n"
                  "Focused = True\n"
                  "Selected = \"MainForm/Panel1/a\\x2Fb\"\n"
                  "TopItem = \"MainForm\"\n"
                  "Count = 6\n"
                  "0: \"MainForm\" [expanded]\n"
                  "1: \"MainForm/Panel1\" [expanded]\n"
                  "2: \"MainForm/Panel1/Button1\"\n"
                  "3: \"MainForm/Panel1/a\\x2Fb\" [selected]\n"
                  "4: \"MainForm/Label1\"\n"
                  "5: \"Lazy\" [collapsed]\n");
}

// Opening Lazy fills it, so "second" can be found although it did not exist when the script began.
// The log has one change per `choose` and no double click: opening the way selects nothing, and
// two choices in a row do not merge.
TEST_F(ScriptTree, ChooseOpensTheWayAndClicksTheNode) {
    Run("choose TreeForm.Tree1 \"Lazy/second\"\n"
        "choose TreeForm.Tree1 \"MainForm/Panel1/a\\x2Fb\"\n");
    EXPECT_EQ(treeForm->tree->Selected(), Node(3));
    EXPECT_TRUE(treeForm->tree->Focused());
    EXPECT_EQ(treeForm->log, "change second;change a/b;");
    EXPECT_EQ(RowsPrinted(),
              "0: \"MainForm\" [expanded]\n"
              "1: \"MainForm/Panel1\" [expanded]\n"
              "2: \"MainForm/Panel1/Button1\"\n"
              "3: \"MainForm/Panel1/a\\x2Fb\" [selected]\n"
              "4: \"MainForm/Label1\"\n"
              "5: \"Lazy\" [expanded]\n"
              "6: \"Lazy/first\"\n"
              "7: \"Lazy/second\"\n");
}

// The repeated lines are the point. A button click flips the node, so a second blind click would
// open MainForm again and close Lazy.
TEST_F(ScriptTree, ExpandAndCollapseClickTheButtonOnlyWhenItChangesTheNode) {
    Run("expand TreeForm.Tree1 \"MainForm\"\n"
        "collapse TreeForm.Tree1 \"MainForm\"\n"
        "collapse TreeForm.Tree1 \"MainForm\"\n"
        "expand TreeForm.Tree1 \"Lazy\"\n"
        "expand TreeForm.Tree1 \"Lazy\"\n");
    EXPECT_FALSE(Node(0)->Expanded());
    EXPECT_TRUE(Node(5)->Expanded());
    EXPECT_EQ(Node(5)->Count(), 2);
    EXPECT_EQ(treeForm->tree->Selected(), nullptr) << "a button chooses nothing";
}

// With all nodes open there are eight rows for six places, and Panel1 is above the view. The click
// scrolls up just far enough to make it the top row. The double click then finds it already
// selected, so the log has one change only, and it closes the node.
TEST_F(ScriptTree, PointingAtANodeScrollsItIntoView) {
    treeForm->tree->FullExpand();
    treeForm->tree->SetTopItem(Node(6));
    Run("click TreeForm.Tree1 \"MainForm/Panel1\"\n");
    EXPECT_EQ(treeForm->tree->TopItem(), Node(1));
    Run("dblclick TreeForm.Tree1 \"MainForm/Panel1\"\n");
    EXPECT_EQ(treeForm->log, "change Panel1;dblclick;");
    EXPECT_FALSE(Node(1)->Expanded());
}

struct TErrorCase {
    const char* Line;
    const char* Message;
};

// `click` does not open the way as `choose` does. The path is checked from the top, so
// "Lazy/first" fails at the collapsed Lazy, even though that child has not been added yet.
const TErrorCase ErrorCases[] = {
    {"choose TreeForm.Tree1 \"MainForm/Panel9\"",
     "'TreeForm.Tree1' has no node \"MainForm/Panel9\""},
    {"choose TreeForm.Tree1 MainForm",
     "a node is written as print writes it, its path in double quotes: \"Parent/Child\", not "
     "MainForm"},
    {"expand TreeForm.Tree1 \"MainForm/Label1\"",
     "'TreeForm.Tree1' shows no button for \"MainForm/Label1\""},
    {"expand TreeForm \"MainForm\"", "'TreeForm' is not a tree view"},
    {"click TreeForm.Tree1 \"Lazy/first\"",
     "'TreeForm.Tree1' does not show \"Lazy/first\": \"Lazy\" is collapsed"},
    {"collapse TreeForm.Tree1", "missing NODE"},
};

class ScriptTreeErrors : public ScriptTree, public ::testing::WithParamInterface<TErrorCase> {};

TEST_P(ScriptTreeErrors, FailTheLineWithTheReason) {
    EXPECT_EQ(Run(String(GetParam().Line) + "\n", ScriptLineFailed),
              String("error: line 1: ") + GetParam().Message + "\n");
}

// The script lines hold blanks, dots and quotes, which a test name may not, so the name is made
// from the index and the text.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptTreeErrors, ::testing::ValuesIn(ErrorCases),
                         [](const auto& info) {
                             return testing::NameFromText(info.index, info.param.Line);
                         });

// The user's input as a back end gives it, and the script it is written as.
class RecordTree : public ScriptTree {
protected:
    // The form has to stand before the recorder starts; TearDown goes the other way round.
    void SetUp() override {
        ScriptTree::SetUp();
        recorder = std::make_unique<script::TScriptRecorder>(recorded, [] { return 0; });
    }
    void TearDown() override {
        recorder.reset();
        ScriptTree::TearDown();
    }
    // Input goes straight into the tree and not through a script, so the recorder sees it as a
    // user's click.
    void Click(TPoint at, TShiftState shift = {}) {
        treeForm->tree->InputMouseDown(mbLeft, shift, at.X, at.Y);
        treeForm->tree->InputMouseUp(mbLeft, shift, at.X, at.Y);
    }
    // With true, DisplayRect gives the rectangle of the text alone, so its middle is on the label
    // and not on the button.
    TPoint LabelOf(const TTreeNode* node) const { return Middle(node->DisplayRect(true)); }
    TPoint ButtonOf(const TTreeNode* node) const {
        return Middle(treeForm->tree->ButtonRect(node));
    }
    static TPoint Middle(const TRect& r) {
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The fixed name "Tree1" keeps the text comparable between two trees.
    String State() const {
        std::ostringstream out;
        script::PrintState(out, "Tree1", *treeForm->tree);
        return out.str();
    }

    // The stream is declared before the recorder that writes into it, so it also outlives it.
    std::ostringstream recorded;
    std::unique_ptr<script::TScriptRecorder> recorder;
};

// Points are worked out just before they are used, because opening or closing a node moves the
// rows below it.
TEST_F(RecordTree, ClicksOnNodesAndButtonsAreWrittenByPathAndReplay) {
    TCustomTreeView& tree = *treeForm->tree;
    Click(ButtonOf(Node(5)));
    Click(LabelOf(Node(7)));
    Click(ButtonOf(Node(0)));
    Click(ButtonOf(Node(1)));
    Click(ButtonOf(Node(1)));
    const TPoint label = LabelOf(Node(0));
    Click(label);
    // The press marked ssDouble completes the click before it. Both come out as the single
    // `dblclick` line, with no `choose` for the first half.
    tree.InputMouseDown(mbLeft, {ssDouble}, label.X, label.Y);
    tree.InputMouseUp(mbLeft, {}, label.X, label.Y);
    Click(LabelOf(Node(5)), {ssCtrl});
    tree.InputKeyDown(VK_DOWN);
    // This point lies in the first row but right of its text, so it belongs to no node and is
    // recorded as coordinates.
    Click({tree.ClientWidth() - 2, 2});
    recorder->Finish();
    EXPECT_EQ(recorded.str(),
              "expand TreeForm.Tree1 \"Lazy\"\n"
              "choose TreeForm.Tree1 \"Lazy/second\"\n"
              "expand TreeForm.Tree1 \"MainForm\"\n"
              "expand TreeForm.Tree1 \"MainForm/Panel1\"\n"
              "collapse TreeForm.Tree1 \"MainForm/Panel1\"\n"
              "dblclick TreeForm.Tree1 \"MainForm\"\n"
              "click TreeForm.Tree1 \"Lazy\" ctrl\n"
              "key down\n"
              "click TreeForm.Tree1 " +
                  IntToStr(tree.ClientWidth() - 2) + " 2\n");
    // The double click closed MainForm, the Ctrl click chose Lazy, and Down went on to its first
    // child. The last click left that choice alone.
    EXPECT_EQ(tree.Selected(), Node(6));
    const String state = State();
    // The recorder goes first, so that the replay is not recorded too. The old form must be gone
    // before the new one is made, as the script finds it by the name TreeForm. `tree` still refers
    // to the old tree from here on, while State reads the new one.
    recorder.reset();
    treeForm.reset();
    treeForm = std::make_unique<TTreeForm>();
    Run(recorded.str());
    EXPECT_EQ(State(), state);
}

}  // namespace
}  // namespace vcl::script_test
