// PropValueText over a component that publishes one property of every kind.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <functional>

#include "VesOrvex.h"
#include "vcl/graphics.h"

namespace orvex {
namespace {

using namespace vcl;

// A gadget publishes properties of many kinds, and PropValueText turns their values into text. The
// main table makes a new gadget for each case, assigns one value, finds the property record by
// name through TextOf and compares the string. Kinds without property access are reached with
// property records filled in by hand. The remaining tests cover object addresses, getters that
// count or throw, and missing arguments.
VCL_ENUM(TGadgetMode, gmIdle, gmBusy, gmDone)
VCL_SET(TGadgetModes, TGadgetMode)
VCL_ENUM(TGadgetFlag, gf00, gf01, gf02, gf03, gf04, gf05, gf06, gf07, gf08, gf09, gf10, gf11, gf12,
         gf13, gf14, gf15, gf16, gf17, gf18, gf19, gf20, gf21, gf22, gf23, gf24, gf25, gf26, gf27,
         gf28, gf29, gf30, gf31)
VCL_SET(TGadgetFlags, TGadgetFlag)

// Integer types whose names come close to "TColor" without being it.
enum TLowerColor : int32_t {};
// Written out by hand because the name has to be lower-case tcolor, and the macro used for
// TColorRef takes no name. The unused pointer parameter lets argument lookup find the function by
// type.
inline PTypeInfo vcl_type_info(const TLowerColor*) {
    static const PTypeInfo info =
        MakeOrdinalType(tkInteger, "tcolor", otSLong, INT32_MIN, INT32_MAX);
    return info;
}
enum TColorRef : int32_t {};
// Begins with TColor, so a comparison by prefix would wrongly print a colour name for it.
VCL_ORDINAL_TYPE(TColorRef, tkInteger, otSLong, INT32_MIN, INT32_MAX)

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
// The kind is cast from one past tkDynArray, which no macro argument in use here could name.
inline PTypeInfo vcl_type_info(const TGadgetFuture*) {
    static const PTypeInfo info = MakePlainType(static_cast<TTypeKind>(tkDynArray + 1), "TFuture");
    return info;
}

// A persistent object that is not a component, so it has no Name to be shown by.
class TGadgetSettings : public TPersistent {
    VCL_CLASS(TGadgetSettings, TPersistent)
public:
    int Level = 0;
};

VCL_PUBLISHED(TGadgetSettings, "ValueTextTest") {
    property("Level", &TGadgetSettings::Level);
}

// The fields are public so that the table can set them directly, without going through the
// property records under test.
class TKindsGadget : public TComponent {
    VCL_CLASS(TKindsGadget, TComponent)
public:
    using TComponent::TComponent;

    char Letter = 'a';
    char16_t WideLetter = u'a';
    int32_t Count = 0;
    uint32_t Big = 0;
    TColor Color = clBlack;
    TLowerColor LowerColor{};
    TColorRef ColorRef{};
    TCursor Cursor = crDefault;
    bool Active = false;
    TGadgetMode Mode = gmIdle;
    TGadgetModes Modes;
    TGadgetFlags Flags;
    double Ratio = 0;
    TShortString ShortName;
    String Title;
    WideString WideTitle;
    Variant Extra;
    int64_t Huge = 0;
    // This and Buddy are plain references that the gadget does not free, so tests may point them
    // at local objects.
    TGadgetSettings* Settings = nullptr;
    TComponent* Buddy = nullptr;
    TNotifyEvent OnChange;

