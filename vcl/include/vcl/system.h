// System: basic types, TObject and class references.
//
// Every class of the platform and of programs built on it derives from TObject and
// names itself with VCL_CLASS in its declaration; VCL_PUBLISHED (vcl/publish.h), in the
// class's source file, gives it its class record, its run-time type information and
// its entry in the class registry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "vcl/detail/name_index.h"

namespace vcl {

using String = std::string;
using AnsiString = std::string;
using WideString = std::u16string;
using Integer = int32_t;
using Cardinal = uint32_t;
using ShortInt = int8_t;
using SmallInt = int16_t;
using Byte = uint8_t;
using Word = uint16_t;
using LongInt = int32_t;
using Int64 = int64_t;
using Boolean = bool;
using Char = char;
using WideChar = char16_t;
using Single = float;
using Double = double;
using Extended = long double;
using NativeInt = intptr_t;

// A length byte and at most 255 characters; longer texts are cut when assigned.
class TShortString {
public:
    TShortString() = default;
    TShortString(std::string_view text) { assign(text); }
    TShortString(const char* text) { assign(text ? std::string_view(text) : std::string_view()); }
    TShortString(const String& text) { assign(text); }

    void assign(std::string_view text) {
        length_ = static_cast<uint8_t>(text.size() > 255 ? 255 : text.size());
        std::memcpy(chars_, text.data(), length_);
    }
    uint8_t length() const { return length_; }
    const char* data() const { return chars_; }
    std::string_view view() const { return {chars_, length_}; }
    String str() const { return String(view()); }
    operator String() const { return str(); }
    char operator[](size_t i) const { return chars_[i]; }
    // The length byte followed by the characters, as the type information stores it.
    const uint8_t* bytes() const { return &length_; }

    // Byte for byte, length included.
    friend bool operator==(const TShortString& a, const TShortString& b) {
        return a.length_ == b.length_ && std::memcmp(a.chars_, b.chars_, a.length_) == 0;
    }

private:
    uint8_t length_ = 0;
    char chars_[255] = {};
};
using ShortString = TShortString;

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;
struct TPropInfo;
using PPropInfo = const TPropInfo*;
class TObject;
class TMetaClass;
using TClass = const TMetaClass*;
class TComponent;

// A bound method: the entry of the method (one distinct address per method) and the
// object it is called on.
struct TMethod {
    void* Code = nullptr;
    void* Data = nullptr;
    friend bool operator==(const TMethod&, const TMethod&) = default;
};

// What a closure's Code points at: a method that can be called on an object. Every
// entry is known to the platform while it lives (see IsMethodEntry).
struct TMethodEntry {
    using Function = void (*)();
    String Name;                      // the published name, empty for others
    const std::type_info* Signature;  // the function type, R(A...)
    Function Invoker;                 // R (*)(const TMethodEntry&, void* data, A...)
    bool Transient = false;           // owned by closures, not by a class or module

    TMethodEntry(const TMethodEntry&) = delete;
    TMethodEntry& operator=(const TMethodEntry&) = delete;
    virtual ~TMethodEntry();

protected:
    TMethodEntry(const std::type_info& signature, Function invoker);
};

// True when `code` is a method entry that still exists, so that a {Code, Data} pair
// coming from outside can be checked before its Code is followed.
bool IsMethodEntry(const void* code);

// A published field: a component reference that the form reader fills by name.
struct TFieldEntry {
    String Name;
    TClass (*FieldClass)();
    void* (*Address)(const TFieldEntry&, TObject* self);
    void (*Assign)(const TFieldEntry&, TObject* self, TObject* value);
    alignas(8) unsigned char Member[16];
};

// The class record that a class reference points at.
class TMetaClass {
public:
    const String& ClassName() const { return name_; }
    TClass ClassParent() const { return parent_; }
    size_t InstanceSize() const { return instanceSize_; }
    PTypeInfo ClassInfo() const { return typeInfo_; }
    bool InheritsFrom(TClass ancestor) const;
    const String& UnitName() const { return unitName_; }

