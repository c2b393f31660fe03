// Variants: a value of one of a few simple types, chosen at run time.
#pragma once

#include <cstdint>
#include <variant>

#include "vcl/sysutils.h"

namespace vcl {

// A point in time: days since 1899-12-30, the fraction being the time of day.
struct TDateTime {
    double Value = 0;
    friend bool operator==(const TDateTime&, const TDateTime&) = default;
};

// The kinds of value a Variant holds, in the order of its alternatives.
enum TVarType {
    varEmpty,
    varNull,
    varInteger,
    varInt64,
    varDouble,
    varBoolean,
    varString,
    varDate
};

class Variant {
public:
    Variant() = default;  // empty
    Variant(int32_t value) : value_(value) {}
    Variant(int64_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(bool value) : value_(value) {}
    Variant(String value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(String(value ? value : "")) {}
    Variant(TDateTime value) : value_(value) {}

    // The null value: known to be unknown, unlike the empty one.
    static Variant Null();

    TVarType VarType() const { return static_cast<TVarType>(value_.index()); }
    bool IsEmpty() const { return VarType() == varEmpty; }
    bool IsNull() const { return VarType() == varNull; }

    // Equal when both the type and the value are.
    friend bool operator==(const Variant&, const Variant&) = default;

    struct NullValue {
        friend bool operator==(NullValue, NullValue) { return true; }
    };
    using Value =
        std::variant<std::monostate, NullValue, int32_t, int64_t, double, bool, String, TDateTime>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

// Empty and null give "", a date "YYYY-MM-DD", or "YYYY-MM-DD hh:mm:ss" when it has a
// time of day.
String VarToStr(const Variant& value);
// Texts are read with StrToInt64 and floating-point values rounded to the nearest integer;
// empty gives 0 and null raises EVariantError.
int64_t VarToInt(const Variant& value);
// Texts are read with StrToFloat; empty gives 0 and null raises EVariantError.
double VarToFloat(const Variant& value);

}  // namespace vcl
