// Type information records: the type data of every kind, enumeration names, and the
// packed parameter records of method types.
#include <gtest/gtest.h>

#include <map>

#include "vcl/classes.h"
#include "vcl/publish.h"

namespace vcl::typinfo_types_test {

// The enumerations from TOctet on sit at the limits of set storage, with 8, 9, 16, 17 and 32
// values. Adding or dropping a value can move the matching set to another storage size and break
// the expectations of the set test.
VCL_ENUM(TSignal, sgRed, sgAmber, sgGreen)
VCL_ENUM_SUBRANGE(TSignalStop, TSignal, sgRed, sgAmber)
VCL_ENUM(TOctet, o0, o1, o2, o3, o4, o5, o6, o7)
VCL_ENUM(TNonet, n0, n1, n2, n3, n4, n5, n6, n7, n8)
VCL_ENUM(TSixteen, x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15)
VCL_ENUM(TSeventeen, y0, y1, y2, y3, y4, y5, y6, y7, y8, y9, y10, y11, y12, y13, y14, y15, y16)
VCL_ENUM(TThirtyTwo, z0, z1, z2, z3, z4, z5, z6, z7, z8, z9, z10, z11, z12, z13, z14, z15, z16, z17,
         z18, z19, z20, z21, z22, z23, z24, z25, z26, z27, z28, z29, z30, z31)
VCL_SET(TSignals, TSignal)
VCL_SET(TOctets, TOctet)
VCL_SET(TNonets, TNonet)
VCL_SET(TSixteens, TSixteen)
VCL_SET(TSeventeens, TSeventeen)
VCL_SET(TThirtyTwos, TThirtyTwo)

VCL_EVENT_TYPE(TLookupEvent, bool(TObject* Sender, Integer& Count, const String& Key,
                                  Out<Double> Found, std::span<const Integer> Values))
VCL_EVENT_TYPE(TTickEvent, void())
VCL_EVENT_TYPE(TCountQuery, int())
VCL_EVENT_TYPE(TUnnamedEvent, void(TObject*, int, const TSignal))

class TInfoShape : public TObject {
    VCL_CLASS(TInfoShape, TObject)
public:
    Integer Width = 0;
    Integer Height = 0;
};

class TInfoSquare : public TInfoShape {
    VCL_CLASS(TInfoSquare, TInfoShape)
public:
    String Caption;
};

// The string given here comes back as UnitName in the class data. The two properties below make up
// the whole PropCount of 2 that the class test expects for this class.
VCL_PUBLISHED(TInfoShape, "Shapes") {
    property("Width", &TInfoShape::Width);
    property("Height", &TInfoShape::Height);
}

// Only the new property is listed, yet the class data reports a PropCount of 3, because the count
// includes the two properties inherited from TInfoShape.
VCL_PUBLISHED(TInfoSquare, "Squares") {
    property("Caption", &TInfoSquare::Caption);
}

struct OrdinalCase {
    PTypeInfo info;
    TTypeKind kind;
    const char* name;
    TOrdType ordType;
    // Both limits are signed 32-bit numbers, so the upper limit of Cardinal, 4294967295, has to be
    // written as -1, which has the same bits.
    int32_t minValue;
    int32_t maxValue;
};

// The ranges of the enumerations follow from their number of names: TTypeKind has 18 kinds and so
// ends at 17. A new kind changes that row and also the arrays and loop of
// TypeKindNamesFollowTheirOrdinals.
TEST(TypeData, OrdinalTypesOfThePlatform) {
    const OrdinalCase cases[] = {
        {TypeInfoInteger(), tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX},
        {TypeInfoCardinal(), tkInteger, "Cardinal", otULong, 0, -1},
        {TypeInfoShortInt(), tkInteger, "ShortInt", otSByte, -128, 127},
        {TypeInfoSmallInt(), tkInteger, "SmallInt", otSWord, -32768, 32767},
        {TypeInfoByte(), tkInteger, "Byte", otUByte, 0, 255},
        {TypeInfoWord(), tkInteger, "Word", otUWord, 0, 65535},
        {TypeInfoBoolean(), tkEnumeration, "Boolean", otUByte, 0, 1},
        {TypeInfoChar(), tkChar, "Char", otUByte, 0, 255},
        {TypeInfoWideChar(), tkWChar, "WideChar", otUWord, 0, 65535},
        {TypeInfoTTypeKind(), tkEnumeration, "TTypeKind", otUByte, 0, 17},
        {TypeInfoTOrdType(), tkEnumeration, "TOrdType", otUByte, 0, 5},
        {TypeInfoTMethodKind(), tkEnumeration, "TMethodKind", otUByte, 0, 7},
        {TypeInfoOf<TSignal>(), tkEnumeration, "TSignal", otUByte, 0, 2},
        {TypeInfoOf<TSignalStop>(), tkEnumeration, "TSignalStop", otUByte, 0, 1},
    };
    for (const OrdinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This check is fatal because the lines after it dereference the pointer. A missing record
        // ends the test here, and the remaining rows are not run.
        ASSERT_NE(c.info, nullptr);
        EXPECT_EQ(c.info->Kind, c.kind);
        EXPECT_EQ(c.info->Name.str(), c.name);
        const TTypeData* data = GetTypeData(c.info);
        EXPECT_EQ(data->OrdType, c.ordType);
        EXPECT_EQ(data->MinValue, c.minValue);
        EXPECT_EQ(data->MaxValue, c.maxValue);
    }
}

// The lookup goes by C++ type, so the fixed-width integers must land on the platform type of the
// same size and sign. A class is asked for through its pointer type, and the record found carries
// the bare class name.
TEST(TypeData, TypesOfTheCSideMapToThePlatformNames) {
    const std::pair<PTypeInfo, const char*> cases[] = {
        {TypeInfoOf<int32_t>(), "Integer"},
        {TypeInfoOf<uint32_t>(), "Cardinal"},
        {TypeInfoOf<int8_t>(), "ShortInt"},
        {TypeInfoOf<int16_t>(), "SmallInt"},
        {TypeInfoOf<uint8_t>(), "Byte"},
        {TypeInfoOf<uint16_t>(), "Word"},
        {TypeInfoOf<bool>(), "Boolean"},
        {TypeInfoOf<char>(), "Char"},
        {TypeInfoOf<char16_t>(), "WideChar"},
        {TypeInfoOf<TShortString>(), "ShortString"},
        {TypeInfoOf<String>(), "String"},
        {TypeInfoOf<WideString>(), "WideString"},
        {TypeInfoOf<double>(), "Double"},
        {TypeInfoOf<float>(), "Single"},
        {TypeInfoOf<long double>(), "Extended"},
        {TypeInfoOf<int64_t>(), "Int64"},
        {TypeInfoOf<Variant>(), "Variant"},
        {TypeInfoOf<TTypeKind>(), "TTypeKind"},
        {TypeInfoOf<TOrdType>(), "TOrdType"},
        {TypeInfoOf<TMethodKind>(), "TMethodKind"},
        {TypeInfoOf<TInfoSquare*>(), "TInfoSquare"},
    };
    for (const auto& [info, name] : cases) EXPECT_EQ(info->Name.str(), name);
}

// These kinds keep their details in fields of their own. The limits of Int64 are read from
// MinInt64Value and MaxInt64Value, since they would not fit the 32-bit limits used for ordinal
// types.
TEST(TypeData, KindsWithoutOrdinalLimits) {
    const std::pair<PTypeInfo, TTypeKind> cases[] = {
        {TypeInfoShortString(), tkString}, {TypeInfoString(), tkLString},
        {TypeInfoWideString(), tkWString}, {TypeInfoVariant(), tkVariant},
        {TypeInfoDouble(), tkFloat},       {TypeInfoInt64(), tkInt64},
    };
    for (const auto& [info, kind] : cases) {
        SCOPED_TRACE(info->Name.str());
        EXPECT_EQ(info->Kind, kind);
    }
    EXPECT_EQ(GetTypeData(TypeInfoShortString())->MaxLength, 255);
    EXPECT_EQ(GetTypeData(TypeInfoInt64())->MinInt64Value, INT64_MIN);
    EXPECT_EQ(GetTypeData(TypeInfoInt64())->MaxInt64Value, INT64_MAX);
}

// The three types share the kind tkFloat, so FloatType is what tells a reader which size of number
// to load.
TEST(TypeData, FloatTypes) {
    const std::pair<PTypeInfo, TFloatType> cases[] = {
        {TypeInfoSingle(), ftSingle},
        {TypeInfoDouble(), ftDouble},
        {TypeInfoExtended(), ftExtended},
    };
    for (const auto& [info, floatType] : cases) {
        EXPECT_EQ(info->Kind, tkFloat);
        EXPECT_EQ(GetTypeData(info)->FloatType, floatType);
    }
}

// The comparisons are between pointers, so a second record with equal contents would fail. Other
// tests here depend on this identity when they compare BaseType, CompType and ParentInfo with a
// freshly requested record.
TEST(TypeData, StaticRecordsAreMadeOnce) {
    EXPECT_EQ(TypeInfoInteger(), TypeInfoOf<int32_t>());
    EXPECT_EQ(TypeInfoOf<TSignal>(), TypeInfoOf<TSignal>());
    EXPECT_EQ(TypeInfoOf<TNotifyEvent>(), TypeInfoOf<TNotifyEvent>());
}

// A full enumeration names itself as its base type, so following BaseType from it leads nowhere
// new. The subrange points to the enumeration it was cut from.
TEST(TypeData, EnumerationAndSubrangeShareTheBaseType) {
    PTypeInfo signal = TypeInfoOf<TSignal>();
    EXPECT_EQ(GetTypeData(signal)->BaseType, signal);
    EXPECT_EQ(GetTypeData(TypeInfoOf<TSignalStop>())->BaseType, signal);
    EXPECT_EQ(GetTypeData(TypeInfoBoolean())->BaseType, TypeInfoBoolean());
}

// The storage of a set follows the number of values of its element type: up to 8 in a
// byte, up to 16 in a word, up to 32 in a long word.
TEST(TypeData, SetsAreStoredInEightSixteenOrThirtyTwoBits) {
    struct SetCase {
        PTypeInfo info;
        PTypeInfo element;
        TOrdType ordType;
        // Taken with sizeof from the C++ set type, so that the storage announced in the type data
        // is checked against the memory a set really occupies.
        size_t size;
    };
    const SetCase cases[] = {
        {TypeInfoOf<TSignals>(), TypeInfoOf<TSignal>(), otUByte, sizeof(TSignals)},
        {TypeInfoOf<TOctets>(), TypeInfoOf<TOctet>(), otUByte, sizeof(TOctets)},
        {TypeInfoOf<TNonets>(), TypeInfoOf<TNonet>(), otUWord, sizeof(TNonets)},
        {TypeInfoOf<TSixteens>(), TypeInfoOf<TSixteen>(), otUWord, sizeof(TSixteens)},
        {TypeInfoOf<TSeventeens>(), TypeInfoOf<TSeventeen>(), otULong, sizeof(TSeventeens)},
        {TypeInfoOf<TThirtyTwos>(), TypeInfoOf<TThirtyTwo>(), otULong, sizeof(TThirtyTwos)},
    };
    // The lookup below uses at(), which throws for a key that is not in the map. A row with
    // another storage type needs its size added here first.
    const std::map<TOrdType, size_t> bytes = {{otUByte, 1}, {otUWord, 2}, {otULong, 4}};
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.info->Name.str());
        EXPECT_EQ(c.info->Kind, tkSet);
        EXPECT_EQ(GetTypeData(c.info)->CompType, c.element);
        EXPECT_EQ(GetTypeData(c.info)->OrdType, c.ordType);
        EXPECT_EQ(bytes.at(c.ordType), c.size);
    }
}

