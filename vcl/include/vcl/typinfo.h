// TypInfo: run-time type information and published-property access.
//
// A type information record holds a kind and a name; GetTypeData gives the part that
// depends on the kind. A property information record names a published property, the
// type of its value and how to read and write it. Records are built once, on first use,
// and live as long as the process (or the package that declares them).
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/sysutils.h"
#include "vcl/system.h"

namespace vcl {

class Variant;

enum TTypeKind : uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
};

// How a value of an ordinal type is stored: size and sign.
enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
enum TMethodKind : uint8_t {
    mkProcedure,
    mkFunction,
    mkConstructor,
    mkDestructor,
    mkClassProcedure,
    mkClassFunction,
    mkSafeProcedure,
    mkSafeFunction,
};

// Flags of a method parameter record.
enum TParamFlag : uint8_t {
    pfVar = 0x01,
    pfConst = 0x02,
    pfArray = 0x04,
    pfAddress = 0x08,
    pfReference = 0x10,
    pfOut = 0x20,
};

// Returns a type information record; property records refer to their type through
// one, so that a class can publish a property of its own type.
using TTypeInfoGetter = PTypeInfo (*)();

// A reference to a type information record, resolved when it is read.
struct TTypeRef {
    TTypeInfoGetter Get = nullptr;
    PTypeInfo operator->() const { return Get(); }
    operator PTypeInfo() const { return Get ? Get() : nullptr; }
};

struct TTypeData {
    // Ordinal kinds (integer, character, enumeration, wide character) and sets.
    TOrdType OrdType = otSLong;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    PTypeInfo BaseType = nullptr;  // enumerations: the full enumeration, itself if none
    PTypeInfo CompType = nullptr;  // sets: the element type
    std::vector<String> NameList;  // enumerations: value names from ordinal MinValue
    String EnumUnitName;

    // Floating point.
    TFloatType FloatType = ftDouble;

    // Classes.
    TClass ClassType = nullptr;
    PTypeInfo ParentInfo = nullptr;
    int16_t PropCount = 0;
    TShortString UnitName;

    // Methods: the kind, the parameter count and then, packed without gaps, one record
    // per parameter (flags byte, name, type name, each name a length byte and its
    // characters) followed by the result type name of a function. MethodKind,
    // ParamCount and ParamList are consecutive bytes.
    TMethodKind MethodKind = mkProcedure;
    uint8_t ParamCount = 0;
    uint8_t ParamList[1536] = {};
};
using PTypeData = const TTypeData*;

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    TShortString Name;
    const TTypeData* Data = nullptr;
};

const TTypeData* GetTypeData(PTypeInfo typeInfo);

// What the metaclass keeps of its own type information record.
struct TClassTypeRecord {
    TTypeInfo Info;
    TTypeData Data;
};

constexpr int32_t NoDefault = INT32_MIN;
constexpr int32_t NoIndex = INT32_MIN;

// A published property: name, type, accessors, index, default and stored.
struct TPropInfo {
    TTypeRef PropType;
    TShortString Name;
    int32_t Index = NoIndex;
    int32_t Default = NoDefault;
    TClass DeclaringClass = nullptr;

    // The accessors of the property's kind; the rest stay nil. The thunks read and write
    // through the getter, setter or field recorded in ReadAccess and WriteAccess.
    int64_t (*GetOrd)(PPropInfo, const TObject*) = nullptr;
    void (*SetOrd)(PPropInfo, TObject*, int64_t) = nullptr;
    long double (*GetFloat)(PPropInfo, const TObject*) = nullptr;
    void (*SetFloat)(PPropInfo, TObject*, long double) = nullptr;
    String (*GetStr)(PPropInfo, const TObject*) = nullptr;
    void (*SetStr)(PPropInfo, TObject*, const String&) = nullptr;
    WideString (*GetWideStr)(PPropInfo, const TObject*) = nullptr;
    void (*SetWideStr)(PPropInfo, TObject*, const WideString&) = nullptr;
    TMethod (*GetMethod)(PPropInfo, const TObject*) = nullptr;
    void (*SetMethod)(PPropInfo, TObject*, const TMethod&) = nullptr;
    Variant (*GetVariant)(PPropInfo, const TObject*) = nullptr;
    void (*SetVariant)(PPropInfo, TObject*, const Variant&) = nullptr;
    bool (*IsStored)(PPropInfo, const TObject*) = nullptr;  // nil: always stored
    // For method properties: the signature an assigned method must have.
    const std::type_info* MethodSignature = nullptr;

    alignas(16) unsigned char ReadAccess[16] = {};
    alignas(16) unsigned char WriteAccess[16] = {};
    alignas(16) unsigned char StoredAccess[16] = {};

    bool Readable() const {
        return GetOrd || GetFloat || GetStr || GetMethod || GetVariant || GetWideStr;
    }
    bool Writable() const {
        return SetOrd || SetFloat || SetStr || SetMethod || SetVariant || SetWideStr;
    }
};

using TPropList = std::vector<PPropInfo>;

