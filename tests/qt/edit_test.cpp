// Edit boxes and memos: the model owns the text; typed keys reach it and the widget
// shows what it holds.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "qt/qt_convert.h"
#include "qt_fixture.h"
#include "vcl/clipbrd.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// Drives a TEdit and a TMemo from both ends and compares the model with the Qt widget after each
// step. Keys, input method events and pastes go in at the widget and are checked in the model and
// in what the widget shows; text, caret, alignment and selection set from code go in at the model
// and are checked on the widget. The fixture shows both controls on an active form with the edit
// box focused, and logs the text after each of its changes in texts. Two helpers read a selection
// from the widget alone, once as text and once as painted pixels.
class QtEdit : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        edit = Add<TEdit>(form, 8, 8, 150, 21);
        memo = Add<TMemo>(form, 8, 40, 150, 80);
        edit->OnChange = [this](TObject*) { texts.push_back(edit->Text()); };
        ShowActive(*form);
        field = WidgetAs<QLineEdit>(*edit);
        // A fatal failure here keeps googletest from running the test body, which uses field
        // without a check; TearDown still runs.
        ASSERT_NE(field, nullptr);
        edit->SetFocus();
    }
    void TearDown() override { delete form; }

    TForm* form = nullptr;
    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
    QLineEdit* field = nullptr;
    std::vector<String> texts;
};

TEST_F(QtEdit, TypingFiresOnChangePerKey) {
    QTest::keyClicks(field, "abc");
    // The caret goes from 3 to 2 without an OnChange, so Backspace takes the "b" and leaves the
    // caret at 1.
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(texts, (std::vector<String>{"a", "ab", "abc", "ac"}));
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(field->cursorPosition(), 1);
}

TEST_F(QtEdit, AKeyThatOnKeyPressSwallowsTypesNothing) {
    edit->OnKeyPress = [](TObject*, Char& key) {
        // A key set to zero is dropped before it changes the text: of the four keys only "a" and
        // "b" arrive, and the two digits fire no OnChange.
        if (key >= '0' && key <= '9') key = '\0';
    };
    QTest::keyClicks(field, "a1b2");
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(texts.size(), 2u);
}

// Enter and Escape reach the model's OnKeyDown; a handler that moves the focus on
// there types nothing into the control that gets it (no line break in the memo).
TEST_F(QtEdit, EnterAndEscapeReachOnKeyDownAndAMoveTheyMakeTypesNothing) {
    std::vector<Word> keys;
    edit->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
        if (key != VK_RETURN && key != VK_ESCAPE) return;
        keys.push_back(key);
        // Zero marks the key as handled, so nothing further is done with it after the focus has
        // moved.
        key = 0;
        memo->SetFocus();
    };
    // Qt has separate codes for the main and the keypad Enter; both must arrive as VK_RETURN.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // The handler left the focus on the memo in the round before.
        edit->SetFocus();
        QTest::keyClick(field, key);
        EXPECT_TRUE(memo->Focused()) << key;
    }
    EXPECT_EQ(keys, (std::vector<Word>{VK_RETURN, VK_RETURN, VK_ESCAPE}));
    EXPECT_EQ(memo->Text(), "");
}

TEST_F(QtEdit, WhatAnInputMethodComposesIsTypedIntoTheModel) {
    QInputMethodEvent composed;
    // An input method delivers finished text as a commit string, without a key press, so this path
    // bypasses keyClick's events.
    composed.setCommitString(QString::fromUtf8("é"));
    QApplication::sendEvent(field, &composed);
    EXPECT_EQ(edit->Text(), "é");
    EXPECT_EQ(field->text(), QString::fromUtf8("é"));
    EXPECT_EQ(field->cursorPosition(), 1);
}

TEST_F(QtEdit, QtsOwnMenuAndDropsStayOff) {
    bool menuShown = false;
    // Queued before the event is sent, so that a menu which does open is noted and closed from the
    // event loop instead of staying open.
    QTimer::singleShot(0, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menuShown = true;
            menu->close();
        }
    });
    const QPoint at(5, 5);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &menu);
    Settle();
    EXPECT_FALSE(menuShown);
    EXPECT_FALSE(field->acceptDrops());
}

TEST_F(QtEdit, TextSetFromCodeShowsWithItsCaret) {
    edit->SetText("Ümlaut");
    edit->SetSelStart(3);  // after "Üm": three bytes, two characters
    EXPECT_EQ(field->text(), QString::fromUtf8("Ümlaut"));
    EXPECT_EQ(field->cursorPosition(), 2);
}

TEST_F(QtEdit, AMemoTypesLineBreaksIntoItsLines) {
    memo->SetFocus();
    auto* text = WidgetAs<QPlainTextEdit>(*memo);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), text);
    QTest::keyClicks(text, "one");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "two");
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Get(1), "two");
    // The model separates lines with CR and LF, Qt's document with one character: the same text is
    // 8 long in the model and 7 in Qt, where the caret stands at the end.
    EXPECT_EQ(memo->Text(), "one\r\ntwo");
    EXPECT_EQ(text->toPlainText(), "one\ntwo");
    EXPECT_EQ(text->textCursor().position(), 7);
}

