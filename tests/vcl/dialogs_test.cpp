// The common dialogs' settings: the colour dialog's custom colours as its string list
// holds them, and the font dialog's size limits.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "vcl/dialogs.h"

namespace vcl {
namespace {

using DialogsTest = testing::HeadlessTest;

// White is what a slot holds when no well-formed entry names it, so the tests start from this and
// set only the slots they expect to differ.
TCustomColorSlots WhiteSlots() {
    TCustomColorSlots colors;
    colors.fill(clWhite);
    return colors;
}

TEST_F(DialogsTest, CustomColorsSeedTheSlotsTheyNameAndBadEntriesLeaveSlotsWhite) {
    TColorDialog dialog(nullptr);
    // Only the first ColorA, colorc and ColorP entries seed a slot. Each of the others breaks one
    // rule: digits outside hexadecimal, seven digits, no digits, a sign, a "$" prefix, no equals
    // sign, a space before the digits, a letter past P, or an empty name.
    dialog.CustomColors()->SetText(
        "ColorA=0000FF\n"
        "colorc=abcdef\n"  // names and digits in either case
        "ColorP=1\n"
        "ColorA=00FF00\n"  // the first entry of a name counts
        "ColorB=GGGGGG\nColorD=1234567\nColorE=\nColorF=-1\nColorG=$FF\nColorH\n"
        "ColorI= 12\nColorQ=123456\n=123456\n");
    TCustomColorSlots expected = WhiteSlots();
    expected[0] = MakeColor(0x0000FF);
    expected[2] = MakeColor(0xABCDEF);
    // Fewer than six digits still make a colour, so "1" reads as 0x000001. The letter gives the
    // index, A for 0 up to P for 15.
    expected[15] = MakeColor(0x000001);
    EXPECT_EQ(dialog.CustomColorSlots(), expected);
}

TEST_F(DialogsTest, SlotsWriteAllSixteenEntriesInPlaceOfTheList) {
    TColorDialog dialog(nullptr);
    // An entry that names no slot: were the slots merged into the list instead of replacing it,
    // the count below would be 17.
    dialog.CustomColors()->Add("Other=1");
    TCustomColorSlots colors = WhiteSlots();
    colors[0] = clRed;
    colors[1] = MakeColor(0x0A0B0C);
    colors[15] = clBlack;
    dialog.SetCustomColorSlots(colors);
    TStrings& written = *dialog.CustomColors();
    ASSERT_EQ(written.Count(), 16);
    EXPECT_EQ(written[0], "ColorA=0000FF");
    EXPECT_EQ(written[1], "ColorB=0A0B0C");
    EXPECT_EQ(written[2], "ColorC=FFFFFF");
    EXPECT_EQ(written[15], "ColorP=000000");
    EXPECT_EQ(dialog.CustomColorSlots(), colors);
}

TEST_F(DialogsTest, WithLimitSizeTheChosenFontSizeStaysWithinTheLimits) {
    // A limit of 0 leaves that side open: with 0 to 12 a size of 4 stays 4, and with 8 to 0 a size
    // of 72 stays 72. Without fdLimitSize both limits are ignored.
    const struct {
        bool limit;
        int min, max, chosen, kept;
    } cases[] = {
        {true, 8, 12, 20, 12}, {true, 8, 12, 6, 8},    {true, 8, 12, 10, 10}, {true, 0, 12, 4, 4},
        {true, 8, 0, 72, 72},  {false, 8, 12, 20, 20}, {false, 8, 12, 6, 6},
    };
    for (const auto& c : cases) {
        TFontDialog dialog(nullptr);
        dialog.SetOptions(c.limit ? TFontDialogOptions{fdLimitSize} : TFontDialogOptions{});
        dialog.SetMinFontSize(c.min);
        dialog.SetMaxFontSize(c.max);
        // The answer runs inside Execute in the user's place, so the limits have to be applied to
        // the size it leaves in the font.
        headless.AnswerFontDialog([&c](TFont& font) {
            font.SetSize(c.chosen);
            return true;
        });
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.Font()->Size(), c.kept)
            << "limit " << c.limit << " [" << c.min << ", " << c.max << "] chose " << c.chosen;
    }
}

}  // namespace
}  // namespace vcl
