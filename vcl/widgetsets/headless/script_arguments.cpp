// The words of a script line: blanks separate them, quotes and brackets hold them together.
#include "script_arguments.h"

namespace vcl::script {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

// Gives the size of the text when only blanks are left, which the callers take as the sign that no
// word follows. The position itself does not move.
size_t TArguments::WordStart() const {
    size_t start = pos_;
    while (start < text_.size() && IsBlank(text_[start])) ++start;
    return start;
}

// In `[fsBold, fsItalic] x` the blank after the comma is met at depth 1 and stays in the word; the
// one after the bracket is met at depth 0 and ends it. A quote or bracket left open makes the word
// run to the end of the line.
size_t TArguments::WordEnd(size_t start) const {
    bool quoted = false;
    int depth = 0;  // open brackets and parentheses
    size_t end = start;
    for (; end < text_.size(); ++end) {
        const char c = text_[end];
        if (c == '\'') {
            quoted = !quoted;  // '' inside quotes closes and opens again: still one word
        } else if (!quoted) {
            if (c == '[' || c == '(') ++depth;
            // A closing bracket without an opening one is an ordinary character. Were depth to go
            // below 0, later blanks would no longer end the word.
            if ((c == ']' || c == ')') && depth > 0) --depth;
            if (IsBlank(c) && depth == 0) break;
        }
    }
    return end;
}

std::optional<String> TArguments::Peek() const {
    const size_t start = WordStart();
    if (start == text_.size()) return std::nullopt;
    return String(text_.substr(start, WordEnd(start) - start));
}

// A word returned here is never empty, since it starts at a character that is no blank; RunLine
// relies on this when it looks at the first character.
std::optional<String> TArguments::TryNext() {
    const size_t start = WordStart();
    if (start == text_.size()) return std::nullopt;
    pos_ = WordEnd(start);
    return String(text_.substr(start, pos_ - start));
}

String TArguments::Next(std::string_view what) {
    std::optional<String> word = TryNext();
    if (!word) throw EScriptError("missing " + String(what));
    return *word;
}

int TArguments::NextInteger(std::string_view what) {
    return IntegerOf(Next(what), what);
}

String TArguments::RestOrEmpty() {
    const size_t start = WordStart();
    // The whole line now counts as read, so a following End finds nothing left over.
    pos_ = text_.size();
    return String(text_.substr(start));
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

int IntegerOf(const String& word, std::string_view what) {
    int32_t value = 0;
    if (!TryStrToInt(word, value))
        throw EScriptError(String(what) + " must be a number, not '" + word + "'");
    return value;
}

}  // namespace vcl::script