TEST(TypeData, SetOfMoreThanThirtyTwoValuesIsRefused) {
    // The limits 0 and 32 are both included, which makes 33 values, one more than the bits of the
    // largest set storage.
    PTypeInfo wide = MakeOrdinalType(tkInteger, "TWide", otUByte, 0, 32);
    EXPECT_THROW(MakeSetType("TWides", wide), EPropertyError);
}

TEST(TypeData, ClassDataDescribesTheClassAndItsAncestor) {
    // The record is reached through the class object, and ClassType must lead back to that same
    // object. Readers can therefore go from class to record and from record to class.
    PTypeInfo square = TInfoSquare::StaticClass()->ClassInfo();
    EXPECT_EQ(square->Kind, tkClass);
    EXPECT_EQ(square->Name.str(), "TInfoSquare");
    const TTypeData* data = GetTypeData(square);
    EXPECT_EQ(data->ClassType, TInfoSquare::StaticClass());
    EXPECT_EQ(data->ParentInfo, TInfoShape::StaticClass()->ClassInfo());
    EXPECT_EQ(data->PropCount, 3);
    EXPECT_EQ(data->UnitName.str(), "Squares");
    EXPECT_EQ(GetTypeData(data->ParentInfo)->PropCount, 2);
    EXPECT_EQ(GetTypeData(data->ParentInfo)->UnitName.str(), "Shapes");
}

