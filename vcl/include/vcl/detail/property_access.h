// How a published property is read and written: the thunks its property record keeps,
// which call the field, getter or setter recorded in the record's access slots.
#pragma once

#include <cstring>
#include <type_traits>

#include "vcl/detail/closure.h"
#include "vcl/detail/typeof.h"
#include "vcl/typinfo.h"
#include "vcl/variants.h"

namespace vcl {

template <class E>
class TSet;

namespace detail {

template <class T>
struct IsSetType : std::false_type {};
template <class E>
struct IsSetType<TSet<E>> : std::true_type {};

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

// True when a property is read through R on a const object: R is a field, or a getter
// (plain or indexed) declared const.
template <class R>
constexpr bool ReadsConst =
    std::is_member_object_pointer_v<R> || std::is_invocable_v<R, const MemberClassOf<R>*> ||
    std::is_invocable_v<R, const MemberClassOf<R>*, int32_t>;

// Reads a property through its field or getter, kept in prop->ReadAccess.
template <class A>
decltype(auto) ReadThrough(PPropInfo prop, const TObject* object) {
    A access;
    std::memcpy(&access, prop->ReadAccess, sizeof access);
    using B = MemberClassOf<A>;
    const B* self = static_cast<const B*>(object);
    if constexpr (std::is_member_object_pointer_v<A>)
        return self->*access;
    else if constexpr (std::is_invocable_v<A, const B*, int32_t>)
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
        if constexpr (std::is_lvalue_reference_v<decltype(ReadThrough<R>(nullptr, nullptr))>)
            prop.MethodField = [](PPropInfo p, const TObject* o) -> const void* {
                return &ReadThrough<R>(p, o);
            };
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

// The value type of a property read through R.
template <class R>
using PropertyValue = std::remove_cvref_t<decltype(ReadThrough<R>(nullptr, nullptr))>;

// Records the type, the read access R and the write access W of `prop` and installs
// the thunks of its value type. W is std::nullptr_t for none; a field read alone is
// written too.
template <class R, class W>
void RecordAccess(TPropInfo& prop, R read, W write) {
    using V = PropertyValue<R>;
    static_assert(HasTypeInfo<V>, "this type has no run-time type information to publish");
    prop.PropType.Get = &TypeInfoOf<V>;
    StoreAccess(prop.ReadAccess, read);
    if constexpr (std::is_same_v<W, std::nullptr_t> && std::is_member_object_pointer_v<R>) {
        StoreAccess(prop.WriteAccess, read);
        InstallAccess<V, R, R>(prop);
    } else {
        if constexpr (!std::is_same_v<W, std::nullptr_t>) StoreAccess(prop.WriteAccess, write);
        InstallAccess<V, R, W>(prop);
        KeepDirect(prop.Direct.GetInteger, read);
        KeepDirect(prop.Direct.GetString, read);
        KeepDirect(prop.Direct.SetInteger, write);
        KeepDirect(prop.Direct.SetString, write);
    }
}

// Makes `prop` stored when `predicate` of the object says so.
template <class B>
void RecordStored(TPropInfo& prop, bool (B::*predicate)() const) {
    StoreAccess(prop.StoredAccess, predicate);
    prop.IsStored = [](PPropInfo p, const TObject* o) {
        bool (B::*test)() const;
        std::memcpy(&test, p->StoredAccess, sizeof test);
        return (static_cast<const B*>(o)->*test)();
    };
}

}  // namespace detail
}  // namespace vcl
