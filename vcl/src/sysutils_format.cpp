// SysUtils: Format and the decimal texts of floating-point numbers.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "vcl/sysutils.h"

namespace vcl {

namespace {

// The most significant digits a floating-point text shows; further digits are zeros.
constexpr int kMaxDigits = 18;
constexpr int kFloatToStrDigits = 15;
// Fixed notation is used down to this decimal exponent (0.00001).
constexpr int kLowestFixedExponent = -5;

// A finite number as decimal digits: d1.d2d3... times ten to the power `exponent`.
struct Decimal {
    bool negative = false;
    String digits;  // no leading or trailing zeros; empty for zero
    int exponent = 0;
};

void DropTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.exponent = 0;
}

Decimal ToDecimal(long double value) {
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                    kMaxDigits - 1)
                          .ptr;
    // The text reads "[-]d.ddde[+-]xx".
    Decimal number;
    const char* pos = text;
    number.negative = *pos == '-';
    if (number.negative) ++pos;
    const char* mark = std::find(pos, end, 'e');
    std::copy_if(pos, mark, std::back_inserter(number.digits), [](char c) { return c != '.'; });
    const char* power = mark + 1;
    if (*power == '+') ++power;
    std::from_chars(power, end, number.exponent);
    DropTrailingZeros(number);
    return number;
}

// Keeps the first `count` significant digits, rounding half away from zero. A count of
// zero rounds to the power of ten above the first digit; a negative count gives zero.
void RoundToDigits(Decimal& number, int count) {
    if (count >= static_cast<int>(number.digits.size())) return;
    const bool up = count >= 0 && number.digits[count] >= '5';
    number.digits.resize(std::max(count, 0));
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits.assign(1, '1');
            number.exponent += 1;
        } else {
            number.digits.back() += 1;
        }
    }
    DropTrailingZeros(number);
}

// The digit standing for ten to the power `power`.
char DigitAt(const Decimal& number, int power) {
    const int index = number.exponent - power;
    return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index]
                                                                        : '0';
}

String FixedText(const Decimal& number, int decimals, bool thousands) {
    String text;
    for (int power = std::max(number.exponent, 0); power >= 0; --power) {
        text += DigitAt(number, power);
        if (thousands && power > 0 && power % 3 == 0) text += ',';
    }
    if (decimals > 0) text += '.';
    for (int power = -1; power >= -decimals; --power) text += DigitAt(number, power);
    return text;
}

// "d.dddE[sign]xxx" with `mantissaDigits` digits and at least `exponentDigits` exponent
// digits; the exponent's sign is shown always with `plusSign`, else only when negative.
String ScientificText(const Decimal& number, int mantissaDigits, bool plusSign,
                      int exponentDigits) {
    String text(1, DigitAt(number, number.exponent));
    if (mantissaDigits > 1) text += '.';
    for (int i = 1; i < mantissaDigits; ++i) text += DigitAt(number, number.exponent - i);
    text += 'E';
    if (number.exponent < 0)
        text += '-';
    else if (plusSign)
        text += '+';
    const String power = std::to_string(std::abs(number.exponent));
    if (static_cast<int>(power.size()) < exponentDigits)
        text.append(exponentDigits - power.size(), '0');
    return text + power;
}

// The shorter of fixed and scientific notation at `precision` significant digits,
// without trailing zeros.
String GeneralText(Decimal& number, int precision) {
    RoundToDigits(number, precision);
    const int digits = std::max(static_cast<int>(number.digits.size()), 1);
    if (number.exponent < precision && number.exponent >= kLowestFixedExponent)
        return FixedText(number, std::max(digits - 1 - number.exponent, 0), false);
    return ScientificText(number, digits, false, 0);
}

String NonFiniteText(long double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// A minus sign for negative numbers that did not round to zero.
String WithSign(const Decimal& number, const String& text) {
    return number.negative && !number.digits.empty() ? "-" + text : text;
}

// One "%[index:][-][width][.precision]type" directive.
struct Directive {
    bool left = false;
    int width = 0;
    int precision = -1;  // -1 when not given
    char type = 0;       // lower case
};

String FloatDirectiveText(long double value, const Directive& directive) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const auto precision = [&](int fallback, int lowest) {
        return std::clamp(directive.precision < 0 ? fallback : directive.precision, lowest,
                          kMaxDigits);
    };
    Decimal number = ToDecimal(value);
    switch (directive.type) {
        case 'e': {
            const int digits = precision(kFloatToStrDigits, 1);
            RoundToDigits(number, digits);
            return WithSign(number, ScientificText(number, digits, true, 3));
        }
        case 'g': {
            const String text = GeneralText(number, precision(kFloatToStrDigits, 1));
            return WithSign(number, text);
        }
        default: {  // f, n and m
            const int decimals = precision(2, 0);
            RoundToDigits(number, number.exponent + 1 + decimals);
            const String text = FixedText(number, decimals, directive.type != 'f');
            return WithSign(number, directive.type == 'm' ? "$" + text : text);
        }
    }
}

String ZeroPadded(const String& digits, int minimum) {
    if (static_cast<int>(digits.size()) >= minimum) return digits;
    return String(minimum - digits.size(), '0') + digits;
}

// Reads a format text directive by directive and converts the arguments.
class Formatter {
public:
    Formatter(const String& format, std::initializer_list<TVarRec> args)
        : format_(format), args_(args.begin()), argCount_(args.size()) {}

