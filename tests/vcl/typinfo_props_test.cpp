// Published-property access: every kind through fields and accessors, ordinal storage
// size and sign, property lists, and the checks on what is written.
#include <gtest/gtest.h>

#include <utility>

#include "vcl/publish.h"

namespace vcl::typinfo_props_test {

// The enumerations of 3, 12 and 32 elements give sets whose masks need 3, 12 and 32 bits. The
// largest one uses the top bit of a 32-bit value, where a wrong sign extension would show.
VCL_ENUM(TFlavour, flVanilla, flMint, flLemon)
VCL_SET(TFlavours, TFlavour)
VCL_ENUM(TTwelve, t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11)
VCL_SET(TTwelves, TTwelve)
VCL_ENUM(TThirtyTwo, z0, z1, z2, z3, z4, z5, z6, z7, z8, z9, z10, z11, z12, z13, z14, z15, z16, z17,
         z18, z19, z20, z21, z22, z23, z24, z25, z26, z27, z28, z29, z30, z31)
VCL_SET(TThirtyTwos, TThirtyTwo)
enum TShade : int32_t {};
// An enumeration without enumerators is a type of its own that can hold any int32_t. It is
// described here as a signed 32-bit integer, so it is expected to behave like Integer under its
// own type name.
VCL_ORDINAL_TYPE(TShade, tkInteger, otSLong, INT32_MIN, INT32_MAX)
VCL_EVENT_TYPE(TProbeEvent, void(TObject* Sender))
VCL_EVENT_TYPE(TProbeCountEvent, void(TObject* Sender, Integer Count))

// One value of every kind, each published twice: straight through the field, and
// through a getter and a setter on the same field.
class TKindProbe : public TObject {
    VCL_CLASS(TKindProbe, TObject)
public:
    // PROBE_PROPERTY builds these names by putting F before the property's name, so renaming a
    // field means renaming its line in the published list too.
    ShortInt FShortInt = 0;
    Byte FByte = 0;
    SmallInt FSmallInt = 0;
    Word FWord = 0;
    Integer FInteger = 0;
    Cardinal FCardinal = 0;
    Int64 FInt64 = 0;
    Char FChar = 0;
    WideChar FWideChar = 0;
    Boolean FBoolean = false;
    TFlavour FFlavour = flVanilla;
    TFlavours FFlavours;
    TTwelves FTwelves;
    TThirtyTwos FThirtyTwos;
    TShade FShade{};
    String FString;
    TShortString FShortString;
    WideString FWideString;
    Double FDouble = 0;
    Single FSingle = 0;
    Extended FExtended = 0;
    Variant FVariant;
    // Not owned: the probe never deletes its peer, so a test has to keep the peer alive while it
    // is in use.
    TKindProbe* FPeer = nullptr;
    TProbeEvent FOnPing;

    // The field is a template argument, so each field gets a getter of its own from this one
    // definition, and T must be exactly the field's type.
    template <class T, T TKindProbe::*Field>
    T Get() const {
        return this->*Field;
    }
    template <class T, T TKindProbe::*Field>
    void Set(T value) {
        this->*Field = value;
        // Counts writes made through Set alone. A write straight to a field leaves it unchanged,
        // which is how a test tells the two routes apart.
        ++Writes;
    }

    // Left, Top, Right and Bottom share one indexed pair of accessors.
    Integer GetEdge(Integer index) const { return Edges[index]; }
    void SetEdge(Integer index, Integer value) { Edges[index] = value; }
    // Slots 0, 1 and 3 are published. Slot 2 is not, so it must stay 0 when the others are
    // written.
    Integer Edges[4] = {};

    Integer GetPercent() const { return percent_; }
    // Clamps to 0..100, so the stored value can differ from the one written: 150 is kept as 100
    // and -3 as 0.
    void SetPercent(Integer value) { percent_ = value < 0 ? 0 : value > 100 ? 100 : value; }
    Integer GetReadOnly() const { return 42; }
    // Decides whether the Note property is stored. Note uses FString, the same field as the String
    // property, so writing either one changes the answer.
    bool HasNote() const { return !FString.empty(); }

