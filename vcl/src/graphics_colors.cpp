// Graphics: colour names, colour texts and the system colour palette.
#include <iterator>

#include "vcl/graphics.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// The colour names in the platform's order.
constexpr TIdentMapEntry kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

// Names that are read but never written: their values have a name above.
constexpr TIdentMapEntry kColorAliases[] = {
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};

// The classic desktop scheme, by system colour index.
constexpr int32_t kSysColors[] = {
    clSilver,             // scroll bar
    clTeal,               // desktop background
    clNavy,               // active caption
    clGray,               // inactive caption
    clSilver,             // menu
    clWhite,              // window
    clBlack,              // window frame
    clBlack,              // menu text
    clBlack,              // window text
    clWhite,              // caption text
    clSilver,             // active border
    clSilver,             // inactive border
    clGray,               // application work space
    clNavy,               // highlight
    clWhite,              // highlighted text
    clSilver,             // button face
    clGray,               // button shadow
    clGray,               // grey text
    clBlack,              // button text
    clSilver,             // inactive caption text
    clWhite,              // button highlight
    clBlack,              // 3D dark shadow
    clSilver,             // 3D light
    clBlack,              // tool tip text
    MakeColor(0xE1FFFF),  // tool tip background, a pale yellow
};

constexpr int kWindowColorIndex = clWindow & 0xFF;

}  // namespace

void GetColorValues(const TGetStrProc& proc) {
    for (const TIdentMapEntry& entry : kColorNames) proc(entry.Name);
}

bool IdentToColor(const String& ident, int32_t& color) {
    return IdentToInt(ident, color, kColorNames) || IdentToInt(ident, color, kColorAliases);
}

bool ColorToIdent(int32_t color, String& ident) {
    return IntToIdent(color, ident, kColorNames);
}

String ColorToString(TColor color) {
    String name;
    if (ColorToIdent(color, name)) return name;
    return String("$").append(IntToHex(static_cast<uint32_t>(color), 8));
}

TColor StringToColor(const String& text) {
    int32_t color = 0;
    if (!IdentToColor(text, color)) color = StrToInt(text);
    return static_cast<TColor>(color);
}

namespace {

const TIntegerConstsRegistration kColorConsts(TypeInfoOf<TColor>(), IdentToColor, ColorToIdent);

}  // namespace

int32_t GetSysColor(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kSysColors))) return clBlack;
    return kSysColors[index];
}

int32_t ColorToRGB(TColor color) {
    if (color == clNone) return clWhite;
    if (color == clDefault) return GetSysColor(kWindowColorIndex);
    if (color < 0) return GetSysColor(color & 0xFF);
    return color;
}

}  // namespace vcl
