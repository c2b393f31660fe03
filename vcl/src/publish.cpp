// Text helpers of the declaration macros: value lists and parameter names.
#include "vcl/publish.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vcl {

namespace {

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The parts of "a, b, c" between the commas, trimmed.
std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> parts;
    while (!TrimView(list).empty()) {
        size_t comma = list.find(',');
        parts.push_back(TrimView(list.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return parts;
}

// Words that end a type rather than name a parameter ("unsigned int", "const char").
bool IsBuiltinTypeWord(std::string_view word) {
    static constexpr std::array<std::string_view, 10> words = {
        "bool", "char", "char16_t", "double", "float",
        "int",  "long", "short",    "signed", "unsigned"};
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The name in one parameter declaration: "const String& Name" has Name; "int",
// "const TFoo" and "TObject*" have none.
String ParamName(std::string_view param) {
    size_t begin = param.size();
    while (begin > 0 && IsNameChar(param[begin - 1])) --begin;
    std::string_view name = param.substr(begin);
    std::string_view type = TrimView(param.substr(0, begin));
    if (name.empty() || type.empty() || type == "const" || type == "volatile" ||
        IsBuiltinTypeWord(name))
        return {};
    return String(name);
}

}  // namespace

std::vector<String> SplitEnumNames(std::string_view list) {
    std::vector<String> names;
    for (std::string_view part : SplitList(list)) names.emplace_back(part);
    return names;
}

namespace detail {

std::vector<String> SignatureParamNames(std::string_view signature) {
    size_t open = signature.find('(');
    size_t close = signature.rfind(')');
    std::vector<String> names;
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return names;
    for (std::string_view param : SplitList(signature.substr(open + 1, close - open - 1)))
        names.push_back(ParamName(param));
    return names;
}

}  // namespace detail

}  // namespace vcl
