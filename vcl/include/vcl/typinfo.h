// TypInfo: run-time type information and published-property access.
//
// A type information record holds a kind and a name; GetTypeData gives the part that
// depends on the kind. A property information record names a published property, the
// type of its value and how to read and write it. Records are built once, on first use,
// and live as long as the process (or the package that declares them).
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "vcl/system.h"
#include "vcl/sysutils.h"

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

// A reference to a type information record, resolved when it is first read and kept:
// the record of a property's own class is not made yet when the property is declared.
struct TTypeRef {
    TTypeInfoGetter Get = nullptr;

    TTypeRef() = default;
    TTypeRef(const TTypeRef& other) : Get(other.Get), resolved_(other.resolved_.load()) {}
    TTypeRef& operator=(const TTypeRef& other) {
        Get = other.Get;
        resolved_.store(other.resolved_.load());
        return *this;
    }

    PTypeInfo operator->() const { return Resolve(); }
    operator PTypeInfo() const { return Resolve(); }

private:
    PTypeInfo Resolve() const {
        PTypeInfo info = resolved_.load(std::memory_order_acquire);
        if (info == nullptr && Get != nullptr) {
            info = Get();
            resolved_.store(info, std::memory_order_release);
        }
        return info;
    }
    mutable std::atomic<PTypeInfo> resolved_{nullptr};
};

struct TTypeData {
    // Ordinal kinds (integer, character, enumeration, wide character) and sets. The
    // limits are signed 32-bit numbers whatever the storage: Cardinal's maximum is -1.
    TOrdType OrdType = otSLong;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    PTypeInfo BaseType = nullptr;  // enumerations: the full enumeration, itself if none
    PTypeInfo CompType = nullptr;  // sets: the element type
    std::vector<String> NameList;  // enumerations: value names from ordinal 0
    String EnumUnitName;

    // 64-bit integers: the full range (the 32-bit limits above hold Integer's).
    int64_t MinInt64Value = 0;
    int64_t MaxInt64Value = 0;

    // Short strings: the most characters a value holds.
    uint8_t MaxLength = 0;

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

// The kind-specific part of a type information record; nil for nil.
inline const TTypeData* GetTypeData(PTypeInfo typeInfo) {
    return typeInfo ? typeInfo->Data : nullptr;
}

// What the metaclass keeps of its own type information record.
struct TClassTypeRecord {
    TTypeInfo Info;
    TTypeData Data;
};

constexpr int32_t NoDefault = INT32_MIN;
constexpr int32_t NoIndex = INT32_MIN;
// The most properties a class publishes, inherited ones included; a property list of
// this many entries holds those of any class.
constexpr size_t MaxPublishedProperties = 16380;

// Getters and setters of the shapes most properties have, kept as methods of TObject so
// that the access functions call them with no thunk between: a property grid reads these
// far more than any other. Nil for every other kind of access.
struct TDirectAccess {
    Integer (TObject::*GetInteger)() const = nullptr;
    void (TObject::*SetInteger)(Integer) = nullptr;
    String (TObject::*GetString)() const = nullptr;
    void (TObject::*SetString)(const String&) = nullptr;
};

// A published property: name, type, accessors, index, default and stored.
// The least and greatest value of a range of integers.
struct TValueRange {
    int32_t Min = 0;
    int32_t Max = 0;
    bool Contains(int64_t value) const { return value >= Min && value <= Max; }
};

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
    // For method properties: the signature an assigned method must have, and, for one
    // read from a field (or through a getter that returns a reference to it), where that
    // field is in an object: the closure its event is raised from.
    const std::type_info* MethodSignature = nullptr;
    const void* (*MethodField)(PPropInfo, const TObject*) = nullptr;
    // For integer properties whose values are narrower than their type's, such as sizes
    // that layout adds up: the values the setter keeps (it holds others to them) and the
    // only ones the form reader takes.
    std::optional<TValueRange> Range;

    alignas(16) unsigned char ReadAccess[16] = {};
    alignas(16) unsigned char WriteAccess[16] = {};
    alignas(16) unsigned char StoredAccess[16] = {};
    TDirectAccess Direct;

    bool Readable() const {
        return GetOrd || GetFloat || GetStr || GetMethod || GetVariant || GetWideStr;
    }
    bool Writable() const {
        return SetOrd || SetFloat || SetStr || SetMethod || SetVariant || SetWideStr;
    }
};

using TPropList = std::vector<PPropInfo>;

// Fills `list` with every published property of the class, inherited ones included,
// in the platform's own order: the ancestors' first, then the class's own in declaration
// order, a property published again taking its ancestor's place. Returns the count,
// which equals the class data's PropCount; 0 for nil or a type that is not a class.
int GetPropInfos(PTypeInfo classInfo, PPropInfo* list);
TPropList GetPropList(PTypeInfo classInfo);
TPropList GetPropList(const TObject* object);
// The property named `name`, ignoring letter case; nil when none.
PPropInfo GetPropInfo(PTypeInfo classInfo, std::string_view name);
PPropInfo GetPropInfo(const TObject* object, std::string_view name);
bool IsStoredProp(const TObject* object, PPropInfo prop);  // false for nil

