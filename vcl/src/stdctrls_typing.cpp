/*
 * Works out what typing, editing keys and clipboard commands do to an edit field, without touching
 * a control. The functions for these take the text and selection as a value and give a new pair,
 * or nullopt when there is nothing to apply; TCustomEdit stores the result. ClampSelection first
 * brings a selection within the text, so the string calls that follow get valid positions.
 * RunFieldCommand alone reads or writes the clipboard.
 */
#include "stdctrls_typing.h"

#include <algorithm>

#include "vcl/clipbrd.h"
#include "vcl/sysutils.h"

namespace vcl::detail {

namespace {

TFieldText Erase(const String& text, int start, int count) {
    String rest = text;
    rest.erase(static_cast<size_t>(start), static_cast<size_t>(count));
    return {rest, {start, 0}};
}

// The clipboard's text as a field takes it: the lines apart by CR LF in a field of
// several lines, the first line alone in a one-line field.
String PastedText(const String& text, bool multiLine) {
    String pasted;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool lineBreak = text[i] == '\r' || text[i] == '\n';
        if (!lineBreak) {
            pasted += text[i];
            continue;
        }
        if (!multiLine) break;
        // Steps over the LF of a pair, so CR LF makes one break; a lone CR or LF becomes CR LF as
        // well.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        pasted += "\r\n";
    }
    return pasted;
}

// `text` over the selection, cut to the room that `maxLength` leaves.
TFieldText Paste(const TFieldText& field, String text, int maxLength) {
    const TTextSelection s = ClampSelection(field.Selection, TextLength(field.Text));
    if (maxLength > 0) {
        // The selected part makes room: a limit of 10 and a text of 8 with 3 selected leave 10 -
        // (8 - 3) = 5. A text already over the limit leaves 0 and not a negative size.
        const int room = std::max(maxLength - (TextLength(field.Text) - s.Length), 0);
        if (TextLength(text) > room) text.resize(static_cast<size_t>(room));
    }
    return ReplaceSelection(field.Text, s, text);
}

}  // namespace

// The start is settled first, then the length is cut to what remains: in 5 characters, {3, 9}
// becomes {3, 2} and {-1, 2} becomes {0, 2}.
TTextSelection ClampSelection(TTextSelection selection, int length) {
    const int start = std::clamp(selection.Start, 0, length);
    return {start, std::clamp(selection.Length, 0, length - start)};
}

String SelectedText(const String& text, TTextSelection selection) {
    const TTextSelection s = ClampSelection(selection, TextLength(text));
    return text.substr(static_cast<size_t>(s.Start), static_cast<size_t>(s.Length));
}

// Replacing {1, 3} of "Hello" with "ey" gives "Heyo" and the caret at 1 + 2 = 3.
TFieldText ReplaceSelection(const String& text, TTextSelection selection, const String& insert) {
    const TTextSelection s = ClampSelection(selection, TextLength(text));
    String result = text;
    result.replace(static_cast<size_t>(s.Start), static_cast<size_t>(s.Length), insert);
    return {result, {s.Start + TextLength(insert), 0}};
}

std::optional<TFieldText> TypeChar(const TFieldText& field, Char key, int maxLength) {
    const TTextSelection s = ClampSelection(field.Selection, TextLength(field.Text));
    if (key == '\b') {
        if (s.Length > 0) return Erase(field.Text, s.Start, s.Length);
        if (s.Start == 0) return std::nullopt;
        return Erase(field.Text, s.Start - 1, 1);
    }
    // The cast keeps characters from 128 up, negative where char is signed, from passing for
    // control characters.
    if (static_cast<unsigned char>(key) < ' ') return std::nullopt;
    return TypeText(field, String(1, key), maxLength);
}

