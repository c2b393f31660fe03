// The type report's refusals: a describer given a type it does not handle, or type
// information whose kind-specific part is broken, raises "Invalid type information".
// A wrong kind leaves the list as it was; broken data found part way leaves the lines
// appended before it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "orvex/typereport/type_report_lines.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::Lines;
using testing::LinesOf;

using Describer = void (*)(PTypeInfo, TStrings&);

// `appended` are the lines the describer has added when it raises.
void ExpectRefused(Describer describe, PTypeInfo typeInfo, const Lines& appended = {}) {
    TStringList list;
    list.Add("earlier");
    try {
        describe(typeInfo, list);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "Invalid type information");
    }
    Lines expected{"earlier"};
    expected.insert(expected.end(), appended.begin(), appended.end());
    EXPECT_EQ(LinesOf(list), expected);
}

const Lines kHandMadeSetLines = {"Type Name: THandMade", "Type Kind: tkSet", "Implement: otSLong"};

TEST(TypeReportRefusal, EachDescriberRefusesTheKindsItDoesNotHandle) {
    const PTypeInfo notOrdinal[] = {
        nullptr,         TypeInfoDouble(),           TypeInfoString(),
        TypeInfoInt64(), TypeInfoOf<TNotifyEvent>(), TObject::StaticClass()->ClassInfo()};
    for (PTypeInfo type : notOrdinal) ExpectRefused(DescribeOrdinalType, type);
    const PTypeInfo notClass[] = {nullptr, TypeInfoInteger(), TypeInfoOf<TNotifyEvent>(),
                                  TypeInfoVariant()};
    for (PTypeInfo type : notClass) ExpectRefused(DescribeClassType, type);
    const PTypeInfo notMethod[] = {nullptr, TypeInfoBoolean(), TypeInfoWideString(),
                                   TObject::StaticClass()->ClassInfo()};
    for (PTypeInfo type : notMethod) ExpectRefused(DescribeMethodType, type);
}

// A record of a handled kind whose parts a test sets by hand.
struct THandMadeType {
    TTypeData Data;
    TTypeInfo Info;
    explicit THandMadeType(TTypeKind kind) : Info{kind, "THandMade", &Data} {}
};

TEST(TypeReportRefusal, ARecordWithoutTypeDataIsRefused) {
    for (TTypeKind kind : {tkInteger, tkSet, tkClass, tkMethod}) {
        const TTypeInfo bare{kind, "TBare", nullptr};
        ExpectRefused(DescribeType, &bare);
    }
}

TEST(TypeReportRefusal, ASetWithoutAnOrdinalElementTypeIsRefused) {
    THandMadeType noElement(tkSet);
    ExpectRefused(DescribeType, &noElement.Info, kHandMadeSetLines);

    THandMadeType floatElement(tkSet);
    floatElement.Data.CompType = TypeInfoDouble();
    ExpectRefused(DescribeType, &floatElement.Info, kHandMadeSetLines);

    // A set of itself would never end its element report.
    THandMadeType loop(tkSet);
    loop.Data.CompType = &loop.Info;
    ExpectRefused(DescribeType, &loop.Info, kHandMadeSetLines);
}

TEST(TypeReportRefusal, AnEnumerationTooLongToListKeepsTheLinesBeforeItsValues) {
    const PTypeInfo huge = MakeOrdinalType(tkEnumeration, "THuge", otSLong, 0, INT32_MAX);
    ExpectRefused(DescribeType, huge,
                  {"Type Name: THuge", "Type Kind: tkEnumeration", "Implement: otSLong",
                   "Min Value: 0", "Max Value: 2147483647", "Base Type: THuge", "", "Values..."});
}

TEST(TypeReportRefusal, AClassTypeWithoutItsClassIsRefused) {
    THandMadeType orphan(tkClass);
    ExpectRefused(DescribeType, &orphan.Info);
}

// Fills the record area with parameter records of the given name and type lengths.
size_t PutRecord(TTypeData& data, size_t at, size_t nameLength, size_t typeLength) {
    data.ParamList[at++] = 0;
    data.ParamList[at++] = static_cast<uint8_t>(nameLength);
    std::memset(data.ParamList + at, 'n', nameLength);
    at += nameLength;
    data.ParamList[at++] = static_cast<uint8_t>(typeLength);
    std::memset(data.ParamList + at, 't', typeLength);
    return at + typeLength;
}

TEST(TypeReportRefusal, ParameterRecordsRunningPastTheTypeDataAreRefused) {
    THandMadeType tooMany(tkMethod);
    std::memset(tooMany.Data.ParamList, 0xFF, sizeof tooMany.Data.ParamList);
    tooMany.Data.ParamCount = 3;  // three records of 513 bytes do not fit
    const String name(255, static_cast<char>(0xFF));
    const String flagged = "Param 1 > var const out " + name + ":  array of " + name;
    ExpectRefused(DescribeType, &tooMany.Info,
                  {"Type Name: THandMade", "Type Kind: tkMethod", "Method Kind: mkProcedure",
                   "Number of parameter: 3", flagged, "Param 2" + flagged.substr(7)});

    tooMany.Data.ParamCount = 2;
    TStringList list;
    DescribeType(&tooMany.Info, list);
    EXPECT_EQ(list.Count(), 6) << "two such records fit";
}

TEST(TypeReportRefusal, AResultNameRunningPastTheTypeDataIsRefused) {
    THandMadeType function(tkMethod);
    function.Data.MethodKind = mkFunction;
    size_t at = PutRecord(function.Data, 0, 255, 255);
    at = PutRecord(function.Data, at, 255, 255);
    at = PutRecord(function.Data, at, 255, 251);
    ASSERT_EQ(at, sizeof function.Data.ParamList - 1);
    function.Data.ParamCount = 3;
    function.Data.ParamList[at] = 10;  // a result name of 10 characters where one byte is left
    const String name(255, 'n');
    const String type(255, 't');
    ExpectRefused(
        DescribeType, &function.Info,
        {"Type Name: THandMade", "Type Kind: tkMethod", "Method Kind: mkFunction",
         "Number of parameter: 3", "Param 1 > " + name + ": " + type,
         "Param 2 > " + name + ": " + type, "Param 3 > " + name + ": " + String(251, 't')});

    function.Data.ParamList[at] = 0;
    TStringList list;
    DescribeType(&function.Info, list);
    EXPECT_EQ(list[list.Count() - 1], "Returns > ");
}

}  // namespace
}  // namespace orvex
