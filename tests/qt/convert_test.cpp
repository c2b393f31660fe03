// Conversions between the platform's values and Qt's.
#include <functional>

#include "qt/qt_convert.h"
#include "qt_fixture.h"
#include "support/param_names.h"

namespace vcl::testing {
namespace {

// Checks how text positions, plain text, keys, shortcuts, colours and fonts pass between the
// platform's values and Qt's. A PositionCase pairs a byte offset in the model's UTF-8 text with
// the matching offset in Qt's UTF-16 text, and TextPositions runs it in both directions. The later
// tests call the conversion functions directly on fixed values. Those on colours and fonts run on
// the QtTest fixture, since they compare with the application's palette and with QFont objects.
struct PositionCase {
    const char* Text;
    int Model;  // a position in the platform's text
    int Qt;     // the same in Qt's
};

class TextPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(TextPositions, MapBothWays) {
    const PositionCase& c = GetParam();
    EXPECT_EQ(QtTextPosition(c.Text, c.Model), c.Qt);
    EXPECT_EQ(ModelTextPosition(c.Text, c.Qt), c.Model);
}

// The platform counts UTF-8 bytes and both characters of "\r\n"; Qt counts UTF-16 units and one
// line feed. So 6 in "ab\r\ncd" is 5, and the four bytes of the emoji are two units. "b" is a
// literal of its own because "\x9Cb" would read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextPositions,
    ::testing::Values(PositionCase{"abc", 2, 2}, PositionCase{"abc", 3, 3},
                      PositionCase{"ab\r\ncd", 2, 2},  // the end of the first line
                      PositionCase{"ab\r\ncd", 4, 3},  // the start of the second
                      PositionCase{"ab\r\ncd", 6, 5},
                      PositionCase{"\xC3\x9C"
                                   "b",
                                   2, 1},  // after a two-byte letter
                      PositionCase{"\xF0\x9F\x98\x80"
                                   "x",
                                   4, 2},  // after a surrogate pair
                      PositionCase{"", 0, 0}),
    [](const ::testing::TestParamInfo<PositionCase>& info) {
        // The position is part of the name because "abc" and "ab\r\ncd" come with several
        // positions.
        return NameFromText(info.index, info.param.Text) + "_at_" +
               std::to_string(info.param.Model);
    });

// Both directions clamp to the length of the text: 9 in "ab" becomes 2. The last check is no
// overrun but a matter of units, as "Ü" is one unit in Qt and two bytes in the model, so 1 becomes
// 2.
TEST(QtConvert, APositionPastTheTextStopsAtItsEnd) {
    EXPECT_EQ(QtTextPosition("ab", 9), 2);
    EXPECT_EQ(ModelTextPosition("ab", 9), 2);
    EXPECT_EQ(ModelTextPosition("\xC3\x9C", 1), 2) << "never inside a character";
}

// The pair "\r\n" shrinks to one "\n"; a lone "\n" and a lone "\r" pass through unchanged.
TEST(QtConvert, PlainTextHasOneLineFeedPerLineBreak) {
    EXPECT_EQ(ToQtPlainText("a\r\nb\nc\rd"), "a\nb\nc\rd");
}

// The table is read in both directions, so it can hold only pairs in which each key is the answer
// for the other. A mapping that works one way belongs below the loop.
TEST(QtConvert, KeysMapBothWays) {
    const std::pair<int, Word> keys[] = {{Qt::Key_A, 'A'},
                                         {Qt::Key_7, '7'},
                                         {Qt::Key_Return, VK_RETURN},
                                         {Qt::Key_Delete, VK_DELETE},
                                         {Qt::Key_F4, VK_F4},
                                         {Qt::Key_Home, VK_HOME}};
    for (auto [qt, virtualKey] : keys) {
        EXPECT_EQ(VirtualKey(qt), virtualKey) << qt;
        EXPECT_EQ(QtKey(virtualKey), qt) << virtualKey;
    }
    // Qt reports Shift+Tab as a key of its own, while the platform has VK_TAB with Shift held. The
    // way back from VK_TAB is therefore not expected to give Key_Backtab.
    EXPECT_EQ(VirtualKey(Qt::Key_Backtab), VK_TAB);
    EXPECT_EQ(VirtualKey(Qt::Key_Launch0), 0);
    // The two bits above the key code come out as Ctrl and Shift. A shortcut of 0 means no key and
    // gives an empty sequence.
    EXPECT_EQ(ToKeySequence(TShortCut(0x4000 | 0x2000 | 'S')),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_TRUE(ToKeySequence(TShortCut(0)).isEmpty());
}

using QtColours = QtTest;

// The expected system colours are read from the palette and not written as numbers, because they
// change with the desktop's theme.
TEST_F(QtColours, SystemColoursComeFromThePaletteAndOthersAreRgb) {
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(ToQColor(clWindow), palette.color(QPalette::Base));
    EXPECT_EQ(ToQColor(clBtnFace), palette.color(QPalette::Window));
    EXPECT_EQ(ToQColor(clHighlightText), palette.color(QPalette::HighlightedText));
    // The platform keeps red in the lowest byte and blue in the highest: 0x563412 is red 0x12,
    // green 0x34, blue 0x56. Unequal parts make a swap of red and blue show.
    EXPECT_EQ(ToQColor(MakeColor(0x563412)), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), MakeColor(0x563412));
    EXPECT_EQ(ToQColor(clNone), QColor(Qt::white));
}

TEST_F(QtColours, FontsCarryNameHeightStyleAndPitch) {
    TFont font;
    font.SetName("Courier");
    // A negative height is the height of the characters themselves, so -15 becomes a pixel size of
    // 15. AssignQFont has to put the sign back.
    font.SetHeight(-15);
    font.SetStyle({fsUnderline, fsStrikeOut});
    EXPECT_FALSE(ToQFont(font).fixedPitch());
    font.SetPitch(fpFixed);
    EXPECT_TRUE(ToQFont(font).fixedPitch());
    font.SetPitch(fpVariable);
    const QFont shown = ToQFont(font);
    EXPECT_FALSE(shown.fixedPitch());
    EXPECT_EQ(shown.family(), "Courier");
    EXPECT_EQ(shown.pixelSize(), 15);
    EXPECT_TRUE(shown.underline());
    EXPECT_TRUE(shown.strikeOut());
    EXPECT_FALSE(shown.bold());
    TFont back;
    AssignQFont(back, shown);
    EXPECT_EQ(back.Name(), "Courier");
    EXPECT_EQ(back.Height(), -15);
    EXPECT_EQ(back.Style(), (TFontStyles{fsUnderline, fsStrikeOut}));
}

// A font whose face the dialog replaced and whose style it could not show, and what the
// user then changed in the dialog.
TEST_F(QtColours, OnlyWhatChangedBetweenTwoQtFontsReachesAFont) {
    // This differs from the model's font below in face and in weight: "Fallback Sans" and not
    // bold, against "Arial" and bold. The size is 10 in both.
    QFont shown("Fallback Sans");
    shown.setPointSize(10);
    const struct {
        const char* Change;
        std::function<void(QFont&)> Edit;
        const char* Name;
        int Size;
        TFontStyles Style;
    } cases[] = {
        {"nothing", [](QFont&) {}, "Arial", 10, {fsBold}},
        {"face", [](QFont& f) { f.setFamily("Courier"); }, "Courier", 10, {fsBold}},
        {"size", [](QFont& f) { f.setPointSize(14); }, "Arial", 14, {fsBold}},
        {"italic on", [](QFont& f) { f.setItalic(true); }, "Arial", 10, {fsBold, fsItalic}},
        {"bold on, which the font had", [](QFont& f) { f.setBold(true); }, "Arial", 10, {fsBold}},
    };
    for (const auto& c : cases) {
        TFont font;
        font.SetName("Arial");
        font.SetSize(10);
        font.SetStyle({fsBold});
        font.SetColor(clNavy);
        QFont chosen = shown;
        c.Edit(chosen);
        // What counts is the difference between `shown` and `chosen`. Copying `chosen` whole would
        // turn Arial into "Fallback Sans" and drop the bold style even in the case "nothing".
        AssignQFontChanges(font, shown, chosen);
        EXPECT_EQ(font.Name(), c.Name) << c.Change;
        EXPECT_EQ(font.Size(), c.Size) << c.Change;
        EXPECT_EQ(font.Style(), c.Style) << c.Change;
        // A QFont has no colour, so the model's colour has to survive whatever else changes.
        EXPECT_EQ(font.Color(), clNavy) << c.Change;
    }
}

}  // namespace
}  // namespace vcl::testing
