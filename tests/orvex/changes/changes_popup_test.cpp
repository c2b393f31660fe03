// The grids' pop-up menu: a right click on a row below the header selects the cell as a
// left click does and opens the menu, whose commands revert the row, walk the journal,
// open the Changes window and copy the value; the header row keeps its own behaviour.
#include <gtest/gtest.h>

#include "changes/changes_form.h"
#include "changes/changes_popup.h"
#include "orvex/fixtures/drift_window.h"
#include "vcl/clipbrd.h"

namespace orvex::testing {
namespace {

using namespace vcl;

// Tests drive the grids' menu through simulated mouse input: a right click on a cell opens it, a
// command is chosen from it, and the gadget, the cell texts, the message boxes or the clipboard
// show the effect. One menu object serves both grids and is found once in SetUp. It must be open
// before a command can be chosen, so each ChooseCommand follows a RightClickValue or a direct
// Popup.
class ChangesPopup : public DriftWindow {
protected:
    void SetUp() override {
        DriftWindow::SetUp();
        AddChangesCommands(*window);
        // The menu is looked up by name among the window's components, so AddChangesCommands has
        // to run first. The cast checks nothing: whatever bears this name must be a TChangesPopup.
        popup = static_cast<TChangesPopup*>(window->FindComponent("ChangesPopup"));
        ASSERT_NE(popup, nullptr);
        window->Activate();
    }

