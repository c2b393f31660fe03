// Memos: the lines and the text as one content, typing line breaks and tabs.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::stdctrls_test {
namespace {

// Checks that the Lines and the Text of a memo show the same content, whether it is changed
// through either of them or by typing. The constructor binds OnChange to log, so tests can count
// the changes. Typed input needs the memo focused, by SetFocus or by a click, and the property
// rows run on fresh memos that have no handler.
class MemoTest : public ControlsTest {
protected:
    MemoTest() { memo->OnChange = log.Notify("change"); }

    TMemo* memo = Make<TMemo>();
    EventLog log;
};

TEST_F(MemoTest, EachPropertyTakesEffectAndTellsThePeer) {
    std::vector<PropertyCase<TMemo>> table = {
        {"Lines", [](TMemo& m) { m.Lines()->Add("one"); }, TChange::Text,
         [](const TMemo& m) { return m.Text() == "one"; }},
        {"Alignment", [](TMemo& m) { m.SetAlignment(taCenter); }, TChange::Style,
         [](const TMemo& m) { return m.Alignment() == taCenter; }},
        {"ScrollBars", [](TMemo& m) { m.SetScrollBars(ssVertical); }, TChange::Style,
         [](const TMemo& m) { return m.ScrollBars() == ssVertical; }},
        {"WordWrap", [](TMemo& m) { m.SetWordWrap(false); }, TChange::Style,
         [](const TMemo& m) { return !m.WordWrap(); }},
        {"ReadOnly", [](TMemo& m) { m.SetReadOnly(true); }, TChange::Style,
         [](const TMemo& m) { return m.ReadOnly(); }},
    };
    CheckPropertyTable<TMemo>(table, [this] { return Make<TMemo>(); });
}

TEST_F(MemoTest, LinesAndTextAreOneContent) {
    memo->Lines()->Add("first");
    memo->Lines()->Add("second");
    EXPECT_EQ(memo->Text(), "first\r\nsecond");
    // Both kinds of line break split lines, and the one at the end opens no fourth line. Text read
    // back later joins the lines with "\r\n".
    memo->SetText("a\nb\r\nc\r\n");
    EXPECT_EQ(memo->Lines()->CommaText(), "a,b,c");
    memo->Lines()->Delete(1);
    EXPECT_EQ(memo->Text(), "a\r\nc");
    memo->Lines()->Clear();
    EXPECT_EQ(memo->Text(), "");
    // Two adds, one SetText, one delete and one clear fire one event each.
    EXPECT_EQ(log.Count("change"), 5);
}

TEST_F(MemoTest, AnUpdateOfTheLinesSetsTheTextOnceAtItsEnd) {
    // The peer may have been told of texts before, so the test compares with this count rather
    // than with zero.
    const int texts = Told(*memo, TChange::Text);
    memo->Lines()->BeginUpdate();
    for (int i = 0; i < 10; ++i) memo->Lines()->Add("line");
    memo->Lines()->EndUpdate();
    EXPECT_EQ(Told(*memo, TChange::Text), texts + 1);
    EXPECT_EQ(memo->Lines()->Count(), 10);
    EXPECT_EQ(log.Count("change"), 1);
}

TEST_F(MemoTest, AssigningLinesReplacesThemWithACopy) {
    TStringList source;
    source.SetCommaText("x,y");
    memo->SetLines(&source);
    // Changes the source after the assignment: had the memo kept the list itself, "z" would show
    // in its text.
    source.Add("z");
    EXPECT_EQ(memo->Text(), "x\r\ny");
    EXPECT_NE(memo->Lines(), &source);
}

TEST_F(MemoTest, ReturnAndTabTypeWhatTheMemoWants) {
    memo->SetFocus();
    input.TypeText("ab\rc");
    EXPECT_EQ(memo->Lines()->CommaText(), "ab,c");
    memo->SetWantReturns(false);
    // Only the "d" goes in, since neither the return nor the tab is wanted now.
    input.TypeText("\rd\t");
    EXPECT_EQ(memo->Text(), "ab\r\ncd");
    // Tab leaves a memo that wants no tabs, and types a tab into one that does.
    auto* next = Make<TEdit>();
    ASSERT_TRUE(input.Tab());
    EXPECT_TRUE(next->Focused());
    memo->SetWantTabs(true);
    memo->SetFocus();
    ASSERT_TRUE(input.Tab());
    EXPECT_TRUE(memo->Focused());
    input.TypeText("\t");
    // The line gains a single tab from the Tab key and the typed character together.
    EXPECT_EQ(memo->Lines()->Strings(1), "cd\t");
}

TEST_F(MemoTest, AClickPutsTheCaretOnItsLine) {
    memo->SetText("abc\r\ndefgh");
    ASSERT_TRUE(input.Click(*memo, Point(4 * 5, 13 + 2)));
    // The two characters of the line break count: 5 for "abc\r\n", plus 4 for the 20 pixels into
    // the second line.
    EXPECT_EQ(memo->SelStart(), 5 + 4);
    input.TypeText("!");
    EXPECT_EQ(memo->Lines()->Strings(1), "defg!h");
}

TEST_F(MemoTest, ItsLinesArePublishedAsStrings) {
    PPropInfo lines = GetPropInfo(memo, "Lines");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->PropType->Name.str(), "TStrings");
    // The property is published under the base type and hands out the very object that Lines()
    // returns.
    EXPECT_EQ(GetObjectProp(memo, lines), memo->Lines());
}

}  // namespace
}  // namespace vcl::stdctrls_test
