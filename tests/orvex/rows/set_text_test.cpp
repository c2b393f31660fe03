// SetToText and SetHasElement over 32-bit set values.
#include <gtest/gtest.h>

#include "rows/value_text.h"

namespace orvex {
namespace {

using namespace vcl;

// The ordinals run from 0 to 3, so the bits of a value from the lowest up stand for tiPen, tiClip,
// tiRuler and tiStamp, and 0b0100 is tiRuler.
VCL_ENUM(TTrayItem, tiPen, tiClip, tiRuler, tiStamp)

// A set type described by hand, as a program may describe one that the platform's
// builders refuse.
struct HandMadeSet {
    // The type record points at the data member of this same object. The object therefore has to
    // stay in place while its info is in use, and a copy would still point into the first one.
    explicit HandMadeSet(PTypeInfo element) {
        data.CompType = element;
        info.Kind = tkSet;
        info.Name = "THandMadeSet";
        info.Data = &data;
    }
    TTypeData data;
    TTypeInfo info;
};

// Turns the outcome into text, so one comparison checks both that an error came and what it says.
// Without an error the result is "no error", which matches none of the expected messages.
String InvalidTypeMessage(uint32_t value, PTypeInfo setType) {
    try {
        SetToText(value, setType);
    } catch (const Exception& error) {
        return error.Message;
    }
    return "no error";
}

TEST(SetHasElement, TestsBitNForOrdinalNWithinTheThirtyTwoBits) {
    const struct {
        uint32_t value;
        int ordinal;
        bool expected;
    } cases[] = {
        {0x00000001, 0, true},    {0x00000001, 1, false},  {0x00000004, 2, true},
        {0x80000000, 31, true},   {0x80000000, 30, false}, {0x7FFFFFFF, 31, false},
        {0xFFFFFFFF, 32, false},  {0x00000001, 32, false}, {0x00000001, -1, false},
        {0xFFFFFFFF, 255, false}, {0x00000000, 0, false},
    };
    // Ordinals outside 0 to 31 must be turned down before any shift, since shifting a 32-bit value
    // that far is undefined in C++. On a processor that takes the shift count modulo 32, ordinal
    // 32 would read bit 0 and wrongly be found in 0x00000001.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.value << " has " << std::dec << c.ordinal);
        EXPECT_EQ(SetHasElement(c.value, c.ordinal), c.expected);
    }
}

TEST(SetToText, ListsTheElementNamesInOrdinalOrder) {
    const PTypeInfo tray = MakeSetType("TTray", TypeInfoOf<TTrayItem>());
    // A subrange keeps the ordinals of its base type. Of 0b1111 only bits 1 and 2 count, which
    // gives tiClip and tiRuler, and bit 0 does not stand for the subrange's first element.
    const PTypeInfo middle =
        MakeSetType("TMiddleTray", MakeEnumSubrange("TMiddleItem", TypeInfoOf<TTrayItem>(), 1, 2));
    // The value 0x80000201 has bits 0, 9 and 31 set, and these control characters are written as
    // #0, #9 and #31.
    const PTypeInfo charSet =
        MakeSetType("TLowChars", MakeOrdinalType(tkChar, "TLowChar", otUByte, 0, 31));
    const PTypeInfo smallRange =
        MakeSetType("TSmallRange", MakeOrdinalType(tkInteger, "TSmall", otUByte, 3, 7));
    // Of the ordinals -2 to 2 only 0, 1 and 2 have a bit, so 0b111 lists those three.
    const HandMadeSet signedRange(MakeOrdinalType(tkInteger, "TAroundZero", otSByte, -2, 2));
    // The range goes far beyond the value on both sides, so the listing has to be bounded by the
    // 32 bits as well as by the type.
    const HandMadeSet wholeIntegers(TypeInfoInteger());
    // The lowest ordinal, 5, lies above the highest, 4, so even a value with all bits set lists
    // nothing.
    const HandMadeSet emptyRange(MakeOrdinalType(tkInteger, "TNoValues", otSLong, 5, 4));

    const struct {
        const char* what;
        uint32_t value;
        PTypeInfo setType;
        String expected;
    } cases[] = {
        {"empty", 0, tray, "[]"},
        {"one element", 0b0100, tray, "[tiRuler]"},
        {"all elements", 0b1111, tray, "[tiPen, tiClip, tiRuler, tiStamp]"},
        {"bits beyond the range", 0xFFFFFFF0, tray, "[]"},
        {"enumeration subrange", 0b1111, middle, "[tiClip, tiRuler]"},
        {"platform set", TComponentStyle{csTransient, csInheritable}.Mask(),
         TypeInfoOf<TComponentStyle>(), "[csInheritable, csTransient]"},
        {"characters", 0x80000201, charSet, "[#0, #9, #31]"},
        {"integer subrange", 0xFF, smallRange, "[3, 4, 5, 6, 7]"},
        {"negative ordinals are never elements", 0b111, &signedRange.info, "[0, 1, 2]"},
        {"a range wider than the value", 0x80000001, &wholeIntegers.info, "[0, 31]"},
        {"a range without values", 0xFFFFFFFF, &emptyRange.info, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SetToText(c.value, c.setType), c.expected);
    }
}

TEST(SetToText, RefusesATypeThatIsNoSetWithAnElementType) {
    // This one is a set by its kind and lacks only the element type. The other three cases fail
    // earlier: no type at all, an integer and an enumeration.
    const HandMadeSet noElement(nullptr);
    EXPECT_EQ(InvalidTypeMessage(1, nullptr), "Invalid type information");
    EXPECT_EQ(InvalidTypeMessage(1, TypeInfoInteger()), "Invalid type information");
    EXPECT_EQ(InvalidTypeMessage(1, TypeInfoOf<TTrayItem>()), "Invalid type information");
    EXPECT_EQ(InvalidTypeMessage(1, &noElement.info), "Invalid type information");
}

}  // namespace
}  // namespace orvex
