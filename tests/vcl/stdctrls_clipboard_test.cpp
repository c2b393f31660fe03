// The clipboard keys of the text fields: Ctrl+A selects all, Ctrl+C, Ctrl+X and Ctrl+V
// copy, cut and paste through the platform's clipboard, in edit boxes, memos and the
// edit field of combo boxes, as the user's edits.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/clipbrd.h"
#include "vcl/stdctrls.h"

namespace vcl::stdctrls_test {
namespace {

// Starts with a focused edit box holding "hello" and a known text on the clipboard, and counts the
// changes the box reports.
class ClipboardKeysTest : public ControlsTest {
protected:
    ClipboardKeysTest() {
        // The text is set before OnChange is attached, so this first change is not counted.
        edit->SetText("hello");
        edit->OnChange = [this](TObject*) { ++changes; };
        edit->SetFocus();
        Clipboard()->SetAsText("on the clipboard");
    }
    // The start is set before the length, which counts from it. The counter is cleared last, so
    // that it covers only what a test does next.
    void Select(int start, int length) {
        edit->SetSelStart(start);
        edit->SetSelLength(length);
        changes = 0;
    }
    // A capital letter's code is also its virtual key code. The key goes to the focused control,
    // so tests that focus a memo or combo box use this too.
    bool Ctrl(Char letter) const { return input.PressKey(static_cast<Word>(letter), {ssCtrl}); }
    // A start and a length, not an end: {1, 3} in "hello" is "ell".
    TTextSelection Selection() const { return {edit->SelStart(), edit->SelLength()}; }

