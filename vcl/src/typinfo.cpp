// Type information records: the builders, the platform's own types and enumeration
// names.
#include "vcl/typinfo.h"

#include <deque>

#include "vcl/publish.h"
#include "vcl/variants.h"

namespace vcl {

namespace {

// Records made at run time. They live as long as the process: property records and
// static pointers anywhere refer to them, up to the last destructor at exit.
struct TypeStore {
    // Appending to a deque leaves existing elements where they are, so the addresses already
    // handed out stay valid. A vector would move the records as it grew.
    std::deque<TTypeInfo> infos;
    std::deque<TTypeData> data;
};

// The store is created on the first call and not deleted, so static initializers can make types in
// whatever order they run, and no destructor at exit takes the records away.
TypeStore& Store() {
    static TypeStore* store = new TypeStore;
    return *store;
}

// Appends a data record and an info record and links them; the caller then fills the fields of its
// kind through `data`. Names are not looked up, so a second call with the same name makes a
// second, separate type.
TTypeInfo& NewType(TTypeKind kind, std::string_view name, TTypeData*& data) {
    TypeStore& store = Store();
    data = &store.data.emplace_back();
    TTypeInfo& info = store.infos.emplace_back();
    info.Kind = kind;
    info.Name = TShortString(name);
    info.Data = data;
    return info;
}

}  // namespace

PTypeInfo MakeOrdinalType(TTypeKind kind, std::string_view name, TOrdType ordType, int32_t minValue,
                          int32_t maxValue) {
    TTypeData* data;
    TTypeInfo& info = NewType(kind, name, data);
    data->OrdType = ordType;
    data->MinValue = minValue;
    data->MaxValue = maxValue;
    return &info;
}

PTypeInfo MakeEnumType(std::string_view name, std::vector<String> names,
                       std::string_view unitName) {
    TTypeData* data;
    TTypeInfo& info = NewType(tkEnumeration, name, data);
    // With 256 names the ordinals run from 0 to 255 and still fit a byte; the 257th name needs a
    // word.
    data->OrdType = names.size() <= 256 ? otUByte : otUWord;
    data->MinValue = 0;
    // An empty name list gives a maximum of -1, an empty range that GetEnumValue's loop does not
    // enter.
    data->MaxValue = static_cast<int32_t>(names.size()) - 1;
    // A full enumeration is its own base, so EnumNames takes the same single step to the names for
    // it and for a subrange.
    data->BaseType = &info;
    data->NameList = std::move(names);
    data->EnumUnitName = String(unitName);
    return &info;
}

PTypeInfo MakeEnumSubrange(std::string_view name, PTypeInfo baseType, int32_t minValue,
                           int32_t maxValue) {
    TTypeData* data;
    TTypeInfo& info = NewType(tkEnumeration, name, data);
    const TTypeData* base = GetTypeData(baseType);
    data->OrdType = base->OrdType;
    data->MinValue = minValue;
    data->MaxValue = maxValue;
    // This takes the base's own base, not `baseType` itself. A subrange of a subrange therefore
    // points straight at the enumeration that holds the names; pointing at the middle type would
    // find an empty list. The storage type is likewise inherited, however narrow the new range is.
    data->BaseType = base->BaseType;
    return &info;
}

PTypeInfo MakeSetType(std::string_view name, PTypeInfo elementType) {
    const TTypeData* element = GetTypeData(elementType);
    // The element range is checked before NewType, so a refused set leaves no record in the store.
    if (element->MinValue < 0 || element->MaxValue > 31)
        throw EPropertyError("The elements of set " + String(name) + " do not fit 32 bits");
    TTypeData* data;
    TTypeInfo& info = NewType(tkSet, name, data);
    // The size counts from ordinal zero, not from MinValue: elements 5..9 count as 10 and take
    // otUWord, although there are only five of them.
    int32_t count = element->MaxValue + 1;
    data->OrdType = count <= 8 ? otUByte : count <= 16 ? otUWord : otULong;
    data->CompType = elementType;
    return &info;
}

PTypeInfo MakeFloatType(std::string_view name, TFloatType floatType) {
    TTypeData* data;
    TTypeInfo& info = NewType(tkFloat, name, data);
    data->FloatType = floatType;
    return &info;
}

PTypeInfo MakePlainType(TTypeKind kind, std::string_view name) {
    TTypeData* data;
    return &NewType(kind, name, data);
}

// Packs the parameters one after another into the fixed ParamList buffer: a flags byte, then the
// name and the type name as short strings, each a length byte followed by its characters. A
// parameter "Sender" of type "TObject" takes 1 + 7 + 8 = 16 bytes. Entries vary in length, so a
// reader has to walk them in order.
PTypeInfo MakeMethodType(std::string_view name, TMethodKind kind,
                         const std::vector<TParamDesc>& params, std::string_view resultType) {
    // ParamCount is a single byte, so a larger count would wrap in the cast below.
    if (params.size() > 255) throw EPropertyError("Too many parameters in " + String(name));
    TTypeData* data;
    TTypeInfo& info = NewType(tkMethod, name, data);
    data->MethodKind = kind;
    data->ParamCount = static_cast<uint8_t>(params.size());
    size_t at = 0;
    // Each write is preceded by this check, so `at` stays within ParamList and a list that is too
    // long throws instead of overrunning it.
    auto reserve = [&](size_t bytes) {
        if (at + bytes > sizeof data->ParamList)
            throw EPropertyError("Parameter list of " + String(name) + " is too long");
    };
    auto putShortString = [&](std::string_view text) {
        TShortString shortText(text);
        reserve(1 + shortText.length());
        std::memcpy(data->ParamList + at, shortText.bytes(), 1 + shortText.length());
        at += 1 + shortText.length();
    };
    for (const TParamDesc& param : params) {
        reserve(1);
        data->ParamList[at++] = param.Flags;
        putShortString(param.Name);
        putShortString(param.TypeName);
    }
    // For these kinds the result type's name follows the last parameter. For the others
    // `resultType` is ignored and nothing is appended, so a reader must look at MethodKind before
    // reading past the parameters.
    if (kind == mkFunction || kind == mkClassFunction || kind == mkSafeFunction)
        putShortString(resultType);
    return &info;
}

namespace {

PTypeInfo Ordinal(TTypeKind kind, const char* name, TOrdType ordType, int32_t minValue,
                  int32_t maxValue) {
    return MakeOrdinalType(kind, name, ordType, minValue, maxValue);
}

// Int64's 32-bit limits are Integer's; its own range is in the 64-bit fields.
PTypeInfo MakeInt64Type() {
    PTypeInfo info = Ordinal(tkInt64, "Int64", otSLong, INT32_MIN, INT32_MAX);
    // PTypeInfo gives read-only access, but the record itself was created non-const in the store,
    // so casting the const away to complete it is well defined.
    auto* data = const_cast<TTypeData*>(GetTypeData(info));
    data->MinInt64Value = INT64_MIN;
    data->MaxInt64Value = INT64_MAX;
    return info;
}

PTypeInfo MakeShortStringType() {
    PTypeInfo info = MakePlainType(tkString, "ShortString");
    const_cast<TTypeData*>(GetTypeData(info))->MaxLength = 255;
    return info;
}

}  // namespace

// The platform's own types, each made on first use.
#define VCL_STATIC_TYPE(Function, Expression)     \
    PTypeInfo Function() {                        \
        static const PTypeInfo info = Expression; \
        return info;                              \
    }

// Each expression runs once, on the first call, and later calls return the same pointer.
// Cardinal's maximum of -1 is the bit pattern of 4294967295 in a signed 32-bit field; otULong
// tells readers to take it as unsigned. In the enumerations a name's place in the list is its
// ordinal, so the lists must keep the order of the enumerators: "tkChar" stands at index 2.
VCL_STATIC_TYPE(TypeInfoInteger, Ordinal(tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX))
VCL_STATIC_TYPE(TypeInfoCardinal, Ordinal(tkInteger, "Cardinal", otULong, 0, -1))
VCL_STATIC_TYPE(TypeInfoShortInt, Ordinal(tkInteger, "ShortInt", otSByte, -128, 127))
VCL_STATIC_TYPE(TypeInfoSmallInt, Ordinal(tkInteger, "SmallInt", otSWord, -32768, 32767))
VCL_STATIC_TYPE(TypeInfoByte, Ordinal(tkInteger, "Byte", otUByte, 0, 255))
VCL_STATIC_TYPE(TypeInfoWord, Ordinal(tkInteger, "Word", otUWord, 0, 65535))
VCL_STATIC_TYPE(TypeInfoBoolean, MakeEnumType("Boolean", {"False", "True"}, "System"))
VCL_STATIC_TYPE(TypeInfoChar, Ordinal(tkChar, "Char", otUByte, 0, 255))
VCL_STATIC_TYPE(TypeInfoWideChar, Ordinal(tkWChar, "WideChar", otUWord, 0, 65535))
VCL_STATIC_TYPE(TypeInfoShortString, MakeShortStringType())
VCL_STATIC_TYPE(TypeInfoString, MakePlainType(tkLString, "String"))
VCL_STATIC_TYPE(TypeInfoWideString, MakePlainType(tkWString, "WideString"))
VCL_STATIC_TYPE(TypeInfoDouble, MakeFloatType("Double", ftDouble))
VCL_STATIC_TYPE(TypeInfoSingle, MakeFloatType("Single", ftSingle))
VCL_STATIC_TYPE(TypeInfoExtended, MakeFloatType("Extended", ftExtended))
VCL_STATIC_TYPE(TypeInfoInt64, MakeInt64Type())
VCL_STATIC_TYPE(TypeInfoVariant, MakePlainType(tkVariant, "Variant"))
VCL_STATIC_TYPE(TypeInfoTTypeKind,
                MakeEnumType("TTypeKind",
                             {"tkUnknown", "tkInteger", "tkChar", "tkEnumeration", "tkFloat",
                              "tkString", "tkSet", "tkClass", "tkMethod", "tkWChar", "tkLString",
                              "tkWString", "tkVariant", "tkArray", "tkRecord", "tkInterface",
                              "tkInt64", "tkDynArray"},
                             "TypInfo"))
VCL_STATIC_TYPE(TypeInfoTOrdType,
                MakeEnumType("TOrdType",
                             {"otSByte", "otUByte", "otSWord", "otUWord", "otSLong", "otULong"},
                             "TypInfo"))
VCL_STATIC_TYPE(TypeInfoTMethodKind,
                MakeEnumType("TMethodKind",
                             {"mkProcedure", "mkFunction", "mkConstructor", "mkDestructor",
                              "mkClassProcedure", "mkClassFunction", "mkSafeProcedure",
                              "mkSafeFunction"},
                             "TypInfo"))
VCL_STATIC_TYPE(TypeInfoTFloatType,
                MakeEnumType("TFloatType",
                             {"ftSingle", "ftDouble", "ftExtended", "ftComp", "ftCurr"}, "TypInfo"))

#undef VCL_STATIC_TYPE

PTypeInfo vcl_type_info(const Variant*) {
    // The unnamed pointer only selects this overload by its type and is not read, so it may be
    // null.
    return TypeInfoVariant();
}

namespace {

// EnumNames returns a reference, so the empty list it falls back on has to outlive the call.
const std::vector<String> noNames;

// The value names of an enumeration live in its base type. A type made by hand as an
// ordinal of the enumeration kind has none.
const std::vector<String>& EnumNames(const TTypeData* data) {
    const TTypeData* base = GetTypeData(data->BaseType);
    return base != nullptr ? base->NameList : noNames;
}

}  // namespace

String GetEnumName(PTypeInfo typeInfo, int value) {
    if (typeInfo == nullptr) return {};
    switch (typeInfo->Kind) {
        case tkEnumeration: {
            const auto& names = EnumNames(GetTypeData(typeInfo));
            // The limit is the base type's name list, not the type's own range: for a subrange
            // 2..4, value 0 still yields its name. Negative values are refused before the cast to
            // size_t would make them huge.
            if (value < 0 || static_cast<size_t>(value) >= names.size()) return {};
            return names[static_cast<size_t>(value)];
        }
        case tkChar:
        case tkWChar:
            // Codes 33 to 255 read as the character itself and the rest as a number sign and the
            // code: 65 gives "A", 32 gives "#32" and 300 gives "#300".
            if (value > 32 && value < 256) return String(1, static_cast<char>(value));
            return String("#").append(IntToStr(value));
        default:
            return IntToStr(value);
    }
}

// Finds the ordinal of a name, or -1 when the type is null, is no enumeration or has no such name.
// Unlike GetEnumName it keeps to the type's own range, so a subrange does not find its base's
// other names.
int GetEnumValue(PTypeInfo typeInfo, std::string_view name) {
    if (typeInfo == nullptr || typeInfo->Kind != tkEnumeration) return -1;
    const TTypeData* data = GetTypeData(typeInfo);
    const auto& names = EnumNames(data);
    const int64_t first = std::max<int64_t>(data->MinValue, 0);
    // The signed 64-bit arithmetic makes the last index -1 when there are no names, so the loop is
    // skipped instead of indexing an empty list.
    const int64_t last = std::min<int64_t>(data->MaxValue, static_cast<int64_t>(names.size()) - 1);
    for (int64_t value = first; value <= last; ++value)
        if (detail::SameName(names[static_cast<size_t>(value)], name))
            return static_cast<int>(value);
    return -1;
}

}  // namespace vcl
