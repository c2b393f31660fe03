// Conversions between the platform's values and Qt's: strings and text positions,
// colours, fonts, cursors, alignments, keys and mouse buttons.
#pragma once

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QString>
#include <optional>

#include "vcl/controls.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl {

// Strings are UTF-8 on the platform's side.
QString ToQString(const String& text);
String FromQString(const QString& text);

// A field's text as Qt shows it: CR LF line breaks become one LF.
QString ToQtPlainText(const String& text);
// A position in the platform's text (bytes, a CR LF pair one line break) as a position
// in Qt's (UTF-16 units), and back; a position inside a character or a line break goes
// to its start.
int QtTextPosition(const String& text, int position);
int ModelTextPosition(const String& text, int qtPosition);

// A colour as the screen shows it: system colours from the application's palette,
// the others (clNone and clDefault too) through ColorToRGB.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Name, pixel height (the character height for a negative Height), style and pitch.
QFont ToQFont(const TFont& font);
// Takes name, height and style from a Qt font; the colour stays.
void AssignQFont(TFont& font, const QFont& qfont);
// Gives the font what differs from `before` in `after`: face, size, and each style.
void AssignQFontChanges(TFont& font, const QFont& before, const QFont& after);

Qt::CursorShape ToCursorShape(TCursor cursor);
// The horizontal part of a text's alignment.
Qt::Alignment ToQtAlignment(TAlignment alignment);

// The platform's virtual key of a Qt key; 0 for a key it has none for.
Word VirtualKey(int qtKey);
// The Qt key of a virtual key; 0 for none.
int QtKey(Word virtualKey);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);
// An empty sequence for no shortcut or a key without a Qt key.
QKeySequence ToKeySequence(TShortCut shortCut);

}  // namespace vcl
