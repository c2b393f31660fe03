// Variants: conversions of variant values.
#include "vcl/variants.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace vcl {

namespace {

// Turns a Variant into text, a 64-bit integer or a double by visiting the value it holds with one
// lambda per type. An empty variant gives an empty string or zero, while Null gives an empty
// string but raises when a number is wanted. Strings are left to the parsing routines, and doubles
// and dates share one rounding helper on the way to an integer. That helper and the date formatter
// check the range first and raise EVariantError.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

constexpr int64_t kMSecsPerDay = 24 * 60 * 60 * 1000;
// 1899-12-30, day zero of TDateTime, counted from 1970-01-01.
constexpr int64_t kUnixDateDelta = -25569;
// The dates from 0001-01-01 up to 9999-12-31.
constexpr double kFirstDate = -693593;
// Exclusive: day 2958465 is 9999-12-31, so its hours still pass.
constexpr double kEndDate = 2958466;

[[noreturn]] void RaiseCannotConvert(TVarType from, const char* to) {
    // Indexed by the TVarType value, so the order here has to follow the enumerators.
    static constexpr const char* kTypeNames[] = {"Empty",  "Null",    "Integer", "Int64",
                                                 "Double", "Boolean", "String",  "Date"};
    throw EVariantError(String("Could not convert variant of type (") + kTypeNames[from] +
                        ") into type (" + to + ")");
}

String DateTimeText(TDateTime value) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value.Value >= kFirstDate && value.Value < kEndDate))
        RaiseCannotConvert(varDate, "String");
    // Before day zero the fraction still counts forward from midnight.
    const double whole = std::trunc(value.Value);
    // For -1.25 this is day -1 with 0.25 of a day left, which prints as 1899-12-29 06:00:00.
    auto day = static_cast<int64_t>(whole);
    int64_t msecs = std::llround(std::abs(value.Value - whole) * kMSecsPerDay);
    // Rounding can fill the day: 1.999999999 yields 86400000 milliseconds, which becomes midnight
    // of day 2 instead of 24:00:00.
    if (msecs == kMSecsPerDay) {
        ++day;
        msecs = 0;
    }
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{day + kUnixDateDelta}}};
    char text[64];
    int length =
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    if (msecs != 0) {
        const auto seconds = static_cast<int>(msecs / 1000);
        std::snprintf(text + length, sizeof text - length, " %02d:%02d:%02d", seconds / 3600,
                      seconds / 60 % 60, seconds % 60);
    }
    return text;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The range is tested before the cast
// because casting NaN or a double beyond int64_t is undefined.
int64_t RoundToInteger(double value, TVarType from) {
    const double rounded = std::round(value);
    // 2^63 is the first double beyond the 64-bit range.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) RaiseCannotConvert(from, "Integer");
    return static_cast<int64_t>(rounded);
}

}  // namespace

Variant Variant::Null() {
    Variant null;
    null.value_ = NullValue{};
    return null;
}

String VarToStr(const Variant& value) {
    return std::visit(
        Overloaded{[](std::monostate) { return String(); },
                   [](Variant::NullValue) { return String(); },
                   [](int32_t v) { return IntToStr(v); }, [](int64_t v) { return IntToStr(v); },
                   [](double v) { return FloatToStr(v); },
                   [](bool v) { return String(v ? "True" : "False"); },
                   [](const String& v) { return v; }, [](TDateTime v) { return DateTimeText(v); }},
        value.value());
}

// std::visit needs one return type from all the lambdas, hence the explicit int64_t, even on the
// Null case that only raises.
int64_t VarToInt(const Variant& value) {
    return std::visit(
        Overloaded{[](std::monostate) { return int64_t{0}; },
                   [](Variant::NullValue) -> int64_t { RaiseCannotConvert(varNull, "Integer"); },
                   [](int32_t v) { return int64_t{v}; }, [](int64_t v) { return v; },
                   [](double v) { return RoundToInteger(v, varDouble); },
                   [](bool v) { return int64_t{v ? 1 : 0}; },
                   [](const String& v) { return StrToInt64(v); },
                   [](TDateTime v) { return RoundToInteger(v.Value, varDate); }},
        value.value());
}

// An Int64 beyond 2^53 may lose its last digits here: 9007199254740993 becomes 9007199254740992.
double VarToFloat(const Variant& value) {
    return std::visit(
        Overloaded{[](std::monostate) { return 0.0; },
                   [](Variant::NullValue) -> double { RaiseCannotConvert(varNull, "Double"); },
                   [](int32_t v) { return static_cast<double>(v); },
                   [](int64_t v) { return static_cast<double>(v); }, [](double v) { return v; },
                   [](bool v) { return v ? 1.0 : 0.0; },
                   [](const String& v) { return static_cast<double>(StrToFloat(v)); },
                   [](TDateTime v) { return v.Value; }},
        value.value());
}

}  // namespace vcl
