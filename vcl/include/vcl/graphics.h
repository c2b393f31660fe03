// Graphics: colours, cursors, fonts and the other drawing attributes controls carry.
#pragma once

#include <functional>

#include "vcl/classes.h"

namespace vcl {

// A colour: $00BBGGRR, or a system colour (high bit set, low byte the system colour's
// index), or one of the special values clNone and clDefault.
enum TColor : int32_t {};
VCL_ORDINAL_TYPE(TColor, tkInteger, otSLong, INT32_MIN, INT32_MAX)

constexpr TColor MakeColor(uint32_t value) {
    return static_cast<TColor>(static_cast<int32_t>(value));
}

constexpr TColor clSystemColor = MakeColor(0x80000000);
constexpr TColor clScrollBar = MakeColor(0x80000000);
constexpr TColor clBackground = MakeColor(0x80000001);
constexpr TColor clActiveCaption = MakeColor(0x80000002);
constexpr TColor clInactiveCaption = MakeColor(0x80000003);
constexpr TColor clMenu = MakeColor(0x80000004);
constexpr TColor clWindow = MakeColor(0x80000005);
constexpr TColor clWindowFrame = MakeColor(0x80000006);
constexpr TColor clMenuText = MakeColor(0x80000007);
constexpr TColor clWindowText = MakeColor(0x80000008);
constexpr TColor clCaptionText = MakeColor(0x80000009);
constexpr TColor clActiveBorder = MakeColor(0x8000000A);
constexpr TColor clInactiveBorder = MakeColor(0x8000000B);
constexpr TColor clAppWorkSpace = MakeColor(0x8000000C);
constexpr TColor clHighlight = MakeColor(0x8000000D);
constexpr TColor clHighlightText = MakeColor(0x8000000E);
constexpr TColor clBtnFace = MakeColor(0x8000000F);
constexpr TColor clBtnShadow = MakeColor(0x80000010);
constexpr TColor clGrayText = MakeColor(0x80000011);
constexpr TColor clBtnText = MakeColor(0x80000012);
constexpr TColor clInactiveCaptionText = MakeColor(0x80000013);
constexpr TColor clBtnHighlight = MakeColor(0x80000014);
constexpr TColor cl3DDkShadow = MakeColor(0x80000015);
constexpr TColor cl3DLight = MakeColor(0x80000016);
constexpr TColor clInfoText = MakeColor(0x80000017);
constexpr TColor clInfoBk = MakeColor(0x80000018);

constexpr TColor clBlack = MakeColor(0x000000);
constexpr TColor clMaroon = MakeColor(0x000080);
constexpr TColor clGreen = MakeColor(0x008000);
constexpr TColor clOlive = MakeColor(0x008080);
constexpr TColor clNavy = MakeColor(0x800000);
constexpr TColor clPurple = MakeColor(0x800080);
constexpr TColor clTeal = MakeColor(0x808000);
constexpr TColor clGray = MakeColor(0x808080);
constexpr TColor clSilver = MakeColor(0xC0C0C0);
constexpr TColor clRed = MakeColor(0x0000FF);
constexpr TColor clLime = MakeColor(0x00FF00);
constexpr TColor clYellow = MakeColor(0x00FFFF);
constexpr TColor clBlue = MakeColor(0xFF0000);
constexpr TColor clFuchsia = MakeColor(0xFF00FF);
constexpr TColor clAqua = MakeColor(0xFFFF00);
constexpr TColor clLtGray = MakeColor(0xC0C0C0);
constexpr TColor clDkGray = MakeColor(0x808080);
constexpr TColor clWhite = MakeColor(0xFFFFFF);
constexpr TColor clNone = MakeColor(0x1FFFFFFF);
constexpr TColor clDefault = MakeColor(0x20000000);

// Receives one identifier of an enumeration of names (colours, cursors).
using TGetStrProc = std::function<void(const String& name)>;

// Calls `proc` once for each colour name, in the platform's order: the sixteen basic
// colours, the system colours by index, then clNone and clDefault. The aliases clLtGray
// and clDkGray are not listed; IdentToColor and StringToColor accept them.
void GetColorValues(const TGetStrProc& proc);
// The colour's name (clSilver and clGray for their aliases' values), else "$" and 8
// upper-case hexadecimal digits.
String ColorToString(TColor color);
// A colour name or a number (decimal or "$" hexadecimal); else raises EConvertError.
TColor StringToColor(const String& text);
// True, with the colour, when `ident` is a colour name (ignoring letter case).
bool IdentToColor(const String& ident, int32_t& color);
bool ColorToIdent(int32_t color, String& ident);
// The RGB value of a colour: system colours through GetSysColor, clDefault as the window
// colour and clNone as white, the paper that nothing is painted on; any other colour
// as it is.
int32_t ColorToRGB(TColor color);
// The RGB value the platform shows for system colour `index` (0..24), from the classic
// desktop palette (button face $C0C0C0, window white, highlight navy, ...); black for
// any other index.
int32_t GetSysColor(int index);

// A mouse cursor: 0 the default, negative the platform's built-in cursors.
enum TCursor : int16_t {};
VCL_ORDINAL_TYPE(TCursor, tkInteger, otSWord, -32768, 32767)

constexpr TCursor crDefault = TCursor(0);
constexpr TCursor crNone = TCursor(-1);
constexpr TCursor crArrow = TCursor(-2);
constexpr TCursor crCross = TCursor(-3);
constexpr TCursor crIBeam = TCursor(-4);
constexpr TCursor crSizeNESW = TCursor(-6);
constexpr TCursor crSizeNS = TCursor(-7);
constexpr TCursor crSizeNWSE = TCursor(-8);
constexpr TCursor crSizeWE = TCursor(-9);
constexpr TCursor crUpArrow = TCursor(-10);
constexpr TCursor crHourGlass = TCursor(-11);
constexpr TCursor crDrag = TCursor(-12);
constexpr TCursor crNoDrop = TCursor(-13);
constexpr TCursor crHSplit = TCursor(-14);
constexpr TCursor crVSplit = TCursor(-15);
constexpr TCursor crMultiDrag = TCursor(-16);
constexpr TCursor crSQLWait = TCursor(-17);
constexpr TCursor crNo = TCursor(-18);
constexpr TCursor crAppStart = TCursor(-19);
constexpr TCursor crHelp = TCursor(-20);
constexpr TCursor crHandPoint = TCursor(-21);
constexpr TCursor crSizeAll = TCursor(-22);
// An older name of crSizeAll: accepted by StringToCursor, never listed or returned.
constexpr TCursor crSize = TCursor(-22);

// Calls `proc` once for each cursor name, from crDefault (0) down to crSizeAll (-22).
void GetCursorValues(const TGetStrProc& proc);
// The cursor's name, else its number in decimal.
String CursorToString(TCursor cursor);
// A cursor name (ignoring letter case) or a number within 16 bits; else raises
// EConvertError.
TCursor StringToCursor(const String& text);
bool IdentToCursor(const String& ident, int32_t& cursor);
bool CursorToIdent(int32_t cursor, String& ident);

VCL_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
VCL_SET(TFontStyles, TFontStyle)
VCL_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
enum TFontCharset : uint8_t {};
VCL_ORDINAL_TYPE(TFontCharset, tkInteger, otUByte, 0, 255)
constexpr TFontCharset ANSI_CHARSET = TFontCharset(0);
constexpr TFontCharset DEFAULT_CHARSET = TFontCharset(1);
constexpr TFontCharset SYMBOL_CHARSET = TFontCharset(2);
constexpr TFontCharset OEM_CHARSET = TFontCharset(255);
// The character set names of form files ("DEFAULT_CHARSET"), ignoring letter case.
bool IdentToCharset(const String& ident, int32_t& charset);
bool CharsetToIdent(int32_t charset, String& ident);

// Pixels per inch of the screen; font sizes in points convert through it.
constexpr int ScreenPixelsPerInch = 96;

// How far from 0 a control's position and size, and the sizes that lay it out, may lie:
// far beyond any screen, and near enough that the sums of a few (a right edge, a point
// on the screen) stay in an int.
constexpr int MaxCoordinate = 1 << 28;

// The largest font height in pixels either way, several times any screen's height, and
// the size in points that gives it.
constexpr int MaxFontHeight = 1 << 14;
constexpr int MaxFontSize = MaxFontHeight * 72 / ScreenPixelsPerInch;

// A font: name, size (or height in pixels, negative for the character height),
// style, colour, character set and pitch. Each change of a value fires OnChange once;
// setting a value that is already there fires nothing.
class TFont : public TPersistent {
    VCL_CLASS(TFont, TPersistent)
public:
    TFont() = default;

