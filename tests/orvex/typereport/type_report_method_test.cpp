// DescribeType over method types: the method kind, one line per packed parameter record
// and the result of a function.
#include <gtest/gtest.h>

#include <span>

#include "orvex/typereport/type_report_lines.h"
#include "vcl/forms.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::Lines;
using testing::ReportOf;

VCL_EVENT_TYPE(TReportFilterEvent, bool(TObject* Sender, const String& Filter,
                                        std::span<const Integer> Values, Out<Integer> Count))
VCL_EVENT_TYPE(TReportFillEvent, void(std::span<Integer> Slots))
VCL_EVENT_TYPE(TReportPingEvent, void())
VCL_EVENT_TYPE(TReportQueryEvent, Integer())

struct ReportCase {
    const char* Name;
    PTypeInfo (*Type)();
    Lines Expected;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.Name;
}

class MethodReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(MethodReport, ListsKindParametersAndResult) {
    EXPECT_EQ(ReportOf(GetParam().Type()), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    EventTypes, MethodReport,
    ::testing::Values(
        ReportCase{"Notify",
                   TypeInfoOf<TNotifyEvent>,
                   {"Type Name: TNotifyEvent", "Type Kind: tkMethod", "Method Kind: mkProcedure",
                    "Number of parameter: 1", "Param 1 > Sender: TObject"}},
        ReportCase{"Close",
                   TypeInfoOf<TCloseEvent>,
                   {"Type Name: TCloseEvent", "Type Kind: tkMethod", "Method Kind: mkProcedure",
                    "Number of parameter: 2", "Param 1 > Sender: TObject",
                    "Param 2 > var Action: TCloseAction"}},
        ReportCase{"Mouse",
                   TypeInfoOf<TMouseEvent>,
                   {"Type Name: TMouseEvent", "Type Kind: tkMethod", "Method Kind: mkProcedure",
                    "Number of parameter: 5", "Param 1 > Sender: TObject",
                    "Param 2 > Button: TMouseButton", "Param 3 > Shift: TShiftState",
                    "Param 4 > X: Integer", "Param 5 > Y: Integer"}},
        // const, a constant open array (two blanks after the colon), out, and a result.
        ReportCase{
            "Filter",
            TypeInfoOf<TReportFilterEvent>,
            {"Type Name: TReportFilterEvent", "Type Kind: tkMethod", "Method Kind: mkFunction",
             "Number of parameter: 4", "Param 1 > Sender: TObject",
             "Param 2 > const Filter: String", "Param 3 > const Values:  array of Integer",
             "Param 4 > out Count: Integer", "Returns > Boolean"}},
        ReportCase{
            "Fill",
            TypeInfoOf<TReportFillEvent>,
            {"Type Name: TReportFillEvent", "Type Kind: tkMethod", "Method Kind: mkProcedure",
             "Number of parameter: 1", "Param 1 > Slots:  array of Integer"}},
        ReportCase{"ProcedureWithoutParameters",
                   TypeInfoOf<TReportPingEvent>,
                   {"Type Name: TReportPingEvent", "Type Kind: tkMethod",
                    "Method Kind: mkProcedure", "Number of parameter: 0"}},
        ReportCase{"FunctionWithoutParameters",
                   TypeInfoOf<TReportQueryEvent>,
                   {"Type Name: TReportQueryEvent", "Type Kind: tkMethod",
                    "Method Kind: mkFunction", "Number of parameter: 0", "Returns > Integer"}}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return String(info.param.Name); });

TEST(DescribeMethodType, FlagWordsComeInTheirOrderAndOtherBitsAreIgnored) {
    const PTypeInfo type = MakeMethodType(
        "TFlagged", mkProcedure,
        {{0xFF, "Every", "Byte"}, {pfAddress | pfReference | 0x40 | 0x80, "Plain", "Word"}}, {});
    const Lines report = ReportOf(type);
    EXPECT_EQ((Lines{report.end() - 2, report.end()}),
              (Lines{"Param 1 > var const out Every:  array of Byte", "Param 2 > Plain: Word"}));
}

TEST(DescribeMethodType, OnlyAPlainFunctionEndsWithItsResult) {
    const PTypeInfo function =
        MakeMethodType("TAsk", mkFunction, {{0, "Code", "Integer"}}, "Boolean");
    EXPECT_EQ(ReportOf(function).back(), "Returns > Boolean");
    for (TMethodKind kind : {mkClassFunction, mkSafeFunction, mkConstructor, mkDestructor,
                             mkClassProcedure, mkSafeProcedure}) {
        SCOPED_TRACE(int(kind));
        const PTypeInfo type = MakeMethodType("TTell", kind, {{0, "Code", "Integer"}}, "Boolean");
        EXPECT_EQ(ReportOf(type).back(), "Param 1 > Code: Integer");
    }
}

TEST(DescribeMethodType, RecordsOfTheLongestNamesAreReadWhole) {
    const String name(255, 'n');
    const String typeName(255, 't');
    const PTypeInfo type =
        MakeMethodType("TLong", mkFunction, {{pfVar, name, typeName}, {pfConst, name, typeName}},
                       String(255, 'r'));
    const Lines report = ReportOf(type);
    EXPECT_EQ(
        (Lines{report.end() - 3, report.end()}),
        (Lines{"Param 1 > var " + name + ": " + typeName,
               "Param 2 > const " + name + ": " + typeName, "Returns > " + String(255, 'r')}));
}

}  // namespace
}  // namespace orvex
