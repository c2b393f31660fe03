/*
 * Turns the platform's strings, positions, colours, fonts, cursors, keys and mouse buttons into
 * Qt's, and many of them back. Text and positions rest on the same two byte tests, so a position
 * counted over the model's bytes agrees with the text that Qt was given without the CR of each CR
 * LF. Colours, cursors and the less regular keys go through constant tables: colours by index, the
 * others by a search that stops at the first match, so the order of entries matters. Nothing is
 * cached here, and system colours are read from the application's palette at each call.
 */
#include "qt_convert.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace vcl {

namespace {

// In UTF-8 such a byte has 10 as its top bits: of C3 A9 (é), C3 & C0 is C0 and starts the
// character, A9 & C0 is 80 and continues it.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The CR of a CR LF pair, which Qt's text does not hold.
bool IsPairedCR(const String& text, size_t index) {
    // The length is tested before the next byte is read. A CR at the end of the text, or before
    // anything but LF, is not paired and counts as a character.
    return text[index] == '\r' && index + 1 < text.size() && text[index + 1] == '\n';
}

// The UTF-16 units that the byte at `index` starts: none for a continuation byte or a
// paired CR, two for a character beyond the basic plane.
int UnitsAt(const String& text, size_t index) {
    if (IsPairedCR(text, index) || IsContinuationByte(text[index])) return 0;
    // The cast matters where char is signed: a byte such as F0 would be negative there and never
    // pass the comparison. A four-byte character counts 2+0+0+0, a three-byte one 1+0+0.
    return static_cast<unsigned char>(text[index]) >= 0xF0 ? 2 : 1;
}

// The palette role that shows each system colour, by its index.
struct TSystemColorRole {
    // Kept per entry because greyed texts come from the disabled group, not the active one.
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;

// An entry's place is the low byte of its system colour, so entries can't be reordered or left
// out: clBtnFace must stay at 15, clGrayText at 17.
constexpr std::array<TSystemColorRole, 25> SystemColorRoles = {{
    {Active, QPalette::Button},                  // clScrollBar
    {Active, QPalette::Dark},                    // clBackground
    {Active, QPalette::Highlight},               // clActiveCaption
    {Active, QPalette::Mid},                     // clInactiveCaption
    {Active, QPalette::Window},                  // clMenu
    {Active, QPalette::Base},                    // clWindow
    {Active, QPalette::Shadow},                  // clWindowFrame
    {Active, QPalette::WindowText},              // clMenuText
    {Active, QPalette::Text},                    // clWindowText
    {Active, QPalette::HighlightedText},         // clCaptionText
    {Active, QPalette::Window},                  // clActiveBorder
    {Active, QPalette::Window},                  // clInactiveBorder
    {Active, QPalette::Dark},                    // clAppWorkSpace
    {Active, QPalette::Highlight},               // clHighlight
    {Active, QPalette::HighlightedText},         // clHighlightText
    {Active, QPalette::Window},                  // clBtnFace
    {Active, QPalette::Dark},                    // clBtnShadow
    {QPalette::Disabled, QPalette::Text},        // clGrayText
    {Active, QPalette::ButtonText},              // clBtnText
    {QPalette::Disabled, QPalette::WindowText},  // clInactiveCaptionText
    {Active, QPalette::Light},                   // clBtnHighlight
    {Active, QPalette::Shadow},                  // cl3DDkShadow
    {Active, QPalette::Midlight},                // cl3DLight
    {Active, QPalette::ToolTipText},             // clInfoText
    {Active, QPalette::ToolTipBase},             // clInfoBk
}};

// Searched only from platform to Qt, so several cursors may share a shape.
constexpr std::pair<TCursor, Qt::CursorShape> CursorShapes[] = {
    {crNone, Qt::BlankCursor},         {crArrow, Qt::ArrowCursor},
    {crCross, Qt::CrossCursor},        {crIBeam, Qt::IBeamCursor},
    {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},
    {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeWE, Qt::SizeHorCursor},
    {crUpArrow, Qt::UpArrowCursor},    {crHourGlass, Qt::WaitCursor},
    {crDrag, Qt::DragCopyCursor},      {crNoDrop, Qt::ForbiddenCursor},
    {crHSplit, Qt::SplitHCursor},      {crVSplit, Qt::SplitVCursor},
    {crMultiDrag, Qt::DragCopyCursor}, {crSQLWait, Qt::BusyCursor},
    {crNo, Qt::ForbiddenCursor},       {crAppStart, Qt::BusyCursor},
    {crHelp, Qt::WhatsThisCursor},     {crHandPoint, Qt::PointingHandCursor},
    {crSizeAll, Qt::SizeAllCursor},
};

// Keys whose virtual key differs from their Qt key; letters and digits share theirs.
constexpr std::pair<int, Word> KeyCodes[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, 45},         {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},        {Qt::Key_Alt, 18},
};

// F1 to F12 are mapped by offset; a function key beyond them finds no match and gives 0.
constexpr int FunctionKeys = 12;

}  // namespace