// The keys go to the model, which reaches the desktop's clipboard through the widget set.
TEST_F(QtEdit, TheClipboardKeysWorkOnTheDesktopsClipboard) {
    edit->SetText("hello");
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->SelText(), "hello");
    EXPECT_TRUE(field->selectedText() == "hello");
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == "hello");
    QGuiApplication::clipboard()->setText("world");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // The first paste leaves the caret behind the pasted text, so the second one appends.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "worldworld");
    EXPECT_TRUE(field->text() == "worldworld");
    // SetText, the cut and the two pastes make one entry each; End and Ctrl+A change no text and
    // add none.
    EXPECT_EQ(texts, (std::vector<String>{"hello", "", "world", "worldworld"}));
    memo->SetFocus();
    auto* text = WidgetAs<QPlainTextEdit>(*memo);
    QGuiApplication::clipboard()->setText("one\ntwo");
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "one\r\ntwo");
    EXPECT_TRUE(text->toPlainText() == "one\ntwo");
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // Qt puts a paragraph separator, not "\n", between the lines of selectedText, so the length is
    // compared: 3 + 1 + 3.
    EXPECT_TRUE(text->textCursor().selectedText().size() == 7);
    EXPECT_EQ(Clipboard()->AsText(), "one\r\ntwo");
}

TEST_F(QtEdit, AMemosLinesSitWhereItsAlignmentSays) {
    memo->Lines()->Add("ab");
    auto* text = WidgetAs<QPlainTextEdit>(*memo);
    ASSERT_NE(text, nullptr);
    const int width = text->viewport()->width();
    // The bands are wide so that the font's width for "ab" does not matter. In a viewport 140 wide
    // the line must start at 70 to 140 when right justified, 35 to 70 when centred and 0 to 35
    // when left justified.
    const struct {
        TAlignment alignment;
        int lowest, highest;  // where the line may start
    } cases[] = {{taRightJustify, width / 2, width},
                 {taCenter, width / 4, width / 2},
                 {taLeftJustify, 0, width / 4}};
    for (const auto& c : cases) {
        memo->SetAlignment(c.alignment);
        Settle();
        // A new cursor stands at position 0, the start of the line; cursorRect answers in viewport
        // coordinates, as does the width above.
        QTextCursor start(text->document());
        const int left = text->cursorRect(start).left();
        EXPECT_GE(left, c.lowest) << GetEnumName(TypeInfoOf<TAlignment>(), c.alignment);
        EXPECT_LE(left, c.highest) << GetEnumName(TypeInfoOf<TAlignment>(), c.alignment);
    }
}

// The text that Qt's widget of a field shows selected.
QString ShownSelection(const TCustomEdit& field) {
    if (auto* line = qobject_cast<QLineEdit*>(TQtWidgetSet::WidgetOf(field)))
        return line->selectedText();
    auto* text = qobject_cast<QPlainTextEdit*>(TQtWidgetSet::WidgetOf(field));
    return text ? text->textCursor().selectedText() : QString();
}

// Whether a pixel of the field's text area has the highlight colour of a selection.
bool PaintsHighlight(const TCustomEdit& field) {
    QWidget* widget = TQtWidgetSet::WidgetOf(field);
    // A plain text edit paints its text in the viewport; grabbing that leaves out the frame and
    // the scroll bars.
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) widget = text->viewport();
    const QColor highlight = widget->palette().color(QPalette::Highlight);
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == highlight) return true;
    return false;
}

TEST_F(QtEdit, WithoutTheFocusTheSelectionShowsOnlyWhenItIsNotHidden) {
    const struct {
        TCustomEdit* field;
        TCustomEdit* other;
        bool hide;
    } cases[] = {{edit, memo, true}, {edit, memo, false}, {memo, edit, true}, {memo, edit, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.field->ClassName() << " hiding " << c.hide);
        c.field->SetHideSelection(c.hide);
        c.field->SetText("hello world");
        c.field->SetFocus();
        c.field->SetSelLength(5);
        EXPECT_EQ(ShownSelection(*c.field), "hello");
        c.other->SetFocus();
        Settle();
        // Only the widget's selection goes away; the model still has its five characters, as the
        // SelStart and SelLength checks below show.
        EXPECT_EQ(ShownSelection(*c.field), c.hide ? "" : "hello");
        EXPECT_EQ(PaintsHighlight(*c.field), !c.hide);
        EXPECT_EQ(c.field->SelStart(), 0);
        EXPECT_EQ(c.field->SelLength(), 5);
        // Switching the property while the focus is elsewhere must show at once, so there is no
        // Settle before the check.
        c.field->SetHideSelection(!c.hide);
        EXPECT_EQ(ShownSelection(*c.field), c.hide ? "hello" : "");
        c.field->SetFocus();
        // Compared with the model's own selection, so the check holds whatever gaining the focus
        // does to it.
        EXPECT_EQ(ShownSelection(*c.field), ToQString(c.field->SelText()));
    }
}

}  // namespace
}  // namespace vcl::testing
