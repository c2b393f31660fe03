// The method type record of an event type, built from its C++ signature and the
// parameter names written in it.
#pragma once

#include <span>
#include <type_traits>

#include "vcl/detail/closure.h"
#include "vcl/detail/typeof.h"
#include "vcl/typinfo.h"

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
