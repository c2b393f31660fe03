// Type information records of the platform's types, and property access.
#include "vcl/typinfo.h"

#include <deque>
#include <limits>

#include "vcl/publish.h"
#include "vcl/variants.h"

namespace vcl {

namespace {

// Records made at run time; they live as long as the process.
struct TypeStore {
    std::deque<TTypeInfo> infos;
    std::deque<TTypeData> data;
};

TypeStore& Store() {
    static TypeStore store;
    return store;
}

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

const TTypeData* GetTypeData(PTypeInfo typeInfo) { return typeInfo->Data; }

PTypeInfo MakeOrdinalType(TTypeKind kind, std::string_view name, TOrdType ordType,
                          int32_t minValue, int32_t maxValue) {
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
    data->OrdType = names.size() <= 256 ? otUByte : otUWord;
    data->MinValue = 0;
    data->MaxValue = static_cast<int32_t>(names.size()) - 1;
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
    data->BaseType = base->BaseType;
    return &info;
}

PTypeInfo MakeSetType(std::string_view name, PTypeInfo elementType) {
    TTypeData* data;
    TTypeInfo& info = NewType(tkSet, name, data);
    int32_t count = GetTypeData(elementType)->MaxValue + 1;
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

PTypeInfo MakeMethodType(std::string_view name, TMethodKind kind,
                         const std::vector<TParamDesc>& params, std::string_view resultType) {
    if (params.size() > 255) throw EPropertyError("Too many parameters in " + String(name));
    TTypeData* data;
    TTypeInfo& info = NewType(tkMethod, name, data);
    data->MethodKind = kind;
    data->ParamCount = static_cast<uint8_t>(params.size());
    size_t at = 0;
    auto put = [&](std::string_view bytes, bool counted) {
        size_t length = std::min<size_t>(bytes.size(), 255);
        if (at + length + (counted ? 1 : 0) > sizeof data->ParamList)
            throw EPropertyError("Parameter list of " + String(name) + " is too long");
        if (counted) data->ParamList[at++] = static_cast<uint8_t>(length);
        std::memcpy(data->ParamList + at, bytes.data(), length);
        at += length;
    };
    for (const TParamDesc& param : params) {
        put(std::string_view(reinterpret_cast<const char*>(&param.Flags), 1), false);
        put(param.Name, true);
        put(param.TypeName, true);
    }
    if (kind == mkFunction || kind == mkClassFunction || kind == mkSafeFunction)
        put(resultType, true);
    return &info;
}

std::vector<String> SplitEnumNames(std::string_view list) {
    std::vector<String> names;
    while (!list.empty()) {
        size_t comma = list.find(',');
        names.push_back(Trim(String(list.substr(0, comma))));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

namespace detail {

std::vector<String> SignatureParamNames(std::string_view signature) {
    size_t open = signature.find('(');
    size_t close = signature.rfind(')');
    std::vector<String> names;
    if (open == std::string_view::npos || close == std::string_view::npos) return names;
    for (String param : SplitEnumNames(signature.substr(open + 1, close - open - 1))) {
        size_t end = param.size();
        size_t begin = end;
        while (begin > 0 && (std::isalnum(static_cast<unsigned char>(param[begin - 1])) ||
                             param[begin - 1] == '_'))
            --begin;
        names.push_back(param.substr(begin, end - begin));
    }
    return names;
}

}  // namespace detail

namespace {

PTypeInfo Ordinal(TTypeKind kind, const char* name, TOrdType ordType, int32_t minValue,
                  int32_t maxValue) {
    return MakeOrdinalType(kind, name, ordType, minValue, maxValue);
}

}  // namespace

// The platform's own types, each made on first use.
#define VCL_STATIC_TYPE(Function, Expression) \
    PTypeInfo Function() {                    \
        static const PTypeInfo info = Expression; \
        return info;                          \
    }

VCL_STATIC_TYPE(TypeInfoInteger, Ordinal(tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX))
VCL_STATIC_TYPE(TypeInfoCardinal, Ordinal(tkInteger, "Cardinal", otULong, 0, -1))
VCL_STATIC_TYPE(TypeInfoShortInt, Ordinal(tkInteger, "ShortInt", otSByte, -128, 127))
VCL_STATIC_TYPE(TypeInfoSmallInt, Ordinal(tkInteger, "SmallInt", otSWord, -32768, 32767))
VCL_STATIC_TYPE(TypeInfoByte, Ordinal(tkInteger, "Byte", otUByte, 0, 255))
VCL_STATIC_TYPE(TypeInfoWord, Ordinal(tkInteger, "Word", otUWord, 0, 65535))
VCL_STATIC_TYPE(TypeInfoBoolean, MakeEnumType("Boolean", {"False", "True"}, "System"))
VCL_STATIC_TYPE(TypeInfoChar, Ordinal(tkChar, "Char", otUByte, 0, 255))
VCL_STATIC_TYPE(TypeInfoWideChar, Ordinal(tkWChar, "WideChar", otUWord, 0, 65535))
VCL_STATIC_TYPE(TypeInfoShortString, MakePlainType(tkString, "ShortString"))
VCL_STATIC_TYPE(TypeInfoString, MakePlainType(tkLString, "String"))
VCL_STATIC_TYPE(TypeInfoWideString, MakePlainType(tkWString, "WideString"))
VCL_STATIC_TYPE(TypeInfoDouble, MakeFloatType("Double", ftDouble))
VCL_STATIC_TYPE(TypeInfoSingle, MakeFloatType("Single", ftSingle))
VCL_STATIC_TYPE(TypeInfoExtended, MakeFloatType("Extended", ftExtended))
VCL_STATIC_TYPE(TypeInfoVariant, MakePlainType(tkVariant, "Variant"))
VCL_STATIC_TYPE(TypeInfoTTypeKind,
                MakeEnumType("TTypeKind",
                             {"tkUnknown", "tkInteger", "tkChar", "tkEnumeration", "tkFloat",
                              "tkString", "tkSet", "tkClass", "tkMethod", "tkWChar",
                              "tkLString", "tkWString", "tkVariant", "tkArray", "tkRecord",
                              "tkInterface", "tkInt64", "tkDynArray"},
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
                             {"ftSingle", "ftDouble", "ftExtended", "ftComp", "ftCurr"},
                             "TypInfo"))

// A 64-bit integer type keeps 32-bit limits in the ordinal fields; its full range is
// int64's.
VCL_STATIC_TYPE(TypeInfoInt64, Ordinal(tkInt64, "Int64", otSLong, INT32_MIN, INT32_MAX))

#undef VCL_STATIC_TYPE

PTypeInfo vcl_type_info(const Variant*) { return TypeInfoVariant(); }

int GetPropInfos(PTypeInfo classInfo, PPropInfo* list) {
    const auto& props = GetTypeData(classInfo)->ClassType->Properties();
    std::copy(props.begin(), props.end(), list);
    return static_cast<int>(props.size());
}

TPropList GetPropList(PTypeInfo classInfo) {
    return GetTypeData(classInfo)->ClassType->Properties();
}

TPropList GetPropList(const TObject* object) { return GetPropList(object->ClassInfo()); }

PPropInfo GetPropInfo(PTypeInfo classInfo, std::string_view name) {
    for (PPropInfo prop : GetTypeData(classInfo)->ClassType->Properties())
        if (SameText(prop->Name, String(name))) return prop;
    return nullptr;
}

PPropInfo GetPropInfo(const TObject* object, std::string_view name) {
    return GetPropInfo(object->ClassInfo(), name);
}

bool IsStoredProp(const TObject* object, PPropInfo prop) {
    return prop->IsStored == nullptr || prop->IsStored(prop, object);
}

void RaisePropertyKind(PPropInfo prop, const char* access) {
    throw EPropertyConvertError("Property " + prop->Name.str() + " of type " +
                                prop->PropType->Name.str() + " cannot be " + access +
                                " this way");
}

long double GetFloatProp(const TObject* object, PPropInfo prop) {
    if (!prop->GetFloat) RaisePropertyKind(prop, "read");
    return prop->GetFloat(prop, object);
}

void SetFloatProp(TObject* object, PPropInfo prop, long double value) {
    if (!prop->SetFloat) RaisePropertyKind(prop, "written");
    prop->SetFloat(prop, object, value);
}

WideString GetWideStrProp(const TObject* object, PPropInfo prop) {
    if (prop->GetWideStr) return prop->GetWideStr(prop, object);
    return ToWide(GetStrProp(object, prop));
}

void SetWideStrProp(TObject* object, PPropInfo prop, const WideString& value) {
    if (prop->SetWideStr)
        prop->SetWideStr(prop, object, value);
    else
        SetStrProp(object, prop, FromWide(value));
}

TMethod GetMethodProp(const TObject* object, PPropInfo prop) {
    if (!prop->GetMethod) RaisePropertyKind(prop, "read");
    return prop->GetMethod(prop, object);
}

void SetMethodProp(TObject* object, PPropInfo prop, const TMethod& value) {
    if (!prop->SetMethod) RaisePropertyKind(prop, "written");
    if (value.Code) {
        auto* entry = static_cast<const TMethodEntry*>(value.Code);
        if (*entry->Signature != *prop->MethodSignature)
            throw EPropertyConvertError("Method " + entry->Name + " does not fit event " +
                                        prop->Name.str() + " of type " +
                                        prop->PropType->Name.str());
        if (entry->Transient)
            throw EPropertyConvertError("A closure made in code cannot be assigned to " +
                                        prop->Name.str() + " through type information");
    }
    prop->SetMethod(prop, object, value);
}

Variant GetVariantProp(const TObject* object, PPropInfo prop) {
    if (!prop->GetVariant) RaisePropertyKind(prop, "read");
    return prop->GetVariant(prop, object);
}

void SetVariantProp(TObject* object, PPropInfo prop, const Variant& value) {
    if (!prop->SetVariant) RaisePropertyKind(prop, "written");
    prop->SetVariant(prop, object, value);
}

int64_t GetInt64Prop(const TObject* object, PPropInfo prop) { return GetOrdProp(object, prop); }

void SetInt64Prop(TObject* object, PPropInfo prop, int64_t value) {
    SetOrdProp(object, prop, value);
}

TObject* GetObjectProp(const TObject* object, PPropInfo prop) {
    if (prop->PropType->Kind != tkClass) RaisePropertyKind(prop, "read as an object");
    return reinterpret_cast<TObject*>(static_cast<intptr_t>(GetOrdProp(object, prop)));
}

void SetObjectProp(TObject* object, PPropInfo prop, TObject* value) {
    if (prop->PropType->Kind != tkClass) RaisePropertyKind(prop, "written as an object");
    TClass required = GetTypeData(prop->PropType)->ClassType;
    if (value && !value->InheritsFrom(required))
        throw EPropertyConvertError("Property " + prop->Name.str() + " needs a " +
                                    required->ClassName() + ", not a " + value->ClassName());
    SetOrdProp(object, prop, reinterpret_cast<intptr_t>(value));
}

namespace {

PPropInfo RequireProp(const TObject* object, std::string_view name) {
    if (PPropInfo prop = GetPropInfo(object, name)) return prop;
    throw EPropertyError("Unknown property: " + String(name));
}

}  // namespace

int64_t GetOrdProp(const TObject* object, std::string_view name) {
    return GetOrdProp(object, RequireProp(object, name));
}
void SetOrdProp(TObject* object, std::string_view name, int64_t value) {
    SetOrdProp(object, RequireProp(object, name), value);
}
String GetStrProp(const TObject* object, std::string_view name) {
    return GetStrProp(object, RequireProp(object, name));
}
void SetStrProp(TObject* object, std::string_view name, const String& value) {
    SetStrProp(object, RequireProp(object, name), value);
}

String GetEnumName(PTypeInfo typeInfo, int value) {
    const TTypeData* data = GetTypeData(typeInfo);
    if (typeInfo->Kind == tkEnumeration) {
        const TTypeData* base = GetTypeData(data->BaseType);
        if (value < 0 || static_cast<size_t>(value) >= base->NameList.size()) return {};
        return base->NameList[static_cast<size_t>(value)];
    }
    // Subranges of integers and characters have no names; their values stand for
    // themselves.
    if (typeInfo->Kind == tkChar || typeInfo->Kind == tkWChar) {
        if (value > 32 && value < 256) return String(1, static_cast<char>(value));
        return "#" + IntToStr(value);
    }
    return IntToStr(value);
}

int GetEnumValue(PTypeInfo typeInfo, std::string_view name) {
    if (typeInfo->Kind != tkEnumeration) return -1;
    const TTypeData* data = GetTypeData(typeInfo);
    const auto& names = GetTypeData(data->BaseType)->NameList;
    for (int32_t value = data->MinValue; value <= data->MaxValue; ++value)
        if (static_cast<size_t>(value) < names.size() &&
            SameText(names[static_cast<size_t>(value)], String(name)))
            return value;
    return -1;
}

WideString ToWide(std::string_view text) {
    WideString wide;
    wide.reserve(text.size());
    for (char c : text) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return wide;
}

String FromWide(std::u16string_view text) {
    String narrow;
    narrow.reserve(text.size());
    for (char16_t c : text) narrow.push_back(c < 256 ? static_cast<char>(c) : '?');
    return narrow;
}

}  // namespace vcl
