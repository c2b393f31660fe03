/*
 * Runs the text conversions declared in vcl/sysutils.h over tables of input and expected output:
 * formatting, integers and floating point to and from text, trimming, case change and comparison
 * without case. Most loops name the current row with SCOPED_TRACE, and the checks in them do not
 * stop the loop, so one bad row is reported by its text and the later rows still run. Where a text
 * must be refused, the raising function is checked by its exact message and the Try function by
 * the output variable it leaves alone. The tests share constant tables and small helpers but no
 * changing state.
 */
#include "vcl/sysutils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vcl {
namespace {

// Format takes its arguments as a braced list; the tables keep them in vectors.
String FormatArgs(const String& format, const std::vector<TVarRec>& a) {
    // The length of a braced list is fixed at compile time, so each count needs its own call. The
    // default branch reads a[2] and passes exactly three, which makes three the most arguments a
    // row may hold.
    switch (a.size()) {
        case 0:
            return Format(format, {});
        case 1:
            return Format(format, {a[0]});
        case 2:
            return Format(format, {a[0], a[1]});
        default:
            return Format(format, {a[0], a[1], a[2]});
    }
}

// Makes a pointer with known digits for the %p rows. It belongs to no object, so it may be printed
// but not read through.
const void* Address(uintptr_t value) {
    return reinterpret_cast<const void*>(value);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// The rows that use this compare the text it gives, because a NaN is unequal even to itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormatCase {
    const char* format;
    std::vector<TVarRec> args;
    const char* expected;
};

// For integers, precision is a minimum number of digits without the sign, so -42 with %.4d gives
// -0042, and width then pads with blanks. A star takes its number from the arguments ahead of the
// value: {6, 3, 7} means width 6, precision 3, value 7. Negative values under %u and %x wrap at
// the size of the argument: -1 as an int gives 4294967295, while an int64_t of -5000000000 has
// 2^64 added to it.
TEST(Format, ConvertsEachDirective) {
    // With %e, precision counts significant digits, so %.3e shows 1.23 and 9.999 at two digits
    // carries over to 1.0E+001. With %f it counts decimals, stops at 18 even when 25 are asked
    // for, and rounds halves away from zero: 2.5 gives 3 and -2.25 gives -2.3. A result that
    // rounds to zero loses its minus. An index such as %0:s also moves the position, so the plain
    // %s after it takes argument 1.
    const FormatCase cases[] = {
        {"plain", {}, "plain"},
        {"100%%", {}, "100%"},
        {"%d", {42}, "42"},
        {"%d", {-42}, "-42"},
        {"%D", {7}, "7"},
        {"%d", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"%d", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"%5d|", {42}, "   42|"},
        {"%-5d|", {42}, "42   |"},
        {"%.4d", {-42}, "-0042"},
        {"%8.4d", {42}, "    0042"},
        {"%1d", {123}, "123"},
        {"%*d", {4, 7}, "   7"},
        {"%-*.*d|", {6, 3, 7}, "007   |"},
        {"%u", {42u}, "42"},
        {"%u", {-1}, "4294967295"},
        {"%u", {int64_t{-5000000000}}, "18446744068709551616"},
        {"%x", {255}, "FF"},
        {"%.4x", {255}, "00FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {int64_t{-5000000000}}, "FFFFFFFED5FA0E00"},
        {"%X", {0xABCu}, "ABC"},
        {"%e", {1234.5}, "1.23450000000000E+003"},
        {"%.3e", {-0.00012345}, "-1.23E-004"},
        {"%.1e", {0.0}, "0E+000"},
        {"%.2e", {9.999}, "1.0E+001"},
        {"%f", {3.14159}, "3.14"},
        {"%.0f", {2.5}, "3"},
        {"%.2f", {0.125}, "0.13"},
        {"%.2f", {-0.001}, "0.00"},
        {"%.3f", {1e20}, "100000000000000000000.000"},
        {"%.25f", {0.5}, "0.500000000000000000"},
        {"%8.1f|", {-2.25}, "    -2.3|"},
        {"%f", {kInf}, "INF"},
        {"%e", {kNaN}, "NAN"},
        {"%g", {1234.5}, "1234.5"},
        {"%g", {0.1}, "0.1"},
        {"%g", {1e15}, "1E15"},
        {"%.3g", {1234.5}, "1.23E3"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%n", {12.0}, "12.00"},
        {"%.0n", {-999.5}, "-1,000"},
        {"%m", {1234.5}, "$1,234.50"},
        {"%m", {-0.5}, "-$0.50"},
        {"%s", {"abc"}, "abc"},
        {"%s", {String("text")}, "text"},
        {"%s", {'c'}, "c"},
        {"%.2s", {"abc"}, "ab"},
        {"%-5s|", {"ab"}, "ab   |"},
        {"%5s", {"ab"}, "   ab"},
        {"%p", {Address(0xABCDEF)}, "0000000000ABCDEF"},
        {"%p", {static_cast<const void*>(nullptr)}, "0000000000000000"},
        {"%p", {255}, "00000000000000FF"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%s=%d;", {"n", 3}, "n=3;"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatArgs(c.format, c.args), c.expected);
    }
}

// Has no expected text, since the message is built from the format alone.
struct FormatErrorCase {
    const char* format;
    std::vector<TVarRec> args;
};

// Arguments are not converted between kinds: an integer is refused for %f and a double for %d.
// Indexes count from zero, so %2:d needs a third argument. The remaining rows have too few
// arguments, end before the conversion letter, use an unknown letter or give a width too large to
// hold.
TEST(Format, RejectsDirectivesThatDoNotFit) {
    const FormatErrorCase cases[] = {
        {"%d", {"x"}},          {"%d", {1.5}}, {"%u", {"x"}},  {"%x", {1.0}},    {"%s", {1}},
        {"%s", {2.5}},          {"%f", {"x"}}, {"%f", {1}},    {"%e", {1u}},     {"%p", {"x"}},
        {"%p", {1.0}},          {"%d", {}},    {"%d %d", {1}}, {"%2:d", {1, 2}}, {"%*d", {"x", 1}},
        {"%.*f", {1.0, 1.0}},   {"%", {}},     {"%5", {1}},    {"%k", {1}},      {"%-", {1}},
        {"%99999999999d", {1}},
    };
    for (const FormatErrorCase& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            // A try block is used in place of EXPECT_THROW so that the message can be compared
            // too. ADD_FAILURE records a call that returned and lets the loop go on.
            FormatArgs(c.format, c.args);
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message,
                      "Format '" + String(c.format) + "' invalid or incompatible with argument");
        }
    }
}

TEST(IntegerTexts, ShowDecimalAndHexadecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    // The lowest int64_t has no positive counterpart, so code that negated it before taking digits
    // would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(UIntToStr(std::numeric_limits<uint64_t>::max()), "18446744073709551615");

    // The digit count is a minimum and cuts nothing off: 0xABCDEF at 2 digits keeps all six, and
    // zero at 0 digits still shows one. Negative values show all 64 bits, so -1 gives sixteen Fs
    // unless it is masked to 32 bits first.
    const struct {
        int64_t value;
        int digits;
        const char* expected;
    } hexCases[] = {
        {255, 4, "00FF"},
        {0, 0, "0"},
        {0xABCDEF, 2, "ABCDEF"},
        {-1, 8, "FFFFFFFFFFFFFFFF"},
        {-1 & 0xFFFFFFFF, 8, "FFFFFFFF"},
        {std::numeric_limits<int64_t>::min(), 1, "8000000000000000"},
    };
    for (const auto& c : hexCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(IntToHex(c.value, c.digits), c.expected);
    }
}

struct IntCase {
    const char* text;
    int32_t value;
};

// Decimal texts must lie in the signed 32-bit range, but hexadecimal ones may fill all 32 bits and
// are read as a bit pattern: $FFFFFFFF is -1 and $80000000 is the lowest value. A sign goes before
// the prefix, as in -$10.
const IntCase kGoodInts[] = {
    {"0", 0},
    {"42", 42},
    {" 12 ", 12},
    {"\t5\n", 5},
    {"-0", 0},
    {"+7", 7},
    {"007", 7},
    {"2147483647", std::numeric_limits<int32_t>::max()},
    {"-2147483648", std::numeric_limits<int32_t>::min()},
    {"$FFFFFFFF", -1},
    {"$7fffffff", std::numeric_limits<int32_t>::max()},
    {"$80000000", std::numeric_limits<int32_t>::min()},
    {"0x10", 16},
    {"0XfF", 255},
    {"-$10", -16},
};

// Includes the first decimal value beyond either limit, a hexadecimal value that needs 33 bits,
// and a run of nines too long even for 64 bits, which a parser that wraps on overflow could let
// through.
const char* const kBadInts[] = {
    "",
    "  ",
    "12a",
    "--1",
    "+-1",
    "$",
    "0x",
    "$G",
    "$-1",
    "0x0x1",
    "1 2",
    "1.0",
    "2147483648",
    "-2147483649",
    "1e3",
    "$100000000",
    "99999999999999999999999",
};

TEST(StrToInt, ReadsValidTexts) {
    for (const IntCase& c : kGoodInts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
        // No row has the value 99, so getting it back would show that the default was used for a
        // good text.
        EXPECT_EQ(StrToIntDef(c.text, 99), c.value);
        int32_t value = 99;
        EXPECT_TRUE(TryStrToInt(c.text, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(StrToInt, RejectsInvalidTexts) {
    for (const char* text : kBadInts) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + String(text) + "' is not a valid integer value");
        }
        EXPECT_EQ(StrToIntDef(text, 99), 99);
        int32_t value = 99;
        EXPECT_FALSE(TryStrToInt(text, value));
        EXPECT_EQ(value, 99);
    }
}

// The same text can differ from its 32-bit reading: $FFFFFFFF is 4294967295 here, and it takes
// sixteen Fs to reach -1. The refused $10000000000000000 is 2^64, one bit too wide.
TEST(StrToInt64, ReadsTheWholeRange) {
    const struct {
        const char* text;
        int64_t value;
    } cases[] = {
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"$FFFFFFFF", 0xFFFFFFFF},
        {"$FFFFFFFFFFFFFFFF", -1},
        {" -42 ", -42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt64(c.text), c.value);
    }
    for (const char* text :
         {"9223372036854775808", "-9223372036854775809", "$10000000000000000", "", "12a"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(StrToInt64(text), EConvertError);
    }
}

// Fifteen digits hide the binary remainder of 0.1 + 0.2, and make 999999999999999.9 round up to
// 1E15. Exponent form starts at 1E15 on the large side and appears at 1E-6 on the small side,
// while 1e-5 is still written out.
TEST(FloatToStr, UsesFifteenSignificantDigits) {
    const struct {
        long double value;
        const char* expected;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.5, "-2.5"},
        {100, "100"},
        {1234.5, "1234.5"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1e100, "1E100"},
        {-1.23456789012345678e20, "-1.23456789012346E20"},
        {0.0001, "0.0001"},
        {1e-5, "0.00001"},
        {1e-6, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {kNaN, "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.value), c.expected);
    }
}

TEST(StrToFloat, ReadsValidTexts) {
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"1.5", 1.5L}, {" -2.25 ", -2.25L}, {"+3", 3}, {"1e3", 1000}, {"1.5E-2", 0.015L},
        {".5", 0.5L},  {"5.", 5},           {"0", 0},  {"0.1", 0.1L}, {"-1E+2", -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The comparison is exact and the expected values are long double literals. Where long
        // double is wider than double, parsing 0.1 as a double would fail here.
        EXPECT_EQ(StrToFloat(c.text), c.value);
        long double value = 0;
        EXPECT_TRUE(TryStrToFloat(c.text, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(StrToFloat, RejectsInvalidTexts) {
    // Some of these, such as inf, nan and 0x10, are accepted by the C library's strtod, so handing
    // the text straight to it would not be enough. The last is well formed but beyond the range of
    // long double.
    for (const char* text : {"", "abc", "1.2.3", "e5", "1e", "1e+", "--1", "1,5", "inf", "nan",
                             "0x10", ".", "1 e5", "1e99999"}) {
        SCOPED_TRACE(text);
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + String(text) + "' is not a valid floating point value");
        }
        long double value = 7;
        EXPECT_FALSE(TryStrToFloat(text, value));
        EXPECT_EQ(value, 7);
    }
}

// Trimming takes tabs and line ends as well as blanks, but leaves inner blanks. Case changes touch
// ASCII letters alone, so the two bytes of the last row's accented letter pass through unchanged.
TEST(TextHelpers, TrimAndChangeCase) {
    const struct {
        const char* text;
        const char* trimmed;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"  a B  ", "a B", "  A B  ", "  a b  "},
        {"\t\n x\r", "x", "\t\n X\r", "\t\n x\r"},
        {"", "", "", ""},
        {"   ", "", "   ", "   "},
        {"Zz09_\xC3\xA9", "Zz09_\xC3\xA9", "ZZ09_\xC3\xA9", "zz09_\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Trim(c.text), c.trimmed);
        EXPECT_EQ(UpperCase(c.text), c.upper);
        EXPECT_EQ(LowerCase(c.text), c.lower);
    }
}

// Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not on its size:
// -32 gives 0 - 1 = -1.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The underscore row fixes the direction of folding: '_' is 95, above 'A' at 65 but below 'a' at
// 97, so letters must be compared as capitals. The \xC3 row requires bytes to be compared as
// unsigned, since a signed char would make it negative and sort it first.
TEST(TextHelpers, CompareIgnoringCase) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0}, {"", "", 0},      {"a", "b", -1}, {"B", "a", 1},
        {"ab", "abc", -1}, {"abc", "ab", 1}, {"_", "a", 1},  {"\xC3", "a", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.a) + " vs " + c.b);
        EXPECT_EQ(Sign(CompareText(c.a, c.b)), c.sign);
        EXPECT_EQ(SameText(c.a, c.b), c.sign == 0);
    }
}

}  // namespace
}  // namespace vcl
