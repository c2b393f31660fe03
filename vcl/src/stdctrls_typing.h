// Typing into a text field: what a key does to the text, the caret and the selection.
// Edit boxes, memos and the edit field of combo boxes share it.
#pragma once

#include <optional>

#include "vcl/stdctrls.h"

namespace vcl::detail {

// A field's text with its caret and selection.
struct TFieldText {
    String Text;
    TTextSelection Selection;
};

inline int TextLength(const String& text) {
    return static_cast<int>(text.size());
}

// The selection kept inside a text of `length` characters.
TTextSelection ClampSelection(TTextSelection selection, int length);
String SelectedText(const String& text, TTextSelection selection);
// `insert` in place of the selection, with the caret after it.
TFieldText ReplaceSelection(const String& text, TTextSelection selection, const String& insert);

// `text` typed over the selection, while the field stays within `maxLength` characters
// (0 for no limit).
std::optional<TFieldText> TypeText(const TFieldText& field, const String& text, int maxLength);
// A typed character: a printable one typed as by TypeText, or for Backspace (#8) the
// selection or the character before the caret deleted. Nothing for other control
// characters or when the key changes nothing.
std::optional<TFieldText> TypeChar(const TFieldText& field, Char key, int maxLength);
// Delete removes the selection or the character after the caret; Left, Right, Home and
// End move the caret and drop the selection. Nothing for other keys.
std::optional<TFieldText> PressKey(const TFieldText& field, Word key);

String ApplyCharCase(const String& text, TEditCharCase charCase);

// The clipboard keys of a text field: Ctrl+A selects all, Ctrl+C copies, Ctrl+X cuts,
// Ctrl+V pastes.
enum class TFieldCommand : uint8_t { SelectAll, Copy, Cut, Paste };
std::optional<TFieldCommand> FieldCommandOf(Word key, TShiftState shift);

// What a field lets the clipboard commands do.
struct TFieldRules {
    int MaxLength = 0;       // 0 for no limit
    bool ReadOnly = false;   // nothing is cut or pasted
    bool Concealed = false;  // shows another character in place of each: nothing is copied
    bool MultiLine = false;  // takes pasted lines whole, apart by CR LF; else the first line
};

// Runs `command` through the platform's clipboard: Copy and Cut give it the selection,
// Paste types its text over the selection (as much as MaxLength leaves room for). The
// field afterwards, or nothing when the command leaves it as it was.
std::optional<TFieldText> RunFieldCommand(TFieldCommand command, const TFieldText& field,
                                          const TFieldRules& rules);

}  // namespace vcl::detail
