// The journal of the editors' writes: Ctrl+Z and Ctrl+Y walk it through the setters,
// and entries of objects freed since are skipped and dropped.
#include <gtest/gtest.h>

#include "changes/changes_commands.h"
#include "changes/changes_keys.h"
#include "orvex/fixtures/editor_window.h"

namespace orvex::testing {
namespace {

using namespace vcl;

// Tests write values through the inspector's editors, walk the journal with Ctrl+Z and Ctrl+Y, and
// check the gadget, the cell texts and the journal's labels. The journal fills only from the
// inspector's writes, so EditValue or the font dialog comes before any undo. SetUp adds the
// commands and then activates the window, because the keys work only there.
class Journal : public EditorWindow {
protected:
    void SetUp() override {
        EditorWindow::SetUp();
        AddChangesCommands(*window);
        window->Activate();
    }

    // The user writes `text` into the edit box of `property` and leaves it.
    void EditValue(const String& property, const String& text) {
        // Row 0 is the header, so a property's row is at least 1. Checking first gives a clear
        // failure when the property is not listed.
        ASSERT_GE(FindRow(Grid(), property), 1) << property;
        ClickValue(property);
        ASSERT_NE(OpenEditor(), nullptr) << property;
        // One backspace for each character empties the box, five for "hello", so the new text does
        // not depend on what is selected.
        ASSERT_TRUE(input.TypeText(String(input.KeyTarget()->Text().size(), '\b')));
        ASSERT_TRUE(input.TypeText(text));
        ClickElsewhere();
    }
    void DblClickValue(const String& property) {
        const TRect cell = Grid().CellRect(1, Row(property));
        ASSERT_TRUE(
            input.DblClick(Grid(), {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}));
    }
    void PressCtrl(Word key) { ASSERT_TRUE(input.PressKey(key, {ssCtrl})); }

    // Oldest first, with undone entries included as long as they can be redone.
    std::vector<String> Labels() const {
        std::vector<String> labels;
        for (const TJournalEntry& entry : Session().Journal().Entries())
            labels.push_back(entry.Label);
        return labels;
    }
};

TEST_F(Journal, CtrlZUndoesTheLastWriteAndCtrlYRedoesIt) {
    EditValue("Count", "42");
    EditValue("Title", "changed");
    EXPECT_EQ(Labels(), (std::vector<String>{"Gadget.Count", "Gadget.Title"}));
    // Counted after the edit, so one more write below can only be the undo's.
    const int titleWrites = gadget->TitleWrites;

    PressCtrl('Z');
    EXPECT_EQ(gadget->GetTitle(), "hello");
    EXPECT_EQ(gadget->TitleWrites, titleWrites + 1) << "the setter ran";
    EXPECT_EQ(CellText("Title"), "hello") << "the grid shows the value again";
    PressCtrl('Z');
    EXPECT_EQ(gadget->GetCount(), 7);
    PressCtrl('Z');  // nothing left to undo
    EXPECT_EQ(gadget->GetCount(), 7);
    // Both entries are undone but still kept, which is what lets Ctrl+Y work next.
    EXPECT_EQ(Session().Journal().DoneCount(), 0u);

    // Redo goes forward from the oldest undone entry, so Count comes back first and Title stays as
    // undone.
    PressCtrl('Y');
    EXPECT_EQ(gadget->GetCount(), 42);
    EXPECT_EQ(gadget->GetTitle(), "hello");
    EXPECT_EQ(CellText("Count"), "42");
}

TEST_F(Journal, AWriteAfterAnUndoDropsWhatWasUndone) {
    EditValue("Count", "42");
    EditValue("Title", "changed");
    PressCtrl('Z');
    // The journal held Count done and Title undone. The new write cuts off Title and adds a second
    // Count, leaving nothing to redo.
    EditValue("Count", "50");
    EXPECT_EQ(Labels(), (std::vector<String>{"Gadget.Count", "Gadget.Count"}));
    PressCtrl('Y');
    EXPECT_EQ(gadget->GetTitle(), "hello") << "the undone title write is gone";
}

TEST_F(Journal, AnEntryWhoseObjectIsGoneIsSkippedAndDropped) {
    auto* second = new TKindsGadget(host);
    second->SetName("Second");
    EditValue("Count", "42");
    // The second gadget was created after the list was filled, so it has to be refreshed before
    // the choice.
    Command("Refresh Components");
    Choose(*window->cbComps, "Second: TKindsGadget");
    EditValue("Count", "60");
    ASSERT_EQ(Labels(), (std::vector<String>{"Gadget.Count", "Second.Count"}));
    delete second;

    // The newest entry belongs to the freed gadget. One press drops it and goes on to undo the
    // entry before, which stays listed for redo.
    PressCtrl('Z');
    EXPECT_EQ(gadget->GetCount(), 7) << "the write to the freed gadget was skipped";
    EXPECT_EQ(Labels(), std::vector<String>{"Gadget.Count"});
}

TEST_F(Journal, WhatTheFontDialogAssignedIsOneEntry) {
    ClickValue("+Font");
    // Set before the double click, which opens the dialog and waits for it. Returning true accepts
    // the font as changed here.
    headless.AnswerFontDialog([](TFont& chosen) {
        chosen.SetName("Courier");
        chosen.SetSize(14);
        return true;
    });
    DblClickValue("+Font");
    // Name and size both changed, yet there is one entry, so one key press takes both back or
    // brings both again.
    ASSERT_EQ(Labels(), std::vector<String>{"TFont"});
    PressCtrl('Z');
    EXPECT_EQ(gadget->GetFont()->Name(), "MS Sans Serif");
    EXPECT_NE(gadget->GetFont()->Size(), 14);
    PressCtrl('Y');
    EXPECT_EQ(gadget->GetFont()->Name(), "Courier");
    EXPECT_EQ(gadget->GetFont()->Size(), 14);
}

TEST_F(Journal, TheKeysAreTheWindowsOnly) {
    EditValue("Count", "42");
    host->Activate();
    // False means that the hook left the key alone, so the program under inspection keeps its own
    // Ctrl+Z.
    EXPECT_FALSE(Application->KeyHooked('Z', {ssCtrl}));
    EXPECT_EQ(gadget->GetCount(), 42);
    EXPECT_FALSE(IsUndoKey('Z', {ssCtrl, ssShift}));
    EXPECT_TRUE(IsRedoKey('Y', {ssCtrl}));
}

}  // namespace
}  // namespace orvex::testing
