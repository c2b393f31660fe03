// The words that follow a command's name on a script line.
#pragma once

#include <optional>
#include <string_view>

#include "script_error.h"

namespace vcl::script {

// Reads the words of a line one by one. A word runs up to the next blank; blanks inside
// '...' quotes, "..." quotes, [...] brackets and (...) parentheses belong to the word, so
// that form file values such as 'Courier New' or [fsBold, fsItalic] and texts as print
// writes them ("Font name") stay whole. Each reader
// raises EScriptError naming `what` it expected.
class TArguments {
public:
    explicit TArguments(std::string_view text) : text_(text) {}

    std::optional<String> TryNext();
    // The next word, without taking it.
    std::optional<String> Peek() const;
    String Next(std::string_view what);
    // The next word as a decimal number from `min` to `max`.
    int NextInRange(std::string_view what, int min, int max);
    // The rest of the line from the next word on, as written.
    String Rest(std::string_view what);
    String RestOrEmpty();
    // The rest of the line after the one blank that ends the word before, other blanks
    // kept: a text whose leading blanks count.
    String RestAfterOneBlank(std::string_view what);
    bool AtEnd() const;
    // Raises for a word left over.
    void End() const;

private:
    // Where the next word starts, and where it ends.
    size_t WordStart() const;
    size_t WordEnd(size_t start) const;

    std::string_view text_;
    size_t pos_ = 0;
};

// Whether the word is a whole number in decimal digits, with a '-' in front for a
// negative one.
bool IsDecimal(std::string_view word);

// The decimal number the word writes, from `min` to `max`. Raises naming `what`, the
// word and the range for a word that is no decimal number or lies outside the range,
// however many digits it has.
int DecimalInRange(const String& word, std::string_view what, int min, int max);

}  // namespace vcl::script