// The null ParentInfo is what ends a walk from a class up through its ancestors.
TEST(TypeData, TheRootClassHasNoParentAndNoProperties) {
    const TTypeData* data = GetTypeData(TObject::StaticClass()->ClassInfo());
    EXPECT_EQ(data->ClassType, TObject::StaticClass());
    EXPECT_EQ(data->ParentInfo, nullptr);
    EXPECT_EQ(data->PropCount, 0);
    EXPECT_EQ(data->UnitName.str(), "System");
}

TEST(TypeData, NilHasNoTypeData) {
    EXPECT_EQ(GetTypeData(nullptr), nullptr);
}

// The type kinds are numbered as the inspector reads them, and their names come from
// the type information of TTypeKind.
TEST(EnumNames, TypeKindNamesFollowTheirOrdinals) {
    // The two arrays are parallel: position, ordinal and name must agree, so an entry has to be
    // inserted at the same place in both.
    const char* names[] = {"tkUnknown",   "tkInteger", "tkChar",    "tkEnumeration", "tkFloat",
                           "tkString",    "tkSet",     "tkClass",   "tkMethod",      "tkWChar",
                           "tkLString",   "tkWString", "tkVariant", "tkArray",       "tkRecord",
                           "tkInterface", "tkInt64",   "tkDynArray"};
    const TTypeKind kinds[] = {tkUnknown,   tkInteger, tkChar,    tkEnumeration, tkFloat,
                               tkString,    tkSet,     tkClass,   tkMethod,      tkWChar,
                               tkLString,   tkWString, tkVariant, tkArray,       tkRecord,
                               tkInterface, tkInt64,   tkDynArray};
    // The bound is written out and must change together with the two arrays. Each round checks the
    // number of the constant itself, then the way from ordinal to name and back.
    for (int ordinal = 0; ordinal < 18; ++ordinal) {
        EXPECT_EQ(static_cast<int>(kinds[ordinal]), ordinal);
        EXPECT_EQ(GetEnumName(TypeInfoTTypeKind(), ordinal), names[ordinal]);
        EXPECT_EQ(GetEnumValue(TypeInfoTTypeKind(), names[ordinal]), ordinal);
    }
    EXPECT_EQ(GetEnumName(TypeInfoTOrdType(), otULong), "otULong");
    EXPECT_EQ(GetEnumName(TypeInfoTMethodKind(), mkFunction), "mkFunction");
}

