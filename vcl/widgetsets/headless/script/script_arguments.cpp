// The words of a script line: blanks separate them, quotes and brackets hold them together.
#include "script_arguments.h"

#include <algorithm>
#include <cstdint>

namespace vcl::script {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

// Leaves the position alone; a result equal to the text's size means that no word is left.
size_t TArguments::WordStart() const {
    size_t start = pos_;
    while (start < text_.size() && IsBlank(text_[start])) ++start;
    return start;
}

// Gives the index just past the word. In "[a b] c" from 0, the first blank is at depth 1 and is
// passed over, the second ends the word at 5. Quotes and brackets stay part of the word, and one
// left open takes in the rest of the line.
size_t TArguments::WordEnd(size_t start) const {
    bool quoted = false;        // inside '...'
    bool doubleQuoted = false;  // inside "...", where \ takes the next character along
    int depth = 0;              // open brackets and parentheses
    size_t end = start;
    for (; end < text_.size(); ++end) {
        const char c = text_[end];
        if (doubleQuoted) {
            if (c == '\\')
                ++end;
            else if (c == '"')
                doubleQuoted = false;
        } else if (c == '\'') {
            quoted = !quoted;  // '' inside quotes closes and opens again: still one word
        } else if (!quoted) {
            if (c == '"') doubleQuoted = true;
            if (c == '[' || c == '(') ++depth;
            // A stray closing bracket must not take the depth below zero, or the next blank would
            // no longer end the word.
            if ((c == ']' || c == ')') && depth > 0) --depth;
            if (IsBlank(c) && depth == 0) break;
        }
    }
    // A backslash as the last character in double quotes moves the end one past the text; this
    // brings it back.
    return std::min(end, text_.size());
}

std::optional<String> TArguments::Peek() const {
    const size_t start = WordStart();
    if (start == text_.size()) return std::nullopt;
    return String(text_.substr(start, WordEnd(start) - start));
}

std::optional<String> TArguments::TryNext() {
    const size_t start = WordStart();
    if (start == text_.size()) return std::nullopt;
    // Stops on the blank after the word, not past it: RestAfterOneBlank relies on that to drop
    // just one.
    pos_ = WordEnd(start);
    return String(text_.substr(start, pos_ - start));
}

String TArguments::Next(std::string_view what) {
    std::optional<String> word = TryNext();
    if (!word) throw EScriptError("missing " + String(what));
    return *word;
}

int TArguments::NextInRange(std::string_view what, int min, int max) {
    return DecimalInRange(Next(what), what, min, max);
}

// Blanks before the rest are dropped, those at its end are kept.
String TArguments::RestOrEmpty() {
    const size_t start = WordStart();
    pos_ = text_.size();
    return String(text_.substr(start));
}

// For text whose leading blanks count: with two blanks before "hi", the result is " hi". A single
// blank with nothing after it counts as missing.
String TArguments::RestAfterOneBlank(std::string_view what) {
    if (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    String rest(text_.substr(pos_));
    pos_ = text_.size();
    if (rest.empty()) throw EScriptError("missing " + String(what));
    return rest;
}

String TArguments::Rest(std::string_view what) {
    String rest = RestOrEmpty();
    if (rest.empty()) throw EScriptError("missing " + String(what));
    return rest;
}

bool TArguments::AtEnd() const {
    return WordStart() == text_.size();
}

void TArguments::End() const {
    if (std::optional<String> extra = Peek()) throw EScriptError("unexpected '" + *extra + "'");
}

// A lone "-" and a leading "+" are refused.
bool IsDecimal(std::string_view word) {
    if (word.starts_with('-')) word.remove_prefix(1);
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int DecimalInRange(const String& word, std::string_view what, int min, int max) {
    const String range = Format("(%d to %d)", {min, max});
    if (!IsDecimal(word))
        throw EScriptError(String(what) + " must be a decimal number " + range + ", not '" + word +
                           "'");
    // Compared as digits, so that no number is too long to be told out of range.
    const bool negative = word.front() == '-';
    const std::string_view digits = std::string_view(word).substr(negative ? 1 : 0);
    // Drops leading zeros, so "0007" counts as one digit. For "000" nothing but zeros is found,
    // and the minimum keeps the last one.
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    const std::string_view significant = digits.substr(first);
    int64_t value = 0;
    // Ten digits hold every 32-bit int and cannot overflow the 64-bit value; a longer number is
    // out of range without being computed.
    if (significant.size() <= 10) {
        for (char c : significant) value = value * 10 + (c - '0');
        if (negative) value = -value;
    }
    if (significant.size() > 10 || value < min || value > max)
        throw EScriptError(String(what) + " " + word + " is out of range " + range);
    return static_cast<int>(value);
}

}  // namespace vcl::script
