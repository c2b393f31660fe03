// Graphics: colour and cursor names both ways, system colours, fonts, brushes and size
// constraints with their change events and published properties.
#include "vcl/graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "vcl/sysutils.h"

namespace vcl {
namespace {

using Names = std::vector<String>;

// Takes a plain function pointer, so the colour and the cursor enumerators both fit. Each reported
// name is appended as it arrives, so the result keeps the enumerator's order and would show a name
// reported twice.
Names Collect(void (*enumerate)(const TGetStrProc&)) {
    Names names;
    enumerate([&](const String& name) { names.push_back(name); });
    return names;
}

// Gives the names in the order GetPropList returns them. The tests compare whole lists written
// alphabetically, so they check that order as well as the names.
Names PropNames(const TObject& object) {
    Names names;
    for (PPropInfo prop : GetPropList(&object)) names.push_back(prop->Name.str());
    return names;
}

// --- Colours -------------------------------------------------------------------------

TEST(Colors, GetColorValuesListsThePlatformsNamesInItsOrder) {
    // The order is part of the contract: 16 fixed colours, then 25 system colours from clScrollBar
    // to clInfoBk, then clNone and clDefault. The system colour test below finds names by position
    // in this list, so an insertion before clInfoBk would shift it. The aliases clLtGray and
    // clDkGray are not listed although StringToColor reads them.
    const Names expected = {
        "clBlack",        "clMaroon",      "clGreen",         "clOlive",
        "clNavy",         "clPurple",      "clTeal",          "clGray",
        "clSilver",       "clRed",         "clLime",          "clYellow",
        "clBlue",         "clFuchsia",     "clAqua",          "clWhite",
        "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
        "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
        "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
        "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
        "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
        "clBtnHighlight", "cl3DDkShadow",  "cl3DLight",       "clInfoText",
        "clInfoBk",       "clNone",        "clDefault",
    };
    EXPECT_EQ(Collect(&GetColorValues), expected);
}

TEST(Colors, EveryListedNameConvertsToAColourAndBack) {
    for (const String& name : Collect(&GetColorValues)) {
        int32_t color = 0;
        // ASSERT rather than EXPECT, because the two checks that follow compare against the colour
        // this call fills in.
        ASSERT_TRUE(IdentToColor(name, color)) << name;
        EXPECT_EQ(ColorToString(static_cast<TColor>(color)), name);
        EXPECT_EQ(StringToColor(name), color) << name;
    }
}

TEST(Colors, SystemColoursCarryTheirIndexInTheLowByte) {
    const Names names = Collect(&GetColorValues);
    // Position 16 holds clScrollBar, the system colour with index 0. Index 5 reads names[21],
    // which is clWindow, and expects 0x80000005. The vector is indexed without a bounds check, so
    // the list must have at least 41 entries.
    for (int index = 0; index <= 24; ++index) {
        const String name = names[16 + index];
        // The OR is done on an unsigned value because 0x80000000 does not fit a signed 32-bit
        // integer; the cast then gives the negative number that StringToColor returns.
        EXPECT_EQ(StringToColor(name), static_cast<int32_t>(0x80000000u | index)) << name;
    }
}

TEST(Colors, ColorToStringNamesAColourOrGivesItsHexadecimalText) {
    // A colour without a name becomes "$" and eight upper-case hexadecimal digits, padded with
    // zeros, so 0x1 gives "$00000001". The high bit alone does not earn a name: 0x80000030 has no
    // listed system colour and stays a number. An alias comes back under its listed name, so
    // clLtGray reads "clSilver".
    struct Case {
        int32_t color;
        const char* text;
    } cases[] = {
        {clBtnFace, "clBtnFace"},
        {clRed, "clRed"},
        {0x123456, "$00123456"},
        {0xABCDEF, "$00ABCDEF"},
        {static_cast<int32_t>(0x80000030u), "$80000030"},
        {-1, "$FFFFFFFF"},
        {clLtGray, "clSilver"},
        {clDkGray, "clGray"},
        {0x1, "$00000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorToString(static_cast<TColor>(c.color)), c.text);
}

TEST(Colors, StringToColorReadsNamesInAnyCaseAndNumbers) {
    // Numbers may be decimal, negative or hexadecimal after "$", and need no padding. "$80000005"
    // fills all 32 bits and wraps to the negative value of clWindow, which lets the hexadecimal
    // texts that ColorToString writes be read back.
    struct Case {
        const char* text;
        int32_t color;
    } cases[] = {
        {"clRed", clRed},
        {"CLRED", clRed},
        {"clbtnface", clBtnFace},
        {"clLtGray", clSilver},
        {"CLDKGRAY", clGray},
        {"$FF", 0xFF},
        {"255", 255},
        {"-1", -1},
        {"$80000005", clWindow},
        {"$00123456", 0x123456},
    };
    for (const Case& c : cases) EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
}

TEST(Colors, StringToColorRaisesConvertErrorForAnythingElse) {
    // The near misses each break one rule: "red" lacks the prefix, "12x" has a trailing letter,
    // "$" has no digits, "$1FFFFFFFF" needs 33 bits and "cl Red" has a space inside. IdentToColor
    // reports the same texts by returning false instead of raising.
    for (const char* text : {"", "clPink", "red", "12x", "$", "$1FFFFFFFF", "cl Red"}) {
        EXPECT_THROW(StringToColor(text), EConvertError) << text;
        int32_t color = 42;
        EXPECT_FALSE(IdentToColor(text, color)) << text;
    }
}

TEST(Colors, ColorToIdentKnowsOnlyTheListedNames) {
    String ident;
    EXPECT_TRUE(ColorToIdent(clInfoBk, ident));
    EXPECT_EQ(ident, "clInfoBk");
    // ColorToString would give this colour a hexadecimal text; ColorToIdent has no such fallback
    // and returns false.
    EXPECT_FALSE(ColorToIdent(0x010203, ident));
}

TEST(Colors, ColorToRGBResolvesSystemAndSpecialColours) {
    // Red sits in the low byte and blue in the high one, as clRed = 0x0000FF shows, so 0x800000
    // for clHighlight is a dark blue. Plain colours pass through unchanged, system colours are
    // looked up by index, and clNone and clDefault both become white.
    struct Case {
        int32_t color;
        int32_t rgb;
    } cases[] = {
        {clBtnFace, 0xC0C0C0},
        {clWindow, 0xFFFFFF},
        {clWindowText, 0x000000},
        {clHighlight, 0x800000},
        {clHighlightText, 0xFFFFFF},
        {clBtnShadow, 0x808080},
        {clBtnHighlight, 0xFFFFFF},
        {clInfoBk, 0xE1FFFF},
        {clActiveCaption, 0x800000},
        {clRed, 0x0000FF},
        {0x123456, 0x123456},
        {static_cast<int32_t>(0x800000FFu), 0},  // no such system colour
        {clNone, 0xFFFFFF},
        {clDefault, 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorToRGB(static_cast<TColor>(c.color)), c.rgb)
            << ColorToString(TColor(c.color));
    // Valid indexes run from 0 to 24. One step outside on either side gives 0, which is black, and
    // not an error. Index 15 is clBtnFace, so it must agree with the first case above.
    EXPECT_EQ(GetSysColor(-1), 0);
    EXPECT_EQ(GetSysColor(25), 0);
    EXPECT_EQ(GetSysColor(15), 0xC0C0C0);
}

// --- Cursors -------------------------------------------------------------------------

TEST(Cursors, GetCursorValuesListsTheNamesFromDefaultDown) {
    const Names expected = {
        "crDefault",  "crNone",     "crArrow",     "crCross",     "crIBeam",     "crSizeNESW",
        "crSizeNS",   "crSizeNWSE", "crSizeWE",    "crUpArrow",   "crHourGlass", "crDrag",
        "crNoDrop",   "crHSplit",   "crVSplit",    "crMultiDrag", "crSQLWait",   "crNo",
        "crAppStart", "crHelp",     "crHandPoint", "crSizeAll",
    };
    const Names names = Collect(&GetCursorValues);
    EXPECT_EQ(names, expected);
    // Starting at 1 lets crDefault, which is 0, pass the first comparison. After that each cursor
    // must be strictly below the one before, which also rules out two listed names sharing a
    // number.
    int previous = 1;
    for (const String& name : names) {
        const int cursor = StringToCursor(name);
        EXPECT_LT(cursor, previous) << name;
        EXPECT_EQ(CursorToString(static_cast<TCursor>(cursor)), name);
        previous = cursor;
    }
}

TEST(Cursors, CursorTextsBothWays) {
    // Numbers without a name are written in decimal and read back the same way: -5 falls in a gap
    // between named cursors, and -23 lies just below the last one. The two extremes are the limits
    // of a signed 16-bit value. crSize shares its number with crSizeAll, and the listed name wins
    // on the way out.
    struct Case {
        int cursor;
        const char* text;
    } cases[] = {
        {crDefault, "crDefault"},
        {crHourGlass, "crHourGlass"},
        {-11, "crHourGlass"},
        {crSize, "crSizeAll"},
        {crHandPoint, "crHandPoint"},
        {-5, "-5"},
        {1, "1"},
        {-23, "-23"},
        {-32768, "-32768"},
        {32767, "32767"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CursorToString(static_cast<TCursor>(c.cursor)), c.text);
        EXPECT_EQ(StringToCursor(c.text), c.cursor) << c.text;
    }
}

TEST(Cursors, StringToCursorAcceptsAnyCaseTheAliasAndNumbers) {
    // Spaces around a number are ignored and "$" starts a hexadecimal one, so "$10" is 16. The
    // alias crSize is read as -22 although the enumeration leaves it out.
    struct Case {
        const char* text;
        int cursor;
    } cases[] = {
        {"crsize", -22}, {"CRHOURGLASS", -11}, {"crSize", -22}, {" -5 ", -5}, {"$10", 16},
        {"0", 0},        {"crnone", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(StringToCursor(c.text), c.cursor) << c.text;
    int32_t cursor = 0;
    EXPECT_TRUE(IdentToCursor("crSize", cursor));
    EXPECT_EQ(cursor, -22);
    String ident;
    // CursorToString turns -5 into "-5", but CursorToIdent reports names only and so returns false
    // here.
    EXPECT_FALSE(CursorToIdent(-5, ident));
}

TEST(Cursors, StringToCursorRaisesConvertErrorForAnythingElse) {
    // 40000 and -32769 are well-formed numbers just outside what the conversion accepts, so the
    // range is checked and the value is not cut down to 16 bits. "$FFFFFFFF0" does not even fit 32
    // bits.
    for (const char* text : {"", "crPointer", "1.5", "40000", "-32769", "cr Arrow", "$FFFFFFFF0"})
        EXPECT_THROW(StringToCursor(text), EConvertError) << text;
}

// --- Fonts ----------------------------------------------------------------------------

struct ChangeCounter {
    int count = 0;
    // The handler captures the address of this counter, so it may be called only while the counter
    // is alive and has not been moved. The sender is ignored.
    TNotifyEvent Handler() {
        return [this](TObject*) { ++count; };
    }
};

TEST(Font, StartsWithThePlatformDefaults) {
    TFont font;
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_TRUE(font.Style().Empty());
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(font.Pitch(), fpDefault);
}

TEST(Font, SizeFollowsHeightAtNinetySixPixelsPerInch) {
    // Size is -height * 72 / 96, rounded to the nearest whole number with halves away from zero:
    // -13 gives 9.75 and so 10, -14 gives 10.5 and so 11. The sign flips, so a positive height
    // reads as a negative size. Heights -14 and -15 both read as 11, so a size does not identify a
    // height.
    struct Case {
        int height;
        int size;
    } cases[] = {
        {-11, 8},  {-13, 10}, {-16, 12}, {-12, 9},  {-14, 11},  // 10.5 rounds up
        {-15, 11}, {0, 0},    {16, -12}, {-96, 72}, {-1, 1},
    };
    for (const Case& c : cases) {
        TFont font;
        font.SetHeight(c.height);
        EXPECT_EQ(font.Size(), c.size) << c.height;
    }
}

TEST(Font, SettingSizeSetsHeight) {
    // The reverse is -size * 96 / 72, rounded to nearest: 8 gives -10.67 and so -11, 10 gives
    // -13.33 and so -13. Size 11 gives -15, so a font whose height was -14 changes height when its
    // own size is written back.
    struct Case {
        int size;
        int height;
    } cases[] = {
        {8, -11}, {9, -12}, {10, -13}, {12, -16}, {72, -96}, {0, 0}, {-12, 16}, {3, -4}, {11, -15},
    };
    for (const Case& c : cases) {
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height) << c.size;
    }
}

TEST(Font, OnChangeFiresOncePerRealChange) {
    TFont other;
    other.SetName("Arial");
    other.SetHeight(-20);
    other.SetStyle({fsBold, fsUnderline});
    TFont same;
    // The counts are relative to a default font. Setting size 8 is silent because it yields height
    // -11, which is already there, and an empty name counts as no change. Assigning a font that
    // differs in name, height and style still fires once, not three times.
    struct Case {
        const char* what;
        std::function<void(TFont&)> action;
        int changes;
    } cases[] = {
        {"same size", [](TFont& f) { f.SetSize(8); }, 0},
        {"new size", [](TFont& f) { f.SetSize(10); }, 1},
        {"same height", [](TFont& f) { f.SetHeight(-11); }, 0},
        {"new height", [](TFont& f) { f.SetHeight(-30); }, 1},
        {"same name", [](TFont& f) { f.SetName("MS Sans Serif"); }, 0},
        {"empty name", [](TFont& f) { f.SetName(""); }, 0},
        {"new name", [](TFont& f) { f.SetName("Courier New"); }, 1},
        {"style", [](TFont& f) { f.SetStyle({fsItalic}); }, 1},
        {"no style", [](TFont& f) { f.SetStyle({}); }, 0},
        {"colour", [](TFont& f) { f.SetColor(clRed); }, 1},
        {"same colour", [](TFont& f) { f.SetColor(clWindowText); }, 0},
        {"charset", [](TFont& f) { f.SetCharset(ANSI_CHARSET); }, 1},
        {"pitch", [](TFont& f) { f.SetPitch(fpFixed); }, 1},
        {"assign equal", [&](TFont& f) { f.Assign(&same); }, 0},
        {"assign other", [&](TFont& f) { f.Assign(&other); }, 1},
    };
    for (const Case& c : cases) {
        // A fresh font for each case keeps one action's result from turning the next into a change
        // or a non-change.
        TFont font;
        ChangeCounter counter;
        font.OnChange = counter.Handler();
        c.action(font);
        EXPECT_EQ(counter.count, c.changes) << c.what;
    }
}

TEST(Font, AssignCopiesEveryAttribute) {
    TFont source;
    source.SetName("Arial");
    source.SetSize(14);
    source.SetStyle({fsBold, fsStrikeOut});
    source.SetColor(clNavy);
    source.SetCharset(ANSI_CHARSET);
    source.SetPitch(fpVariable);
    TFont dest;
    dest.Assign(&source);
    EXPECT_TRUE(dest.Equals(source));
    EXPECT_EQ(dest.Name(), "Arial");
    // Size 14 is 18.67 pixels, rounded to 19.
    EXPECT_EQ(dest.Height(), -19);
    EXPECT_EQ(dest.Style(), (TFontStyles{fsBold, fsStrikeOut}));
    EXPECT_EQ(dest.Color(), clNavy);
    EXPECT_EQ(dest.Charset(), ANSI_CHARSET);
    EXPECT_EQ(dest.Pitch(), fpVariable);
    TBrush brush;
    // A brush is not a source a font can copy from, so Assign raises instead of taking over just
    // the colour the two have in common.
    EXPECT_THROW(dest.Assign(&brush), EConvertError);
}

TEST(Font, PublishesItsAttributesWithSizeNotStored) {
    TFont font;
    EXPECT_EQ(PropNames(font),
              (Names{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
    EXPECT_EQ(GetPropInfo(&font, "Color")->PropType->Name.str(), "TColor");
    EXPECT_EQ(GetPropInfo(&font, "Style")->PropType->Kind, tkSet);
    EXPECT_EQ(GetPropInfo(&font, "Pitch")->Default, int32_t{fpDefault});
    // Size is computed from Height, so only Height needs to be stored. Reading back a rounded size
    // could alter the height, as with -14.
    EXPECT_FALSE(IsStoredProp(&font, GetPropInfo(&font, "Size")));
    EXPECT_TRUE(IsStoredProp(&font, GetPropInfo(&font, "Height")));

    // Writing through type information must reach the real setter: size 12 becomes height -16. A
    // set property travels as an ordinal, which is why Style is passed as its bit mask.
    SetOrdProp(&font, "Size", 12);
    EXPECT_EQ(font.Height(), -16);
    SetOrdProp(&font, "Style", TFontStyles{fsItalic}.Mask());
    EXPECT_EQ(font.Style(), TFontStyles{fsItalic});
    SetStrProp(&font, "Name", "Tahoma");
    EXPECT_EQ(GetStrProp(&font, "Name"), "Tahoma");
    EXPECT_EQ(GetOrdProp(&font, "Color"), int64_t{clWindowText});
}

// --- Brushes and size constraints ---------------------------------------------------

TEST(Brush, ChangesFireOnChangeAndAssignCopies) {
    TBrush brush;
    ChangeCounter counter;
    brush.OnChange = counter.Handler();
    EXPECT_EQ(brush.Color(), clWhite);
    EXPECT_EQ(brush.Style(), bsSolid);
    brush.SetColor(clWhite);
    brush.SetStyle(bsSolid);
    EXPECT_EQ(counter.count, 0);
    brush.SetColor(clAqua);
    brush.SetStyle(bsCross);
    EXPECT_EQ(counter.count, 2);
    TBrush other;
    // The brush differs from the default one in both colour and style, yet Assign adds a single
    // notification: the two setters above brought the count to 2 and this brings it to 3.
    brush.Assign(&other);
    EXPECT_EQ(counter.count, 3);
    EXPECT_EQ(brush.Color(), clWhite);
    EXPECT_EQ(brush.Style(), bsSolid);
    EXPECT_EQ(PropNames(brush), (Names{"Color", "Style"}));
    EXPECT_EQ(GetPropInfo(&brush, "Color")->Default, int32_t{clWhite});
}

TEST(SizeConstraints, MinimumAndMaximumKeepEachOtherInOrder) {
    // A maximum of 0 means no limit, so it never pulls the minimum down. Otherwise the limit set
    // last wins and drags the other along: minimum 50 followed by maximum 30 leaves both at 30.
    // That second call alters two values but fires once, giving 2 changes in all. Negative values
    // become 0 before the comparison, so on new constraints they change nothing.
    struct Case {
        const char* what;
        std::function<void(TSizeConstraints&)> action;
        int minWidth, maxWidth, minHeight, maxHeight, changes;
    } cases[] = {
        {"max below min lowers min",
         [](TSizeConstraints& c) {
             c.SetMinWidth(50);
             c.SetMaxWidth(30);
         },
         30, 30, 0, 0, 2},
        {"min above max raises max",
         [](TSizeConstraints& c) {
             c.SetMaxHeight(40);
             c.SetMinHeight(70);
         },
         0, 0, 70, 70, 2},
        {"no maximum leaves min alone",
         [](TSizeConstraints& c) {
             c.SetMinWidth(50);
             c.SetMaxWidth(0);
         },
         50, 0, 0, 0, 1},
        {"negative counts as zero",
         [](TSizeConstraints& c) {
             c.SetMinHeight(-5);
             c.SetMaxWidth(-1);
         },
         0, 0, 0, 0, 0},
        {"same value is no change",
         [](TSizeConstraints& c) {
             c.SetMaxHeight(10);
             c.SetMaxHeight(10);
         },
         0, 0, 0, 10, 1},
    };
    for (const Case& c : cases) {
        TSizeConstraints constraints;
        ChangeCounter counter;
        constraints.OnChange = counter.Handler();
        c.action(constraints);
        EXPECT_EQ(constraints.MinWidth(), c.minWidth) << c.what;
        EXPECT_EQ(constraints.MaxWidth(), c.maxWidth) << c.what;
        EXPECT_EQ(constraints.MinHeight(), c.minHeight) << c.what;
        EXPECT_EQ(constraints.MaxHeight(), c.maxHeight) << c.what;
        EXPECT_EQ(counter.count, c.changes) << c.what;
    }
}

TEST(SizeConstraints, ApplyClampsToTheLimitsThatAreSet) {
    TSizeConstraints constraints;
    constraints.SetMinWidth(100);
    constraints.SetMaxWidth(200);
    constraints.SetMaxHeight(50);
    // Apply changes its arguments in place. MinHeight was not set, so a height of -3 passes
    // through; a limit of 0 is not a floor at zero. The other rows hit the set limits: width 10
    // rises to 100, and 500 by 500 falls to 200 by 50.
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {
        {150, 40, 150, 40},
        {10, 10, 100, 10},
        {500, 500, 200, 50},
        {0, -3, 100, -3},
    };
    for (const Case& c : cases) {
        int width = c.width;
        int height = c.height;
        constraints.Apply(width, height);
        EXPECT_EQ(width, c.expectedWidth) << c.width;
        EXPECT_EQ(height, c.expectedHeight) << c.height;
    }
}

TEST(SizeConstraints, AssignCopiesAndPublishesTheFourLimits) {
    TSizeConstraints source;
    source.SetMinWidth(10);
    source.SetMaxHeight(90);
    TSizeConstraints dest;
    ChangeCounter counter;
    dest.OnChange = counter.Handler();
    dest.Assign(&source);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(dest.MinWidth(), 10);
    EXPECT_EQ(dest.MaxHeight(), 90);
    // The first Assign altered two limits with one notification; repeating it finds nothing
    // different and stays silent.
    dest.Assign(&source);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(PropNames(dest), (Names{"MaxHeight", "MaxWidth", "MinHeight", "MinWidth"}));
    EXPECT_EQ(GetTypeData(dest.ClassInfo())->ParentInfo, TPersistent::StaticClass()->ClassInfo());
}

}  // namespace
}  // namespace vcl