    // The entry of a published method of this class or an ancestor, or nil.
    void* MethodAddress(std::string_view name) const;
    // The name of the published method of this class or an ancestor whose entry is
    // `code`; empty for any other address.
    String MethodName(const void* code) const;
    const TMethodEntry* FindMethod(std::string_view name) const;
    const std::vector<std::unique_ptr<TMethodEntry>>& OwnMethods() const { return methods_; }
    const TFieldEntry* FindField(std::string_view name) const;
    // The published fields this class declares itself, in declaration order.
    const std::vector<TFieldEntry>& OwnFields() const { return fields_; }

    // Published properties, inherited ones first, in declaration order.
    const std::vector<PPropInfo>& Properties() const { return allProps_; }
    // The published property of that name, inherited ones included, or nil.
    PPropInfo FindProperty(std::string_view name) const;

    // Component classes that can be built from a class reference (the form reader's
    // virtual constructor).
    bool CanCreate() const { return create_ != nullptr; }
    TComponent* Create(TComponent* owner) const;

    // The C++ type the class record was built for; an object of a derived C++ class
    // that names no class of its own has another.
    const std::type_info& CppType() const { return *cppType_; }
    // True for a component class that overrides TComponent::Notification, itself or
    // through an ancestor.
    bool OverridesNotification() const { return overridesNotification_; }
    // True when the override a component class uses acts only on the components it
    // links with FreeNotification (TComponent's NotifiedOfLinksOnly): they tell it
    // themselves, and its owner's news of the others can pass it by.
    bool NotifiedOfLinksOnly() const { return notifiedOfLinksOnly_; }

    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;
    ~TMetaClass();

private:
    friend struct MetaClassAccess;
    TMetaClass();

    String name_;
    String unitName_;
    TClass parent_ = nullptr;
    size_t instanceSize_ = 0;
    PTypeInfo typeInfo_ = nullptr;
    TComponent* (*create_)(TComponent*) = nullptr;
    const std::type_info* cppType_ = nullptr;
    bool overridesNotification_ = false;
    bool notifiedOfLinksOnly_ = false;
    std::vector<std::unique_ptr<TPropInfo>> ownProps_;
    std::vector<PPropInfo> allProps_;
    std::vector<std::unique_ptr<TMethodEntry>> methods_;
    std::vector<TFieldEntry> fields_;
    detail::NameIndex propIndex_;    // of allProps_
    detail::NameIndex methodIndex_;  // of methods_
    detail::NameIndex fieldIndex_;   // of fields_
    std::unique_ptr<struct TClassTypeRecord> record_;
};

namespace detail {
template <class C>
struct Publisher;
struct MemberSlots;
}  // namespace detail

#define VCL_CONCAT_(a, b) a##b
#define VCL_CONCAT(a, b) VCL_CONCAT_(a, b)

// The function that VCL_PUBLISHED(Class, Unit) defines in the class's source file. A
// class that is never published leaves it undefined, and the linker's message names it:
// "undefined reference to TGadget::add_VCL_PUBLISHED_TGadget_to_its_source_file()".
#define VCL_PUBLISHED_CLASS_FUNCTION(Class) \
    VCL_CONCAT(add_VCL_PUBLISHED_, VCL_CONCAT(Class, _to_its_source_file))

// Names a class of the platform's class tree. Put it first in the class body; what
// follows it is private until an access specifier says otherwise. The class must also be
// published (VCL_PUBLISHED in its source file). The last two lines are where the fields
// and handlers that the class body publishes itself (VCL_FIELD, VCL_HANDLER) count from.
#define VCL_CLASS(Class, Parent)                                \
public:                                                         \
    using inherited = Parent;                                   \
    static ::vcl::TClass VCL_PUBLISHED_CLASS_FUNCTION(Class)(); \
    static ::vcl::TClass StaticClass() {                        \
        return VCL_PUBLISHED_CLASS_FUNCTION(Class)();           \
    }                                                           \
    ::vcl::TClass ClassType() const override {                  \
        return StaticClass();                                   \
    }                                                           \
                                                                \
private:                                                        \
    friend struct VCL_CONCAT(vcl_publish_, Class);              \
    friend struct ::vcl::detail::MemberSlots;                   \
    struct vcl_members_of_this_class {};                        \
    [[maybe_unused]] static constexpr int vcl_members_begin = __COUNTER__;

// An object's identity: a number that no other object of the process ever gets, also
// when it is built at the address of a freed one. 0 stands for no object.
using TObjectId = uint64_t;

// Every object is in the registry of live objects from its constructor to its
// destructor, under its address and its identity.
class TObject {
public:
    TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    TObjectId ObjectId() const { return id_; }

    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }

