// Names for the instances of parameterised tests, so that a test's name says what it
// checks rather than showing its parameter's bytes.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace vcl::testing {

// The case's index, then the letters and digits of `text`, each run of other
// characters one underscore, cut at 48 characters: for cases whose text says what they
// check (a line of a form file, a message). The index keeps apart texts that differ in
// their punctuation only.
inline std::string NameFromText(size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    for (char c : text) {
        if (name.size() >= 48) break;
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (name.back() != '_')
            name += '_';
    }
    if (name.back() == '_') name.pop_back();
    return name;
}

}  // namespace vcl::testing