    // Counts its own calls, which makes the number of reads visible in the text. The counter is
    // mutable because the getter is const.
    int32_t GetReads() const { return ++reads_; }
    int32_t GetBroken() const { throw EConvertError("broken getter"); }

private:
    mutable int32_t reads_ = 0;
};

// TextOf looks properties up by these strings. Most are bound to fields; Reads and Broken are
// bound to getters and have no setter.
VCL_PUBLISHED(TKindsGadget, "ValueTextTest") {
    property("Letter", &TKindsGadget::Letter);
    property("WideLetter", &TKindsGadget::WideLetter);
    property("Count", &TKindsGadget::Count);
    property("Big", &TKindsGadget::Big);
    property("Color", &TKindsGadget::Color);
    property("LowerColor", &TKindsGadget::LowerColor);
    property("ColorRef", &TKindsGadget::ColorRef);
    property("Cursor", &TKindsGadget::Cursor);
    property("Active", &TKindsGadget::Active);
    property("Mode", &TKindsGadget::Mode);
    property("Modes", &TKindsGadget::Modes);
    property("Flags", &TKindsGadget::Flags);
    property("Ratio", &TKindsGadget::Ratio);
    property("ShortName", &TKindsGadget::ShortName);
    property("Title", &TKindsGadget::Title);
    property("WideTitle", &TKindsGadget::WideTitle);
    property("Extra", &TKindsGadget::Extra);
    property("Huge", &TKindsGadget::Huge);
    property("Settings", &TKindsGadget::Settings);
    property("Buddy", &TKindsGadget::Buddy);
    property("OnChange", &TKindsGadget::OnChange);
    property("Reads", &TKindsGadget::GetReads);
    property("Broken", &TKindsGadget::GetBroken);
}

String TextOf(TKindsGadget& gadget, const char* name) {
    PPropInfo prop = GetPropInfo(&gadget, name);
    // An unknown name becomes a logic_error, so a misspelt case cannot pass for the
    // EInvalidOperation that PropValueText raises on a null record.
    if (prop == nullptr) throw std::logic_error(String("no property ") + name);
    return PropValueText(&gadget, prop);
}

// What "(Object %p)" must give, worked out without the platform's formatter.
String ObjectText(const void* address) {
    // Two digits for each byte of a pointer and one place for the terminator: 17 characters where
    // pointers have 8 bytes.
    char digits[2 * sizeof(void*) + 1];
    // The star takes the width from the argument, so short addresses are filled with leading
    // zeros, and the X form gives capital digits.
    std::snprintf(digits, sizeof digits, "%0*" PRIXPTR, static_cast<int>(2 * sizeof(void*)),
                  reinterpret_cast<uintptr_t>(address));
    return "(Object " + String(digits) + ")";
}

struct KindCase {
    const char* property;
    // Sets one property on a gadget whose other fields keep their initial values.
    std::function<void(TKindsGadget&)> assign;
    String expected;
};

// Characters up to 32 print as # and their code, so a blank gives #32 while ! stays itself. The
// byte E9 must count as 233: as a signed char it would be -23 and fall below that limit. A wide
// character with no one-byte form becomes a question mark. Unsigned integers print as the signed
// number with the same bits, so 0x80000000 gives -2147483648.
TEST(PropValueText, ShowsEachKindAsTheInspectorCellDoes) {
    // Colours print by name where the type's name is exactly TColor, and in hexadecimal if they
    // have none; the look-alike types print 255 for clRed. Cursors without a name print as
    // numbers. Sets list their elements by ordinal, whatever the order of insertion, and mask 0xFF
    // gives just the three elements that exist. Wide strings and 64-bit integers hold a value here
    // but still give Undefined type.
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
        {"Count", [](TKindsGadget& g) { g.Count = -1; }, "-1"},
        {"Count", [](TKindsGadget& g) { g.Count = INT32_MIN; }, "-2147483648"},
        {"Big", [](TKindsGadget& g) { g.Big = UINT32_MAX; }, "-1"},
        {"Big", [](TKindsGadget& g) { g.Big = 0x80000000u; }, "-2147483648"},
        {"Big", [](TKindsGadget& g) { g.Big = 7; }, "7"},
        {"Color", [](TKindsGadget& g) { g.Color = clRed; }, "clRed"},
        {"Color", [](TKindsGadget& g) { g.Color = clBtnFace; }, "clBtnFace"},
        {"Color", [](TKindsGadget& g) { g.Color = MakeColor(0xFFFFFFFF); }, "$FFFFFFFF"},
        {"LowerColor", [](TKindsGadget& g) { g.LowerColor = TLowerColor(clRed); }, "255"},
        {"LowerColor", [](TKindsGadget& g) { g.LowerColor = TLowerColor(-1); }, "-1"},
        {"ColorRef", [](TKindsGadget& g) { g.ColorRef = TColorRef(clRed); }, "255"},
        {"Cursor", [](TKindsGadget& g) { g.Cursor = crHourGlass; }, "crHourGlass"},
        {"Cursor", [](TKindsGadget& g) { g.Cursor = TCursor(42); }, "42"},
        {"Active", [](TKindsGadget& g) { g.Active = false; }, "False"},
        {"Active", [](TKindsGadget& g) { g.Active = true; }, "True"},
        {"Mode", [](TKindsGadget& g) { g.Mode = gmBusy; }, "gmBusy"},
        {"Modes", [](TKindsGadget& g) { g.Modes = {}; }, "[]"},
        {"Modes", [](TKindsGadget& g) { g.Modes = {gmBusy}; }, "[gmBusy]"},
        {"Modes", [](TKindsGadget& g) { g.Modes << gmDone << gmIdle; }, "[gmIdle, gmDone]"},
        {"Modes", [](TKindsGadget& g) { g.Modes = TGadgetModes::FromMask(0xFF); },
         "[gmIdle, gmBusy, gmDone]"},
        {"Flags", [](TKindsGadget& g) { g.Flags = {gf31}; }, "[gf31]"},
        {"Flags", [](TKindsGadget& g) { g.Flags << gf31 << gf00 << gf05; }, "[gf00, gf05, gf31]"},
        {"Ratio", [](TKindsGadget& g) { g.Ratio = 1.5; }, "1.5"},
        {"Ratio", [](TKindsGadget& g) { g.Ratio = 1e15; }, "1E15"},
        {"ShortName", [](TKindsGadget& g) { g.ShortName = "short"; }, "short"},
        {"Title", [](TKindsGadget& g) { g.Title = "Hello, world"; }, "Hello, world"},
        {"Title", [](TKindsGadget& g) { g.Title = ""; }, ""},
        {"WideTitle", [](TKindsGadget& g) { g.WideTitle = u"wide"; }, "Undefined type"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant(int32_t{42}); }, "42"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant("text"); }, "text"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant(true); }, "True"},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant(); }, ""},
        {"Extra", [](TKindsGadget& g) { g.Extra = Variant::Null(); }, ""},
        {"Huge", [](TKindsGadget& g) { g.Huge = 7; }, "Undefined type"},
        {"Settings", [](TKindsGadget& g) { g.Settings = nullptr; }, "(None)"},
        {"Buddy", [](TKindsGadget& g) { g.Buddy = nullptr; }, "(None)"},
        {"OnChange", [](TKindsGadget& g) { g.OnChange = nullptr; }, ""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(String(c.property) + " -> " + c.expected);
        // A new gadget for each case, so no value carries over from the one before.
        TKindsGadget gadget(nullptr);
        c.assign(gadget);
        EXPECT_EQ(TextOf(gadget, c.property), c.expected);
    }
}