// Fills `list` with every published property of the class, inherited ones included,
// in the platform's own order (ancestors' first, then declaration order). Returns the
// count, which equals the class data's PropCount.
int GetPropInfos(PTypeInfo classInfo, PPropInfo* list);
TPropList GetPropList(PTypeInfo classInfo);
TPropList GetPropList(const TObject* object);
PPropInfo GetPropInfo(PTypeInfo classInfo, std::string_view name);  // nil when none
PPropInfo GetPropInfo(const TObject* object, std::string_view name);
bool IsStoredProp(const TObject* object, PPropInfo prop);

[[noreturn]] void RaisePropertyKind(PPropInfo prop, const char* access);

// Ordinal properties (integers, characters, enumerations, sets, classes, 64-bit
// integers): each value in its own size and sign, object references at pointer width.
inline int64_t GetOrdProp(const TObject* object, PPropInfo prop) {
    if (!prop->GetOrd) RaisePropertyKind(prop, "read");
    return prop->GetOrd(prop, object);
}
inline void SetOrdProp(TObject* object, PPropInfo prop, int64_t value) {
    if (!prop->SetOrd) RaisePropertyKind(prop, "written");
    prop->SetOrd(prop, object, value);
}
inline String GetStrProp(const TObject* object, PPropInfo prop) {
    if (!prop->GetStr) RaisePropertyKind(prop, "read");
    return prop->GetStr(prop, object);
}
inline void SetStrProp(TObject* object, PPropInfo prop, const String& value) {
    if (!prop->SetStr) RaisePropertyKind(prop, "written");
    prop->SetStr(prop, object, value);
}
long double GetFloatProp(const TObject* object, PPropInfo prop);
void SetFloatProp(TObject* object, PPropInfo prop, long double value);
WideString GetWideStrProp(const TObject* object, PPropInfo prop);
void SetWideStrProp(TObject* object, PPropInfo prop, const WideString& value);
TMethod GetMethodProp(const TObject* object, PPropInfo prop);
// Raises EPropertyConvertError when the method's signature is not the event type's.
void SetMethodProp(TObject* object, PPropInfo prop, const TMethod& value);
Variant GetVariantProp(const TObject* object, PPropInfo prop);
void SetVariantProp(TObject* object, PPropInfo prop, const Variant& value);
int64_t GetInt64Prop(const TObject* object, PPropInfo prop);
void SetInt64Prop(TObject* object, PPropInfo prop, int64_t value);
TObject* GetObjectProp(const TObject* object, PPropInfo prop);
// Raises EPropertyConvertError when `value` is not an instance of the property's class.
void SetObjectProp(TObject* object, PPropInfo prop, TObject* value);

// By-name forms.
int64_t GetOrdProp(const TObject* object, std::string_view name);
void SetOrdProp(TObject* object, std::string_view name, int64_t value);
String GetStrProp(const TObject* object, std::string_view name);
void SetStrProp(TObject* object, std::string_view name, const String& value);

// The name of an enumeration value; empty outside the type's range.
String GetEnumName(PTypeInfo typeInfo, int value);
// The ordinal of the value named `name`, ignoring letter case; -1 when none.
int GetEnumValue(PTypeInfo typeInfo, std::string_view name);

// Static type information of the platform's own types.
PTypeInfo TypeInfoInteger();
PTypeInfo TypeInfoCardinal();
PTypeInfo TypeInfoShortInt();
PTypeInfo TypeInfoSmallInt();
PTypeInfo TypeInfoByte();
PTypeInfo TypeInfoWord();
PTypeInfo TypeInfoBoolean();
PTypeInfo TypeInfoChar();
PTypeInfo TypeInfoWideChar();
PTypeInfo TypeInfoShortString();
PTypeInfo TypeInfoString();
PTypeInfo TypeInfoWideString();
PTypeInfo TypeInfoDouble();
PTypeInfo TypeInfoSingle();
PTypeInfo TypeInfoExtended();
PTypeInfo TypeInfoInt64();
PTypeInfo TypeInfoVariant();
PTypeInfo TypeInfoTTypeKind();
PTypeInfo TypeInfoTOrdType();
PTypeInfo TypeInfoTMethodKind();
PTypeInfo TypeInfoTFloatType();

// One parameter of a method type, as its packed record holds it.
struct TParamDesc {
    uint8_t Flags;
    String Name;
    String TypeName;
};

// Builders of type information records, for the declaration macros and for types
// that programs describe by hand. Each returns a record that lives as long as the
// process; the names given are the ones stored.
PTypeInfo MakeOrdinalType(TTypeKind kind, std::string_view name, TOrdType ordType,
                          int32_t minValue, int32_t maxValue);
PTypeInfo MakeEnumType(std::string_view name, std::vector<String> names,
                       std::string_view unitName = {});
PTypeInfo MakeEnumSubrange(std::string_view name, PTypeInfo baseType, int32_t minValue,
                           int32_t maxValue);
PTypeInfo MakeSetType(std::string_view name, PTypeInfo elementType);
PTypeInfo MakeFloatType(std::string_view name, TFloatType floatType);
PTypeInfo MakePlainType(TTypeKind kind, std::string_view name);
// Raises EPropertyError when the records do not fit the type data.
PTypeInfo MakeMethodType(std::string_view name, TMethodKind kind,
                         const std::vector<TParamDesc>& params, std::string_view resultType);

// Splits "a, b, c" as a declaration macro stringifies a list of enumeration values.
std::vector<String> SplitEnumNames(std::string_view list);

}  // namespace vcl
