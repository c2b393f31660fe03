// Declaring what a class publishes, once, beside the class.
//
//   VCL_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)
//   VCL_SET(TAlignments, TAlignment)
//   VCL_EVENT_TYPE(TNotifyEvent, void(TObject* Sender))
//
//   class TGadget : public TComponent {
//       VCL_CLASS(TGadget, TComponent)
//   public: ...
//   };
//
//   VCL_PUBLISHED(TGadget, "Gadgets") {             // in the class's .cpp
//       property("Count", &TGadget::GetCount, &TGadget::SetCount).Default(0);
//       property("Color", &TGadget::FColor);         // a field, read and written
//       method("GadgetClick", &TGadget::GadgetClick);
//       field("Button1", &TGadget::Button1);
//   }
//
// The type of each property is deduced from its accessors; a type without run-time type
// information does not compile.
#pragma once

#include <initializer_list>
#include <span>
#include <type_traits>

#include "vcl/detail/closure.h"
#include "vcl/detail/typeof.h"
#include "vcl/typinfo.h"
#include "vcl/variants.h"

namespace vcl {

// A set of the values of an enumeration, stored like the platform's sets: in 8, 16 or
// 32 bits by the number of values, bit n for the value of ordinal n.
template <class E>
class TSet {
public:
    static constexpr int Size = vcl_enum_size(static_cast<const E*>(nullptr));
    static_assert(Size <= 32, "a set holds at most 32 values");
    using Storage = std::conditional_t<(Size <= 8), uint8_t,
                                       std::conditional_t<(Size <= 16), uint16_t, uint32_t>>;

    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E value : values) Include(value);
    }
    static constexpr TSet FromMask(uint64_t mask) {
        TSet set;
        set.bits_ = static_cast<Storage>(mask);
        return set;
    }

    constexpr Storage Mask() const { return bits_; }
    constexpr bool Contains(E value) const { return (bits_ >> Bit(value)) & 1u; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TSet& Include(E value) {
        bits_ = static_cast<Storage>(bits_ | (Storage(1) << Bit(value)));
        return *this;
    }
    constexpr TSet& Exclude(E value) {
        bits_ = static_cast<Storage>(bits_ & ~(Storage(1) << Bit(value)));
        return *this;
    }
    constexpr TSet& operator<<(E value) { return Include(value); }
    constexpr TSet& operator>>(E value) { return Exclude(value); }
    friend constexpr TSet operator+(TSet a, TSet b) { return FromMask(a.bits_ | b.bits_); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromMask(a.bits_ & ~b.bits_); }
    friend constexpr TSet operator*(TSet a, TSet b) { return FromMask(a.bits_ & b.bits_); }
    friend constexpr bool operator==(TSet a, TSet b) = default;

private:
    static constexpr unsigned Bit(E value) { return static_cast<unsigned>(value); }
    Storage bits_ = 0;
};

template <class T>
struct IsSetType : std::false_type {};
template <class E>
struct IsSetType<TSet<E>> : std::true_type {};

// Converts 8-bit text to and from wide text, one character for one code (Latin-1).
WideString ToWide(std::string_view text);
String FromWide(std::u16string_view text);

}  // namespace vcl