    const String& Name() const { return name_; }
    void SetName(const String& name);  // an empty name is ignored
    // Points: -Height * 72 / ScreenPixelsPerInch, rounded; setting it sets Height to
    // -Size * ScreenPixelsPerInch / 72, rounded. A size is held to MaxFontSize and a
    // height to MaxFontHeight either side of 0.
    int Size() const;
    void SetSize(int size);
    int Height() const { return height_; }
    void SetHeight(int height);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch);

    // Copies every attribute of another font; fires OnChange once when any differed.
    void Assign(TPersistent* source) override;
    bool Equals(const TFont& other) const;

    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    String name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_;
    TColor color_ = clWindowText;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
};

VCL_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
         bsDiagCross)

// A fill: colour and style. Each change fires OnChange.
class TBrush : public TPersistent {
    VCL_CLASS(TBrush, TPersistent)
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style);
    void Assign(TPersistent* source) override;
    TNotifyEvent OnChange;

private:
    void Changed();
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// Integer pixel sizes that a control must stay within; 0 means no limit. A value is
// held to 0..MaxCoordinate. A maximum set below the minimum lowers the minimum to it,
// and a minimum set above the maximum raises the maximum. Each change fires OnChange.
class TSizeConstraints : public TPersistent {
    VCL_CLASS(TSizeConstraints, TPersistent)
public:
    int MaxHeight() const { return maxHeight_; }
    void SetMaxHeight(int value);
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int value);
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int value);
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int value);
    void Assign(TPersistent* source) override;
    // Applies the limits to a width and a height.
    void Apply(int& width, int& height) const;
    TNotifyEvent OnChange;

private:
    void SetMaximum(int& maximum, int& minimum, int value);
    void SetMinimum(int& minimum, int& maximum, int value);
    void Changed();

    int maxHeight_ = 0;
    int maxWidth_ = 0;
    int minHeight_ = 0;
    int minWidth_ = 0;
};

}  // namespace vcl
