// The Changes window: opened by its keystroke from the debugger window, it lists the
// drift of the chosen root, reverts rows, reports what could not be reverted on its
// row, and shows the journal as the editors write.
#include <gtest/gtest.h>

#include "changes/changes_commands.h"
#include "changes/changes_form.h"
#include "changes/changes_keys.h"
#include "orvex/fixtures/drift_window.h"

namespace orvex::testing {
namespace {

using namespace vcl;

// Tests change the gadget by code or through the inspector's editors, work the Changes window's
// buttons and compare its grid and journal as lines of text. Drift made by code needs a click on
// Refresh before its row can be selected, while writes by the editors show at once. The debugger
// window must be active when a key is pressed, so tests activate it again after working in the
// Changes window.
class ChangesWindow : public DriftWindow {
protected:
    void SetUp() override {
        DriftWindow::SetUp();
        AddChangesCommands(*window);
        window->Activate();
    }

    // Checks with EXPECT because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns one.
    TChangesForm& Open() {
        EXPECT_TRUE(input.PressKey('C', {ssCtrl, ssShift}));
        auto* changes = static_cast<TChangesForm*>(window->FindComponent("ChangesForm"));
        EXPECT_NE(changes, nullptr);
        return *changes;
    }

    // The cells of the rows below the header, "Component|Property|Stored|Live|Note".
    static std::vector<String> Rows(const TChangesForm& changes) {
        std::vector<String> lines;
        const TStringGrid& grid = *changes.sgChanges;
        // Row 0 holds the column titles.
        for (int row = 1; row < grid.RowCount(); ++row) {
            String line = grid.Cells(0, row);
            for (int col = 1; col < 5; ++col) line += "|" + grid.Cells(col, row);
            // Five empty cells joined by four bars make "||||", the blank row a grid without drift
            // may show, so no drift gives an empty vector. A row without a note ends in a bar, as
            // in "Gadget|Count|5|9|".
            if (line != "||||") lines.push_back(line);
        }
        return lines;
    }
    static std::vector<String> Journal(const TChangesForm& changes) {
        return LinesOf(*changes.lbJournal->Items());
    }
};

TEST_F(ChangesWindow, TheKeystrokeOpensOneWindowBesideTheInspector) {
    // The screen size is fixed before the window opens because its place is worked out against the
    // inspector's right edge and needs room there.
    headless.SetScreenSize(1280, 800);
    TChangesForm& changes = Open();
    EXPECT_TRUE(changes.Visible());
    EXPECT_EQ(changes.Left(), window->BoundsRect().Right) << "right of the inspector";
    EXPECT_EQ(changes.Top(), window->Top());
    EXPECT_EQ(changes.Caption(), "Changes: Host") << "it names the root it lists";
    EXPECT_EQ(&Open(), &changes) << "a second press brings up the same window";
    EXPECT_EQ(Rows(changes), std::vector<String>{});
    EXPECT_EQ(changes.sgChanges->Cells(2, 0), "Stored");
}

TEST_F(ChangesWindow, RefreshListsWhatDriftedAndRevertWritesTheRowBack) {
    TChangesForm& changes = Open();
    gadget->SetCount(9);
    gadget->SetColor(clBlue);
    ASSERT_TRUE(input.Click(*changes.btnRefresh));
    EXPECT_EQ(Rows(changes),
              (std::vector<String>{"Gadget|Count|5|9|", "Gadget|Color|clRed|clBlue|"}));
    // Column 0, row 2: row 1 is Count and row 2 is Color, so Revert must write Color and leave
    // Count at 9.
    changes.sgChanges->InputClickCell(0, 2);
    ASSERT_TRUE(input.Click(*changes.btnRevert));
    EXPECT_EQ(gadget->GetColor(), clRed);
    EXPECT_EQ(Rows(changes), std::vector<String>{"Gadget|Count|5|9|"});
    // Count was set by code, which does not touch the inspector's grid, so the 9 is there only
    // because the window's buttons filled the grid again.
    EXPECT_EQ(CellText("Count"), "9") << "the inspector shows the values again";
}

TEST_F(ChangesWindow, RevertAllReportsTheRowItCouldNotWriteAndRevertsTheOthers) {
    TChangesForm& changes = Open();
    // There is no Refresh between these changes and the click, so Revert all has to find the drift
    // itself and not go by the rows listed when the window opened.
    gadget->SetCount(9);
    // Freeing this component gives two rows that cannot be reverted: the gadget's reference to it,
    // whose stored name finds nothing now, and the freed component itself.
    delete other;
    ASSERT_TRUE(input.Click(*changes.btnRevertAll));
    EXPECT_EQ(gadget->GetCount(), 5);
    const std::vector<String> lines = Rows(changes);
    ASSERT_EQ(lines.size(), 2u);
    // A match at position 0 means that the line starts with this text. The live text and the
    // report after it are left to the next check.
    EXPECT_EQ(lines[0].rfind("Gadget|Buddy|Other|", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("unknown component 'Other'"), String::npos) << lines[0];
    EXPECT_EQ(lines[1], "Other||(loaded)|(freed)|");
    ASSERT_TRUE(input.Click(*changes.btnRefresh));
    EXPECT_EQ(Rows(changes).front().find("unknown component"), String::npos)
        << "Refresh clears the reports";
}

// Revert all asks first, naming how many properties it writes, and is one step of the
// journal, one entry a row: one Ctrl+Z takes it all back.
TEST_F(ChangesWindow, RevertAllIsAskedForAndUndoneAsOneStep) {
    TChangesForm& changes = Open();
    gadget->SetCount(9);
    gadget->SetColor(clBlue);
    // The answer is set before the click because the question is asked and answered within it.
    headless.AnswerMessageBox(mrNo);
    ASSERT_TRUE(input.Click(*changes.btnRevertAll));
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Text,
              "Revert 2 properties to the values the form files stored?");
    EXPECT_EQ(headless.MessageBoxes()[0].Type, mtConfirmation);
    EXPECT_EQ(gadget->GetCount(), 9) << "No writes nothing";
    EXPECT_TRUE(Session().Journal().Entries().empty());

    // The No served one box only. This second question has no answer set, and the revert goes
    // ahead.
    ASSERT_TRUE(input.Click(*changes.btnRevertAll));
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(gadget->GetColor(), clRed);
    // The entries come in the order of the rows, each with the value before and after, though they
    // form one step.
    EXPECT_EQ(Journal(changes),
              (std::vector<String>{"Gadget.Count: 9 -> 5", "Gadget.Color: clBlue -> clRed"}));
    // Ctrl+Z and Ctrl+Y belong to the debugger window, and the clicks were in the Changes window.
    window->Activate();
    ASSERT_TRUE(input.PressKey('Z', {ssCtrl}));
    EXPECT_EQ(gadget->GetCount(), 9);
    EXPECT_EQ(gadget->GetColor(), clBlue);
    EXPECT_EQ(CellText("Count"), "9");
    ASSERT_TRUE(input.PressKey('Y', {ssCtrl}));
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(gadget->GetColor(), clRed);
}

// A revert of a reference is taken back by its name in the root, as the form text has it.
TEST_F(ChangesWindow, ARevertedReferenceIsUndoneToTheComponentItHeld) {
    TChangesForm& changes = Open();
    // The gadget refers to itself, so the reference held before the revert has a name in this
    // root, "Gadget", by which the undo can find it again.
    gadget->Buddy = gadget;
    ASSERT_TRUE(input.Click(*changes.btnRefresh));
    changes.sgChanges->InputClickCell(0, 1);
    ASSERT_TRUE(input.Click(*changes.btnRevert));
    ASSERT_EQ(gadget->Buddy, other);
    EXPECT_EQ(Journal(changes), std::vector<String>{"Gadget.Buddy: Gadget -> Other"});
    window->Activate();
    ASSERT_TRUE(input.PressKey('Z', {ssCtrl}));
    EXPECT_EQ(gadget->Buddy, gadget);
}

// The window lists the root chosen in the forms list, whichever it is now.
TEST_F(ChangesWindow, ItFollowsTheRootChosenInTheFormsList) {
    auto* second = new TForm(Application, TForm::CreateNewTag{});
    second->SetName("Second");
    second->SetCaption("Second");
    // The form was created after the list was filled, so it can be chosen only after a refresh.
    Command("Refresh Forms");
    TChangesForm& changes = Open();
    ASSERT_EQ(changes.Caption(), "Changes: Host");
    gadget->SetCount(9);
    ASSERT_TRUE(input.Click(*changes.btnRefresh));
    ASSERT_EQ(Rows(changes), std::vector<String>{"Gadget|Count|5|9|"});
    Choose(*window->cbForms, "Second (TForm)");
    EXPECT_EQ(changes.Caption(), "Changes: Second");
    // A component column of "Second" on each line shows that no row of the former root was left
    // behind.
    for (const String& line : Rows(changes)) EXPECT_EQ(line.rfind("Second|", 0), 0u) << line;
    Choose(*window->cbForms, "Host (TForm)");
    EXPECT_EQ(Rows(changes), std::vector<String>{"Gadget|Count|5|9|"});
    EXPECT_EQ(EntryTexts(*window->cbForms), (std::vector<String>{"Host (TForm)", "Second (TForm)"}))
        << "the Changes window is the inspector's own, and not listed";
    // The earlier refresh ran before the Changes window existed, so only this one proves that the
    // list leaves it out.
    Command("Refresh Forms");
    EXPECT_EQ(EntryTexts(*window->cbForms),
              (std::vector<String>{"Host (TForm)", "Second (TForm)"}));
}

// The columns can be sized; the last takes what the others leave of the window's width,
// and the journal shows its newest entry.
TEST_F(ChangesWindow, TheGridFillsTheWindowAndTheJournalShowsTheNewestEntry) {
    TChangesForm& changes = Open();
    TStringGrid& grid = *changes.sgChanges;
    EXPECT_TRUE(grid.Options().Contains(goColSizing));
    // The second width is smaller than the first, so the last column has to shrink as well as
    // grow.
    for (int width : {700, 460}) {
        changes.SetWidth(width);
        const TRect last = grid.CellRect(4, 0);
        EXPECT_GE(last.Right, grid.ClientWidth() - 2) << width;
        EXPECT_LE(last.Right, grid.ClientWidth()) << width;
    }
    // Writes 10 to 29 make twenty entries. One backspace for each character clears the old text
    // first: one for "5", then two for "10".
    for (int count = 10; count < 30; ++count) {
        ClickValue("Count");
        ASSERT_TRUE(
            input.TypeText(String(input.KeyTarget()->Text().size(), '\b') + IntToStr(count)));
        ClickElsewhere();
    }
    const TListBox& journal = *changes.lbJournal;
    ASSERT_EQ(journal.Items()->Count(), 20);
    // Shows that the entries do not all fit, without which the next check would say nothing about
    // scrolling. If 8 rows fit, the top index must be 12.
    EXPECT_GT(journal.TopIndex(), 0);
    EXPECT_EQ(journal.TopIndex() + journal.VisibleItemRows(), 20) << "the newest entry shows";
}

TEST_F(ChangesWindow, TheJournalAndTheRowsFollowTheEditorsWrites) {
    TChangesForm& changes = Open();
    ClickValue("Count");
    ASSERT_TRUE(input.TypeText(String(input.KeyTarget()->Text().size(), '\b') + "42"));
    ClickElsewhere();
    EXPECT_EQ(Journal(changes), std::vector<String>{"Gadget.Count: 5 -> 42"});
    EXPECT_EQ(Rows(changes), std::vector<String>{"Gadget|Count|5|42|"});
    window->Activate();
    ASSERT_TRUE(input.PressKey('Z', {ssCtrl}));
    // An undone entry stays in the list with a mark, as it can still be redone, while its row goes
    // because the value is as stored again.
    EXPECT_EQ(Journal(changes), std::vector<String>{"(undone) Gadget.Count: 5 -> 42"});
    EXPECT_EQ(Rows(changes), std::vector<String>{});
}

}  // namespace
}  // namespace orvex::testing