// An enumeration of the platform: one byte, values from 0, names as written.
#define VCL_ENUM(Name, ...)                                                  \
    enum Name : uint8_t { __VA_ARGS__ };                                     \
    [[maybe_unused]] constexpr int vcl_enum_size(const Name*) {              \
        return ::vcl::detail::CountEnumNames(#__VA_ARGS__);                  \
    }                                                                        \
    inline ::vcl::PTypeInfo vcl_type_info(const Name*) {                     \
        static const ::vcl::PTypeInfo info =                                 \
            ::vcl::MakeEnumType(#Name, ::vcl::SplitEnumNames(#__VA_ARGS__)); \
        return info;                                                         \
    }

// A subrange of an enumeration: the values First to Last of Base, named Name.
#define VCL_ENUM_SUBRANGE(Name, Base, First, Last)                            \
    enum Name : uint8_t {};                                                   \
    [[maybe_unused]] constexpr int vcl_enum_size(const Name*) {               \
        return int(Last) + 1;                                                 \
    }                                                                         \
    inline ::vcl::PTypeInfo vcl_type_info(const Name*) {                      \
        static const ::vcl::PTypeInfo info = ::vcl::MakeEnumSubrange(         \
            #Name, ::vcl::TypeInfoOf<Base>(), int32_t(First), int32_t(Last)); \
        return info;                                                          \
    }

// A set type over an enumeration declared with VCL_ENUM.
#define VCL_SET(Name, Element)                                       \
    using Name = ::vcl::TSet<Element>;                               \
    inline ::vcl::PTypeInfo vcl_type_info(const Name*) {             \
        static const ::vcl::PTypeInfo info =                         \
            ::vcl::MakeSetType(#Name, ::vcl::TypeInfoOf<Element>()); \
        return info;                                                 \
    }

// A named integer (or character) type with its own type information, such as TColor:
// Name must already be declared as a distinct C++ type (an enumeration with a fixed
// underlying type); an alias of a built-in type would take over that type's records.
#define VCL_ORDINAL_TYPE(Name, Kind, OrdType, MinValue, MaxValue)                           \
    static_assert(std::is_enum_v<Name>, #Name                                               \
                  " must be an enumeration with a fixed underlying type, "                  \
                  "not an alias: enum " #Name " : <integer type> {};");                     \
    inline ::vcl::PTypeInfo vcl_type_info(const Name*) {                                    \
        static const ::vcl::PTypeInfo info =                                                \
            ::vcl::MakeOrdinalType(::vcl::Kind, #Name, ::vcl::OrdType, MinValue, MaxValue); \
        return info;                                                                        \
    }

// A type that can be published but has no property access of its own (records,
// arrays, interfaces): the inspector shows it by kind only.
#define VCL_OPAQUE_TYPE(Name, Kind)                                                    \
    inline ::vcl::PTypeInfo vcl_type_info(const Name*) {                               \
        static const ::vcl::PTypeInfo info = ::vcl::MakePlainType(::vcl::Kind, #Name); \
        return info;                                                                   \
    }

namespace vcl::detail {

// Parameter names of a stringified signature such as "void(TObject* Sender, int& X)".
std::vector<String> SignatureParamNames(std::string_view signature);

template <class T>
struct IsSpan : std::false_type {};
template <class T>
struct IsSpan<std::span<T>> : std::true_type {};
template <class T>
struct IsOut : std::false_type {};
template <class T>
struct IsOut<Out<T>> : std::true_type {};

// One parameter record of a method type: `T&` is var, `const T&` const, Out<T> out,
// std::span<T> an open array of T (const when its elements are), anything else by value.
template <class P>
TParamDesc DescribeParam(String name) {
    uint8_t flags = 0;
    using Bare = std::remove_cvref_t<P>;
    if constexpr (std::is_lvalue_reference_v<P>)
        flags |= std::is_const_v<std::remove_reference_t<P>> ? pfConst : pfVar;
    if constexpr (IsOut<Bare>::value) {
        using Target = std::remove_reference_t<decltype(*std::declval<Bare>())>;
        return {pfOut, std::move(name), TypeInfoOf<std::remove_cv_t<Target>>()->Name.str()};
    } else if constexpr (IsSpan<Bare>::value) {
        using Element = typename Bare::element_type;
        flags |= pfArray;
        if constexpr (std::is_const_v<Element>) flags |= pfConst;
        return {flags, std::move(name), TypeInfoOf<std::remove_cv_t<Element>>()->Name.str()};
    } else {
        return {flags, std::move(name), TypeInfoOf<Bare>()->Name.str()};
    }
}

template <class Signature>
struct EventTypeBuilder;

template <class R, class... A>
struct EventTypeBuilder<R(A...)> {
    static PTypeInfo Make(std::string_view name, std::string_view signature) {
        std::vector<String> names = SignatureParamNames(signature);
        names.resize(sizeof...(A));
        std::vector<TParamDesc> params;
        size_t i = 0;
        (params.push_back(DescribeParam<A>(names[i++])), ...);
        if constexpr (std::is_void_v<R>)
            return MakeMethodType(name, mkProcedure, params, {});
        else
            return MakeMethodType(name, mkFunction, params,
                                  TypeInfoOf<std::remove_cvref_t<R>>()->Name.view());
    }
};

}  // namespace vcl::detail

// An event type: a closure with this signature and its method type information.
#define VCL_EVENT_TYPE(Name, ...)                                                    \
    struct Name : ::vcl::TEvent<__VA_ARGS__> {                                       \
        using TEvent::TEvent;                                                        \
        Name() = default;                                                            \
        Name(const TEvent& event) : TEvent(event) {}                                 \
    };                                                                               \
    inline ::vcl::PTypeInfo vcl_type_info(const Name*) {                             \
        static const ::vcl::PTypeInfo info =                                         \
            ::vcl::detail::EventTypeBuilder<__VA_ARGS__>::Make(#Name, #__VA_ARGS__); \
        return info;                                                                 \
    }

namespace vcl::detail {

// How a value of type V becomes a platform ordinal and back.
template <class V>
struct Ordinal {
    static int64_t To(const V& v) {
        if constexpr (IsSetType<V>::value)
            return static_cast<int64_t>(v.Mask());
        else if constexpr (std::is_pointer_v<V>)
            return reinterpret_cast<intptr_t>(static_cast<const TObject*>(v));
        else if constexpr (std::is_same_v<V, char>)
            return static_cast<unsigned char>(v);
        else if constexpr (std::is_same_v<V, bool>)
            return v ? 1 : 0;
        else
            return static_cast<int64_t>(v);
    }
    static V From(int64_t o) {
        if constexpr (IsSetType<V>::value)
            return V::FromMask(static_cast<uint64_t>(o));
        else if constexpr (std::is_pointer_v<V>)
            return static_cast<V>(reinterpret_cast<TObject*>(static_cast<intptr_t>(o)));
        else if constexpr (std::is_same_v<V, bool>)
            return static_cast<uint8_t>(o) != 0;  // a Boolean is stored in one byte
        else if constexpr (std::is_enum_v<V>)
            return static_cast<V>(static_cast<std::underlying_type_t<V>>(o));
        else
            return static_cast<V>(o);
    }
};

template <class V>
constexpr bool IsOrdinalValue =
    std::is_integral_v<V> || std::is_enum_v<V> || IsSetType<V>::value || IsObjectPointer<V>;
template <class V>
constexpr bool IsEventValue = requires {
    typename V::Signature;
}
&&std::is_base_of_v<TEvent<typename V::Signature>, V>;

template <class A>
struct MemberClass;
template <class B, class T>
struct MemberClass<T B::*> {
    using type = B;
};
template <class A>
using MemberClassOf = typename MemberClass<A>::type;

// Reads a property through its field or getter, kept in prop->ReadAccess.
template <class A>
decltype(auto) ReadThrough(PPropInfo prop, const TObject* object) {
    A access;
    std::memcpy(&access, prop->ReadAccess, sizeof access);
    using B = MemberClassOf<A>;
    auto* self = const_cast<B*>(static_cast<const B*>(object));
    if constexpr (std::is_member_object_pointer_v<A>)
        return static_cast<const std::remove_cvref_t<decltype(self->*access)>&>(self->*access);
    else if constexpr (std::is_invocable_v<A, B*, int32_t>)
        return (self->*access)(prop->Index);
    else
        return (self->*access)();
}

// Writes a property through its field or setter, kept in prop->WriteAccess.
template <class A, class V>
void WriteThrough(PPropInfo prop, TObject* object, V value) {
    A access;
    std::memcpy(&access, prop->WriteAccess, sizeof access);
    auto* self = static_cast<MemberClassOf<A>*>(object);
    if constexpr (std::is_member_object_pointer_v<A>)
        self->*access = std::move(value);
    else if constexpr (std::is_invocable_v<A, MemberClassOf<A>*, int32_t, V>)
        (self->*access)(prop->Index, std::move(value));
    else
        (self->*access)(std::move(value));
}

template <class V, class R>
V ReadValue(PPropInfo prop, const TObject* object) {
    return ReadThrough<R>(prop, object);
}

// Installs the thunks of value type V into `prop`: read access R, write access W
// (std::nullptr_t for a read-only property).
template <class V, class R, class W>
void InstallAccess(TPropInfo& prop) {
    constexpr bool writable = !std::is_same_v<W, std::nullptr_t>;
    if constexpr (IsOrdinalValue<V>) {
        prop.GetOrd = [](PPropInfo p, const TObject* o) {
            return Ordinal<V>::To(ReadValue<V, R>(p, o));
        };
        if constexpr (writable)
            prop.SetOrd = [](PPropInfo p, TObject* o, int64_t v) {
                if constexpr (IsObjectPointer<V>) CheckObjectValue(p, v);
                WriteThrough<W, V>(p, o, Ordinal<V>::From(v));
            };
    } else if constexpr (std::is_floating_point_v<V>) {
        prop.GetFloat = [](PPropInfo p, const TObject* o) {
            return static_cast<long double>(ReadValue<V, R>(p, o));
        };
        if constexpr (writable)
            prop.SetFloat = [](PPropInfo p, TObject* o, long double v) {
                WriteThrough<W, V>(p, o, static_cast<V>(v));
            };
    } else if constexpr (std::is_same_v<V, String>) {
        prop.GetStr = [](PPropInfo p, const TObject* o) { return ReadValue<V, R>(p, o); };
        if constexpr (writable)
            prop.SetStr = [](PPropInfo p, TObject* o, const String& v) {
                WriteThrough<W, V>(p, o, v);
            };
    } else if constexpr (std::is_same_v<V, TShortString>) {
        prop.GetStr = [](PPropInfo p, const TObject* o) { return ReadValue<V, R>(p, o).str(); };
        if constexpr (writable)
            prop.SetStr = [](PPropInfo p, TObject* o, const String& v) {
                WriteThrough<W, V>(p, o, TShortString(v));
            };
    } else if constexpr (std::is_same_v<V, WideString>) {
        prop.GetWideStr = [](PPropInfo p, const TObject* o) { return ReadValue<V, R>(p, o); };
        prop.GetStr = [](PPropInfo p, const TObject* o) { return FromWide(ReadValue<V, R>(p, o)); };
        if constexpr (writable) {
            prop.SetWideStr = [](PPropInfo p, TObject* o, const WideString& v) {
                WriteThrough<W, V>(p, o, v);
            };
            prop.SetStr = [](PPropInfo p, TObject* o, const String& v) {
                WriteThrough<W, V>(p, o, ToWide(v));
            };
        }
    } else if constexpr (std::is_same_v<V, Variant>) {
        prop.GetVariant = [](PPropInfo p, const TObject* o) { return ReadValue<V, R>(p, o); };
        if constexpr (writable)
            prop.SetVariant = [](PPropInfo p, TObject* o, const Variant& v) {
                WriteThrough<W, V>(p, o, v);
            };
    } else if constexpr (IsEventValue<V>) {
        prop.MethodSignature = &typeid(typename V::Signature);
        prop.GetMethod = [](PPropInfo p, const TObject* o) {
            return ReadValue<V, R>(p, o).Method();
        };
        if constexpr (writable)
            prop.SetMethod = [](PPropInfo p, TObject* o, const TMethod& m) {
                WriteThrough<W, V>(p, o, V(V::FromMethod(m)));
            };
    }
    // Other kinds (records, arrays, interfaces) are published without access.
}

template <class A>
void StoreAccess(unsigned char (&slot)[16], A access) {
    static_assert(sizeof(A) <= sizeof slot);
    std::memcpy(slot, &access, sizeof access);
}

// True when a pointer to member function calls its method on the very address it is
// given. The C++ ABI keeps such a pointer as the method's entry and a this-adjustment.
template <class M>
bool CallsWithoutAdjustment(M method) {
    struct Representation {
        uintptr_t entry;
        ptrdiff_t adjustment;
    };
    static_assert(sizeof(M) == sizeof(Representation));
    Representation representation;
    std::memcpy(&representation, &method, sizeof representation);
    return representation.adjustment == 0;
}

// Keeps `access` in `slot` when it is a method of exactly the slot's shape (see
// TDirectAccess); a method of a class derived from TObject converts to a method of
// TObject, which is called only on objects of that class. A class whose TObject part
// does not start the object keeps its thunks, which call on the address of its own type.
template <class Slot, class A>
void KeepDirect(Slot& slot, A access) {
    if constexpr (std::is_member_function_pointer_v<A> && requires { static_cast<Slot>(access); }) {
        const Slot method = static_cast<Slot>(access);
        if (CallsWithoutAdjustment(method)) slot = method;
    }
}

template <class C>
class PropertyBuilder {
public:
    explicit PropertyBuilder(TPropInfo& prop) : prop_(prop) {}
    PropertyBuilder& Default(int32_t value) {
        prop_.Default = value;
        return *this;
    }
    PropertyBuilder& NoDefault() {
        prop_.Default = vcl::NoDefault;
        return *this;
    }
    PropertyBuilder& Index(int32_t index) {
        prop_.Index = index;
        return *this;
    }
    PropertyBuilder& Stored(bool stored) {
        prop_.IsStored = stored ? nullptr : +[](PPropInfo, const TObject*) { return false; };
        return *this;
    }
    // Stored when the predicate of the object says so.
    template <class B>
    requires std::is_base_of_v<B, C> PropertyBuilder& Stored(bool (B::*predicate)() const) {
        StoreAccess(prop_.StoredAccess, predicate);
        prop_.IsStored = [](PPropInfo p, const TObject* o) {
            bool (B::*test)() const;
            std::memcpy(&test, p->StoredAccess, sizeof test);
            return (static_cast<const B*>(o)->*test)();
        };
        return *this;
    }

private:
    TPropInfo& prop_;
};

// The class record under construction, filled by a class's published declaration.
struct ClassBuild {
    TMetaClass& Meta;
    TPropInfo& AddProperty(std::string_view name);
    void AddMethod(std::unique_ptr<TMethodEntry> entry);
    void AddField(TFieldEntry entry);
};

template <class C>
struct Publisher {
    explicit Publisher(ClassBuild& build) : build_(build) {}

    // A property read through `read` (a field or a getter) and written through `write`
    // (a field or a setter); a field alone is read and written, a getter alone makes a
    // read-only property.
    template <class R, class W = std::nullptr_t>
    requires std::is_member_pointer_v<R> PropertyBuilder<C> property(std::string_view name, R read,
                                                                     W write = nullptr) {
        static_assert(std::is_base_of_v<MemberClassOf<R>, C>,
                      "the accessor belongs to another class");
        using V = std::remove_cvref_t<decltype(ReadThrough<R>(nullptr, nullptr))>;
        static_assert(HasTypeInfo<V>, "this type has no run-time type information to publish");
        TPropInfo& prop = build_.AddProperty(name);
        prop.PropType.Get = &TypeInfoOf<V>;
        StoreAccess(prop.ReadAccess, read);
        if constexpr (std::is_same_v<W, std::nullptr_t> && std::is_member_object_pointer_v<R>) {
            StoreAccess(prop.WriteAccess, read);
            InstallAccess<V, R, R>(prop);
        } else {
            if constexpr (!std::is_same_v<W, std::nullptr_t>) {
                static_assert(std::is_base_of_v<MemberClassOf<W>, C>,
                              "the accessor belongs to another class");
                StoreAccess(prop.WriteAccess, write);
            }
            InstallAccess<V, R, W>(prop);
            KeepDirect(prop.Direct.GetInteger, read);
            KeepDirect(prop.Direct.GetString, read);
            KeepDirect(prop.Direct.SetInteger, write);
            KeepDirect(prop.Direct.SetString, write);
        }
        return PropertyBuilder<C>(prop);
    }

    // A published method: event handlers bound by name.
    template <class B, class Ret, class... A>
    requires std::is_base_of_v<B, C>
    void method(std::string_view name, Ret (B::*method)(A...)) {
        auto entry = std::make_unique<MemberEntry<B, Ret(A...)>>(method);
        entry->Name = String(name);
        build_.AddMethod(std::move(entry));
    }

    // A published field: a component reference filled by name.
    template <class B, class F>
    requires(std::is_base_of_v<B, C>&& std::is_base_of_v<TObject, F>) void field(
        std::string_view name, F* B::*member) {
        TFieldEntry entry{};
        entry.Name = String(name);
        entry.FieldClass = [] { return F::StaticClass(); };
        StoreAccess(entry.Member, member);
        entry.Address = [](const TFieldEntry& e, TObject* self) -> void* {
            F* B::*m;
            std::memcpy(&m, e.Member, sizeof m);
            return &(static_cast<B*>(self)->*m);
        };
        entry.Assign = [](const TFieldEntry& e, TObject* self, TObject* value) {
            F* B::*m;
            std::memcpy(&m, e.Member, sizeof m);
            static_cast<B*>(self)->*m = static_cast<F*>(value);
        };
        build_.AddField(std::move(entry));
    }

private:
    ClassBuild& build_;
};

// Owns a class record for as long as the module that declares the class is loaded.
struct ClassHolder {
    explicit ClassHolder(std::unique_ptr<TMetaClass> meta) : Meta(std::move(meta)) {}
    std::unique_ptr<TMetaClass> Meta;
};

std::unique_ptr<TMetaClass> NewMetaClass(std::string_view name, std::string_view unit,
                                         TClass parent, size_t instanceSize,
                                         TComponent* (*create)(TComponent*),
                                         const std::type_info& cppType, bool overridesNotification);
void FinishMetaClass(TMetaClass& meta);

template <class C, class P>
std::unique_ptr<TMetaClass> BuildClass(std::string_view name, std::string_view unit) {
    TClass parent = nullptr;
    if constexpr (requires { typename C::inherited; }) parent = C::inherited::StaticClass();
    TComponent* (*create)(TComponent*) = nullptr;
    if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> &&
                  std::is_constructible_v<C, TComponent*>)
        create = [](TComponent* owner) -> TComponent* { return new C(owner); };
    bool overridesNotification = false;
    if constexpr (std::is_base_of_v<TComponent, C>)
        overridesNotification = P::OverridesNotification(static_cast<C*>(nullptr));
    auto meta =
        NewMetaClass(name, unit, parent, sizeof(C), create, typeid(C), overridesNotification);
    ClassBuild build{*meta};
    P publisher(build);
    publisher.Declare();
    FinishMetaClass(*meta);
    return meta;
}

// Registers a class while its module is loaded.
struct AutoRegister {
    explicit AutoRegister(TClass (*cls)()) : Class(cls()) { RegisterClass(Class); }
    ~AutoRegister() { UnRegisterClass(Class); }
    TClass Class;
};

}  // namespace vcl::detail

// Defines the class record of Class (declared with VCL_CLASS), registers the class and
// opens the body that declares its published properties, methods and fields.
#define VCL_PUBLISHED(Class, Unit)                                                               \
    struct VCL_CONCAT(vcl_publish_, Class) : ::vcl::detail::Publisher<Class> {                   \
        using Publisher::Publisher;                                                              \
        void Declare();                                                                          \
        /* Asked here, where the protected member is in reach; when it cannot be named */        \
        /* alone, the class is taken to override it. */                                          \
        template <class C>                                                                       \
        static constexpr bool OverridesNotification(C*) {                                        \
            if constexpr (!std::is_base_of_v<::vcl::TComponent, C>)                              \
                return false;                                                                    \
            else if constexpr (requires { &C::Notification; })                                   \
                return !std::is_same_v<::vcl::detail::MemberClassOf<decltype(&C::Notification)>, \
                                       ::vcl::TComponent>;                                       \
            else                                                                                 \
                return true;                                                                     \
        }                                                                                        \
    };                                                                                           \
    ::vcl::TClass Class::VCL_PUBLISHED_CLASS_FUNCTION(Class)() {                                 \
        static const ::vcl::detail::ClassHolder holder(                                          \
            ::vcl::detail::BuildClass<Class, VCL_CONCAT(vcl_publish_, Class)>(#Class, Unit));    \
        return holder.Meta.get();                                                                \
    }                                                                                            \
    static const ::vcl::detail::AutoRegister VCL_CONCAT(vcl_autoregister_,                       \
                                                        Class){&Class::StaticClass};             \
    void VCL_CONCAT(vcl_publish_, Class)::Declare()