// Each row is checked in both directions. The rows cover the first and last values, including z31
// as the last of 32 names, and a subrange that has to take its names from the base enumeration.
TEST(EnumNames, NamesBothWays) {
    struct NameCase {
        PTypeInfo info;
        int value;
        const char* name;
    };
    const NameCase cases[] = {
        {TypeInfoOf<TSignal>(), 0, "sgRed"},   {TypeInfoOf<TSignal>(), 2, "sgGreen"},
        {TypeInfoBoolean(), 0, "False"},       {TypeInfoBoolean(), 1, "True"},
        {TypeInfoOf<TThirtyTwo>(), 31, "z31"}, {TypeInfoOf<TSignalStop>(), 1, "sgAmber"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetEnumName(c.info, c.value), c.name);
        EXPECT_EQ(GetEnumValue(c.info, c.name), c.value);
    }
}

// Letter case is ignored, but the rest of the name must match in full. A shortened name, an extra
// letter, a leading space, a missing prefix and an empty text all give -1, the answer for "not
// found".
TEST(EnumNames, ValueLookUpIgnoresLetterCase) {
    const std::pair<const char*, int> cases[] = {
        {"sgamber", 1},   {"SGAMBER", 1}, {"SgGrEeN", 2}, {"sgRed", 0},  {"sgAmbe", -1},
        {"sgAmberX", -1}, {"", -1},       {" sgRed", -1}, {"Amber", -1},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(GetEnumValue(TypeInfoOf<TSignal>(), name), value);
    }
    EXPECT_EQ(GetEnumValue(TypeInfoBoolean(), "TRUE"), 1);
    EXPECT_EQ(GetEnumValue(TypeInfoBoolean(), "false"), 0);
}

