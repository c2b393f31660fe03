// The type information record of a C++ type, found at compile time.
//
// Each publishable type has an overload of `vcl_type_info(const T*)`: the platform's
// built-in types here, enumerations, sets and named ordinals through the macros of
// vcl/publish.h (found by argument-dependent lookup in the type's own namespace), class
// pointers through the class record. A type without one cannot be published.
#pragma once

#include <type_traits>

#include "vcl/typinfo.h"

namespace vcl {

class Variant;

inline PTypeInfo vcl_type_info(const int32_t*) {
    return TypeInfoInteger();
}
inline PTypeInfo vcl_type_info(const uint32_t*) {
    return TypeInfoCardinal();
}
inline PTypeInfo vcl_type_info(const int8_t*) {
    return TypeInfoShortInt();
}
inline PTypeInfo vcl_type_info(const int16_t*) {
    return TypeInfoSmallInt();
}
inline PTypeInfo vcl_type_info(const uint8_t*) {
    return TypeInfoByte();
}
inline PTypeInfo vcl_type_info(const uint16_t*) {
    return TypeInfoWord();
}
inline PTypeInfo vcl_type_info(const bool*) {
    return TypeInfoBoolean();
}
inline PTypeInfo vcl_type_info(const char*) {
    return TypeInfoChar();
}
inline PTypeInfo vcl_type_info(const char16_t*) {
    return TypeInfoWideChar();
}
inline PTypeInfo vcl_type_info(const TShortString*) {
    return TypeInfoShortString();
}
inline PTypeInfo vcl_type_info(const String*) {
    return TypeInfoString();
}
inline PTypeInfo vcl_type_info(const WideString*) {
    return TypeInfoWideString();
}
inline PTypeInfo vcl_type_info(const double*) {
    return TypeInfoDouble();
}
inline PTypeInfo vcl_type_info(const float*) {
    return TypeInfoSingle();
}
inline PTypeInfo vcl_type_info(const long double*) {
    return TypeInfoExtended();
}
inline PTypeInfo vcl_type_info(const int64_t*) {
    return TypeInfoInt64();
}
PTypeInfo vcl_type_info(const Variant*);
inline PTypeInfo vcl_type_info(const TTypeKind*) {
    return TypeInfoTTypeKind();
}
inline PTypeInfo vcl_type_info(const TOrdType*) {
    return TypeInfoTOrdType();
}
inline PTypeInfo vcl_type_info(const TMethodKind*) {
    return TypeInfoTMethodKind();
}
inline PTypeInfo vcl_type_info(const TFloatType*) {
    return TypeInfoTFloatType();
}

namespace detail {

template <class T>
constexpr bool IsObjectPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T>
concept HasTypeInfo = IsObjectPointer<T> || requires(const T* p) {
    { vcl_type_info(p) } -> std::convertible_to<PTypeInfo>;
};

template <class T>
PTypeInfo TypeInfoOf() {
    static_assert(HasTypeInfo<T>, "this type has no run-time type information to publish");
    if constexpr (IsObjectPointer<T>)
        return std::remove_cv_t<std::remove_pointer_t<T>>::StaticClass()->ClassInfo();
    else
        return vcl_type_info(static_cast<const T*>(nullptr));
}

// Counts the names of a stringified value list ("a, b, c" has three).
constexpr int CountEnumNames(const char* list) {
    if (*list == '\0') return 0;
    int count = 1;
    for (; *list; ++list)
        if (*list == ',') ++count;
    return count;
}

}  // namespace detail

template <class T>
PTypeInfo TypeInfoOf() {
    return detail::TypeInfoOf<T>();
}

}  // namespace vcl
