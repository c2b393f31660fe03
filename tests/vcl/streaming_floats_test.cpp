// Floating-point values through the writer and back: every value of every float type,
// and a variant's double, reads back as the value it was, bit for bit (NaN as NaN).
#include <cfloat>
#include <cmath>
#include <limits>

#include "streaming_fixture.h"

namespace vcl::streaming_test {
namespace {

// The same value: equal with the same sign, or both NaN.
bool Same(long double a, long double b) {
    // NaN is unequal even to itself, so it has to be handled before the comparison.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // 0 and -0 compare equal; only the sign bit tells them apart.
    return a == b && std::signbit(a) == std::signbit(b);
}

// The value is kept in the widest type, and each test narrows it to the type of the property it
// tries.
struct FloatCase {
    const char* what;
    long double value;
    const char* text;  // as a double property writes it; nullptr: not checked
};

constexpr long double Inf = std::numeric_limits<long double>::infinity();

// Several rows sit at the edges of the number format. 18446744073709549568 is the last double
// below two to the 64 and is written with all its digits, while two to the 64 itself takes an
// exponent. Rows may change when narrowed: the least denormal extended is zero as a double.
const FloatCase Cases[] = {
    {"two to the 64", 18446744073709551616.0L, "1.8446744073709552e+19"},
    {"just above the integers", 18446744073709555712.0L, "1.8446744073709556e+19"},
    {"below 1e21", 999999999999999868928.0L, "9.999999999999999e+20"},
    {"the largest integer text", 18446744073709549568.0L, "18446744073709549568"},
    {"negative and huge", -36893488147419103232.0L, "-3.6893488147419103e+19"},
    {"the largest double", DBL_MAX, "1.7976931348623157e+308"},
    {"the least normal double", DBL_MIN, "2.2250738585072014e-308"},
    {"the least denormal double", std::numeric_limits<double>::denorm_min(), "5e-324"},
    {"the largest float", FLT_MAX, nullptr},
    {"the least denormal float", std::numeric_limits<float>::denorm_min(), nullptr},
    {"the least denormal extended", std::numeric_limits<long double>::denorm_min(), nullptr},
    {"the largest extended", LDBL_MAX, nullptr},
    {"negative zero", -0.0L, "-0"},
    {"infinity", Inf, "INF"},
    {"negative infinity", -Inf, "-INF"},
    {"not a number", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    {"a third", 1.0L / 3, "0.3333333333333333"},
};

// The probe's property as it reads back from what the writer wrote of it.
template <class Field>
long double RoundTrip(Field TStreamProbe::*field, long double value, String* written = nullptr) {
    // The form owns the probe and frees it at the end of the function, so the probe is never
    // deleted here.
    TStreamForm form(nullptr);
    form.SetName("Form");
    auto* probe = new TStreamProbe(&form);
    probe->SetName("Probe1");
    // Narrowed before writing, so the loss of precision happens here and not in the text.
    probe->*field = static_cast<Field>(value);
    const String text = WriteComponentToText(&form);
    if (written) *written = text;
    // Owns the copy. The field is read out by value before the owner goes and takes the copy
    // along.
    TComponent owner(nullptr);
    auto* copy = ReadComponentFromText(text, &owner);
    return static_cast<TStreamProbe*>(copy->FindComponent("Probe1"))->*field;
}

TEST(StreamingFloats, EveryFloatTypeReadsBackTheValueItWrote) {
    for (const FloatCase& c : Cases) {
        SCOPED_TRACE(c.what);
        String written;
        const long double ratio = RoundTrip(&TStreamProbe::Ratio, c.value, &written);
        // Compared with the narrowed value, since a double property cannot give back more than it
        // was assigned.
        EXPECT_TRUE(Same(ratio, static_cast<double>(c.value))) << written;
        if (c.text) {
            // The line break closes the match, so that a longer number that merely starts with the
            // expected digits does not pass.
            EXPECT_NE(written.find(String("Ratio = ") + c.text + "\n"), String::npos) << written;
        }
        const float scale = static_cast<float>(c.value);
        EXPECT_TRUE(Same(RoundTrip(&TStreamProbe::Scale, scale), scale));
        // Precise is a long double, so here the value must come back without any narrowing.
        EXPECT_TRUE(Same(RoundTrip(&TStreamProbe::Precise, c.value), c.value));
    }
}

// A variant has no declared type to guide the reader, so the text alone must tell a double from an
// integer or a name, even for whole numbers and infinities.
TEST(StreamingFloats, AVariantsDoubleReadsBackAsADouble) {
    for (const FloatCase& c : Cases) {
        SCOPED_TRACE(c.what);
        TStreamForm form(nullptr);
        form.SetName("Form");
        auto* probe = new TStreamProbe(&form);
        probe->SetName("Probe1");
        const double value = static_cast<double>(c.value);
        probe->Extra = Variant(value);
        TComponent owner(nullptr);
        auto* copy = ReadComponentFromText(WriteComponentToText(&form), &owner);
        const Variant extra = static_cast<TStreamProbe*>(copy->FindComponent("Probe1"))->Extra;
        // Asserted first, because std::get throws when the variant holds another type.
        ASSERT_EQ(extra.VarType(), varDouble);
        EXPECT_TRUE(Same(std::get<double>(extra.value()), value));
    }
}

TEST(StreamingFloats, AWholeDoubleOfAVariantIsWrittenWithAPoint) {
    TStreamForm form(nullptr);
    form.SetName("Form");
    auto* probe = new TStreamProbe(&form);
    probe->SetName("Probe1");
    probe->Extra = Variant(2.0);
    // Without the point, 2 would read back as an integer.
    EXPECT_NE(WriteComponentToText(&form).find("Extra = 2.0\n"), String::npos);
}

// The writer uses capitals, as in INF; these spellings are ones that only a text from elsewhere
// would hold.
TEST(StreamingFloats, TheReaderTakesTheNamesOfInfinitiesAndNaNInAnyCase) {
    const struct {
        const char* text;
        long double value;
    } cases[] = {{"inf", Inf}, {"-Inf", -Inf}, {"NaN", std::nanl("")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TComponent owner(nullptr);
        auto* form = ReadComponentFromText(ProbeFormText(String("Ratio = ") + c.text), &owner);
        EXPECT_TRUE(
            Same(static_cast<TStreamProbe*>(form->FindComponent("Probe1"))->Ratio, c.value));
    }
    TComponent owner(nullptr);
    // Count is an integer property and has no infinity to take.
    EXPECT_THROW(ReadComponentFromText(ProbeFormText("Count = -INF"), &owner), EReadError);
    // A sign is accepted before INF but not before NAN.
    EXPECT_THROW(ReadComponentFromText(ProbeFormText("Ratio = -NAN"), &owner), EReadError);
}

}  // namespace
}  // namespace vcl::streaming_test
