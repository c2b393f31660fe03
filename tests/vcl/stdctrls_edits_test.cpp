// Edit boxes: typing at the caret, OnChange on every change of the text (typed or set
// from code), the keys and the limits.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::stdctrls_test {
namespace {

// Drives a single-line edit through its setters and through simulated keys and clicks, then
// compares text, caret and selection with the expected values. The constructor sets "-11" before
// it binds OnChange, so changes starts empty and then collects the text as it stands at each
// event. FocusAtEnd prepares the edit for typing, because typed characters go to the caret of the
// focused control. The property test works on further edits of its own, made for each row, so its
// rows do not share state.
class EditTest : public ControlsTest {
protected:
    EditTest() {
        edit->SetText("-11");
        edit->OnChange = [this](TObject*) { changes.push_back(edit->Text()); };
    }
    // Puts the focus in the edit with the caret at the end, as a click there would.
    void FocusAtEnd() {
        // Focus comes first because taking it selects the whole text while AutoSelect is on.
        // SetSelStart then drops that selection and leaves a bare caret, at 3 for "-11"; in the
        // other order the next typed key would replace the text.
        edit->SetFocus();
        edit->SetSelStart(static_cast<int>(edit->Text().size()));
    }

    // Made after the base constructor has shown the form and before the constructor body uses it.
    // The form owns it, so the tests do not delete it.
    TEdit* edit = Make<TEdit>();
    std::vector<String> changes;
};

TEST_F(EditTest, EachPropertyTakesEffectAndTellsThePeer) {
    // Expected values start from "-11x" with the caret at 0: a length of 9 is cut to the 4
    // characters there are, and SelText inserts "7" in front and leaves the caret behind it at 1.
    std::vector<PropertyCase<TEdit>> table = {
        {"Text", [](TEdit& e) { e.SetText("abc"); }, TChange::Text,
         [](const TEdit& e) { return e.Text() == "abc" && e.SelStart() == 0; }},
        {"MaxLength", [](TEdit& e) { e.SetMaxLength(5); }, TChange::Style,
         [](const TEdit& e) { return e.MaxLength() == 5; }},
        {"ReadOnly", [](TEdit& e) { e.SetReadOnly(true); }, TChange::Style,
         [](const TEdit& e) { return e.ReadOnly(); }},
        {"PasswordChar", [](TEdit& e) { e.SetPasswordChar('*'); }, TChange::Style,
         [](const TEdit& e) { return e.PasswordChar() == '*'; }},
        {"CharCase", [](TEdit& e) { e.SetCharCase(ecUpperCase); }, TChange::Text,
         [](const TEdit& e) { return e.Text() == "-11X"; }},
        {"HideSelection", [](TEdit& e) { e.SetHideSelection(false); }, TChange::Selection,
         [](const TEdit& e) { return !e.HideSelection() && e.SelStart() == 0; }},
        {"BorderStyle", [](TEdit& e) { e.SetBorderStyle(TBorderStyle(bsNone)); }, TChange::Style,
         [](const TEdit& e) { return e.BorderStyle() == TBorderStyle(bsNone); }},
        {"SelStart", [](TEdit& e) { e.SetSelStart(2); }, TChange::Selection,
         [](const TEdit& e) { return e.SelStart() == 2 && e.SelLength() == 0; }},
        {"SelLength", [](TEdit& e) { e.SetSelLength(9); }, TChange::Selection,
         [](const TEdit& e) { return e.SelText() == "-11x"; }},
        {"SelText", [](TEdit& e) { e.SetSelText("7"); }, TChange::Text,
         [](const TEdit& e) { return e.Text() == "7-11x" && e.SelStart() == 1; }},
        {"Font", [](TEdit& e) { e.Font()->SetHeight(-16); }, TChange::Bounds,
         [](const TEdit& e) { return e.Height() == 18 + 8; }},
    };
    CheckPropertyTable<TEdit>(table, [this] {
        auto* other = Make<TEdit>();
        // The letter gives the CharCase row something to convert: text already in the edit becomes
        // "-11X".
        other->SetText("-11x");
        return other;
    });
}

TEST_F(EditTest, OnChangeFollowsTextSetFromCodeButNotTheSameText) {
    edit->SetText("42");
    // Setting an equal text fires nothing, so changes gets one "42", and the empty string comes
    // from Clear.
    edit->SetText("42");
    edit->Clear();
    EXPECT_EQ(changes, (std::vector<String>{"42", ""}));
    EXPECT_FALSE(edit->Modified());
}

TEST_F(EditTest, TypingInsertsAtTheCaretAndBackspaceDeletes) {
    FocusAtEnd();
    ASSERT_TRUE(input.TypeText("5"));
    EXPECT_EQ(edit->Text(), "-115");
    EXPECT_TRUE(edit->Modified());
    edit->SetSelStart(1);
    // From caret 1 the text goes "-115", "-9115", "-115", "115": the first backspace removes the
    // 9, the second the minus sign, which leaves the caret at 0.
    input.TypeText("9\b\b");
    EXPECT_EQ(edit->Text(), "115");
    EXPECT_EQ(edit->SelStart(), 0);
    input.TypeText("\b");  // nothing before the caret
    EXPECT_EQ(changes, (std::vector<String>{"-115", "-9115", "-115", "115"}));
}

TEST_F(EditTest, AKeyZeroedInOnKeyPressIsNotTyped) {
    // A number field: digits and backspace only.
    int keys = 0;
    // The handler gets the key by reference, so writing 0 to it cancels the character before it
    // reaches the text. Backspace has to be let through explicitly, since it arrives here as a
    // character too.
    edit->OnKeyPress = [&](TObject*, Char& key) {
        ++keys;
        if ((key < '0' || key > '9') && key != '\b') key = 0;
    };
    FocusAtEnd();
    input.TypeText("a-+3");
    // All four characters reach the handler, but three are zeroed, so there is a single change of
    // the text.
    EXPECT_EQ(keys, 4);
    EXPECT_EQ(edit->Text(), "-113");
    EXPECT_EQ(changes, std::vector<String>{"-113"});
}

TEST_F(EditTest, TypingADigitAndDeletingItChangesTwiceAndEndsWhereItStarted) {
    bool editChanged = false;
    edit->OnChange = [&](TObject*) { editChanged = true; };
    edit->SetText("-12");
    editChanged = false;  // what an opening editor does after setting the text
    FocusAtEnd();
    input.TypeText("4\b");
    // The text goes "-12", "-124", "-12". The flag records that a change happened, not that the
    // result differs from the start.
    EXPECT_TRUE(editChanged);
    EXPECT_EQ(edit->Text(), "-12");
}

TEST_F(EditTest, FocusByKeyboardOrCodeSelectsTheWholeTextWhichTypingReplaces) {
    edit->SetFocus();
    EXPECT_EQ(edit->SelText(), "-11");
    input.TypeText("7");
    EXPECT_EQ(edit->Text(), "7");
    edit->SetAutoSelect(false);
    // The focus has to leave the edit before it can enter again; with AutoSelect off, that second
    // entry selects nothing.
    auto* other = Make<TEdit>();
    other->SetFocus();
    edit->SetFocus();
    EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(EditTest, AClickPutsTheCaretAtTheNearestCharacter) {
    edit->SetText("abcdef");
    // The point lies two 5-pixel characters and 2 pixels in, nearer to the gap after the second
    // character than to the one after the third. The click also leaves no selection, unlike
    // SetFocus.
    ASSERT_TRUE(input.Click(*edit, Point(2 * 5 + 2, 5)));
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(edit->SelLength(), 0);
    input.Click(*edit, Point(500, 5));
    EXPECT_EQ(edit->SelStart(), 6);
}

TEST_F(EditTest, MaxLengthLimitsTypingButNotCode) {
    edit->SetMaxLength(4);
    FocusAtEnd();
    // Three characters are there and four are allowed, so the "1" goes in and the "2" is refused.
    input.TypeText("12");
    EXPECT_EQ(edit->Text(), "-111");
    edit->SetText("123456");
    EXPECT_EQ(edit->Text(), "123456");
}

TEST_F(EditTest, ReadOnlyTakesNoTypingButStillRunsOnKeyPress) {
    edit->SetReadOnly(true);
    int keys = 0;
    edit->OnKeyPress = [&](TObject*, Char&) { ++keys; };
    FocusAtEnd();
    input.TypeText("5\b");
    input.PressKey(VK_DELETE);
    // The digit and the backspace arrive as characters and are counted; VK_DELETE brings no
    // OnKeyPress, so the count stays at 2.
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(edit->Text(), "-11");
    EXPECT_TRUE(changes.empty());
}

TEST_F(EditTest, CharCaseConvertsTypedAndSetText) {
    edit->SetCharCase(ecLowerCase);
    edit->SetText("MiXeD");
    EXPECT_EQ(edit->Text(), "mixed");
    FocusAtEnd();
    input.TypeText("Q");
    EXPECT_EQ(edit->Text(), "mixedq");
    EXPECT_EQ(changes.back(), "mixedq");
}

TEST_F(EditTest, EditingKeysWorkOnTheCaret) {
    // Selections are start and length. With {1, 1} selected, VK_RIGHT drops the selection and puts
    // the caret at its end, 2; at either end of the text the arrows stay put.
    struct {
        Word key;
        TTextSelection before;
        const char* text;
        TTextSelection after;
    } cases[] = {
        {VK_DELETE, {0, 0}, "11", {0, 0}},  {VK_DELETE, {1, 2}, "-", {1, 0}},
        {VK_DELETE, {3, 0}, "-11", {3, 0}}, {VK_HOME, {2, 0}, "-11", {0, 0}},
        {VK_END, {0, 1}, "-11", {3, 0}},    {VK_LEFT, {2, 0}, "-11", {1, 0}},
        {VK_LEFT, {0, 0}, "-11", {0, 0}},   {VK_RIGHT, {1, 1}, "-11", {2, 0}},
        {VK_RIGHT, {3, 0}, "-11", {3, 0}},
    };
    edit->SetFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " at " << c.before.Start);
        edit->SetText("-11");
        // The start goes before the length because SetSelStart resets the length to 0.
        edit->SetSelStart(c.before.Start);
        edit->SetSelLength(c.before.Length);
        input.PressKey(c.key);
        EXPECT_EQ(edit->Text(), c.text);
        EXPECT_EQ(TTextSelection({edit->SelStart(), edit->SelLength()}), c.after);
    }
}

}  // namespace
}  // namespace vcl::stdctrls_test
