/*
 * Decodes a string literal of a form text into its characters in one pass over its quoted runs and
 * # codes; text that opens with neither comes back unchanged.
 */
#include "changes/form_value.h"

#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsStringLiteral(const String& text) {
    return !text.empty() && (text[0] == '\'' || text[0] == '#');
}

}  // namespace

// Quoted runs and #nn codes, as the form writer spells a string.
String FormValueDisplay(const String& text) {
    if (!IsStringLiteral(text)) return text;
    String out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '#') {
            size_t end = i + 1;
            while (end < text.size() && IsDigit(text[end])) ++end;
            out += static_cast<char>(StrToInt(text.substr(i + 1, end - i - 1)));
            i = end;
            continue;
        }
        // What was decoded so far is dropped: 'a'+'b' stops at the plus sign and returns whole,
        // quotes included.
        if (text[i] != '\'') return text;  // not a literal after all
        for (++i; i < text.size(); ++i) {
            if (text[i] != '\'') {
                out += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == '\'') {
                // A doubled quote stands for one, so 'it''s' gives it's; a single one ends the
                // run.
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
