// DescribeType over the platform's static types and the ordinal kinds: the exact lines
// of each report.
#include <gtest/gtest.h>

#include "orvex/typereport/type_report_lines.h"
#include "rows/runtime_values.h"
#include "vcl/graphics.h"
#include "vcl/stdctrls.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::Lines;
using testing::ReportOf;

VCL_ENUM(TReportLamp, rlOff, rlDim, rlOn, rlBlink)
VCL_ENUM_SUBRANGE(TReportMiddle, TReportLamp, rlDim, rlOn)

struct TIntegerLink {};
VCL_OPAQUE_TYPE(TIntegerLink, tkInterface)

PTypeInfo DigitSet() {
    static const PTypeInfo info =
        MakeSetType("TDigits", MakeOrdinalType(tkInteger, "TDigit", otUByte, 0, 9));
    return info;
}

struct ReportCase {
    const char* Name;
    PTypeInfo (*Type)();
    Lines Expected;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.Name;
}

class DescribeTypeReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(DescribeTypeReport, GivesTheLinesOfItsKind) {
    EXPECT_EQ(ReportOf(GetParam().Type()), GetParam().Expected);
}

const Lines kUndefined = {"Undefined type information"};

INSTANTIATE_TEST_SUITE_P(
    PlatformTypes, DescribeTypeReport,
    ::testing::Values(
        ReportCase{"Integer",
                   TypeInfoInteger,
                   {"Type Name: Integer", "Type Kind: tkInteger", "Implement: otSLong",
                    "Min Value: -2147483648", "Max Value: 2147483647"}},
        // The maximum field holds all 32 bits set and prints as the signed number it
        // holds, whatever the storage.
        ReportCase{"Cardinal",
                   TypeInfoCardinal,
                   {"Type Name: Cardinal", "Type Kind: tkInteger", "Implement: otULong",
                    "Min Value: 0", "Max Value: -1"}},
        ReportCase{"HWND",
                   TypeInfoHWND,
                   {"Type Name: HWND", "Type Kind: tkInteger", "Implement: otULong", "Min Value: 0",
                    "Max Value: -1"}},
        ReportCase{"Byte",
                   TypeInfoByte,
                   {"Type Name: Byte", "Type Kind: tkInteger", "Implement: otUByte", "Min Value: 0",
                    "Max Value: 255"}},
        ReportCase{"ShortInt",
                   TypeInfoShortInt,
                   {"Type Name: ShortInt", "Type Kind: tkInteger", "Implement: otSByte",
                    "Min Value: -128", "Max Value: 127"}},
        ReportCase{"Char",
                   TypeInfoChar,
                   {"Type Name: Char", "Type Kind: tkChar", "Implement: otUByte", "Min Value: 0",
                    "Max Value: 255"}},
        ReportCase{"WideChar",
                   TypeInfoWideChar,
                   {"Type Name: WideChar", "Type Kind: tkWChar", "Implement: otUWord",
                    "Min Value: 0", "Max Value: 65535"}},
        ReportCase{
            "Boolean",
            TypeInfoBoolean,
            {"Type Name: Boolean", "Type Kind: tkEnumeration", "Implement: otUByte", "Min Value: 0",
             "Max Value: 1", "Base Type: Boolean", "", "Values...", "  0. False", "  1. True"}},
        ReportCase{"Enumeration",
                   TypeInfoOf<TAlignment>,
                   {"Type Name: TAlignment", "Type Kind: tkEnumeration", "Implement: otUByte",
                    "Min Value: 0", "Max Value: 2", "Base Type: TAlignment", "", "Values...",
                    "  0. taLeftJustify", "  1. taRightJustify", "  2. taCenter"}},
        // A subrange numbers its values by their ordinals and names its base type.
        ReportCase{"Subrange",
                   TypeInfoOf<TReportMiddle>,
                   {"Type Name: TReportMiddle", "Type Kind: tkEnumeration", "Implement: otUByte",
                    "Min Value: 1", "Max Value: 2", "Base Type: TReportLamp", "", "Values...",
                    "  1. rlDim", "  2. rlOn"}},
        ReportCase{
            "SetOfEnumeration",
            TypeInfoOf<TFontStyles>,
            {"Type Name: TFontStyles", "Type Kind: tkSet", "Implement: otUByte", "",
             "Set base type information...", "Type Name: TFontStyle", "Type Kind: tkEnumeration",
             "Implement: otUByte", "Min Value: 0", "Max Value: 3", "Base Type: TFontStyle", "",
             "Values...", "  0. fsBold", "  1. fsItalic", "  2. fsUnderline", "  3. fsStrikeOut"}},
        // An integer element type ends the report with its limits, without values.
        ReportCase{"SetOfIntegerSubrange",
                   DigitSet,
                   {"Type Name: TDigits", "Type Kind: tkSet", "Implement: otUWord", "",
                    "Set base type information...", "Type Name: TDigit", "Type Kind: tkInteger",
                    "Implement: otUByte", "Min Value: 0", "Max Value: 9"}},
        ReportCase{
            "ShortString", TypeInfoShortString, {"Type Name: ShortString", "Type Kind: tkString"}},
        ReportCase{"String", TypeInfoString, {"Type Name: String", "Type Kind: tkLString"}},
        ReportCase{"Double", TypeInfoDouble, kUndefined},
        ReportCase{"Single", TypeInfoSingle, kUndefined},
        ReportCase{"Extended", TypeInfoExtended, kUndefined},
        ReportCase{"WideString", TypeInfoWideString, kUndefined},
        ReportCase{"Variant", TypeInfoVariant, kUndefined},
        ReportCase{"Int64", TypeInfoInt64, kUndefined},
        ReportCase{"Interface", TypeInfoOf<TIntegerLink>, kUndefined}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return String(info.param.Name); });