    String Run() {
        String result;
        while (pos_ < format_.size()) {
            const size_t percent = std::min(format_.find('%', pos_), format_.size());
            result.append(format_, pos_, percent - pos_);
            pos_ = percent;
            if (pos_ < format_.size()) result += DirectiveText();
        }
        return result;
    }

private:
    [[noreturn]] void Fail() const {
        throw EConvertError("Format '" + format_ + "' invalid or incompatible with argument");
    }

    char Peek() const { return pos_ < format_.size() ? format_[pos_] : '\0'; }

    const TVarRec::Value& NextArg() {
        if (nextArg_ >= argCount_) Fail();
        return args_[nextArg_++].value();
    }

    // Reads decimal digits at the current position; false when there are none.
    bool ReadNumber(int& value) {
        if (Peek() < '0' || Peek() > '9') return false;
        const char* start = format_.data() + pos_;
        const auto [end, error] = std::from_chars(start, format_.data() + format_.size(), value);
        if (error != std::errc{}) Fail();
        pos_ += end - start;
        return true;
    }

    // "n:" makes argument n the next one.
    void ReadIndex() {
        const size_t start = pos_;
        int index = 0;
        if (ReadNumber(index) && Peek() == ':') {
            nextArg_ = static_cast<size_t>(index);
            ++pos_;
        } else {
            pos_ = start;
        }
    }

    // A width or precision: digits, or "*" for the next argument, which must be an integer.
    int ReadCount() {
        if (Peek() == '*') {
            ++pos_;
            const TVarRec::Value& arg = NextArg();
            if (const auto* value = std::get_if<int64_t>(&arg)) return static_cast<int>(*value);
            if (const auto* value = std::get_if<uint64_t>(&arg)) return static_cast<int>(*value);
            Fail();
        }
        int count = 0;
        ReadNumber(count);
        return count;
    }

    Directive ReadDirective() {
        Directive directive;
        ReadIndex();
        if (Peek() == '-') {
            directive.left = true;
            ++pos_;
        }
        directive.width = ReadCount();
        if (Peek() == '.') {
            ++pos_;
            directive.precision = ReadCount();
        }
        const char type = Peek();
        if (type == '\0') Fail();
        ++pos_;
        directive.type = static_cast<char>(type >= 'A' && type <= 'Z' ? type - 'A' + 'a' : type);
        return directive;
    }

    // The text of the directive at the current position, which is a '%'.
    String DirectiveText() {
        ++pos_;
        if (Peek() == '%') {
            ++pos_;
            return "%";
        }
        const Directive directive = ReadDirective();
        const String text = Convert(directive, NextArg());
        if (static_cast<int>(text.size()) >= directive.width) return text;
        const String padding(directive.width - text.size(), ' ');
        return directive.left ? text + padding : padding + text;
    }

    String Convert(const Directive& directive, const TVarRec::Value& arg) const {
        switch (directive.type) {
            case 'd':
                return SignedText(arg, directive.precision);
            case 'u':
                return ZeroPadded(UIntToStr(Unsigned(arg)), directive.precision);
            case 'x':
                return IntToHex(static_cast<int64_t>(Unsigned(arg)), directive.precision);
            case 'e':
            case 'f':
            case 'g':
            case 'n':
            case 'm':
                return FloatDirectiveText(Float(arg), directive);
            case 's':
                return StringText(arg, directive.precision);
            case 'p':
                return IntToHex(static_cast<int64_t>(Address(arg)), 2 * sizeof(void*));
            default:
                Fail();
        }
    }

    String SignedText(const TVarRec::Value& arg, int precision) const {
        if (const auto* value = std::get_if<int64_t>(&arg)) {
            const auto magnitude = static_cast<uint64_t>(*value);
            if (*value >= 0) return ZeroPadded(UIntToStr(magnitude), precision);
            return String("-").append(ZeroPadded(UIntToStr(0 - magnitude), precision));
        }
        return ZeroPadded(UIntToStr(Unsigned(arg)), precision);
    }

    // A negative integer that fits in 32 bits counts as its 32-bit two's complement.
    uint64_t Unsigned(const TVarRec::Value& arg) const {
        if (const auto* value = std::get_if<uint64_t>(&arg)) return *value;
        const auto* value = std::get_if<int64_t>(&arg);
        if (value == nullptr) Fail();
        if (*value < 0 && *value >= INT32_MIN) return static_cast<uint32_t>(*value);
        return static_cast<uint64_t>(*value);
    }

    long double Float(const TVarRec::Value& arg) const {
        const auto* value = std::get_if<long double>(&arg);
        if (value == nullptr) Fail();
        return *value;
    }

    String StringText(const TVarRec::Value& arg, int precision) const {
        const auto* value = std::get_if<String>(&arg);
        if (value == nullptr) Fail();
        return precision < 0 ? *value : value->substr(0, precision);
    }

    uint64_t Address(const TVarRec::Value& arg) const {
        if (const auto* value = std::get_if<const void*>(&arg))
            return reinterpret_cast<uintptr_t>(*value);
        if (const auto* value = std::get_if<int64_t>(&arg)) return static_cast<uint64_t>(*value);
        if (const auto* value = std::get_if<uint64_t>(&arg)) return *value;
        Fail();
    }

    const String& format_;
    const TVarRec* args_;
    size_t argCount_;
    size_t pos_ = 0;
    size_t nextArg_ = 0;
};

}  // namespace

String Format(const String& format, std::initializer_list<TVarRec> args) {
    return Formatter(format, args).Run();
}

String FloatToStr(long double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    Decimal number = ToDecimal(value);
    const String text = GeneralText(number, kFloatToStrDigits);
    return WithSign(number, text);
}

}  // namespace vcl