    TEdit* edit = Make<TEdit>();
    int changes = 0;
};

// The rows show that copying or cutting an empty selection leaves the clipboard alone, and that a
// single-line field takes a paste only up to the first line break, while the clipboard keeps the
// whole text.
TEST_F(ClipboardKeysTest, EachKeyDoesItsCommandOnTheSelection) {
    struct {
        Char key;
        TTextSelection before;
        const char* clipboardBefore;
        const char* text;
        TTextSelection after;
        const char* clipboard;
    } cases[] = {
        {'A', {2, 0}, "x", "hello", {0, 5}, "x"},
        {'C', {1, 3}, "x", "hello", {1, 3}, "ell"},
        {'C', {2, 0}, "x", "hello", {2, 0}, "x"},
        {'X', {1, 3}, "x", "ho", {1, 0}, "ell"},
        {'X', {2, 0}, "x", "hello", {2, 0}, "x"},
        {'V', {1, 3}, "XY", "hXYo", {3, 0}, "XY"},
        {'V', {5, 0}, "!", "hello!", {6, 0}, "!"},
        {'V', {0, 5}, "two\r\nlines", "two", {3, 0}, "two\r\nlines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Ctrl+" << c.key << " at " << c.before.Start);
        // Undoes the row before, including its Modified flag, which later rows expect to be false.
        edit->SetText("hello");
        Clipboard()->SetAsText(c.clipboardBefore);
        Select(c.before.Start, c.before.Length);
        ASSERT_TRUE(Ctrl(c.key));
        EXPECT_EQ(edit->Text(), c.text);
        EXPECT_EQ(Selection(), c.after);
        EXPECT_EQ(Clipboard()->AsText(), c.clipboard);
        // Made a String so that the characters are compared and not two pointers.
        const bool edited = String(c.text) != "hello";
        // Replacing a selection by a paste counts as one change, not as a deletion and an
        // insertion.
        EXPECT_EQ(changes, edited ? 1 : 0);
        EXPECT_EQ(edit->Modified(), edited);
    }
}

TEST_F(ClipboardKeysTest, SelectAllThenPasteReplacesTheText) {
    Clipboard()->SetAsText("world");
    // Nothing is selected here, so without Ctrl+A the paste would be added at the end.
    Select(5, 0);
    Ctrl('A');
    Ctrl('V');
    EXPECT_EQ(edit->Text(), "world");
    EXPECT_EQ(Selection(), TTextSelection({5, 0}));
}

// Replacing one of the five characters leaves four, so a limit of 8 has room for "1234" out of
// "12345". The caret ends behind them, at 1 + 4 = 5.
TEST_F(ClipboardKeysTest, APasteTakesWhatMaxLengthLeavesRoomFor) {
    edit->SetMaxLength(8);
    Clipboard()->SetAsText("12345");
    Select(1, 1);
    Ctrl('V');
    EXPECT_EQ(edit->Text(), "h1234llo");
    EXPECT_EQ(Selection(), TTextSelection({5, 0}));
}

// On a read-only field a cut does not even copy: the clipboard keeps its "x".
TEST_F(ClipboardKeysTest, AReadOnlyFieldIsCopiedButTakesNothing) {
    edit->SetReadOnly(true);
    for (Char key : {'X', 'V'}) {
        Clipboard()->SetAsText("x");
        Select(0, 2);
        Ctrl(key);
        EXPECT_EQ(edit->Text(), "hello") << key;
        EXPECT_EQ(Clipboard()->AsText(), "x") << key;
    }
    // The selection from the last round still stands, so "he" is copied.
    Ctrl('C');
    EXPECT_EQ(Clipboard()->AsText(), "he");
    EXPECT_EQ(changes, 0);
}

TEST_F(ClipboardKeysTest, APasswordFieldGivesNothingAway) {
    edit->SetPasswordChar('*');
    for (Char key : {'C', 'X'}) {
        Clipboard()->SetAsText("x");
        Select(0, 5);
        Ctrl(key);
        EXPECT_EQ(Clipboard()->AsText(), "x") << key;
        EXPECT_EQ(edit->Text(), "hello") << key;
    }
    // Only the way out is closed: a paste still replaces the selected text.
    Ctrl('V');
    EXPECT_EQ(edit->Text(), "x");
}

TEST_F(ClipboardKeysTest, OnlyCtrlAloneMakesTheKeysCommands) {
    // A selection in the middle would betray any of the commands: select all would widen it, a cut
    // or paste would change the text.
    Select(1, 3);
    for (TShiftState shift : {TShiftState{}, TShiftState{ssCtrl, ssShift},
                              TShiftState{ssCtrl, ssAlt}, TShiftState{ssAlt}}) {
        for (Char key : {'A', 'X', 'V'}) input.PressKey(static_cast<Word>(key), shift);
        EXPECT_EQ(edit->Text(), "hello");
        EXPECT_EQ(Selection(), TTextSelection({1, 3}));
    }
    EXPECT_EQ(Clipboard()->AsText(), "on the clipboard");
}

TEST_F(ClipboardKeysTest, AnOnKeyDownThatTakesTheKeyKeepsTheCommandFromRunning) {
    // The handler gets the key by reference, and setting it to 0 marks it as used up before the
    // command is looked at.
    edit->OnKeyDown = [](TObject*, Word& key, TShiftState) { key = 0; };
    Select(0, 5);
    Ctrl('V');
    Ctrl('X');
    EXPECT_EQ(edit->Text(), "hello");
    EXPECT_EQ(Clipboard()->AsText(), "on the clipboard");
}

TEST_F(ClipboardKeysTest, AMemoTakesPastedLinesWholeApartByReturnAndNewLine) {
    auto* memo = Make<TMemo>();
    memo->SetText("ab");
    memo->SetFocus();
    memo->SetSelStart(1);
    // The lone "\n" is turned into "\r\n" by the memo, so all its line breaks are alike. The caret
    // lands at 1 + 3 + 2 + 3 + 2 + 5 = 16, counting both characters of a break.
    Clipboard()->SetAsText("one\ntwo\r\nthree");
    Ctrl('V');
    EXPECT_EQ(memo->Text(), "aone\r\ntwo\r\nthreeb");
    EXPECT_EQ(memo->Lines()->Count(), 3);
    EXPECT_EQ(memo->SelStart(), 16);
    memo->SelectAll();
    Ctrl('C');
    EXPECT_EQ(Clipboard()->AsText(), "aone\r\ntwo\r\nthreeb");
}

TEST_F(ClipboardKeysTest, AComboBoxsEditFieldTakesTheKeysAndMatchesItsItems) {
    auto* combo = Make<TComboBox>();
    combo->Items()->Add("Red");
    combo->Items()->Add("Green");
    combo->SetText("Blue");
    int comboChanges = 0;
    combo->OnChange = [&](TObject*) { ++comboChanges; };
    combo->SetFocus();
    // Taking the focus selects the whole text, so the copy that follows needs no Ctrl+A.
    EXPECT_EQ(combo->SelText(), "Blue");
    Ctrl('C');
    EXPECT_EQ(Clipboard()->AsText(), "Blue");
    Clipboard()->SetAsText("Green");
    Ctrl('A');
    Ctrl('V');
    // The pasted text equals the second item, so the index follows it to 1; emptied by the cut
    // below, the field matches no item and the index goes to -1.
    EXPECT_EQ(combo->Text(), "Green");
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(comboChanges, 1);
    Ctrl('A');
    Ctrl('X');
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(Clipboard()->AsText(), "Green");
}

// "Green" is one of the items, yet pasting it does not choose it, because this style has no edit
// field to paste into.
TEST_F(ClipboardKeysTest, AListWithoutEditFieldKeepsItsChoice) {
    auto* combo = Make<TComboBox>();
    combo->SetStyle(csDropDownList);
    combo->Items()->Add("Red");
    combo->Items()->Add("Green");
    combo->SetItemIndex(0);
    combo->SetFocus();
    Clipboard()->SetAsText("Green");
    Ctrl('V');
    Ctrl('X');
    EXPECT_EQ(combo->Text(), "Red");
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(ClipboardKeysTest, TheCommandsFromCodeDoWhatTheKeysDo) {
    Select(0, 4);
    edit->CutToClipboard();
    EXPECT_EQ(edit->Text(), "o");
    EXPECT_EQ(Clipboard()->AsText(), "hell");
    // The first paste leaves the caret behind "hell", so the second goes between it and the "o".
    edit->PasteFromClipboard();
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "hellhello");
    edit->SelectAll();
    edit->CopyToClipboard();
    EXPECT_EQ(Clipboard()->AsText(), "hellhello");
    // One cut and two pastes; selecting and copying report no change.
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace vcl::stdctrls_test
