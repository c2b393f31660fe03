// Lists of many components take more memory than the cache holds: a walk over them asks
// for the component a few places ahead, its class and its name, so that they are there
// when the walk reaches it.
#pragma once

#include "vcl/classes.h"

namespace orvex {

// How many places ahead a walk fetches.
constexpr int kFetchAhead = 8;

inline void FetchAhead(const vcl::TComponent* component) {
#if defined(__GNUC__)
    __builtin_prefetch(component);
    __builtin_prefetch(&component->Name());
#else
    (void)component;
#endif
}

}  // namespace orvex