// The name sgGreen exists in the base enumeration with ordinal 2, but the subrange ends at 1, so
// the search has to respect the limits of the type it was asked about.
TEST(EnumNames, ASubrangeFindsOnlyItsOwnValues) {
    EXPECT_EQ(GetEnumValue(TypeInfoOf<TSignalStop>(), "sgAmber"), 1);
    EXPECT_EQ(GetEnumValue(TypeInfoOf<TSignalStop>(), "sgGreen"), -1);
}

// Failure is reported by value, with an empty name or -1, and not by an exception. The Integer row
// shows that GetEnumValue does not parse digits, although GetEnumName does write an Integer as a
// number.
TEST(EnumNames, NoNameOutsideTheValuesAndForNonEnumerations) {
    EXPECT_EQ(GetEnumName(TypeInfoOf<TSignal>(), 3), "");
    EXPECT_EQ(GetEnumName(TypeInfoOf<TSignal>(), -1), "");
    EXPECT_EQ(GetEnumName(nullptr, 0), "");
    EXPECT_EQ(GetEnumValue(nullptr, "sgRed"), -1);
    EXPECT_EQ(GetEnumValue(TypeInfoInteger(), "0"), -1);
    EXPECT_EQ(GetEnumValue(TypeInfoString(), "sgRed"), -1);
}

// A visible character stands for itself, as 33 gives "!", while the space at 32 is written as
// "#32" so that it can be seen. The number after the sign is decimal: 0x263A becomes "#9786".
TEST(EnumNames, OrdinalsWithoutNamesGiveTheirOwnText) {
    EXPECT_EQ(GetEnumName(TypeInfoInteger(), -7), "-7");
    EXPECT_EQ(GetEnumName(TypeInfoChar(), 'A'), "A");
    EXPECT_EQ(GetEnumName(TypeInfoChar(), 33), "!");
    EXPECT_EQ(GetEnumName(TypeInfoChar(), 32), "#32");
    EXPECT_EQ(GetEnumName(TypeInfoWideChar(), 0x263A), "#9786");
}

// An enumeration type made by hand without names, or a subrange whose limits reach
// beyond the names, has nothing to find and nothing to fail on.
TEST(EnumNames, RecordsBuiltByHandWithoutNamesFindNothing) {
    PTypeInfo bare = MakeOrdinalType(tkEnumeration, "TBare", otUByte, 0, 3);
    EXPECT_EQ(GetEnumName(bare, 1), "");
    EXPECT_EQ(GetEnumValue(bare, "x"), -1);
    // The limits span the whole 32-bit range while TSignal has three names. A search led by the
    // limits alone would leave the list of names, so the failing lookup below matters as much as
    // the successful one.
    PTypeInfo wide = MakeEnumSubrange("TWideStop", TypeInfoOf<TSignal>(), INT32_MIN, INT32_MAX);
    EXPECT_EQ(GetEnumValue(wide, "sgGreen"), 2);
    EXPECT_EQ(GetEnumValue(wide, "nothing"), -1);
}

// The bytes the inspector walks: method kind, parameter count, then per parameter a
// flags byte, the name and the type name (each a length byte and its characters), then
// for a function the result type name. Held in strings, which print readably.
std::string ShortString(std::string_view text) {
    // The length must fit in one byte, so this holds for texts of up to 255 characters. "Sender"
    // becomes the byte 6 and six letters, 7 bytes in all.
    return static_cast<char>(text.size()) + std::string(text);
}

// For the flags 0x01, the name "Count" and the type "Integer" the result is 1 + 6 + 8 = 15 bytes.
// An empty name still takes its length byte.
std::string ParamRecord(uint8_t flags, std::string_view name, std::string_view type) {
    return static_cast<char>(flags) + ShortString(name) + ShortString(type);
}

// Here recordBytes counts only what follows the kind and the count, which is why callers pass the
// size of the expected text less 2.
std::string MethodBytes(PTypeInfo info, size_t recordBytes) {
    const TTypeData* data = GetTypeData(info);
    // The braces matter: they make a string of exactly these two characters. With parentheses the
    // first value would be taken as a repeat count for the second.
    return std::string{static_cast<char>(data->MethodKind), static_cast<char>(data->ParamCount)} +
           std::string(reinterpret_cast<const char*>(data->ParamList), recordBytes);
}

std::string Header(uint8_t kind, uint8_t count) {
    return {static_cast<char>(kind), static_cast<char>(count)};
}