// Property records of the kinds that carry no value, made by hand: their text comes from
// the kind alone.
TEST(PropValueText, ShowsKindsWithoutValuesByKind) {
    const struct {
        // The getter itself is stored, as a property record holds a getter and not the type
        // information.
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
    // One gadget serves the whole loop, as nothing in it is assigned or read.
    TKindsGadget gadget(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type()->Name.str());
        // Gets a name and a type but no way to read a value, so the text has to be settled before
        // any read is tried.
        TPropInfo prop;
        prop.Name = "Opaque";
        prop.PropType.Get = c.type;
        EXPECT_EQ(PropValueText(&gadget, &prop), c.expected);
    }
}

TEST(PropValueText, ShowsAReferencedObjectByItsAddressAtPointerWidth) {
    TKindsGadget gadget(nullptr);
    TGadgetSettings settings;
    gadget.Settings = &settings;
    const String text = TextOf(gadget, "Settings");
    EXPECT_EQ(text, ObjectText(&settings));
    // Checks the width apart from the digits: the fixed part has 9 characters, so 8-byte pointers
    // give 9 + 16 = 25.
    EXPECT_EQ(text.size(), String("(Object )").size() + 2 * sizeof(void*));
}

TEST(PropValueText, ShowsAReferencedComponentByItsAddressNotItsName) {
    TKindsGadget gadget(nullptr);
    TKindsGadget buddy(nullptr);
    // The name is set so that a text using it would differ from the address expected below.
    buddy.SetName("Buddy1");
    gadget.Buddy = &buddy;
    EXPECT_EQ(TextOf(gadget, "Buddy"), ObjectText(&buddy));
}

TEST(PropValueText, ReadsThroughTheGetterEachTime) {
    TKindsGadget gadget(nullptr);
    // One text costs exactly one read. A second read inside the call would show 2 here, and a
    // remembered text would show 1 again below.
    EXPECT_EQ(TextOf(gadget, "Reads"), "1");
    EXPECT_EQ(TextOf(gadget, "Reads"), "2");
}

TEST(PropValueText, LetsTheGettersErrorThrough) {
    TKindsGadget gadget(nullptr);
    // The getter's own exception type arrives unchanged, neither wrapped nor turned into a text.
    EXPECT_THROW(TextOf(gadget, "Broken"), EConvertError);
}

TEST(PropValueText, RefusesMissingArgumentsAndTypesWithoutInformation) {
    TKindsGadget gadget(nullptr);
    // The record is a real one taken from the gadget, so the null instance is the sole reason for
    // the refusal.
    EXPECT_THROW(PropValueText(nullptr, GetPropInfo(&gadget, "Count")), EInvalidOperation);
    EXPECT_THROW(PropValueText(&gadget, nullptr), EInvalidOperation);
    // Its type getter is never set. That counts as an unknown type and gives a text, unlike a null
    // argument, which raises.
    TPropInfo untyped;
    untyped.Name = "Untyped";
    EXPECT_EQ(PropValueText(&gadget, &untyped), "Unknown type");
}

}  // namespace
}  // namespace orvex