TEST(DescribeType, KindsWithoutAReportGiveOneLineAndNeverRaise) {
    for (int kind : {int{tkUnknown}, int{tkArray}, int{tkRecord}, int{tkDynArray}, 18, 255}) {
        SCOPED_TRACE(kind);
        TTypeData data;
        const TTypeInfo info{static_cast<TTypeKind>(kind), "TOdd", &data};
        EXPECT_EQ(ReportOf(&info), kUndefined);
    }
    EXPECT_EQ(ReportOf(nullptr), kUndefined);
}

TEST(DescribeType, AppendsBehindTheLinesAlreadyInTheList) {
    TStringList list;
    list.Add("first");
    DescribeType(TypeInfoString(), list);
    DescribeType(TypeInfoDouble(), list);
    EXPECT_EQ(testing::LinesOf(list), (Lines{"first", "Type Name: String", "Type Kind: tkLString",
                                             "Undefined type information"}));
}

TEST(DescribeOrdinalType, AnEnumerationOfOneValueListsThatValue) {
    const PTypeInfo single = MakeEnumSubrange("TOnlyOn", TypeInfoOf<TReportLamp>(), 2, 2);
    const Lines report = ReportOf(single);
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ((Lines{report.end() - 2, report.end()}), (Lines{"Values...", "  2. rlOn"}));
}

TEST(DescribeOrdinalType, AnEnumerationWithItsMaximumBelowItsMinimumListsNoValue) {
    const PTypeInfo empty = MakeEnumSubrange("TNoLamp", TypeInfoOf<TReportLamp>(), 2, 1);
    EXPECT_EQ(ReportOf(empty).back(), "Values...");
}

TEST(DescribeOrdinalType, AnEnumerationMadeAsAPlainOrdinalIsItsOwnBaseType) {
    const PTypeInfo bare = MakeOrdinalType(tkEnumeration, "TBare", otUByte, 0, 1);
    EXPECT_EQ(ReportOf(bare), (Lines{"Type Name: TBare", "Type Kind: tkEnumeration",
                                     "Implement: otUByte", "Min Value: 0", "Max Value: 1",
                                     "Base Type: TBare", "", "Values...", "  0. ", "  1. "}));
}

}  // namespace
}  // namespace orvex
