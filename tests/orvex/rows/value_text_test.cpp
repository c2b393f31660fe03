// PropValueText over the sample component, which publishes one property of every kind.
#include <gtest/gtest.h>

#include <functional>

#include "orvex/fixtures/kinds_gadget.h"
#include "rows/value_text.h"
#include "support/texts.h"

namespace orvex::testing {
namespace {

using namespace vcl;
using vcl::testing::ObjectText;

// Kinds that have no property access.
struct TGadgetRecord {};
VCL_OPAQUE_TYPE(TGadgetRecord, tkRecord)
struct TGadgetArray {};
VCL_OPAQUE_TYPE(TGadgetArray, tkArray)
struct TGadgetInterface {};
VCL_OPAQUE_TYPE(TGadgetInterface, tkInterface)
struct TGadgetDynArray {};
VCL_OPAQUE_TYPE(TGadgetDynArray, tkDynArray)
struct TGadgetUnknown {};
VCL_OPAQUE_TYPE(TGadgetUnknown, tkUnknown)
struct TGadgetFuture {};  // a kind beyond the last one the platform knows
inline PTypeInfo vcl_type_info(const TGadgetFuture*) {
    // Static, so the record is built on the first call and each later call returns the same
    // pointer.
    static const PTypeInfo info = MakePlainType(static_cast<TTypeKind>(tkDynArray + 1), "TFuture");
    return info;
}

String TextOf(TKindsGadget& gadget, const char* name) {
    PPropInfo prop = GetPropInfo(&gadget, name);
    // A misspelt name ends the test with that name in the message. Passing the null on would raise
    // EInvalidOperation from PropValueText instead, which says nothing about the cause.
    if (prop == nullptr) throw std::logic_error(String("no property ") + name);
    return PropValueText(&gadget, prop);
}

// One step of the table: assign changes a new gadget, then the named property is read and its text
// compared with expected.
struct KindCase {
    const char* property;
    std::function<void(TKindsGadget&)> assign;
    String expected;
};

// Several cases sit on a border. A character up to the space is shown by its number and the next
// one as itself, so 32 gives "#32" and 33 gives "!". A wide character becomes a single byte where
// it has one, and "?" otherwise. Big is unsigned but shown as a signed 32-bit number, so
// 0x80000000 gives "-2147483648". A colour without a name is shown in hexadecimal, while
// LowerColor and ColorRef are shown as plain numbers, 255 for clRed.
TEST(PropValueText, ShowsEachKindAsTheInspectorCellDoes) {
    const KindCase cases[] = {
        {"Letter", [](TKindsGadget& g) { g.Letter = ' '; }, "#32"},
        {"Letter", [](TKindsGadget& g) { g.Letter = '!'; }, "!"},
        {"Letter", [](TKindsGadget& g) { g.Letter = '\0'; }, "#0"},
        {"Letter", [](TKindsGadget& g) { g.Letter = '\x1F'; }, "#31"},
        {"Letter", [](TKindsGadget& g) { g.Letter = '\xE9'; }, "\xE9"},
        {"WideLetter", [](TKindsGadget& g) { g.WideLetter = u'\t'; }, "#9"},
        {"WideLetter", [](TKindsGadget& g) { g.WideLetter = u' '; }, "#32"},
        {"WideLetter", [](TKindsGadget& g) { g.WideLetter = u'Q'; }, "Q"},
        {"WideLetter", [](TKindsGadget& g) { g.WideLetter = u'\u00E9'; }, "\xE9"},
        {"WideLetter", [](TKindsGadget& g) { g.WideLetter = u'\u20AC'; }, "?"},
        {"Offset", [](TKindsGadget& g) { g.Offset = -1; }, "-1"},
        {"Offset", [](TKindsGadget& g) { g.Offset = INT32_MIN; }, "-2147483648"},
        {"Big", [](TKindsGadget& g) { g.Big = UINT32_MAX; }, "-1"},
        {"Big", [](TKindsGadget& g) { g.Big = 0x80000000u; }, "-2147483648"},
        {"Big", [](TKindsGadget& g) { g.Big = 7; }, "7"},
        {"Color", [](TKindsGadget& g) { g.SetColor(clRed); }, "clRed"},
        {"Color", [](TKindsGadget& g) { g.SetColor(clBtnFace); }, "clBtnFace"},
        {"Color", [](TKindsGadget& g) { g.SetColor(MakeColor(0xFFFFFFFF)); }, "$FFFFFFFF"},
        {"LowerColor", [](TKindsGadget& g) { g.LowerColor = TLowerColor(clRed); }, "255"},
        {"LowerColor", [](TKindsGadget& g) { g.LowerColor = TLowerColor(-1); }, "-1"},
        {"ColorRef", [](TKindsGadget& g) { g.ColorRef = TColorRef(clRed); }, "255"},
        {"Cursor", [](TKindsGadget& g) { g.Cursor = crHourGlass; }, "crHourGlass"},
        {"Cursor", [](TKindsGadget& g) { g.Cursor = TCursor(42); }, "42"},
        {"Active", [](TKindsGadget& g) { g.Active = false; }, "False"},
        {"Active", [](TKindsGadget& g) { g.Active = true; }, "True"},
        {"Mood", [](TKindsGadget& g) { g.Mood = gmBusy; }, "gmBusy"},
        {"Moods", [](TKindsGadget& g) { g.Moods = {}; }, "[]"},
        {"Moods", [](TKindsGadget& g) { g.Moods = {gmBusy}; }, "[gmBusy]"},
        {"Moods", [](TKindsGadget& g) { g.Moods << gmSleepy << gmCalm; }, "[gmCalm, gmSleepy]"},
        {"Moods", [](TKindsGadget& g) { g.Moods = TGadgetMoods::FromMask(0xFF); },
         "[gmCalm, gmBusy, gmAngry, gmSleepy]"},
        {"Flags", [](TKindsGadget& g) { g.Flags = {gf31}; }, "[gf31]"},
        {"Flags", [](TKindsGadget& g) { g.Flags << gf31 << gf00 << gf05; }, "[gf00, gf05, gf31]"},
        {"Ratio", [](TKindsGadget& g) { g.Ratio = 1.5; }, "1.5"},
        {"Ratio", [](TKindsGadget& g) { g.Ratio = 1e15; }, "1E15"},
        {"Code", [](TKindsGadget& g) { g.Code = "short"; }, "short"},
        {"Title", [](TKindsGadget& g) { g.SetTitle("Hello, world"); }, "Hello, world"},
        {"Title", [](TKindsGadget& g) { g.SetTitle(""); }, ""},
        {"WideTitle", [](TKindsGadget& g) { g.WideTitle = u"wide"; }, "Undefined type"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant(int32_t{42}); }, "42"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant("text"); }, "text"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant(true); }, "True"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant(); }, ""},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant::Null(); }, ""},
        {"Huge", [](TKindsGadget& g) { g.Huge = 7; }, "Undefined type"},
        {"Spare", [](TKindsGadget& g) { g.Spare = nullptr; }, "(None)"},
        {"Buddy", [](TKindsGadget& g) { g.Buddy = nullptr; }, "(None)"},
        {"OnChange", [](TKindsGadget& g) { g.OnChange = nullptr; }, ""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(String(c.property) + " -> " + c.expected);
        // A new gadget for each case, so a value assigned by one cannot reach the next. The cases
        // that add to a set with << rely on starting from the empty one.
        TKindsGadget gadget(nullptr);
        c.assign(gadget);
        EXPECT_EQ(TextOf(gadget, c.property), c.expected);
    }
}

