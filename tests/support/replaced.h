// A text with one piece replaced, for tests that edit a form text.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vcl::testing {

// `text` with the first `from` replaced by `to`; fails the test when it has none.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace vcl::testing
