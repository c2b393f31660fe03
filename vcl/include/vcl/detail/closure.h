// Typed closures: an event handler bound to an object, as {Code, Data}.
//
// Code points at a TMethodEntry, which knows how to call the method; Data is the
// object. A published method has one entry in its class record, so every closure bound
// to it has the same Code and MethodName finds its name there.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "vcl/dispatch.h"
#include "vcl/system.h"

namespace vcl {

template <class Signature>
class TEvent;

// An `out` parameter of an event type: the handler stores a result in the caller's
// variable, which it is not meant to read first. The method type information flags it
// pfOut, as a `T&` parameter is flagged pfVar.
template <class T>
class Out {
public:
    Out(T& target) : target_(&target) {}
    Out& operator=(const T& value) {
        *target_ = value;
        return *this;
    }
    T& operator*() const { return *target_; }
    T* operator->() const { return target_; }

private:
    T* target_;
};

namespace detail {

// A method of class C with the signature R(A...).
template <class C, class Signature>
struct MemberEntry;

template <class C, class R, class... A>
struct MemberEntry<C, R(A...)> final : TMethodEntry {
    using Pointer = R (C::*)(A...);
    explicit MemberEntry(Pointer method)
        : TMethodEntry(typeid(R(A...)), reinterpret_cast<TMethodEntry::Function>(&Invoke)),
          Method(method) {}

    static R Invoke(const TMethodEntry& entry, void* data, A... args) {
        auto& self = static_cast<const MemberEntry&>(entry);
        return (static_cast<C*>(static_cast<TObject*>(data))->*self.Method)(
            std::forward<A>(args)...);
    }
    Pointer Method;
};

// A callable owned by the closures that share it; it has no published name.
template <class F, class Signature>
struct FunctionEntry;

template <class F, class R, class... A>
struct FunctionEntry<F, R(A...)> final : TMethodEntry,
                                         std::enable_shared_from_this<FunctionEntry<F, R(A...)>> {
    explicit FunctionEntry(F function)
        : TMethodEntry(typeid(R(A...)), reinterpret_cast<TMethodEntry::Function>(&Invoke)),
          Function(std::move(function)) {
        Transient = true;
    }
    // A callable that assigns or frees its own closure would free itself while it runs:
    // the call keeps it until it returns.
    static R Invoke(const TMethodEntry& entry, void*, A... args) {
        const auto keep = static_cast<const FunctionEntry&>(entry).shared_from_this();
        return keep->Function(std::forward<A>(args)...);
    }
    F Function;
};

// The entry of a method that no class publishes: one per method, kept for the life of
// the module that binds it.
template <class C, class R, class... A>
const TMethodEntry* UnpublishedEntry(R (C::*method)(A...)) {
    static std::vector<std::unique_ptr<MemberEntry<C, R(A...)>>> entries;
    for (auto& entry : entries)
        if (entry->Method == method) return entry.get();
    entries.push_back(std::make_unique<MemberEntry<C, R(A...)>>(method));
    return entries.back().get();
}

// The published entry of `method` in the class of `object` or an ancestor, else an
// unpublished one.
template <class C, class R, class... A>
const TMethodEntry* EntryFor(const TObject* object, R (C::*method)(A...)) {
    for (TClass cls = object->ClassType(); cls; cls = cls->ClassParent())
        for (auto& entry : cls->OwnMethods())
            if (auto* member = dynamic_cast<const MemberEntry<C, R(A...)>*>(entry.get()))
                if (member->Method == method) return member;
    return UnpublishedEntry(method);
}

}  // namespace detail

template <class R, class... A>
class TEvent<R(A...)> {
public:
    using Signature = R(A...);

    TEvent() = default;
    TEvent(std::nullptr_t) {}

    // Binds a method of `object`'s class.
    template <class C, class M>
    requires std::is_base_of_v<M, C> TEvent(C* object, R (M::*method)(A...))
        : method_{const_cast<TMethodEntry*>(detail::EntryFor(object, method)),
                  static_cast<TObject*>(object)} {}

    // Binds any callable, which the closure and its copies own.
    template <class F>
    requires(std::is_invocable_r_v<R, F&, A...> && !std::is_base_of_v<TEvent, std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>) TEvent(F&& function) {
        auto entry = std::make_shared<detail::FunctionEntry<std::decay_t<F>, Signature>>(
            std::forward<F>(function));
        method_.Code = entry.get();
        keep_ = std::move(entry);
    }

    // A closure for a {Code, Data} pair taken from type information.
    static TEvent FromMethod(const TMethod& method) {
        TEvent event;
        event.method_ = method;
        return event;
    }

    const TMethod& Method() const { return method_; }
    explicit operator bool() const { return method_.Code != nullptr; }

    // Calls the handler; a nil closure does nothing.
    R operator()(A... args) const {
        if (!method_.Code) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R();
        }
        auto& entry = *static_cast<const TMethodEntry*>(method_.Code);
        if (detail::EventsObserved) [[unlikely]]
            return CallObserved(entry, std::forward<A>(args)...);
        return Invoke(entry, std::forward<A>(args)...);
    }

    friend bool operator==(const TEvent& a, const TEvent& b) { return a.method_ == b.method_; }

private:
    R Invoke(const TMethodEntry& entry, A... args) const {
        auto invoke = reinterpret_cast<R (*)(const TMethodEntry&, void*, A...)>(entry.Invoker);
        return invoke(entry, method_.Data, std::forward<A>(args)...);
    }

    // Out of line, so that the unobserved call stays as short as it was. The closure may
    // be gone by the time the handler returns (its object freed), and is not touched
    // again.
    [[gnu::noinline]] R CallObserved(const TMethodEntry& entry, A... args) const {
        THandlerRun run(SenderOf(args...), this, method_);
        try {
            return Invoke(entry, std::forward<A>(args)...);
        } catch (...) {
            run.raised_ = true;
            throw;
        }
    }

    // The event's first argument when it is an object: the Sender.
    static TObject* SenderOf() { return nullptr; }
    template <class First, class... Rest>
    static TObject* SenderOf(const First& first, const Rest&...) {
        if constexpr (std::is_convertible_v<First, const TObject*>)
            return const_cast<TObject*>(static_cast<const TObject*>(first));
        else
            return nullptr;
    }

    TMethod method_;
    std::shared_ptr<const TMethodEntry> keep_;
};

}  // namespace vcl