// Property records of the kinds that carry no value, made by hand: their text comes from
// the kind alone.
TEST(PropValueText, ShowsKindsWithoutValuesByKind) {
    // The entries hold getter functions and not type records, because a property record refers to
    // its type through such a function.
    const struct {
        TTypeInfoGetter type;
        String expected;
    } cases[] = {
        {&TypeInfoOf<TGadgetRecord>, "Unsupported type"},
        {&TypeInfoOf<TGadgetArray>, "Unsupported type"},
        {&TypeInfoOf<TGadgetInterface>, "Unsupported type"},
        {&TypeInfoOf<TGadgetDynArray>, "Undefined type"},
        {&TypeInfoOf<TGadgetFuture>, "Undefined type"},
        {&TypeInfoOf<TGadgetUnknown>, "Unknown type"},
    };
    // The gadget only serves as an object that is not null. It publishes none of the properties
    // made below.
    TKindsGadget gadget(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type()->Name.str());
        // Only the name and the type are filled in. The text has to be settled from the kind
        // before any attempt to read a value, as this record has no way to read one.
        TPropInfo prop;
        prop.Name = "Opaque";
        prop.PropType.Get = c.type;
        EXPECT_EQ(PropValueText(&gadget, &prop), c.expected);
    }
}

TEST(PropValueText, ShowsAReferencedObjectByItsAddressAtPointerWidth) {
    TKindsGadget gadget(nullptr);
    const String text = TextOf(gadget, "Look");
    EXPECT_EQ(text, ObjectText(gadget.GetLook()));
    // Checks the width without the help of ObjectText: nine characters of fixed text and two
    // hexadecimal digits for each byte of a pointer. With 8-byte pointers that makes 25, so
    // leading zeros must be kept.
    EXPECT_EQ(text.size(), String("(Object )").size() + 2 * sizeof(void*));
}

TEST(PropValueText, ShowsAReferencedComponentByItsAddressNotItsName) {
    TKindsGadget gadget(nullptr);
    TKindsGadget buddy(nullptr);
    // With a name set, a text that preferred the name of a component to its address would differ
    // from the expected one.
    buddy.SetName("Buddy1");
    gadget.Buddy = &buddy;
    EXPECT_EQ(TextOf(gadget, "Buddy"), ObjectText(&buddy));
}

TEST(PropValueText, ReadsThroughTheGetterEachTime) {
    TKindsGadget gadget(nullptr);
    EXPECT_EQ(TextOf(gadget, "Count"), "7");
    // Exactly one read for one text. The getter may do work of its own, so reading it twice for a
    // single cell would be visible to the inspected program.
    EXPECT_EQ(gadget.CountReads, 1);
    gadget.SetCount(8);
    EXPECT_EQ(TextOf(gadget, "Count"), "8");
    // The second text costs a second read and shows 8, so no value is kept from the first.
    EXPECT_EQ(gadget.CountReads, 2);
}

TEST(PropValueText, LetsTheGettersErrorThrough) {
    TKindsGadget gadget(nullptr);
    // Makes the getter of Count raise. The exception must come out of PropValueText and not be
    // turned into the text of a cell.
    gadget.FailCount = true;
    EXPECT_THROW(TextOf(gadget, "Count"), EConvertError);
}

TEST(PropValueText, RefusesMissingArgumentsAndTypesWithoutInformation) {
    TKindsGadget gadget(nullptr);
    EXPECT_THROW(PropValueText(nullptr, GetPropInfo(&gadget, "Count")), EInvalidOperation);
    EXPECT_THROW(PropValueText(&gadget, nullptr), EInvalidOperation);
    // A record with a name but no type is not an error like the two null arguments above. It gets
    // the same text as a property of kind tkUnknown.
    TPropInfo untyped;
    untyped.Name = "Untyped";
    EXPECT_EQ(PropValueText(&gadget, &untyped), "Unknown type");
}

}  // namespace
}  // namespace orvex::testing