    void Ping(TObject*) { ++Pings; }
    // Takes one parameter more than TProbeEvent allows. It is published so that a test can offer
    // OnPing a real method of the wrong signature.
    void Count(TObject*, Integer) {}
    int Writes = 0;
    // Counted on the object that handles the event, which need not be the one that fires it.
    int Pings = 0;

private:
    Integer percent_ = 0;
};

// A property of every kind, through the field ("F" names) and through accessors.
#define PROBE_PROPERTY(Name, Type)                                \
    property("F" #Name, &TKindProbe::F##Name);                    \
    property(#Name, &TKindProbe::Get<Type, &TKindProbe::F##Name>, \
             &TKindProbe::Set<Type, &TKindProbe::F##Name>)

VCL_PUBLISHED(TKindProbe, "Probes") {
    // The second argument names the field's type and becomes a template argument of Get and Set,
    // so it must match the declaration in the class exactly.
    PROBE_PROPERTY(ShortInt, ShortInt);
    PROBE_PROPERTY(Byte, Byte);
    PROBE_PROPERTY(SmallInt, SmallInt);
    PROBE_PROPERTY(Word, Word);
    PROBE_PROPERTY(Integer, Integer);
    PROBE_PROPERTY(Cardinal, Cardinal);
    PROBE_PROPERTY(Int64, Int64);
    PROBE_PROPERTY(Char, Char);
    PROBE_PROPERTY(WideChar, WideChar);
    PROBE_PROPERTY(Boolean, Boolean);
    PROBE_PROPERTY(Flavour, TFlavour);
    PROBE_PROPERTY(Flavours, TFlavours);
    PROBE_PROPERTY(Twelves, TTwelves);
    PROBE_PROPERTY(ThirtyTwos, TThirtyTwos);
    PROBE_PROPERTY(Shade, TShade);
    PROBE_PROPERTY(String, String);
    PROBE_PROPERTY(ShortString, TShortString);
    PROBE_PROPERTY(WideString, WideString);
    PROBE_PROPERTY(Double, Double);
    PROBE_PROPERTY(Single, Single);
    PROBE_PROPERTY(Extended, Extended);
    PROBE_PROPERTY(Variant, Variant);
    PROBE_PROPERTY(Peer, TKindProbe*);
    PROBE_PROPERTY(OnPing, TProbeEvent);
    // These three share one getter and one setter. Index is the number handed to both as their
    // first argument, and it picks the slot in Edges.
    property("Left", &TKindProbe::GetEdge, &TKindProbe::SetEdge).Index(0);
    property("Top", &TKindProbe::GetEdge, &TKindProbe::SetEdge).Index(1);
    property("Bottom", &TKindProbe::GetEdge, &TKindProbe::SetEdge).Index(3);
    // Default is a note kept in the property information and sets nothing: percent_ starts at 0,
    // not 50.
    property("Percent", &TKindProbe::GetPercent, &TKindProbe::SetPercent).Default(50);
    // With no setter given, the property is read-only.
    property("ReadOnly", &TKindProbe::GetReadOnly);
    // Stored takes either a method, asked about the object at the time, or a fixed answer as on
    // the next line.
    property("Note", &TKindProbe::FString).Stored(&TKindProbe::HasNote);
    property("Scratch", &TKindProbe::FInteger).Stored(false);
    method("Ping", &TKindProbe::Ping);
    method("Count", &TKindProbe::Count);
}

#undef PROBE_PROPERTY

// Looks up a property of TKindProbe by name. ADD_FAILURE does not leave the function, so null is
// still returned after a miss, and a caller that must not go on with null has to assert first.
PPropInfo Prop(const char* name) {
    PPropInfo prop = GetPropInfo(TKindProbe::StaticClass()->ClassInfo(), name);
    if (prop == nullptr) ADD_FAILURE() << "no property " << name;
    return prop;
}

// One write and the value that must be read back, along with the name and kind the property's type
// must report.
struct OrdinalCase {
    const char* name;
    const char* typeName;
    TTypeKind kind;
    // Kept at 64 bits whatever the property's type, so that a row can write more than the property
    // can hold.
    int64_t written;
    // What is left after cutting to the property's size and applying its sign. For a ShortInt, 200
    // becomes 200 - 256 = -56 and -129 becomes -129 + 256 = 127. For a WideChar, 0x1F600 keeps its
    // low 16 bits, 0xF600.
    int64_t read;
};

// Each ordinal keeps what fits its own size and sign.
const OrdinalCase ordinalCases[] = {
    {"ShortInt", "ShortInt", tkInteger, 200, -56},
    {"ShortInt", "ShortInt", tkInteger, -129, 127},
    {"Byte", "Byte", tkInteger, -1, 255},
    {"Byte", "Byte", tkInteger, 256, 0},
    {"SmallInt", "SmallInt", tkInteger, 40000, -25536},
    {"Word", "Word", tkInteger, -1, 65535},
    {"Word", "Word", tkInteger, 65537, 1},
    {"Integer", "Integer", tkInteger, 2147483648LL, INT32_MIN},
    {"Integer", "Integer", tkInteger, -5, -5},
    {"Cardinal", "Cardinal", tkInteger, -1, 4294967295LL},
    {"Int64", "Int64", tkInt64, INT64_MIN, INT64_MIN},
    {"Int64", "Int64", tkInt64, 1LL << 40, 1LL << 40},
    {"Char", "Char", tkChar, 0x141, 0x41},
    {"Char", "Char", tkChar, 255, 255},
    {"WideChar", "WideChar", tkWChar, 0x1F600, 0xF600},
    {"Boolean", "Boolean", tkEnumeration, 1, 1},
    {"Boolean", "Boolean", tkEnumeration, 256, 0},
    {"Flavour", "TFlavour", tkEnumeration, flLemon, flLemon},
    {"Flavour", "TFlavour", tkEnumeration, 0x102, 2},
    {"Flavours", "TFlavours", tkSet, 0x105, 0x05},
    {"Twelves", "TTwelves", tkSet, 0x10801, 0x0801},
    {"ThirtyTwos", "TThirtyTwos", tkSet, 0x180000001LL, 0x80000001LL},
    {"Shade", "TShade", tkInteger, -1, -1},
};

TEST(OrdinalProperties, EachValueKeepsItsOwnSizeAndSign) {
    for (const OrdinalCase& c : ordinalCases) {
        // Runs the row once through the accessors and once through the field, and both must give
        // the same result.
        for (String name : {String(c.name), "F" + String(c.name)}) {
            SCOPED_TRACE(name + " := " + std::to_string(c.written));
            // A fresh probe for each write, so that a value left by an earlier row cannot make a
            // lost write look right.
            TKindProbe probe;
            PPropInfo prop = Prop(name.c_str());
            // Leaves the test when the name is missing, because the next lines read through prop.
            ASSERT_NE(prop, nullptr);
            EXPECT_EQ(prop->PropType->Name.str(), c.typeName);
            EXPECT_EQ(prop->PropType->Kind, c.kind);
            SetOrdProp(&probe, prop, c.written);
            EXPECT_EQ(GetOrdProp(&probe, prop), c.read);
        }
    }
}

// The accessor pair and the field pair reach the same member, so either reads what the
// other wrote, and the setter runs for every write through the accessor pair.
TEST(OrdinalProperties, SettersRunAndSeeTheStoredValue) {
    TKindProbe probe;
    SetOrdProp(&probe, Prop("ShortInt"), 200);
    EXPECT_EQ(probe.Writes, 1);
    EXPECT_EQ(probe.FShortInt, -56);
    EXPECT_EQ(GetOrdProp(&probe, Prop("FShortInt")), -56);
    SetOrdProp(&probe, Prop("FByte"), 7);
    // Still 1, because the write to FByte went straight to the field and ran no setter.
    EXPECT_EQ(probe.Writes, 1);
    EXPECT_EQ(GetOrdProp(&probe, Prop("Byte")), 7);
}

// The element with ordinal n is bit n of the mask: flVanilla is 0 and flLemon is 2, which gives
// 0b101.
TEST(OrdinalProperties, SetsReadAsTheirBitMask) {
    TKindProbe probe;
    probe.FFlavours = {flVanilla, flLemon};
    probe.FThirtyTwos = {z0, z31};
    EXPECT_EQ(GetOrdProp(&probe, Prop("Flavours")), 0b101);
    // Expected as a positive 64-bit number. If the 32-bit mask were widened as a signed value, z31
    // would turn the result negative.
    EXPECT_EQ(GetOrdProp(&probe, Prop("ThirtyTwos")), 0x80000001LL);
    // Bit 11 alone must select t11 and leave t0 out.
    SetOrdProp(&probe, Prop("Twelves"), 1 << 11);
    EXPECT_TRUE(probe.FTwelves.Contains(t11));
    EXPECT_FALSE(probe.FTwelves.Contains(t0));
}

TEST(OrdinalProperties, ObjectReferencesKeepTheFullPointer) {
    TKindProbe probe;
    // The pointer owns the peer, while the probe just refers to it. It is destroyed before the
    // probe, by which time the probe's reference has been set to nil.
    auto peer = std::make_unique<TKindProbe>();
    SetObjectProp(&probe, Prop("Peer"), peer.get());
    EXPECT_EQ(probe.FPeer, peer.get());
    // The reference read as an ordinal must hold the whole address. Cutting it to 32 bits would
    // lose the upper half on a 64-bit platform.
    EXPECT_EQ(GetOrdProp(&probe, Prop("FPeer")), reinterpret_cast<intptr_t>(peer.get()));
    EXPECT_EQ(GetObjectProp(&probe, Prop("Peer")), peer.get());
    // Zero written as an ordinal is nil for a property that holds an object.
    SetOrdProp(&probe, Prop("Peer"), 0);
    EXPECT_EQ(probe.FPeer, nullptr);
    EXPECT_EQ(Prop("Peer")->PropType->Kind, tkClass);
    EXPECT_EQ(GetTypeData(Prop("Peer")->PropType)->ClassType, TKindProbe::StaticClass());
}

// A refused write leaves the property as it was. The last check shows that the property's kind
// counts as well: a probe is a valid object, but Integer cannot hold one.
TEST(OrdinalProperties, AnObjectOfAnotherClassIsRefused) {
    TKindProbe probe;
    TObject stranger;
    EXPECT_THROW(SetObjectProp(&probe, Prop("Peer"), &stranger), EPropertyConvertError);
    EXPECT_EQ(probe.FPeer, nullptr);
    EXPECT_THROW(SetObjectProp(&probe, Prop("Integer"), &probe), EPropertyConvertError);
}

// Whatever route a write of a class-valued property takes, it stores only nil or a live
// object of the property's class. The sanitizer build checks that a refused value is
// never read as an object.
TEST(OrdinalProperties, OnlyNilOrALiveObjectOfThePropertysClassIsStored) {
    using Write = void (*)(TObject*, PPropInfo, int64_t);
    // Lambdas that capture nothing convert to plain function pointers, so three functions with
    // different parameters fit one signature. The last one turns the number back into the pointer
    // that SetObjectProp takes.
    const std::pair<const char*, Write> routes[] = {
        {"SetOrdProp", [](TObject* o, PPropInfo p, int64_t v) { SetOrdProp(o, p, v); }},
        {"SetInt64Prop", [](TObject* o, PPropInfo p, int64_t v) { SetInt64Prop(o, p, v); }},
        {"SetObjectProp",
         [](TObject* o, PPropInfo p, int64_t v) {
             SetObjectProp(o, p, reinterpret_cast<TObject*>(static_cast<intptr_t>(v)));
         }},
    };
    TKindProbe probe;
    TKindProbe kept;
    TObject stranger;
    int notAnObject = 0;
    // Held as a number, since a pointer value may not be used once its object is deleted. It is
    // taken from a TObject*, because that is the type the routes turn it back into. No probe
    // should be created on the heap between here and the writes: it could be given the same
    // address and then be a live object of the right class.
    const intptr_t freed = reinterpret_cast<intptr_t>(static_cast<TObject*>(new TKindProbe));
    delete reinterpret_cast<TObject*>(freed);
    const std::pair<const char*, intptr_t> refused[] = {
        {"a small number", 5},
        {"an address of no object", reinterpret_cast<intptr_t>(&notAnObject)},
        {"a freed object", freed},
        {"an object of another class", reinterpret_cast<intptr_t>(&stranger)},
    };
    for (const auto& [route, write] : routes) {
        for (const char* name : {"Peer", "FPeer"}) {
            for (const auto& [what, value] : refused) {
                SCOPED_TRACE(String(route) + " " + name + ": " + what);
                // Starts each refusal from a known object, so the check after it can tell an
                // untouched property from one that was cleared.
                probe.FPeer = &kept;
                EXPECT_THROW(write(&probe, Prop(name), value), EPropertyConvertError);
                EXPECT_EQ(probe.FPeer, &kept);
            }
            // After the refusals the same route must still accept nil and a live probe, otherwise
            // a setter that refused everything would pass.
            write(&probe, Prop(name), 0);
            EXPECT_EQ(probe.FPeer, nullptr);
            write(&probe, Prop(name), reinterpret_cast<intptr_t>(static_cast<TObject*>(&kept)));
            EXPECT_EQ(probe.FPeer, &kept);
        }
    }
}

// INT64_MAX needs all 63 value bits, so a detour through a 32-bit integer or a double would change
// it.
TEST(OrdinalProperties, Int64AccessReadsTheFullRange) {
    TKindProbe probe;
    SetInt64Prop(&probe, Prop("Int64"), INT64_MAX);
    EXPECT_EQ(probe.FInt64, INT64_MAX);
    EXPECT_EQ(GetInt64Prop(&probe, Prop("FInt64")), INT64_MAX);
}

TEST(AccessorProperties, IndexedAccessorsGetTheirIndex) {
    TKindProbe probe;
    SetOrdProp(&probe, Prop("Left"), 10);
    SetOrdProp(&probe, Prop("Top"), 20);
    SetOrdProp(&probe, Prop("Bottom"), 40);
    EXPECT_EQ(probe.Edges[0], 10);
    EXPECT_EQ(probe.Edges[1], 20);
    EXPECT_EQ(probe.Edges[2], 0);
    EXPECT_EQ(probe.Edges[3], 40);
    // Changed behind the property's back, to show that reading calls the getter with the index and
    // does not return a remembered value.
    probe.Edges[1] = 21;
    EXPECT_EQ(GetOrdProp(&probe, Prop("Top")), 21);
    EXPECT_EQ(Prop("Bottom")->Index, 3);
    // A property without an index reports NoIndex, which keeps it apart from a real index of 0.
    EXPECT_EQ(Prop("Integer")->Index, NoIndex);
}

// The value read is the clamped one that SetPercent kept, not the one passed in.
TEST(AccessorProperties, ReadersSeeWhatTheSetterKept) {
    TKindProbe probe;
    SetOrdProp(&probe, Prop("Percent"), 150);
    EXPECT_EQ(GetOrdProp(&probe, Prop("Percent")), 100);
    SetOrdProp(&probe, Prop("Percent"), -3);
    EXPECT_EQ(GetOrdProp(&probe, Prop("Percent")), 0);
}

TEST(AccessorProperties, AGetterAloneIsReadOnly) {
    TKindProbe probe;
    PPropInfo prop = Prop("ReadOnly");
    EXPECT_TRUE(prop->Readable());
    EXPECT_FALSE(prop->Writable());
    EXPECT_EQ(GetOrdProp(&probe, prop), 42);
    // Writing without a setter raises; it is not silently ignored.
    EXPECT_THROW(SetOrdProp(&probe, prop, 1), EPropertyConvertError);
}

TEST(StringProperties, LongShortAndWideStrings) {
    TKindProbe probe;
    for (const char* name : {"String", "FString"}) {
        // \xE9 is a single byte that is not valid UTF-8 on its own. It must come back unchanged,
        // so the text has to be handled as bytes.
        SetStrProp(&probe, Prop(name), String("caf\xE9"));
        EXPECT_EQ(GetStrProp(&probe, Prop(name)), "caf\xE9");
    }
    EXPECT_EQ(probe.FString, "caf\xE9");

    // A short string holds at most 255 characters. Longer text is cut to fit without an error, so
    // 300 become 255.
    SetStrProp(&probe, Prop("ShortString"), String(300, 'x'));
    EXPECT_EQ(GetStrProp(&probe, Prop("FShortString")), String(255, 'x'));
    EXPECT_EQ(Prop("ShortString")->PropType->Kind, tkString);

    SetWideStrProp(&probe, Prop("WideString"), u"\u4E2D!");
    EXPECT_EQ(probe.FWideString, u"\u4E2D!");
    EXPECT_EQ(GetWideStrProp(&probe, Prop("FWideString")), u"\u4E2D!");
    // Reading wide text as narrow converts it: U+4E2D has no single-byte form and becomes a
    // question mark, while the exclamation mark survives.
    EXPECT_EQ(GetStrProp(&probe, Prop("WideString")), "?!");
    // The other direction widens the byte 0xE9 to U+00E9, so for this character nothing is lost.
    SetStrProp(&probe, Prop("FWideString"), "\xE9");
    EXPECT_EQ(probe.FWideString, u"\u00E9");
    EXPECT_EQ(Prop("WideString")->PropType->Kind, tkWString);
}

TEST(FloatProperties, EachFloatTypeKeepsItsPrecision) {
    TKindProbe probe;
    // The value passed is a long double and is rounded to the type of the field, so each check
    // compares with 0.1 at that field's own precision.
    SetFloatProp(&probe, Prop("Double"), 0.1L);
    EXPECT_EQ(probe.FDouble, 0.1);
    SetFloatProp(&probe, Prop("FSingle"), 0.1L);
    EXPECT_EQ(probe.FSingle, 0.1f);
    // The float's rounding error stays when it is read back: 0.1f widened to long double is not
    // 0.1L.
    EXPECT_EQ(GetFloatProp(&probe, Prop("Single")), static_cast<long double>(0.1f));
    SetFloatProp(&probe, Prop("Extended"), 0.1L);
    EXPECT_EQ(GetFloatProp(&probe, Prop("FExtended")), 0.1L);
    EXPECT_EQ(GetTypeData(Prop("Single")->PropType)->FloatType, ftSingle);
}

TEST(VariantProperties, ReadAndWriteAnyVariantValue) {
    TKindProbe probe;
    // An integer, a text, a floating-point number and Null go through the same property one after
    // another, so each value also has to replace one of a different type.
    for (const Variant& value : {Variant(7), Variant("seven"), Variant(7.5), Variant::Null()}) {
        SetVariantProp(&probe, Prop("Variant"), value);
        EXPECT_EQ(probe.FVariant, value);
        EXPECT_EQ(GetVariantProp(&probe, Prop("FVariant")), value);
    }
    EXPECT_EQ(Prop("Variant")->PropType->Kind, tkVariant);
}

// Each property kind has its own access; any other raises instead of reading memory as
// something it is not.
TEST(PropertyAccess, TheWrongKindOfAccessRaises) {
    // Covers reads and writes, and includes pairs that might seem convertible, such as an integer
    // read as a float or a set written as text.
    TKindProbe probe;
    EXPECT_THROW(GetStrProp(&probe, Prop("Integer")), EPropertyConvertError);
    EXPECT_THROW(SetStrProp(&probe, Prop("Flavours"), "x"), EPropertyConvertError);
    EXPECT_THROW(GetOrdProp(&probe, Prop("String")), EPropertyConvertError);
    EXPECT_THROW(SetOrdProp(&probe, Prop("Double"), 1), EPropertyConvertError);
    EXPECT_THROW(GetFloatProp(&probe, Prop("Integer")), EPropertyConvertError);
    EXPECT_THROW(GetMethodProp(&probe, Prop("Integer")), EPropertyConvertError);
    EXPECT_THROW(GetVariantProp(&probe, Prop("String")), EPropertyConvertError);
    EXPECT_THROW(GetObjectProp(&probe, Prop("Integer")), EPropertyConvertError);
}

TEST(PropertyAccess, NilObjectsAndPropertiesRaise) {
    TKindProbe probe;
    EXPECT_THROW(GetOrdProp(nullptr, Prop("Integer")), EPropertyConvertError);
    // The cast picks the overload that takes a PPropInfo, since GetOrdProp can be called with a
    // property name as well.
    EXPECT_THROW(GetOrdProp(&probe, static_cast<PPropInfo>(nullptr)), EPropertyConvertError);
    EXPECT_THROW(SetStrProp(nullptr, Prop("String"), "x"), EPropertyConvertError);
    EXPECT_THROW(GetFloatProp(&probe, nullptr), EPropertyConvertError);
    EXPECT_THROW(SetMethodProp(nullptr, Prop("OnPing"), {}), EPropertyConvertError);
    EXPECT_THROW(GetObjectProp(&probe, nullptr), EPropertyConvertError);
    // Unlike the calls above, this one answers false for a missing property and does not raise.
    EXPECT_FALSE(IsStoredProp(&probe, nullptr));
}

TEST(PropertyAccess, ByNameIgnoringCase) {
    TKindProbe probe;
    SetOrdProp(&probe, "integer", 12);
    EXPECT_EQ(GetOrdProp(&probe, "INTEGER"), 12);
    SetStrProp(&probe, "string", "s");
    EXPECT_EQ(GetStrProp(&probe, "fString"), "s");
    // A name that is not found raises EPropertyError, while the lookup through GetPropInfo returns
    // null for it.
    EXPECT_THROW(GetOrdProp(&probe, "Nope"), EPropertyError);
}

TEST(PropertyAccess, DefaultAndStored) {
    TKindProbe probe;
    EXPECT_EQ(Prop("Percent")->Default, 50);
    // NoDefault marks a property that declared none, so a declared default can be told from its
    // absence.
    EXPECT_EQ(Prop("Integer")->Default, NoDefault);
    EXPECT_TRUE(IsStoredProp(&probe, Prop("Integer")));
    EXPECT_FALSE(IsStoredProp(&probe, Prop("Scratch")));
    // Note is not stored while FString is empty. HasNote is asked again on every call, so the
    // answer changes as soon as the text is set.
    EXPECT_FALSE(IsStoredProp(&probe, Prop("Note")));
    probe.FString = "now";
    EXPECT_TRUE(IsStoredProp(&probe, Prop("Note")));
}

TEST(MethodProperties, AssignAPublishedMethodAndCallIt) {
    TKindProbe probe;
    TKindProbe handler;
    PPropInfo onPing = Prop("OnPing");
    EXPECT_EQ(onPing->PropType->Kind, tkMethod);
    // An event nobody has assigned reads as an empty TMethod.
    EXPECT_EQ(GetMethodProp(&probe, onPing), TMethod{});
    // The pair is the method's entry and the object it will run on. Here that object is handler,
    // so firing the event from probe must count on handler and not on probe.
    SetMethodProp(&probe, onPing, {handler.MethodAddress("Ping"), &handler});
    probe.FOnPing(&probe);
    EXPECT_EQ(handler.Pings, 1);
    EXPECT_EQ(probe.Pings, 0);
    TMethod method = GetMethodProp(&probe, Prop("FOnPing"));
    EXPECT_EQ(method.Data, &handler);
    EXPECT_EQ(handler.MethodName(method.Code), "Ping");
    // An empty pair is accepted and clears the event.
    SetMethodProp(&probe, onPing, {});
    EXPECT_FALSE(probe.FOnPing);
}

TEST(MethodProperties, AMethodOfAnotherSignatureIsRefused) {
    TKindProbe probe;
    // Count is published on the probe itself, so the object and the entry are both valid and the
    // signature is the one thing wrong.
    EXPECT_THROW(SetMethodProp(&probe, Prop("OnPing"), {probe.MethodAddress("Count"), &probe}),
                 EPropertyConvertError);
    EXPECT_FALSE(probe.FOnPing);
}

TEST(MethodProperties, AnAddressThatIsNoMethodIsRefusedUnread) {
    TKindProbe probe;
    // A real address that holds an int. It has to be recognised as no method without its contents
    // being used as one.
    int notAMethod = 0;
    EXPECT_THROW(SetMethodProp(&probe, Prop("OnPing"), {&notAMethod, &probe}),
                 EPropertyConvertError);
    EXPECT_FALSE(probe.FOnPing);
}

// A closure's own entry lives only as long as the closures that share it, so type
// information, which keeps bare {Code, Data} pairs, does not take it.
TEST(MethodProperties, AClosureMadeInCodeIsRefused) {
    TKindProbe probe;
    // Still alive during the call, so the refusal comes from the kind of entry and not from its
    // being gone.
    TProbeEvent lambda([](TObject*) {});
    EXPECT_THROW(SetMethodProp(&probe, Prop("OnPing"), lambda.Method()), EPropertyConvertError);
}

TEST(MethodProperties, AnEntryThatWasDestroyedIsRefused) {
    TKindProbe probe;
    // Declared outside the block so that it outlives the closure. It copies the bare pair, which
    // does not keep the closure's entry alive.
    TMethod stale;
    {
        TProbeEvent lambda([](TObject*) {});
        stale = lambda.Method();
    }
    EXPECT_THROW(SetMethodProp(&probe, Prop("OnPing"), stale), EPropertyConvertError);
}

// A class whose TObject part does not start the object: accessors and fields are still
// reached through the right address, whichever way the property is read.
struct TPadding {
    // The virtual destructor matters: common C++ ABIs place a base with virtual functions ahead of
    // one without, which would move TObject back to the start of the object.
    virtual ~TPadding() = default;
    int64_t Pad[3] = {};
};

// TPadding is listed first so that TObject comes after it, which gives a TObject* and a pointer to
// the whole object different addresses.
class TOffsetKindProbe : public TPadding, public TObject {
    VCL_CLASS(TOffsetKindProbe, TObject)
public:
    Integer GetValue() const { return FValue; }
    void SetValue(Integer value) { FValue = value; }
    String GetLabel() const { return FLabel; }
    void SetLabel(const String& value) { FLabel = value; }
    Integer FValue = 0;
    String FLabel;
};

VCL_PUBLISHED(TOffsetKindProbe, "Probes") {
    // Value and FValue reach the same member through accessors and through the field, since either
    // route could go wrong on its own when the address is shifted.
    property("Value", &TOffsetKindProbe::GetValue, &TOffsetKindProbe::SetValue);
    property("FValue", &TOffsetKindProbe::FValue);
    property("Label", &TOffsetKindProbe::GetLabel, &TOffsetKindProbe::SetLabel);
}

TEST(PropertyAccess, ObjectsWhoseTObjectPartIsNotFirst) {
    TOffsetKindProbe probe;
    TObject* object = &probe;
    // Makes sure the layout is the one this test is about. If the addresses were equal, the checks
    // below would pass without proving anything.
    ASSERT_NE(static_cast<void*>(object), static_cast<void*>(&probe));
    SetOrdProp(object, GetPropInfo(object, "Value"), 5);
    EXPECT_EQ(probe.FValue, 5);
    SetOrdProp(object, GetPropInfo(object, "FValue"), 6);
    EXPECT_EQ(GetOrdProp(object, GetPropInfo(object, "Value")), 6);
    SetStrProp(object, GetPropInfo(object, "Label"), "moved");
    EXPECT_EQ(probe.FLabel, "moved");
    EXPECT_EQ(GetStrProp(object, GetPropInfo(object, "Label")), "moved");
}

// The platform's order: ancestors' properties first, then the class's own in the order
// declared; a property published again keeps its ancestor's place.
class TOrderBase : public TObject {
    VCL_CLASS(TOrderBase, TObject)
public:
    Integer Alpha = 0, Beta = 0, Gamma = 0;
};

// Publishes Beta a second time in lower case, with a getter that doubles the field, so that the
// new property can be told from the inherited one by its spelling and by its value.
class TOrderDerived : public TOrderBase {
    VCL_CLASS(TOrderDerived, TOrderBase)
public:
    Integer Delta = 0;
    Integer GetBeta() const { return Beta * 2; }
};

class TOrderLeaf : public TOrderDerived {
    VCL_CLASS(TOrderLeaf, TOrderDerived)
public:
    String Epsilon;
};

VCL_PUBLISHED(TOrderBase, "Rows") {
    property("Alpha", &TOrderBase::Alpha);
    property("Beta", &TOrderBase::Beta);
    property("Gamma", &TOrderBase::Gamma);
}

VCL_PUBLISHED(TOrderDerived, "Rows") {
    property("Delta", &TOrderDerived::Delta);
    // Names are matched without regard to case, so this replaces the inherited Beta. It has no
    // setter, and the one in the base class is not taken over.
    property("beta", &TOrderDerived::GetBeta).Default(4);
}

VCL_PUBLISHED(TOrderLeaf, "Rows") {
    property("Epsilon", &TOrderLeaf::Epsilon);
}

// Returns the property names in listed order, and checks on the way that the number written agrees
// with the PropCount in the type information.
std::vector<String> Names(PTypeInfo classInfo) {
    // GetPropInfos is given a bare array and no length, so the array has to be large enough for
    // any class beforehand.
    std::vector<PPropInfo> list(MaxPublishedProperties);
    int count = GetPropInfos(classInfo, list.data());
    EXPECT_EQ(count, GetTypeData(classInfo)->PropCount);
    std::vector<String> names;
    for (int i = 0; i < count; ++i) names.push_back(list[static_cast<size_t>(i)]->Name.str());
    return names;
}

TEST(PropertyLists, AncestorsFirstAndRepublishedInPlace) {
    using Names_ = std::vector<String>;
    // The base class list must stay as it was, with its own spelling of Beta, although a
    // descendant publishes that name again.
    EXPECT_EQ(Names(TOrderBase::StaticClass()->ClassInfo()), (Names_{"Alpha", "Beta", "Gamma"}));
    // In the block for TOrderDerived, Delta comes before beta. Even so, beta takes the second
    // place, where its ancestor stood, and Delta goes to the end.
    EXPECT_EQ(Names(TOrderDerived::StaticClass()->ClassInfo()),
              (Names_{"Alpha", "beta", "Gamma", "Delta"}));
    EXPECT_EQ(Names(TOrderLeaf::StaticClass()->ClassInfo()),
              (Names_{"Alpha", "beta", "Gamma", "Delta", "Epsilon"}));
}

TEST(PropertyLists, TheRepublishedPropertyIsTheDescendantsOwn) {
    TOrderDerived row;
    row.Beta = 3;
    PPropInfo beta = GetPropInfo(&row, "Beta");
    EXPECT_EQ(beta->DeclaringClass, TOrderDerived::StaticClass());
    EXPECT_EQ(beta->Default, 4);
    EXPECT_FALSE(beta->Writable());
    // The field holds 3 and the getter doubles it, so 6 shows that the descendant's property was
    // read. The same name on a base object still reads 3.
    EXPECT_EQ(GetOrdProp(&row, beta), 6);
    TOrderBase base;
    base.Beta = 3;
    EXPECT_EQ(GetOrdProp(&base, GetPropInfo(&base, "Beta")), 3);
}

TEST(PropertyLists, PropListMatchesPropInfos) {
    PTypeInfo leaf = TOrderLeaf::StaticClass()->ClassInfo();
    TPropList list = GetPropList(leaf);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[4]->Name.str(), "Epsilon");
    TOrderLeaf row;
    // Asking through an object gives the same list as asking through the type information of its
    // class.
    EXPECT_EQ(GetPropList(&row), list);
}

// A type that is not a class has no properties, and nil is treated in the same way. These calls
// answer with zero, an empty list or null and do not raise, unlike the calls that read or write a
// value.
TEST(PropertyLists, NothingForNilOrATypeThatIsNoClass) {
    PPropInfo list[4] = {};
    EXPECT_EQ(GetPropInfos(nullptr, list), 0);
    EXPECT_EQ(GetPropInfos(TypeInfoInteger(), list), 0);
    EXPECT_TRUE(GetPropList(TypeInfoString()).empty());
    EXPECT_TRUE(GetPropList(static_cast<const TObject*>(nullptr)).empty());
    EXPECT_EQ(GetPropInfo(TypeInfoInteger(), "Alpha"), nullptr);
    EXPECT_EQ(GetPropInfo(static_cast<const TObject*>(nullptr), "Alpha"), nullptr);
    // Delta belongs to a descendant, so it is not found from the base class.
    EXPECT_EQ(GetPropInfo(TOrderBase::StaticClass()->ClassInfo(), "Delta"), nullptr);
    EXPECT_EQ(GetPropInfo(TOrderBase::StaticClass()->ClassInfo(), ""), nullptr);
}

}  // namespace vcl::typinfo_props_test
