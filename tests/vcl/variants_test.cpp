/*
 * Checks how a Variant remembers the type of its value, compares with another and converts to
 * text, integer and floating point. Most tests run a table of values through one function and name
 * the row in a trace, so a failure can be located. An empty variant converts to an empty text or
 * zero, while Null gives an empty text but raises for numbers. Failures come in two forms:
 * EVariantError when the type or range does not allow the conversion, and EConvertError when a
 * text cannot be read as a number.
 */
#include "vcl/variants.h"

#include <gtest/gtest.h>

#include <limits>

namespace vcl {
namespace {

// The type follows the C++ argument and not the size of the value, so 5 is varInteger or varInt64
// depending on how it is written. The row with the bare literal matters because C++ would readily
// turn a character pointer into a bool.
TEST(Variant, KnowsTheTypeItHolds) {
    const struct {
        Variant value;
        TVarType type;
    } cases[] = {
        {Variant(), varEmpty},
        {Variant::Null(), varNull},
        {Variant(5), varInteger},
        {Variant(int64_t{5}), varInt64},
        {Variant(2.5), varDouble},
        {Variant(true), varBoolean},
        {Variant("x"), varString},
        {Variant(String("x")), varString},
        {Variant(TDateTime{1}), varDate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.value.VarType(), c.type);
        EXPECT_EQ(c.value.IsEmpty(), c.type == varEmpty);
        EXPECT_EQ(c.value.IsNull(), c.type == varNull);
    }
}

// Nothing is converted before comparing: 5 differs from a 64-bit 5, and 1.0 from the date 1.0. Two
// Null values are equal, unlike in SQL.
TEST(Variant, IsEqualOnlyWithTheSameTypeAndValue) {
    const struct {
        Variant a;
        Variant b;
        bool equal;
    } cases[] = {
        {Variant(), Variant(), true},
        {Variant::Null(), Variant::Null(), true},
        {Variant(), Variant::Null(), false},
        {Variant(5), Variant(5), true},
        {Variant(5), Variant(6), false},
        {Variant(5), Variant(int64_t{5}), false},
        {Variant(1.0), Variant(TDateTime{1.0}), false},
        {Variant(TDateTime{1.0}), Variant(TDateTime{1.0}), true},
        {Variant("a"), Variant(String("a")), true},
        {Variant("a"), Variant("b"), false},
        {Variant(true), Variant(false), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal);
    }
}

// Dates count days from 1899-12-30, with the time of day as the fraction. The fraction runs
// forward even before that day, so -1.25 is 06:00 on the 29th. Times are rounded to seconds before
// the day is settled: 0.99999999999 becomes midnight of the 31st, and midnight is not printed.
TEST(VarToStr, ShowsEachType) {
    const struct {
        Variant value;
        const char* expected;
    } cases[] = {
        {Variant(), ""},
        {Variant::Null(), ""},
        {Variant(-42), "-42"},
        {Variant(int64_t{-5000000000}), "-5000000000"},
        {Variant(0.1), "0.1"},
        {Variant(1e15), "1E15"},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant("abc"), "abc"},
        {Variant(TDateTime{0}), "1899-12-30"},
        {Variant(TDateTime{36526}), "2000-01-01"},
        {Variant(TDateTime{45000.5}), "2023-03-15 12:00:00"},
        {Variant(TDateTime{2.75}), "1900-01-01 18:00:00"},
        {Variant(TDateTime{3661.0 / 86400}), "1899-12-30 01:01:01"},
        {Variant(TDateTime{-1.25}), "1899-12-29 06:00:00"},
        {Variant(TDateTime{0.99999999999}), "1899-12-31"},
        {Variant(TDateTime{-693593}), "0001-01-01"},
        {Variant(TDateTime{2958465}), "9999-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(VarToStr(c.value), c.expected);
    }
}

// Halves are rounded away from zero, so 2.5 gives 3 and -2.5 gives -3. Dates are rounded in the
// same way. Texts may have spaces around the number, and a leading $ marks hexadecimal.
TEST(VarToInt, ConvertsEachType) {
    const struct {
        Variant value;
        int64_t expected;
    } cases[] = {
        {Variant(), 0},
        {Variant(-7), -7},
        {Variant(int64_t{1} << 40), int64_t{1} << 40},
        {Variant(2.4), 2},
        {Variant(2.5), 3},
        {Variant(-2.5), -3},
        {Variant(true), 1},
        {Variant(false), 0},
        {Variant(" -12 "), -12},
        {Variant("$FF"), 255},
        {Variant(TDateTime{1.6}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(VarToStr(c.value));
        EXPECT_EQ(VarToInt(c.value), c.expected);
    }
}

TEST(VarToFloat, ConvertsEachType) {
    const struct {
        Variant value;
        double expected;
    } cases[] = {
        {Variant(), 0},
        {Variant(3), 3},
        {Variant(int64_t{-5}), -5},
        {Variant(2.5), 2.5},
        {Variant(true), 1},
        {Variant(" 1.5 "), 1.5},
        {Variant(TDateTime{2.25}), 2.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(VarToStr(c.value));
        // The comparison is exact, which works because fractions such as 2.25 have an exact binary
        // form. A row with 0.1 would depend on rounding.
        EXPECT_EQ(VarToFloat(c.value), c.expected);
    }
}

TEST(Variant, RaisesWhenAValueCannotBeConverted) {
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and must
        // build their own variant.
        void (*convert)();
        const char* message;
    } cases[] = {
        {"null to integer", [] { VarToInt(Variant::Null()); },
         "Could not convert variant of type (Null) into type (Integer)"},
        {"null to float", [] { VarToFloat(Variant::Null()); },
         "Could not convert variant of type (Null) into type (Double)"},
        {"huge double to integer", [] { VarToInt(Variant(1e300)); },
         "Could not convert variant of type (Double) into type (Integer)"},
        {"NaN to integer", [] { VarToInt(Variant(std::numeric_limits<double>::quiet_NaN())); },
         "Could not convert variant of type (Double) into type (Integer)"},
        {"date after 9999", [] { VarToStr(Variant(TDateTime{2958466})); },
         "Could not convert variant of type (Date) into type (String)"},
        {"date before 0001", [] { VarToStr(Variant(TDateTime{-693594})); },
         "Could not convert variant of type (Date) into type (String)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The exception is caught by hand because its message is checked too. A missing exception
        // is recorded without leaving the loop, so the later rows still run.
        try {
            c.convert();
            ADD_FAILURE() << "no EVariantError";
        } catch (const EVariantError& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
}

// The whole text has to be a number, so "12a" is refused and not read as 12. The error of the text
// conversion reaches the caller under its own type.
TEST(Variant, PassesTextErrorsOn) {
    EXPECT_THROW(VarToInt(Variant("12a")), EConvertError);
    EXPECT_THROW(VarToFloat(Variant("x")), EConvertError);
}

}  // namespace
}  // namespace vcl