QString ToQString(const String& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

String FromQString(const QString& text) {
    return text.toStdString();
}

QString ToQtPlainText(const String& text) {
    String plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsPairedCR(text, i)) plain += text[i];
    return ToQString(plain);
}

// Adds up the units of the bytes before the position. In "é", CR LF, "x" (five bytes), position 4
// gives 1+0+0+1 = 2; position 3, between CR and LF, gives 1, the start of the break. A position
// past the end gives the length of the whole text in units.
int QtTextPosition(const String& text, int position) {
    int units = 0;
    for (size_t i = 0; i < text.size() && static_cast<int>(i) < position; ++i)
        units += UnitsAt(text, i);
    return units;
}

int ModelTextPosition(const String& text, int qtPosition) {
    int units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Enough units alone would stop too early: after the first byte of "é" one unit is already
        // counted, but the next byte still belongs to it. For Qt position 1 in "é", CR LF, the
        // walk goes on to byte 2, the CR, so the caret lands before the whole pair.
        if (units >= qtPosition && !IsContinuationByte(text[i])) return static_cast<int>(i);
        units += UnitsAt(text, i);
    }
    return static_cast<int>(text.size());
}

QColor ToQColor(TColor color) {
    const auto value = static_cast<uint32_t>(color);
    // The top byte marks a system colour and the low byte is its index: 0x80000005 takes entry 5,
    // the palette's Base. An index of 25 or more would run off the table and goes through
    // ColorToRGB instead.
    if ((value & 0xFF000000) == 0x80000000 && (value & 0xFF) < SystemColorRoles.size()) {
        const TSystemColorRole& role = SystemColorRoles[value & 0xFF];
        return QApplication::palette().color(role.Group, role.Role);
    }
    const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
    // Red is the lowest byte, so 0x0000FF is pure red.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// Alpha is dropped, and a system colour that went through ToQColor comes back as a fixed RGB
// value.
TColor FromQColor(const QColor& color) {
    return MakeColor(uint32_t(color.red()) | uint32_t(color.green()) << 8 |
                     uint32_t(color.blue()) << 16);
}

QFont ToQFont(const TFont& font) {
    QFont qfont(ToQString(font.Name()));
    // Qt takes only sizes above zero, so a height of 0 leaves its default size. The sign is lost:
    // -13 and 13 both give 13 pixels.
    if (font.Height() != 0) qfont.setPixelSize(std::abs(font.Height()));
    const TFontStyles style = font.Style();
    qfont.setBold(style.Contains(fsBold));
    qfont.setItalic(style.Contains(fsItalic));
    qfont.setUnderline(style.Contains(fsUnderline));
    qfont.setStrikeOut(style.Contains(fsStrikeOut));
    // A fixed pitch asks for a fixed-pitch face when the named one is missing.
    if (font.Pitch() != fpDefault) qfont.setFixedPitch(font.Pitch() == fpFixed);
    if (font.Pitch() == fpFixed) qfont.setStyleHint(QFont::TypeWriter);
    return qfont;
}

void AssignQFont(TFont& font, const QFont& qfont) {
    font.SetName(FromQString(qfont.family()));
    // Qt reports a pixel size of -1 for a font set in points; the point size is then rounded to a
    // whole number, 9.75 to 10.
    if (qfont.pixelSize() > 0)
        font.SetHeight(-qfont.pixelSize());
    else
        font.SetSize(qRound(qfont.pointSizeF()));
    TFontStyles style;
    if (qfont.bold()) style.Include(fsBold);
    if (qfont.italic()) style.Include(fsItalic);
    if (qfont.underline()) style.Include(fsUnderline);
    if (qfont.strikeOut()) style.Include(fsStrikeOut);
    font.SetStyle(style);
}

// Comparing two Qt fonts, not the model's with Qt's, keeps a substituted face or size from being
// written back as if it had been chosen.
void AssignQFontChanges(TFont& font, const QFont& before, const QFont& after) {
    if (after.family() != before.family()) font.SetName(FromQString(after.family()));
    // Both units are compared because a font may change from one to the other: 16 pixels before
    // and -1 after means the new size is in points.
    if (after.pixelSize() != before.pixelSize() || after.pointSizeF() != before.pointSizeF()) {
        if (after.pixelSize() > 0)
            font.SetHeight(-after.pixelSize());
        else
            font.SetSize(qRound(after.pointSizeF()));
    }
    const std::pair<TFontStyle, bool (QFont::*)() const> styles[] = {
        {fsBold, &QFont::bold},
        {fsItalic, &QFont::italic},
        {fsUnderline, &QFont::underline},
        {fsStrikeOut, &QFont::strikeOut}};
    // Starts from the font's own styles, so a bold that Qt showed in neither font stays set.
    TFontStyles style = font.Style();
    for (const auto& [flag, has] : styles) {
        if ((after.*has)() == (before.*has)()) continue;
        if ((after.*has)())
            style.Include(flag);
        else
            style.Exclude(flag);
    }
    font.SetStyle(style);
}

Qt::Alignment ToQtAlignment(TAlignment alignment) {
    switch (alignment) {
        case taRightJustify:
            return Qt::AlignRight;
        case taCenter:
            return Qt::AlignHCenter;
        case taLeftJustify:
            break;
    }
    return Qt::AlignLeft;
}

Qt::CursorShape ToCursorShape(TCursor cursor) {
    for (auto [platform, shape] : CursorShapes)
        if (platform == cursor) return shape;
    return Qt::ArrowCursor;
}

Word VirtualKey(int qtKey) {
    // Qt's codes for these keys equal their ASCII codes, as the virtual keys do, so the value
    // passes unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<Word>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + FunctionKeys)
        return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
    for (auto [key, virtualKey] : KeyCodes)
        if (key == qtKey) return virtualKey;
    return 0;
}

int QtKey(Word virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + FunctionKeys)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    // Tab and Return each have two Qt keys in the table; the first wins, so VK_TAB gives Key_Tab,
    // not Key_Backtab, and VK_RETURN gives Key_Return, not Key_Enter.
    for (auto [key, code] : KeyCodes)
        if (code == virtualKey) return key;
    return 0;
}

// Each flag is tested by itself, so combinations add up; modifiers and buttons without a test here
// are dropped.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
    if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
    if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
    if (buttons & Qt::LeftButton) shift.Include(ssLeft);
    if (buttons & Qt::RightButton) shift.Include(ssRight);
    if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
    return shift;
}

// Extra buttons, such as back and forward, give no value, so callers must test the result before
// using it.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return mbLeft;
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return std::nullopt;
    }
}

QKeySequence ToKeySequence(TShortCut shortCut) {
    const int value = shortCut;
    // The low byte holds the virtual key and the modifiers are flags beside it: scCtrl with 'S'
    // becomes Ctrl+S.
    const int key = QtKey(static_cast<Word>(value & 0xFF));
    // Returning here also keeps modifiers without a known key from forming a sequence.
    if (key == 0) return {};
    Qt::KeyboardModifiers modifiers;
    if (value & scShift) modifiers |= Qt::ShiftModifier;
    if (value & scCtrl) modifiers |= Qt::ControlModifier;
    if (value & scAlt) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace vcl