    // The point is in the grid's client coordinates, which the simulated click takes and
    // ClientToScreen converts.
    static TPoint Centre(const TStringGrid& grid, int col, int row) {
        const TRect cell = grid.CellRect(col, row);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    // A right click on the value cell of the row named `name` of the property grid, turned
    // into view first.
    void RightClickValue(const String& name) {
        const int row = Row(name);
        // With TopRow 1 and 10 rows visible the last row in view is 10; for row 12 the top becomes
        // 12 - 10 + 1 = 3, which makes row 12 the last one showing.
        const int lastInView = Grid().TopRow() + Grid().VisibleRowCount() - 1;
        if (row > lastInView) Grid().SetTopRow(row - Grid().VisibleRowCount() + 1);
        ASSERT_TRUE(input.Click(Grid(), Centre(Grid(), 1, row), mbRight));
        ASSERT_TRUE(popup->IsOpen()) << name;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // checks still run after it.
    void ChooseCommand(TMenuItem* command) {
        ASSERT_TRUE(popup->IsOpen());
        Application->Dispatch([&] { popup->InputChoose(command); });
    }
    // The commands that can act, by caption.
    std::vector<String> Enabled() const {
        // The order of the captions is that of the list below, so the expected vectors must name
        // the commands in the same order.
        std::vector<String> enabled;
        for (TMenuItem* item :
             {popup->Revert, popup->Undo, popup->Redo, popup->Changes, popup->CopyValue})
            if (item->Enabled()) enabled.push_back(item->Caption());
        return enabled;
    }
    // The typed text replaces the old value, so 42 typed over 5 gives 42 and not 542. Leaving the
    // editor is what writes it and makes the journal entry.
    void WriteCountWithTheEditor(const String& text) {
        ClickValue("Count");
        ASSERT_TRUE(input.TypeText(text));
        ClickElsewhere();
    }

    TChangesPopup* popup = nullptr;
};

TEST_F(ChangesPopup, ARightClickSelectsTheCellAsALeftClickDoesThenOpensTheMenuThere) {
    const int row = Row("Count");
    const TPoint at = Centre(Grid(), 1, row);
    ASSERT_TRUE(input.Click(Grid(), at, mbRight));
    EXPECT_EQ(Grid().Row(), row);
    EXPECT_EQ(Grid().Cells(1, 0), "Integer") << "the header names the row's type";
    EXPECT_EQ(OpenEditor(), window->EditNum) << "the editor opens as on a left click";
    ASSERT_TRUE(popup->IsOpen());
    // The click is given in client coordinates but PopupPoint is in screen coordinates, so the
    // expected point is converted first.
    const TPoint screen = Grid().ClientToScreen(at);
    EXPECT_EQ(popup->PopupPoint().X, screen.X);
    EXPECT_EQ(popup->PopupPoint().Y, screen.Y);
    EXPECT_EQ(Enabled(), (std::vector<String>{"Changes...", "Copy value"}))
        << "nothing differs from the file and nothing to undo or redo";
}

// On a screen the open editor covers its cell, so the right press reaches the editor:
// it counts as a press on the cell beneath, which writes what was typed, as a right
// click on the cell itself does.
TEST_F(ChangesPopup, ARightClickOnTheOpenEditorIsOneOnTheCellItCovers) {
    ClickValue("Count");
    ASSERT_EQ(OpenEditor(), window->EditNum);
    ASSERT_TRUE(input.TypeText("42"));
    // This point is relative to the editor, not to the grid, so the expected popup point is
    // converted by the editor below.
    const TPoint at{4, 3};
    ASSERT_TRUE(input.Click(*window->EditNum, at, mbRight));
    ASSERT_TRUE(popup->IsOpen());
    // Nothing but the right press ended the typing, so the value was written before the menu's
    // commands were enabled. That is why Revert and Undo are both offered.
    EXPECT_EQ(gadget->GetCount(), 42);
    EXPECT_EQ(Grid().Row(), Row("Count"));
    const TPoint screen = window->EditNum->ClientToScreen(at);
    EXPECT_EQ(popup->PopupPoint().X, screen.X);
    EXPECT_EQ(popup->PopupPoint().Y, screen.Y);
    EXPECT_EQ(Enabled(),
              (std::vector<String>{"Revert to stored value", "Undo", "Changes...", "Copy value"}));
}

TEST_F(ChangesPopup, TheEventGridOpensTheMenuToo) {
    TStringGrid& events = *window->sgEvt;
    // The page has to be brought forward before its grid can be clicked.
    window->PageControl1->SetActivePage(window->TabSheet2);
    ASSERT_TRUE(input.Click(events, Centre(events, 0, 1), mbRight));
    EXPECT_EQ(events.Row(), 1);
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(ChangesPopup, TheHeaderRowKeepsWhatEveryButtonDoesThere) {
    ClickValue("Color");  // the header now names TColor
    for (TMouseButton button : {mbLeft, mbRight, mbMiddle})
        for (int col : {0, 1}) {
            // The answer serves one dialog only, so it is set again before every click. It must
            // come first because the dialog opens and closes within the click.
            headless.OnNextModal([](TCustomForm& shown) { shown.SetModalResult(mrOk); });
            EXPECT_TRUE(input.Click(Grid(), Centre(Grid(), col, 0), button));
            EXPECT_FALSE(popup->IsOpen());
        }
    // Three buttons on two header columns make six dialogs, all for the type of the row selected
    // before the loop.
    EXPECT_EQ(headless.ModalCaptions(), std::vector<String>(6, "RTTI Details for TColor"));
}

TEST_F(ChangesPopup, RevertIsOfferedForADriftedRowAndWritesTheStoredValueThroughTheSetter) {
    gadget->SetCount(9);
    gadget->GetFont()->SetHeight(-20);
    RightClickValue("Color");
    EXPECT_FALSE(popup->Revert->Enabled()) << "Color is as stored";
    // Closing the menu without a choice makes sure that the next IsOpen check sees the menu opened
    // by the next click.
    popup->CloseUp();
    RightClickValue("Count");
    EXPECT_TRUE(popup->Revert->Enabled());
    // Taken after the test's own SetCount, so the difference of one below is the revert's single
    // call of the setter.
    const int writes = gadget->CountWrites;
    ChooseCommand(popup->Revert);
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(gadget->CountWrites, writes + 1);
    EXPECT_EQ(CellText("Count"), "5") << "the grid shows the value again";
    // The rows of a sub-object's properties are indented, and a row is found by its text as shown,
    // leading spaces included.
    RightClickValue("    Height");
    ChooseCommand(popup->Revert);
    EXPECT_EQ(gadget->GetFont()->Height(), -11) << "a sub-object's property";
}

TEST_F(ChangesPopup, ARevertThatCannotBeWrittenIsReportedAndChangesNothing) {
    // The reference is cleared before its target is freed, so the gadget holds no dangling
    // pointer. The row still drifts, since the file names Other, but that name no longer finds a
    // component and the write fails.
    gadget->Buddy = nullptr;
    delete other;
    RightClickValue("Buddy");
    ASSERT_TRUE(popup->Revert->Enabled());
    ChooseCommand(popup->Revert);
    EXPECT_EQ(gadget->Buddy, nullptr);
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Type, mtError);
    EXPECT_NE(headless.MessageBoxes()[0].Text.find("Other"), String::npos)
        << headless.MessageBoxes()[0].Text;
}

TEST_F(ChangesPopup, UndoAndRedoWalkTheJournal) {
    WriteCountWithTheEditor("42");
    RightClickValue("Count");
    EXPECT_EQ(Enabled(),
              (std::vector<String>{"Revert to stored value", "Undo", "Changes...", "Copy value"}));
    ChooseCommand(popup->Undo);
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(CellText("Count"), "5");
    RightClickValue("Count");
    // With Count back at 5 the row no longer differs from the file, and the only entry is undone,
    // so Revert and Undo are both off.
    EXPECT_EQ(Enabled(), (std::vector<String>{"Redo", "Changes...", "Copy value"}));
    ChooseCommand(popup->Redo);
    EXPECT_EQ(gadget->GetCount(), 42);
    EXPECT_EQ(CellText("Count"), "42");
}

TEST_F(ChangesPopup, ChangesOpensTheWindowAndCopyValuePutsTheCellTextOnTheClipboard) {
    RightClickValue("Color");
    ChooseCommand(popup->CopyValue);
    EXPECT_EQ(Clipboard()->AsText(), "clRed");
    RightClickValue("Color");
    ChooseCommand(popup->Changes);
    auto* changes = static_cast<TChangesForm*>(window->FindComponent("ChangesForm"));
    ASSERT_NE(changes, nullptr);
    EXPECT_TRUE(changes->Visible());
}

TEST_F(ChangesPopup, ACommandForARowOfAComponentNoLongerChosenDoesNothing) {
    // The two counts differ, so a revert that reached either gadget would show.
    gadget->SetCount(9);
    other->SetCount(8);
    RightClickValue("Count");
    // The menu stays open while the other gadget is chosen. The grid has a Count row for that one
    // too, so a command going by the row alone would act on the wrong component.
    Choose(*window->cbComps, "Other: TKindsGadget");
    Clipboard()->SetAsText("before");
    ChooseCommand(popup->Revert);
    // Choosing a command closed the menu. Opening it directly, without a right click, leaves it
    // with the row of the first gadget.
    popup->Popup(0, 0);
    ChooseCommand(popup->CopyValue);
    EXPECT_EQ(gadget->GetCount(), 9);
    EXPECT_EQ(other->GetCount(), 8);
    EXPECT_EQ(Clipboard()->AsText(), "before");
}

}  // namespace
}  // namespace orvex::testing
