// The words that follow a command's name on a script line.
#pragma once

#include <optional>
#include <string_view>

#include "script_error.h"

namespace vcl::script {

// Reads the words of a line one by one. A word runs up to the next blank; blanks inside
// '...' quotes, [...] brackets and (...) parentheses belong to the word, so that form
// file values such as 'Courier New' or [fsBold, fsItalic] stay whole. Each reader
// raises EScriptError naming `what` it expected.
class TArguments {
public:
    explicit TArguments(std::string_view text) : text_(text) {}

    std::optional<String> TryNext();
    // The next word, without taking it.
    std::optional<String> Peek() const;
    String Next(std::string_view what);
    int NextInteger(std::string_view what);
    // The rest of the line from the next word on, as written.
    String Rest(std::string_view what);
    String RestOrEmpty();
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

// The number a word writes (decimal, or $ hexadecimal); raises naming `what` otherwise.
int IntegerOf(const String& word, std::string_view what);

}  // namespace vcl::script
