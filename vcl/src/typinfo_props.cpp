// Property lists and published-property access.
#include "vcl/typinfo.h"

#include "vcl/publish.h"
#include "vcl/sysutils.h"
#include "vcl/variants.h"

namespace vcl {

namespace {

// Null stands for "not a class", whether the type information is missing or of another kind. The
// lookups below turn it into a zero count, an empty list or a null property.
TClass ClassOf(PTypeInfo classInfo) {
    if (classInfo == nullptr || classInfo->Kind != tkClass) return nullptr;
    return GetTypeData(classInfo)->ClassType;
}

// The accessor in `slot` of `prop`, after the checks every property access makes.
template <class Accessor>
Accessor Checked(const TObject* object, PPropInfo prop, Accessor TPropInfo::*slot,
                 const char* access) {
    // The slot is read only after both pointers have passed. RaisePropertyAccess throws on every
    // path, so the return is reached only with an accessor that can be called.
    if (!object || !prop || !(prop->*slot)) RaisePropertyAccess(object, prop, access);
    return prop->*slot;
}

}  // namespace

// Writes pointers to the properties into the caller's array and returns how many. No capacity is
// passed, so `list` must already have room for them all; the size of GetPropList's result gives
// the number. For a type that is no class the array is left untouched.
int GetPropInfos(PTypeInfo classInfo, PPropInfo* list) {
    TClass cls = ClassOf(classInfo);
    if (cls == nullptr) return 0;
    const auto& props = cls->Properties();
    std::copy(props.begin(), props.end(), list);
    return static_cast<int>(props.size());
}

TPropList GetPropList(PTypeInfo classInfo) {
    TClass cls = ClassOf(classInfo);
    return cls ? cls->Properties() : TPropList();
}

TPropList GetPropList(const TObject* object) {
    return object ? GetPropList(object->ClassInfo()) : TPropList();
}

PPropInfo GetPropInfo(PTypeInfo classInfo, std::string_view name) {
    TClass cls = ClassOf(classInfo);
    return cls ? cls->FindProperty(name) : nullptr;
}

PPropInfo GetPropInfo(const TObject* object, std::string_view name) {
    return object ? GetPropInfo(object->ClassInfo(), name) : nullptr;
}

// A property without an IsStored function counts as stored; a null property does not.
bool IsStoredProp(const TObject* object, PPropInfo prop) {
    return prop != nullptr && (prop->IsStored == nullptr || prop->IsStored(prop, object));
}

void RaisePropertyAccess(const TObject* object, PPropInfo prop, const char* access) {
    // The missing property is tested first because the later messages read its name. Otherwise
    // `access` completes the sentence: "Property Width of type Integer cannot be read this way".
    if (prop == nullptr) throw EPropertyConvertError("No property to be " + String(access));
    if (object == nullptr)
        throw EPropertyConvertError("Property " + prop->Name.str() + " of no object cannot be " +
                                    access);
    throw EPropertyConvertError("Property " + prop->Name.str() + " of type " +
                                prop->PropType->Name.str() + " cannot be " + access + " this way");
}

long double GetFloatProp(const TObject* object, PPropInfo prop) {
    return Checked(object, prop, &TPropInfo::GetFloat, "read")(prop, object);
}

void SetFloatProp(TObject* object, PPropInfo prop, long double value) {
    Checked(object, prop, &TPropInfo::SetFloat, "written")(prop, object, value);
}

// A property of an 8-bit string type reads and writes as wide text, one code a character.
WideString GetWideStrProp(const TObject* object, PPropInfo prop) {
    if (object && prop && prop->GetWideStr) return prop->GetWideStr(prop, object);
    // This also takes a null object or property, leaving the handling of both to GetStrProp.
    return ToWide(GetStrProp(object, prop));
}

void SetWideStrProp(TObject* object, PPropInfo prop, const WideString& value) {
    if (object && prop && prop->SetWideStr)
        prop->SetWideStr(prop, object, value);
    else
        SetStrProp(object, prop, FromWide(value));
}

TMethod GetMethodProp(const TObject* object, PPropInfo prop) {
    return Checked(object, prop, &TPropInfo::GetMethod, "read")(prop, object);
}

void SetMethodProp(TObject* object, PPropInfo prop, const TMethod& value) {
    // All checks come before the call of `set`, so a refused value leaves the property as it was.
    auto set = Checked(object, prop, &TPropInfo::SetMethod, "written");
    // A method without code skips the checks and goes straight to the setter, which is how an
    // event is cleared.
    if (value.Code) {
        // Code is an untyped pointer, so it must be confirmed as a method entry before the cast
        // below lets its fields be read.
        if (!IsMethodEntry(value.Code))
            throw EPropertyConvertError("The value given to " + prop->Name.str() +
                                        " is not a method");
        auto* entry = static_cast<const TMethodEntry*>(value.Code);
        // The signatures are compared by content, not by address, so separately made but equal
        // ones fit.
        if (*entry->Signature != *prop->MethodSignature)
            throw EPropertyConvertError("Method " + entry->Name + " does not fit event " +
                                        prop->Name.str() + " of type " +
                                        prop->PropType->Name.str());
        if (entry->Transient)
            throw EPropertyConvertError("A closure made in code cannot be assigned to " +
                                        prop->Name.str() + " through type information");
    }
    set(prop, object, value);
}

Variant GetVariantProp(const TObject* object, PPropInfo prop) {
    return Checked(object, prop, &TPropInfo::GetVariant, "read")(prop, object);
}

void SetVariantProp(TObject* object, PPropInfo prop, const Variant& value) {
    Checked(object, prop, &TPropInfo::SetVariant, "written")(prop, object, value);
}

int64_t GetInt64Prop(const TObject* object, PPropInfo prop) {
    return GetOrdProp(object, prop);
}

void SetInt64Prop(TObject* object, PPropInfo prop, int64_t value) {
    SetOrdProp(object, prop, value);
}

TObject* GetObjectProp(const TObject* object, PPropInfo prop) {
    // Without this test the ordinal of, say, an Integer property would be returned as an object
    // pointer. A null property passes on to GetOrdProp.
    if (prop && prop->PropType->Kind != tkClass)
        RaisePropertyAccess(object, prop, "read as an object");
    return reinterpret_cast<TObject*>(static_cast<intptr_t>(GetOrdProp(object, prop)));
}

void SetObjectProp(TObject* object, PPropInfo prop, TObject* value) {
    if (prop && prop->PropType->Kind != tkClass)
        RaisePropertyAccess(object, prop, "written as an object");
    // Object properties share the ordinal accessors, so the pointer travels as an integer.
    Checked(object, prop, &TPropInfo::SetOrd, "written")(prop, object,
                                                         reinterpret_cast<intptr_t>(value));
}

// The value is looked up among the live objects before anything of it is read.
void detail::CheckObjectValue(PPropInfo prop, int64_t value) {
    // Zero is the null reference, which fits a property of any class.
    if (value == 0) return;
    const TClass required = GetTypeData(prop->PropType)->ClassType;
    const auto* object = reinterpret_cast<const TObject*>(static_cast<intptr_t>(value));
    if (!IsLiveObject(object))
        throw EPropertyConvertError("Property " + prop->Name.str() + " needs a " +
                                    required->ClassName() + "; no object lives at " +
                                    IntToHex(value, 2 * sizeof(void*)));
    // An object of a derived class is accepted. This test and its message read the object, so they
    // must stay after the live-object check.
    if (!object->InheritsFrom(required))
        throw EPropertyConvertError("Property " + prop->Name.str() + " needs a " +
                                    required->ClassName() + ", not a " + object->ClassName());
}

namespace {

// Turns a failed lookup into an EPropertyError, for the overloads that take a name. A null object
// ends here too, since GetPropInfo finds nothing for it, so it is reported as an unknown property.
PPropInfo RequireProp(const TObject* object, std::string_view name) {
    if (PPropInfo prop = GetPropInfo(object, name)) return prop;
    throw EPropertyError("Unknown property: " + String(name));
}

}  // namespace

// The overloads by name look the property up on each call and then forward to those taking a
// PPropInfo. Code that visits many objects of one class can look it up once and use the latter.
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

}  // namespace vcl
