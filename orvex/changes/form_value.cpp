/*
 * Turns property defaults into form text and form text into what the user reads. DefaultFormValue
 * picks the spelling by type kind and leaves ordinals to OrdinalDefault; FormValueDisplay goes the
 * other way for string literals and passes other text through. The drift walk uses the first for
 * values that were not stored and the second for the texts it shows.
 */
#include "changes/form_value.h"

#include "rows/value_text.h"
#include "vcl/graphics.h"
#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

String OrdinalDefault(PTypeInfo type, int64_t value) {
    switch (type->Kind) {
        case tkEnumeration:
            return GetEnumName(type, static_cast<int>(value));
        case tkChar:
        case tkWChar:
            return "#" + IntToStr(value);
        default:
            break;
    }
    if (type->Name == TShortString("TColor")) return ColorToString(static_cast<TColor>(value));
    // The default is cut to 16 bits and read as signed, so 65535 becomes -1 before the cursor's
    // name is looked up.
    if (type->Name == TShortString("TCursor"))
        return CursorToString(static_cast<TCursor>(static_cast<int16_t>(value)));
    return IntToStr(value);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsStringLiteral(const String& text) {
    return !text.empty() && (text[0] == '\'' || text[0] == '#');
}

}  // namespace

String DefaultFormValue(PPropInfo prop) {
    PTypeInfo type = prop->PropType;
    switch (type->Kind) {
        case tkInteger:
        case tkInt64:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
            // The empty result makes the drift walk skip the property.
            return prop->Default == NoDefault ? String() : OrdinalDefault(type, prop->Default);
        case tkSet:
            return SetToText(prop->Default == NoDefault ? 0 : static_cast<uint32_t>(prop->Default),
                             type);
        case tkFloat:
            return "0";
        case tkString:
        case tkLString:
        case tkWString:
            return "''";
        case tkMethod:
        case tkClass:
            return "nil";
        default:
            return {};
    }
}

// Quoted runs and #nn codes, as the form writer spells a string.
String FormValueDisplay(const String& text) {
    if (!IsStringLiteral(text)) return text;
    String out;
    // For 'it''s'#13 the quoted run yields it's, its closing quote is stepped over, and #13 then
    // adds the character with code 13. Runs and codes may follow each other in any order.
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '#') {
            size_t end = i + 1;
            while (end < text.size() && IsDigit(text[end])) ++end;
            out += static_cast<char>(StrToInt(text.substr(i + 1, end - i - 1)));
            i = end;
            continue;
        }
        // The whole input is returned, not the part decoded so far.
        if (text[i] != '\'') return text;  // not a literal after all
        for (++i; i < text.size(); ++i) {
            if (text[i] != '\'') {
                out += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == '\'') {
                out += '\'';
                ++i;
            } else {
                break;
            }
        }
        ++i;
    }
    return out;
}

}  // namespace orvex
