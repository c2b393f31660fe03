/*
 * Translates between the key words of scripts and virtual keys, with one table serving both
 * directions, so each name that NameOfKey gives is one that KeyNamed reads back. Letters and
 * digits are handled by code instead of table rows.
 */
#include "script_keys.h"

#include <cctype>

#include "script_error.h"
#include "vcl/sysutils.h"

namespace vcl::script {

namespace {

constexpr TKeyName KeyNames[] = {
    {"backspace", VK_BACK, '\b'},  {"tab", VK_TAB, '\t'},    {"enter", VK_RETURN, '\r'},
    {"escape", VK_ESCAPE, '\x1b'}, {"space", VK_SPACE, ' '}, {"delete", VK_DELETE, 0},
    {"left", VK_LEFT, 0},          {"right", VK_RIGHT, 0},   {"up", VK_UP, 0},
    {"down", VK_DOWN, 0},          {"home", VK_HOME, 0},     {"pageup", VK_PRIOR, 0},
    {"pagedown", VK_NEXT, 0},      {"end", VK_END, 0},       {"f2", VK_F2, 0},
    {"f4", VK_F4, 0},
};

bool IsLetterOrDigitKey(Word key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

}  // namespace

TKeyName KeyNamed(const String& name) {
    for (const TKeyName& key : KeyNames)
        if (SameText(name, key.Name)) return key;
    // A name of any other length becomes 0, which isalnum rejects, so it ends at the error below.
    // The cast to unsigned char matters because isalnum is undefined for negative values.
    const auto c = name.size() == 1 ? static_cast<unsigned char>(name[0]) : 0;
    if (std::isalnum(c))
        return {"", static_cast<Word>(std::toupper(c)), static_cast<Char>(std::tolower(c))};
    throw EScriptError("unknown key '" + name + "'");
}

std::optional<String> NameOfKey(Word key) {
    for (const TKeyName& named : KeyNames)
        if (named.Key == key) return String(named.Name);
    // The range test comes first, since a Word can hold values that tolower does not accept.
    if (IsLetterOrDigitKey(key)) return String(1, static_cast<char>(std::tolower(key)));
    return std::nullopt;
}

}  // namespace vcl::script
