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
//       property("Count", &TGadget::Count, &TGadget::SetCount).Default(0);
//       property("Color", &TGadget::FColor);         // a field, read and written
//       method("GadgetClick", &TGadget::GadgetClick);
//       field("Button1", &TGadget::Button1);
//   }
//
// The type of each property is deduced from its accessors; a type without run-time type
// information does not compile.
//
// A form's component fields and event handlers can be declared and published in one
// line each, in the class body, in place of the member and its field() or method():
//
//   class TMainForm : public TForm {
//       VCL_CLASS(TMainForm, TForm)
//   public:
//       using TForm::TForm;
//       VCL_FIELD(TButton*, Button1);               // TButton* Button1 = nullptr;
//       VCL_HANDLER(Button1Click);                  // void Button1Click(TObject* Sender);
//       VCL_HANDLER(Edit1KeyPress, TKeyPressEvent); // the signature of another event type
//   };
//
//   VCL_PUBLISHED(TMainForm, "Main") {}             // still once, in the class's .cpp
//
// They are published in the order they stand, before what the VCL_PUBLISHED body
// declares. They count on __COUNTER__: a class body that uses it for something else
// between two of them may do so up to 15 times in a row.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "vcl/detail/class_record.h"
#include "vcl/detail/method_type.h"
#include "vcl/detail/property_access.h"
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

// The place of a VCL_FIELD or VCL_HANDLER among those of its class body, from 1.
template <int N>
struct MemberSlot {};

// The walk over the slots of a class body, in their order (a friend of every class).
struct MemberSlots {
    // Gaps in the numbering come from other uses of __COUNTER__ in the class body.
    static constexpr int MaxGap = 16;

    template <class C, class P>
    static void Declare(P& publisher) {
        if constexpr (requires { typename C::vcl_members_of_this_class; }) Walk<C, 1, 0>(publisher);
    }

private:
    // The slot's tag is the class's own, so a class without slots of its own does not
    // take its ancestor's.
    template <class C, int N, int Misses, class P>
    static void Walk(P& publisher) {
        using Tag = typename C::vcl_members_of_this_class;
        if constexpr (requires { C::vcl_member(MemberSlot<N>{}, Tag{}, publisher); }) {
            C::vcl_member(MemberSlot<N>{}, Tag{}, publisher);
            Walk<C, N + 1, 0>(publisher);
        } else if constexpr (Misses + 1 < MaxGap) {
            Walk<C, N + 1, Misses + 1>(publisher);
        }
    }
};

// The member function type of a handler of the event type E (the first type given).
template <class E, class... Otherwise>
using HandlerSignature = typename E::Signature;

// What a property declaration adds: its default, its index, when it is stored.
template <class C>
class PropertyBuilder {
public:
    explicit PropertyBuilder(TPropInfo& prop) : prop_(prop) {}
    // The value a form file leaves out (ordinal properties); with NoDefault every value
    // is written.
    PropertyBuilder& Default(int32_t value) {
        prop_.Default = value;
        return *this;
    }
    PropertyBuilder& NoDefault() {
        prop_.Default = vcl::NoDefault;
        return *this;
    }
    // The values an integer property keeps, narrower than its type's; its setter holds
    // others to them, and the form reader refuses them.
    PropertyBuilder& Range(int32_t min, int32_t max) {
        prop_.Range = TValueRange{min, max};
        return *this;
    }
    // The index passed to an indexed getter and setter: `V Name(int32_t) const` and
    // `void SetName(int32_t, V)`.
    PropertyBuilder& Index(int32_t index) {
        prop_.Index = index;
        return *this;
    }
    // Stored always or never.
    PropertyBuilder& Stored(bool stored) {
        prop_.IsStored = stored ? nullptr : +[](PPropInfo, const TObject*) { return false; };
        return *this;
    }
    // Stored when the predicate of the object says so.
    template <class B>
    requires std::is_base_of_v<B, C> PropertyBuilder& Stored(bool (B::*predicate)() const) {
        RecordStored(prop_, predicate);
        return *this;
    }

private:
    TPropInfo& prop_;
};

// The declarations of a VCL_PUBLISHED body, for class C.
template <class C>
struct Publisher {
    using Class = C;
    explicit Publisher(ClassBuild& build) : build_(build) {}

    // What the class body declares with VCL_FIELD and VCL_HANDLER.
    void DeclareClassBody() { MemberSlots::Declare<C>(*this); }

    // A property read through `read` (a field or a const getter) and written through
    // `write` (a field or a setter); a field alone is read and written, a getter alone
    // makes a read-only property.
    template <class R, class W = std::nullptr_t>
    requires std::is_member_pointer_v<R> PropertyBuilder<C> property(std::string_view name, R read,
                                                                     W write = nullptr) {
        static_assert(std::is_base_of_v<MemberClassOf<R>, C>,
                      "the accessor belongs to another class");
        if constexpr (!std::is_same_v<W, std::nullptr_t>)
            static_assert(std::is_base_of_v<MemberClassOf<W>, C>,
                          "the accessor belongs to another class");
        static_assert(ReadsConst<R>,
                      "a published getter must be const: add `const` after its parameter list");
        TPropInfo& prop = build_.AddProperty(name);
        if constexpr (ReadsConst<R>) RecordAccess(prop, read, write);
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
        build_.AddField(FieldEntry(name, member));
    }

private:
    ClassBuild& build_;
};

}  // namespace vcl::detail

// Declares a published field of the class, `Type Name = nullptr`: a pointer to a
// component that the form reader fills by the name. Put it in the class body after
// VCL_CLASS; the access is the one it stands under.
#define VCL_FIELD(Type, Name)                                                            \
    template <class vcl_P>                                                               \
    static void vcl_member(::vcl::detail::MemberSlot<__COUNTER__ - vcl_members_begin>,   \
                           vcl_members_of_this_class, vcl_P& publisher) {                \
        static_assert(::std::is_pointer_v<Type>,                                         \
                      "VCL_FIELD takes a pointer type: VCL_FIELD(TButton*, " #Name ")"); \
        publisher.field(#Name, &vcl_P::Class::Name);                                     \
    }                                                                                    \
    Type Name = nullptr

// Declares a published method of the class, an event handler bound by its name: with
// the signature of TNotifyEvent, `void Name(TObject* Sender)`, or of the event type
// given (VCL_HANDLER(Edit1KeyPress, TKeyPressEvent)). Define it in the class's source
// file as any member function.
#define VCL_HANDLER(Name, ...)                                                         \
    template <class vcl_P>                                                             \
    static void vcl_member(::vcl::detail::MemberSlot<__COUNTER__ - vcl_members_begin>, \
                           vcl_members_of_this_class, vcl_P& publisher) {              \
        publisher.method(#Name, &vcl_P::Class::Name);                                  \
    }                                                                                  \
    ::vcl::detail::HandlerSignature<__VA_ARGS__ __VA_OPT__(, )::vcl::TNotifyEvent> Name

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
        /* The class whose Notification C uses may say that it acts on its links alone. */       \
        template <class C>                                                                       \
        static constexpr bool HearsOnlyLinks(C*) {                                               \
            if constexpr (requires {                                                             \
                              &C::Notification;                                                  \
                              typename C::NotifiedOfLinksOnly;                                   \
                          })                                                                     \
                return std::is_same_v<::vcl::detail::MemberClassOf<decltype(&C::Notification)>,  \
                                      typename C::NotifiedOfLinksOnly>;                          \
            else                                                                                 \
                return false;                                                                    \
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