// Raises EPropertyConvertError for a property access that cannot be made: no object, no
// property, or a property without an accessor of the kind asked for.
[[noreturn]] void RaisePropertyAccess(const TObject* object, PPropInfo prop, const char* access);

// Property access. `prop` must be one of the object's class: a property of another
// class reads some other object's memory. Every accessor raises EPropertyConvertError
// for a nil object, a nil property and a property of the wrong kind.

// Ordinal properties (integers, characters, enumerations, sets, classes, 64-bit
// integers): each value in its own size and sign, object references at pointer width.
// Writing keeps what fits: 200 in a ShortInt reads back as -56, -1 in a Byte as 255.
inline int64_t GetOrdProp(const TObject* object, PPropInfo prop) {
    if (!object || !prop) RaisePropertyAccess(object, prop, "read");
    if (prop->Direct.GetInteger) return (object->*prop->Direct.GetInteger)();
    if (!prop->GetOrd) RaisePropertyAccess(object, prop, "read");
    return prop->GetOrd(prop, object);
}
inline void SetOrdProp(TObject* object, PPropInfo prop, int64_t value) {
    if (!object || !prop) RaisePropertyAccess(object, prop, "written");
    if (prop->Direct.SetInteger)
        return (object->*prop->Direct.SetInteger)(static_cast<Integer>(value));
    if (!prop->SetOrd) RaisePropertyAccess(object, prop, "written");
    prop->SetOrd(prop, object, value);
}
inline String GetStrProp(const TObject* object, PPropInfo prop) {
    if (!object || !prop) RaisePropertyAccess(object, prop, "read");
    if (prop->Direct.GetString) return (object->*prop->Direct.GetString)();
    if (!prop->GetStr) RaisePropertyAccess(object, prop, "read");
    return prop->GetStr(prop, object);
}
inline void SetStrProp(TObject* object, PPropInfo prop, const String& value) {
    if (!object || !prop) RaisePropertyAccess(object, prop, "written");
    if (prop->Direct.SetString) return (object->*prop->Direct.SetString)(value);
    if (!prop->SetStr) RaisePropertyAccess(object, prop, "written");
    prop->SetStr(prop, object, value);
}
long double GetFloatProp(const TObject* object, PPropInfo prop);
void SetFloatProp(TObject* object, PPropInfo prop, long double value);
WideString GetWideStrProp(const TObject* object, PPropInfo prop);
void SetWideStrProp(TObject* object, PPropInfo prop, const WideString& value);
TMethod GetMethodProp(const TObject* object, PPropInfo prop);
// Raises EPropertyConvertError when Code is not a method entry, when the method's
// signature is not the event type's, and for a closure made in code (which only its
// closures keep alive). A nil Code clears the event.
void SetMethodProp(TObject* object, PPropInfo prop, const TMethod& value);
Variant GetVariantProp(const TObject* object, PPropInfo prop);
void SetVariantProp(TObject* object, PPropInfo prop, const Variant& value);
int64_t GetInt64Prop(const TObject* object, PPropInfo prop);
void SetInt64Prop(TObject* object, PPropInfo prop, int64_t value);
TObject* GetObjectProp(const TObject* object, PPropInfo prop);
// Every write of a class-valued property (SetObjectProp, SetOrdProp, SetInt64Prop)
// takes nil or a live object of the property's class; anything else, a freed object or
// a number that is no object's address included, raises EPropertyConvertError and
// nothing is stored.
void SetObjectProp(TObject* object, PPropInfo prop, TObject* value);

namespace detail {
// The check of a value about to be written to the class-valued property `prop`.
void CheckObjectValue(PPropInfo prop, int64_t value);
}  // namespace detail

// By-name forms; an unknown name raises EPropertyError.
int64_t GetOrdProp(const TObject* object, std::string_view name);
void SetOrdProp(TObject* object, std::string_view name, int64_t value);
String GetStrProp(const TObject* object, std::string_view name);
void SetStrProp(TObject* object, std::string_view name, const String& value);

// The name of an enumeration value, from the base type's names, so a subrange names
// its base's values too; empty for a value without a name. An integer or character
// type gives the value's own text: the decimal number, or the character itself for
// codes 33 to 255 and "#" with the decimal code for the others.
String GetEnumName(PTypeInfo typeInfo, int value);
// The ordinal of the value named `name` in the type's range, ignoring letter case; -1
// when none, or when the type is not an enumeration.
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
PTypeInfo MakeOrdinalType(TTypeKind kind, std::string_view name, TOrdType ordType, int32_t minValue,
                          int32_t maxValue);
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