// Readers walk from the method kind to the records byte by byte.
TEST(MethodData, KindCountAndRecordsAreConsecutiveBytes) {
    const TTypeData* data = GetTypeData(TypeInfoOf<TNotifyEvent>());
    // Turning the pointers into integers lets the positions of fields of different types be
    // compared in bytes.
    auto address = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    EXPECT_EQ(sizeof data->MethodKind, 1u);
    EXPECT_EQ(address(&data->ParamCount), address(&data->MethodKind) + 1);
    EXPECT_EQ(address(data->ParamList), address(&data->ParamCount) + 1);
}

TEST(MethodData, NotifyEventHasOneSenderParameter) {
    PTypeInfo info = TypeInfoOf<TNotifyEvent>();
    EXPECT_EQ(info->Kind, tkMethod);
    EXPECT_EQ(info->Name.str(), "TNotifyEvent");
    // The length is passed because the text contains zero bytes, and a plain C string would end at
    // the first of them. It adds up as 2 for the header, 1 for the flags, 7 for the name and 8 for
    // the type name.
    const std::string expected("\x00\x01\x00\x06Sender\x07TObject", 18);
    EXPECT_EQ(MethodBytes(info, expected.size() - 2), expected);
}

// The flags follow from the C++ signature: a plain reference, a const reference, Out and a span
// each leave their own mark. For the span the record names the element type, and the array flag
// tells that there are many.
TEST(MethodData, VarConstOutAndOpenArrayParametersAndTheResult) {
    PTypeInfo info = TypeInfoOf<TLookupEvent>();
    const std::string expected = Header(1, 5) +  // a function of five parameters
                                 ParamRecord(0, "Sender", "TObject") +
                                 ParamRecord(0x01, "Count", "Integer") +          // var
                                 ParamRecord(0x02, "Key", "String") +             // const
                                 ParamRecord(0x20, "Found", "Double") +           // out
                                 ParamRecord(0x04 | 0x02, "Values", "Integer") +  // const array
                                 ShortString("Boolean");
    EXPECT_EQ(MethodBytes(info, expected.size() - 2), expected);
}

TEST(MethodData, NoParameters) {
    EXPECT_EQ(MethodBytes(TypeInfoOf<TTickEvent>(), 0), Header(0, 0));
    // The 8 bytes are the length byte and the seven letters of "Integer". With no parameters, the
    // result type name starts right where the first record would be.
    EXPECT_EQ(MethodBytes(TypeInfoOf<TCountQuery>(), 8), Header(1, 0) + ShortString("Integer"));
}

// The const on the last parameter leaves no flag, since const on a parameter passed by value is
// not part of a C++ function type.
TEST(MethodData, UnnamedParametersHaveEmptyNames) {
    const std::string expected = Header(0, 3) + ParamRecord(0, "", "TObject") +
                                 ParamRecord(0, "", "Integer") + ParamRecord(0, "", "TSignal");
    EXPECT_EQ(MethodBytes(TypeInfoOf<TUnnamedEvent>(), expected.size() - 2), expected);
}

TEST(MethodData, ListsThatDoNotFitAreRefused) {
    // One more than the 255 that the single count byte can express.
    std::vector<TParamDesc> many(256, TParamDesc{0, "A", "Integer"});
    EXPECT_THROW(MakeMethodType("TMany", mkProcedure, many, {}), EPropertyError);
    // The count and each name fit their own length bytes here, so it is the total that is refused:
    // 10 records of 1 + 256 + 8 bytes make 2650.
    std::vector<TParamDesc> long_names(10, TParamDesc{0, String(255, 'n'), "Integer"});
    EXPECT_THROW(MakeMethodType("TLong", mkProcedure, long_names, {}), EPropertyError);
}

// The name is cut to 255 characters and the next field must follow the cut name directly. Flags
// are at 0, the length at 1, the name at 2 to 256, the length of the type name at 257 and its
// letters from 258.
TEST(MethodData, NamesLongerThanAShortStringAreCut) {
    PTypeInfo info = MakeMethodType("TCut", mkProcedure, {{pfVar, String(300, 'p'), "Byte"}}, {});
    const uint8_t* records = GetTypeData(info)->ParamList;
    EXPECT_EQ(records[0], pfVar);
    EXPECT_EQ(records[1], 255);
    EXPECT_EQ(records[2 + 255], 4);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(records + 3 + 255), 4), "Byte");
}

}  // namespace vcl::typinfo_types_test
