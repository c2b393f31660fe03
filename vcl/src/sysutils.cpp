// SysUtils: integer and floating-point texts, and ASCII text helpers.
// Format and FloatToStr live in sysutils_format.cpp.
#include "vcl/sysutils.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

namespace vcl {

namespace {

// Converts integers and floating-point numbers to and from text and offers ASCII helpers for
// trimming, case and comparison. The integer readers share ParseInteger, which returns nothing for
// bad text; its callers turn that into an exception, a fallback or false. Floating-point text must
// pass IsFloatSyntax before the standard parser sees it. Case changes touch the ASCII letters
// alone, whatever the locale.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Strips a "$", "0x" or "0X" prefix from `text`; returns the base of what is left.
int TakeRadix(std::string_view& text) {
    // Shortens the caller's view, so the sign must be gone already: "-$10" reaches this as "$10"
    // and ends as -16. A bare prefix leaves an empty text, which the parser then rejects.
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        return 16;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return 16;
    }
    return 10;
}

// An integer of `bits` (32 or 64) bits. Decimal texts must fit the signed range;
// hexadecimal ones may use every bit and wrap into the negative range.
std::optional<int64_t> ParseInteger(const String& text, int bits) {
    // Kept in a named string because the view below points into it.
    const String trimmed = Trim(text);
    std::string_view rest = trimmed;
    const bool negative = rest.starts_with('-');
    // One sign is taken here. The parser reads an unsigned number and accepts no sign itself, so
    // "--5" and "+-5" fail.
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    const int base = TakeRadix(rest);

    const uint64_t highBit = uint64_t{1} << (bits - 1);
    // For 32 bits, decimal text may reach 2147483647, or 2147483648 after a minus, and hexadecimal
    // text 4294967295.
    const uint64_t limit = base == 16 ? highBit | (highBit - 1) : highBit - (negative ? 0 : 1);
    uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    // Comparing the end pointer rejects trailing characters, as in "12a".
    if (error != std::errc{} || end != rest.data() + rest.size() || magnitude > limit)
        return std::nullopt;

    // Negating in unsigned arithmetic lets the lowest value through without signed overflow.
    const uint64_t pattern = negative ? 0 - magnitude : magnitude;
    // The 32-bit pattern is made signed before it widens, so $FFFFFFFF gives -1 and not
    // 4294967295.
    if (bits == 32) return static_cast<int32_t>(static_cast<uint32_t>(pattern));
    return static_cast<int64_t>(pattern);
}

[[noreturn]] void RaiseNotInteger(const String& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

// Skips the decimal digits at `pos`; returns how many there were.
size_t SkipDigits(std::string_view text, size_t& pos) {
    // Moves the caller's position past the digits; a count of zero leaves it unchanged.
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos - start;
}

// [sign] digits [. digits] [E [sign] digits], with at least one mantissa digit.
bool IsFloatSyntax(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    size_t mantissaDigits = SkipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        mantissaDigits += SkipDigits(text, pos);
    }
    // Digits on either side of the point will do: ".5" and "5." pass, "." fails. Words such as
    // "inf" and "nan", which from_chars would take, end here too.
    if (mantissaDigits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (SkipDigits(text, pos) == 0) return false;
    }
    return pos == text.size();
}

}  // namespace

String IntToStr(int64_t value) {
    return std::to_string(value);
}

String UIntToStr(uint64_t value) {
    return std::to_string(value);
}

String IntToHex(int64_t value, int digits) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    // Unsigned, so that the shift brings in zeros and the loop ends for negative values; -1 gives
    // sixteen F digits.
    auto bits = static_cast<uint64_t>(value);
    String text;
    // Digits come out lowest first and are reversed at the end. The body runs once even for zero,
    // which gives "0".
    do {
        text += kHexDigits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    // The zeros are appended because the text is still reversed. The width is a minimum: 255 with
    // 4 digits gives 00FF, and longer numbers are not cut.
    if (static_cast<int>(text.size()) < digits) text.append(digits - text.size(), '0');
    std::reverse(text.begin(), text.end());
    return text;
}

int32_t StrToInt(const String& text) {
    const auto value = ParseInteger(text, 32);
    if (!value) RaiseNotInteger(text);
    return static_cast<int32_t>(*value);
}

int64_t StrToInt64(const String& text) {
    const auto value = ParseInteger(text, 64);
    if (!value) RaiseNotInteger(text);
    return *value;
}

int32_t StrToIntDef(const String& text, int32_t fallback) {
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

bool TryStrToInt(const String& text, int32_t& value) {
    const auto parsed = ParseInteger(text, 32);
    // On failure the caller's variable keeps its value.
    if (parsed) value = static_cast<int32_t>(*parsed);
    return parsed.has_value();
}

bool TryStrToFloat(const String& text, long double& value) {
    const String trimmed = Trim(text);
    if (!IsFloatSyntax(trimmed)) return false;
    // from_chars takes a minus sign but no plus sign.
    std::string_view number = trimmed;
    if (number.starts_with('+')) number.remove_prefix(1);
    long double parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // A number outside the range of long double fails here although its syntax is right.
    if (error != std::errc{} || end != number.data() + number.size()) return false;
    value = parsed;
    return true;
}

long double StrToFloat(const String& text) {
    long double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

String Trim(const String& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    // base() turns the reverse position into the one just past the last non-blank character. In a
    // text of blanks alone, first is the end and last the beginning, hence the test below.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    return first < last ? String(first, last) : String();
}

String UpperCase(const String& text) {
    String result = text;
    std::transform(result.begin(), result.end(), result.begin(), ToUpper);
    return result;
}

String LowerCase(const String& text) {
    String result = text;
    std::transform(result.begin(), result.end(), result.begin(), ToLower);
    return result;
}

int CompareText(const String& a, const String& b) {
    const size_t common = std::min(a.size(), b.size());
    size_t i = 0;
    // Most pairs of similar texts share a start: it is passed eight bytes at a time.
    while (i + 8 <= common && std::memcmp(a.data() + i, b.data() + i, 8) == 0) i += 8;
    for (; i < common; ++i) {
        if (a[i] == b[i]) continue;
        // Folding to upper case decides where the characters between the two alphabets sort: an
        // underscore (95) comes after Z (90). The unsigned casts put bytes of 128 and more last.
        const int difference =
            static_cast<unsigned char>(ToUpper(a[i])) - static_cast<unsigned char>(ToUpper(b[i]));
        if (difference != 0) return difference;
    }
    // With equal starts, the shorter text comes first.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool SameText(const String& a, const String& b) {
    return detail::SameName(a, b);
}

WideString ToWide(std::string_view text) {
    WideString wide;
    wide.reserve(text.size());
    // Going through unsigned char keeps byte 0xE9 as 0x00E9; a signed char would widen to 0xFFE9.
    for (char c : text) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return wide;
}

String FromWide(std::u16string_view text) {
    String narrow;
    narrow.reserve(text.size());
    // Codes of 256 and more are lost as question marks, and a surrogate pair gives two of them.
    // Text that came from ToWide returns unchanged.
    for (char16_t c : text) narrow.push_back(c < 256 ? static_cast<char>(c) : '?');
    return narrow;
}

}  // namespace vcl
