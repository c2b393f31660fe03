// ListEnumValues: value lists of ordinal types, numbered or bare.
#include <gtest/gtest.h>

#include <vector>

#include "support/texts.h"
#include "typereport/enum_values.h"

namespace orvex {
namespace {

using namespace vcl;

VCL_ENUM(TLampState, lsOff, lsDim, lsOn, lsBlink)

using vcl::testing::LinesOf;

std::vector<String> ValueList(PTypeInfo type, bool numbered) {
    TStringList list;
    ListEnumValues(type, list, numbered);
    return LinesOf(list);
}

using List = std::vector<String>;

TEST(ListEnumValues, ListsEveryValueFromTheMinimumToTheMaximum) {
    const PTypeInfo lamp = TypeInfoOf<TLampState>();
    const PTypeInfo middle = MakeEnumSubrange("TLampMiddle", lamp, 1, 2);
    const PTypeInfo aroundZero = MakeOrdinalType(tkInteger, "TAroundZero", otSByte, -1, 1);
    const PTypeInfo lowChars = MakeOrdinalType(tkChar, "TEdgeChar", otUByte, 31, 33);
    const PTypeInfo single = MakeOrdinalType(tkInteger, "TSingleValue", otUByte, 7, 7);
    const PTypeInfo none = MakeOrdinalType(tkInteger, "TNoValue", otSLong, 5, 4);

    const struct {
        const char* what;
        PTypeInfo type;
        bool numbered;
        List expected;
    } cases[] = {
        {"bare enumeration", lamp, false, {"lsOff", "lsDim", "lsOn", "lsBlink"}},
        {"numbered enumeration",
         lamp,
         true,
         {"  0. lsOff", "  1. lsDim", "  2. lsOn", "  3. lsBlink"}},
        {"Boolean", TypeInfoBoolean(), false, {"False", "True"}},
        {"subrange numbered from its minimum", middle, true, {"  1. lsDim", "  2. lsOn"}},
        {"bare subrange", middle, false, {"lsDim", "lsOn"}},
        {"integer subrange", aroundZero, true, {"  -1. -1", "  0. 0", "  1. 1"}},
        {"character subrange", lowChars, false, {"#31", "#32", "!"}},
        {"minimum equal to maximum", single, true, {"  7. 7"}},
        {"maximum below minimum", none, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ValueList(c.type, c.numbered), c.expected);
    }
}

TEST(ListEnumValues, AppendsBehindTheLinesAlreadyThere) {
    TStringList list;
    list.Add("Values...");
    ListEnumValues(TypeInfoBoolean(), list, true);
    EXPECT_EQ(LinesOf(list), (List{"Values...", "  0. False", "  1. True"}));
}

TEST(ListEnumValues, RefusesTypesThatAreNoValueList) {
    const PTypeInfo widest = MakeOrdinalType(tkInteger, "TWidest", otSLong, 0, 65535);
    const PTypeInfo tooWide = MakeOrdinalType(tkInteger, "TTooWide", otSLong, 0, 65536);
    const PTypeInfo refused[] = {
        nullptr,           TypeInfoDouble(),
        TypeInfoString(),  MakeSetType("TLampStates", TypeInfoOf<TLampState>()),
        TypeInfoInteger(), tooWide,
    };
    for (PTypeInfo type : refused) {
        SCOPED_TRACE(type ? type->Name.str() : String("nil"));
        TStringList list;
        list.Add("kept");
        try {
            ListEnumValues(type, list, false);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, "Invalid type information");
        }
        EXPECT_EQ(LinesOf(list), List{"kept"});
    }
    TStringList list;
    ListEnumValues(widest, list, false);
    EXPECT_EQ(list.Count(), 65536);
    EXPECT_EQ(list[65535], "65535");
}

}  // namespace
}  // namespace orvex