    const String& ClassName() const { return ClassType()->ClassName(); }
    TClass ClassParent() const { return ClassType()->ClassParent(); }
    size_t InstanceSize() const { return ClassType()->InstanceSize(); }
    PTypeInfo ClassInfo() const { return ClassType()->ClassInfo(); }
    bool InheritsFrom(TClass ancestor) const { return ClassType()->InheritsFrom(ancestor); }
    void* MethodAddress(std::string_view name) const { return ClassType()->MethodAddress(name); }
    String MethodName(const void* code) const { return ClassType()->MethodName(code); }
    // The address of the published field `name` of this object, or nil.
    void* FieldAddress(std::string_view name);

    template <class T>
    bool Is() const {
        return InheritsFrom(T::StaticClass());
    }

private:
    TObjectId id_;
};

// Liveness, answered from the registry in constant time. `object` is only compared,
// never followed, so a reference to a freed object may be passed.
//
// The identity of the object living at `object` now; 0 when none lives there.
TObjectId LiveObjectId(const TObject* object);
// True when an object lives at `object`; nil is never live.
inline bool IsLiveObject(const TObject* object) {
    return LiveObjectId(object) != 0;
}
// `object` when the object living there has the identity `id`, else nil: a reference
// kept with its identity is followed only while that very object lives.
TObject* FindLiveObject(const TObject* object, TObjectId id);
// How many objects are alive.
size_t LiveObjectCount();

// True when `object` is not nil and is an instance of T or of a class derived from it.
template <class T>
bool Is(const TObject* object) {
    return object != nullptr && object->InheritsFrom(T::StaticClass());
}

[[noreturn]] void RaiseInvalidCast(const TObject* object, TClass target);

// The platform's checked cast: nil stays nil; an object of another class raises
// EInvalidCast.
template <class T>
T* As(TObject* object) {
    if (object != nullptr && !object->InheritsFrom(T::StaticClass()))
        RaiseInvalidCast(object, T::StaticClass());
    return static_cast<T*>(object);
}
template <class T>
const T* As(const TObject* object) {
    return As<T>(const_cast<TObject*>(object));
}

template <class T>
void FreeAndNil(T*& object) {
    T* doomed = object;
    object = nullptr;
    delete doomed;
}

// The class registry: the classes that a form reader may construct by name, looked up
// ignoring letter case. Registering a class again changes nothing; registering another
// class under a registered name raises EComponentError naming both classes, their units
// and, where known, the files of the modules that registered them (a program whose own
// modules declare two classes of one name stops as it starts). LoadPackage refuses a
// package whose class takes a registered name.
void RegisterClass(TClass cls);
void RegisterClasses(std::initializer_list<TClass> classes);
void UnRegisterClass(TClass cls);
TClass GetClass(std::string_view name);   // nil when not registered
TClass FindClass(std::string_view name);  // raises EClassNotFound when not registered
std::vector<TClass> RegisteredClasses();  // by name, each name once

}  // namespace vcl
