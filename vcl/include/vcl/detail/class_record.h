// Building a class record from a class's published declaration, and keeping it
// registered while the module that declares the class is loaded.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "vcl/detail/property_access.h"
#include "vcl/system.h"
#include "vcl/typinfo.h"

namespace vcl::detail {

// The class record under construction, filled by a class's published declaration.
struct ClassBuild {
    TMetaClass& Meta;
    TPropInfo& AddProperty(std::string_view name);
    void AddMethod(std::unique_ptr<TMethodEntry> entry);
    void AddField(TFieldEntry entry);
};

// The entry of a published field `member` of class B, holding a reference to an F.
template <class B, class F>
TFieldEntry FieldEntry(std::string_view name, F* B::*member) {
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
    return entry;
}

// Owns a class record for as long as the module that declares the class is loaded.
struct ClassHolder {
    explicit ClassHolder(std::unique_ptr<TMetaClass> meta) : Meta(std::move(meta)) {}
    std::unique_ptr<TMetaClass> Meta;
};

// What a component class does with Notification (see TMetaClass).
struct TNotificationUse {
    bool Overridden = false;
    bool LinksOnly = false;
};

std::unique_ptr<TMetaClass> NewMetaClass(std::string_view name, std::string_view unit,
                                         TClass parent, size_t instanceSize,
                                         TComponent* (*create)(TComponent*),
                                         const std::type_info& cppType,
                                         TNotificationUse notifications);
void FinishMetaClass(TMetaClass& meta);

template <class C, class P>
std::unique_ptr<TMetaClass> BuildClass(std::string_view name, std::string_view unit) {
    TClass parent = nullptr;
    if constexpr (requires { typename C::inherited; }) parent = C::inherited::StaticClass();
    TComponent* (*create)(TComponent*) = nullptr;
    if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> &&
                  std::is_constructible_v<C, TComponent*>)
        create = [](TComponent* owner) -> TComponent* { return new C(owner); };
    TNotificationUse notifications;
    if constexpr (std::is_base_of_v<TComponent, C>)
        notifications = {P::OverridesNotification(static_cast<C*>(nullptr)),
                         P::HearsOnlyLinks(static_cast<C*>(nullptr))};
    auto meta = NewMetaClass(name, unit, parent, sizeof(C), create, typeid(C), notifications);
    ClassBuild build{*meta};
    P publisher(build);
    publisher.DeclareClassBody();
    publisher.Declare();
    FinishMetaClass(*meta);
    return meta;
}

// RegisterClass, from `site`: an address in the module that registers the class, whose
// file the refusal of a second class of its name tells.
void RegisterClassFrom(TClass cls, const void* site);

// Registers a class while its module is loaded.
struct AutoRegister {
    explicit AutoRegister(TClass (*cls)()) : Class(cls()) { RegisterClassFrom(Class, this); }
    ~AutoRegister() { UnRegisterClass(Class); }
    TClass Class;
};

}  // namespace vcl::detail
