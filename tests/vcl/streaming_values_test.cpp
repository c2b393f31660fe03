// The form reader's value syntax: every kind of value a property can take.
#include <functional>

#include "streaming_fixture.h"
#include "support/param_names.h"

namespace vcl::streaming_test {
namespace {

// Checks the value syntax with one table, in which each entry pairs assignments in form text with
// a check of the property they set. ReadValueTest puts the assignments into a complete form text
// through ProbeFormText, reads it and passes the resulting Probe1 to the entry's check. The table
// goes through numbers, named constants, characters, sets, strings, sub-objects, lists, variants
// and references. A further kind of value needs a new entry and no new test body.
struct GoodValue {
    // May hold several assignments divided by line breaks. They are applied in order, so in
    // 'Enabled = false' followed by 'Enabled = TRUE' the second one counts.
    const char* lines;  // assignments to Probe1
    // Returns nothing, as GoogleTest's ASSERT macros require of the function they stand in; a
    // failed one leaves only this check.
    std::function<void(const TStreamProbe&)> check;
};

// GoogleTest finds this overload through the type's namespace and prints the assignments for a
// failing case instead of the object's raw bytes.
void PrintTo(const GoodValue& value, std::ostream* out) {
    *out << value.lines;
}

class ReadValueTest : public StreamingTest, public ::testing::WithParamInterface<GoodValue> {};

TEST_P(ReadValueTest, AssignsTheValue) {
    TStreamForm* form = ReadForm(ProbeFormText(GetParam().lines));
    // Fatal on a mismatch, because the next line dereferences the field.
    ASSERT_NE(form->Probe1, nullptr);
    GetParam().check(*form->Probe1);
}

// Hexadecimal numbers may give the bit pattern: $FFFFFFFF becomes -1 in the 32-bit Count, and
// sixteen F digits do the same in the 64-bit Huge. Colors and cursors take a name or its number,
// so 255 equals clRed and -21 equals crHandPoint. Precise = 1E400 lies beyond the range of a
// double, so its check builds the bound 1E399 from long double factors. Entries that assign twice
// first set another value, since an empty result could otherwise be just the initial state.
const GoodValue kGoodValues[] = {
    {"Count = 42", [](const TStreamProbe& p) { EXPECT_EQ(p.GetCount(), 42); }},
    {"Count = -7", [](const TStreamProbe& p) { EXPECT_EQ(p.GetCount(), -7); }},
    {"Count = - 7", [](const TStreamProbe& p) { EXPECT_EQ(p.GetCount(), -7); }},
    {"Count = $1F", [](const TStreamProbe& p) { EXPECT_EQ(p.GetCount(), 31); }},
    {"Count = $FFFFFFFF", [](const TStreamProbe& p) { EXPECT_EQ(p.GetCount(), -1); }},
    {"Count = -2147483648", [](const TStreamProbe& p) { EXPECT_EQ(p.GetCount(), INT32_MIN); }},
    {"Count = 2147483647", [](const TStreamProbe& p) { EXPECT_EQ(p.GetCount(), INT32_MAX); }},
    {"Tiny = 255", [](const TStreamProbe& p) { EXPECT_EQ(p.Tiny, 255); }},
    {"Small = -128", [](const TStreamProbe& p) { EXPECT_EQ(p.Small, -128); }},
    {"Short = -32768", [](const TStreamProbe& p) { EXPECT_EQ(p.Short, -32768); }},
    {"Word = 65535", [](const TStreamProbe& p) { EXPECT_EQ(p.Word, 65535); }},
    {"Big = 4294967295", [](const TStreamProbe& p) { EXPECT_EQ(p.Big, 4294967295u); }},
    {"Huge = -9223372036854775808", [](const TStreamProbe& p) { EXPECT_EQ(p.Huge, INT64_MIN); }},
    {"Huge = 9223372036854775807", [](const TStreamProbe& p) { EXPECT_EQ(p.Huge, INT64_MAX); }},
    {"Huge = $FFFFFFFFFFFFFFFF", [](const TStreamProbe& p) { EXPECT_EQ(p.Huge, -1); }},
    {"Color = clRed", [](const TStreamProbe& p) { EXPECT_EQ(p.Color, clRed); }},
    {"Color = CLWINDOW", [](const TStreamProbe& p) { EXPECT_EQ(p.Color, clWindow); }},
    {"Color = $80000005", [](const TStreamProbe& p) { EXPECT_EQ(p.Color, clWindow); }},
    {"Color = 255", [](const TStreamProbe& p) { EXPECT_EQ(p.Color, clRed); }},
    {"Cursor = crHandPoint", [](const TStreamProbe& p) { EXPECT_EQ(p.Cursor, crHandPoint); }},
    {"Cursor = -21", [](const TStreamProbe& p) { EXPECT_EQ(p.Cursor, crHandPoint); }},
    {"Letter = 'x'", [](const TStreamProbe& p) { EXPECT_EQ(p.Letter, 'x'); }},
    {"Letter = #9", [](const TStreamProbe& p) { EXPECT_EQ(p.Letter, '\t'); }},
    {"Letter = 65", [](const TStreamProbe& p) { EXPECT_EQ(p.Letter, 'A'); }},
    {"WideLetter = 1000", [](const TStreamProbe& p) { EXPECT_EQ(p.WideLetter, u'\u03e8'); }},
    {"WideLetter = 'z'", [](const TStreamProbe& p) { EXPECT_EQ(p.WideLetter, u'z'); }},
    {"Enabled = False", [](const TStreamProbe& p) { EXPECT_FALSE(p.Enabled); }},
    {"Enabled = false\n Enabled = TRUE", [](const TStreamProbe& p) { EXPECT_TRUE(p.Enabled); }},
    {"Mode = pmRunning", [](const TStreamProbe& p) { EXPECT_EQ(p.Mode, pmRunning); }},
    {"Modes = [pmIdle, pmStopped]",
     [](const TStreamProbe& p) {
         // Comparing the whole set also shows that pmRunning, which the text doesn't list, stayed
         // out.
         EXPECT_EQ(p.Modes, TStreamModes({pmIdle, pmStopped}));
     }},
    {"Ready = []", [](const TStreamProbe& p) { EXPECT_TRUE(p.Ready.Empty()); }},
    {"Ratio = 1.5", [](const TStreamProbe& p) { EXPECT_DOUBLE_EQ(p.Ratio, 1.5); }},
    {"Ratio = 2E3", [](const TStreamProbe& p) { EXPECT_DOUBLE_EQ(p.Ratio, 2000); }},
    {"Ratio = -2.5e-3", [](const TStreamProbe& p) { EXPECT_DOUBLE_EQ(p.Ratio, -0.0025); }},
    {"Ratio = 7", [](const TStreamProbe& p) { EXPECT_DOUBLE_EQ(p.Ratio, 7); }},
    {"Scale = 0.25", [](const TStreamProbe& p) { EXPECT_FLOAT_EQ(p.Scale, 0.25f); }},
    {"Precise = 1E400", [](const TStreamProbe& p) { EXPECT_GT(p.Precise, 1E300L * 1E99L); }},
    {"Caption = 'It''s'", [](const TStreamProbe& p) { EXPECT_EQ(p.Caption, "It's"); }},
    {"Caption = 'a'#13#10'b'", [](const TStreamProbe& p) { EXPECT_EQ(p.Caption, "a\r\nb"); }},
    {"Caption = #$41'B'#0", [](const TStreamProbe& p) { EXPECT_EQ(p.Caption, String("AB\0", 3)); }},
    {"Caption = 'one ' +\n      'two' + \n 'three'",
     [](const TStreamProbe& p) { EXPECT_EQ(p.Caption, "one twothree"); }},
    {"Caption = 'x'\n Caption = ''", [](const TStreamProbe& p) { EXPECT_EQ(p.Caption, ""); }},
    {"ShortCaption = 'short'",
     [](const TStreamProbe& p) { EXPECT_EQ(p.ShortCaption.str(), "short"); }},
    {"WideCaption = 'wide'#233",
     [](const TStreamProbe& p) { EXPECT_EQ(p.WideCaption, u"wide\u00e9"); }},
    {"Font.Height = -13\n Font.Style = [fsBold, fsItalic]\n Font.Color = clRed\n"
     " Font.Name = 'Arial'",
     [](const TStreamProbe& p) {
         // The four dotted assignments all reach the one Font object that the probe holds, and
         // none of them undoes another.
         EXPECT_EQ(p.GetFont()->Height(), -13);
         EXPECT_EQ(p.GetFont()->Style(), TFontStyles({fsBold, fsItalic}));
         EXPECT_EQ(p.GetFont()->Color(), clRed);
         EXPECT_EQ(p.GetFont()->Name(), "Arial");
     }},
    {"Items.Strings = (\n 'one'\n 'it''s' + ' two'\n '')",
     [](const TStreamProbe& p) {
         // Three items from four literals: a plus sign joins its neighbours into one string, while
         // literals without it start a new item. The count is checked first because Get needs
         // valid indexes.
         ASSERT_EQ(p.GetItems()->Count(), 3);
         EXPECT_EQ(p.GetItems()->Get(0), "one");
         EXPECT_EQ(p.GetItems()->Get(1), "it's two");
         // An empty literal is an item of its own and must not be dropped.
         EXPECT_EQ(p.GetItems()->Get(2), "");
     }},
    {"Items.Strings = ('old')\n Items.Strings = ()",
     [](const TStreamProbe& p) { EXPECT_EQ(p.GetItems()->Count(), 0); }},
    {"Extra = 5", [](const TStreamProbe& p) { EXPECT_EQ(p.Extra, Variant(5)); }},
    {"Extra = 5000000000",
     [](const TStreamProbe& p) { EXPECT_EQ(p.Extra, Variant(int64_t(5000000000))); }},
    {"Extra = 'text'", [](const TStreamProbe& p) { EXPECT_EQ(p.Extra, Variant("text")); }},
    {"Extra = True", [](const TStreamProbe& p) { EXPECT_EQ(p.Extra, Variant(true)); }},
    {"Extra = 0.5", [](const TStreamProbe& p) { EXPECT_EQ(p.Extra, Variant(0.5)); }},
    {"Tag = 12", [](const TStreamProbe& p) { EXPECT_EQ(p.Tag(), 12); }},
    {"Buddy = Probe2",
     [](const TStreamProbe& p) { EXPECT_EQ(p.Buddy, p.Owner()->FindComponent("Probe2")); }},
    {"Buddy = Probe2\n Buddy = nil", [](const TStreamProbe& p) { EXPECT_EQ(p.Buddy, nullptr); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ReadValueTest, ::testing::ValuesIn(kGoodValues),
                         [](const ::testing::TestParamInfo<GoodValue>& info) {
                             // The assignments contain spaces, quotes and signs that GoogleTest
                             // refuses in a test name, so the name is derived from the text and
                             // the entry's index.
                             return testing::NameFromText(info.index, info.param.lines);
                         });

}  // namespace
}  // namespace vcl::streaming_test