std::optional<TFieldText> TypeText(const TFieldText& field, const String& text, int maxLength) {
    const TTextSelection s = ClampSelection(field.Selection, TextLength(field.Text));
    // Unlike Paste, this refuses text that does not fit instead of cutting it. A full field of 5
    // with 1 selected still takes a character: 5 - 1 + 1 = 5.
    if (maxLength > 0 && TextLength(field.Text) - s.Length + TextLength(text) > maxLength)
        return std::nullopt;
    return ReplaceSelection(field.Text, s, text);
}

std::optional<TFieldText> PressKey(const TFieldText& field, Word key) {
    const int length = TextLength(field.Text);
    const TTextSelection s = ClampSelection(field.Selection, length);
    auto caretAt = [&](int caret) { return TFieldText{field.Text, {caret, 0}}; };
    switch (key) {
        case VK_DELETE:
            if (s.Length > 0) return Erase(field.Text, s.Start, s.Length);
            if (s.Start == length) return std::nullopt;
            return Erase(field.Text, s.Start, 1);
        case VK_LEFT:
            // With a selection, Left goes to its start and Right to its end; without one the caret
            // moves by one and stops at the ends of the text.
            return caretAt(s.Length > 0 ? s.Start : std::max(s.Start - 1, 0));
        case VK_RIGHT:
            return caretAt(s.Length > 0 ? s.Start + s.Length : std::min(s.Start + 1, length));
        case VK_HOME:
            return caretAt(0);
        case VK_END:
            return caretAt(length);
        default:
            return std::nullopt;
    }
}

String ApplyCharCase(const String& text, TEditCharCase charCase) {
    switch (charCase) {
        case ecUpperCase:
            return UpperCase(text);
        case ecLowerCase:
            return LowerCase(text);
        default:
            return text;
    }
}

std::optional<TFieldCommand> FieldCommandOf(Word key, TShiftState shift) {
    // Only Shift, Alt and Ctrl are compared, so other states such as a held mouse button do not
    // matter. Ctrl must be alone among the three, which leaves out Ctrl+Alt, the form in which
    // Windows reports AltGr.
    if (shift * TShiftState{ssShift, ssAlt, ssCtrl} != TShiftState{ssCtrl}) return std::nullopt;
    switch (key) {
        case 'A':
            return TFieldCommand::SelectAll;
        case 'C':
            return TFieldCommand::Copy;
        case 'X':
            return TFieldCommand::Cut;
        case 'V':
            return TFieldCommand::Paste;
        default:
            return std::nullopt;
    }
}

std::optional<TFieldText> RunFieldCommand(TFieldCommand command, const TFieldText& field,
                                          const TFieldRules& rules) {
    const TTextSelection s = ClampSelection(field.Selection, TextLength(field.Text));
    // A concealed field gives nothing to the clipboard, so Cut is refused there too and deletes
    // nothing.
    const bool copies = s.Length > 0 && !rules.Concealed;
    std::optional<TFieldText> result;
    switch (command) {
        case TFieldCommand::SelectAll:
            result = TFieldText{field.Text, {0, TextLength(field.Text)}};
            break;
        case TFieldCommand::Copy:
            if (copies) Clipboard()->SetAsText(SelectedText(field.Text, s));
            return std::nullopt;
        case TFieldCommand::Cut:
            if (!copies || rules.ReadOnly) return std::nullopt;
            // Copied before the text is erased, so a clipboard call that raises leaves the field
            // as it was.
            Clipboard()->SetAsText(SelectedText(field.Text, s));
            result = Erase(field.Text, s.Start, s.Length);
            break;
        case TFieldCommand::Paste:
            if (rules.ReadOnly) return std::nullopt;
            result =
                Paste(field, PastedText(Clipboard()->AsText(), rules.MultiLine), rules.MaxLength);
            break;
    }
    // The cases that get here have set `result`. One equal to the field as it stands, such as
    // Select All on a fully selected text, is reported as no change.
    if (result->Text == field.Text && result->Selection == s) return std::nullopt;
    return result;
}

}  // namespace vcl::detail
