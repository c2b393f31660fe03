// The objects that one of the window's lists or grids refers to, with the identities
// they had when it was filled.
//
// The window is not told when the application frees a form, a data module, a component
// or a sub-object that its lists, grids or state refer to. A reference is followed only
// while the platform's registry of live objects still holds the very object that was
// listed: a freed one, or a new object that took its address, does not pass.
#pragma once

#include <vector>

#include "vcl/system.h"

namespace orvex {

// The listed objects by address, in a vector that a fill appends to and the first look-up
// after it sorts. Components made one after another sit in rising addresses, so a list of
// them is mostly sorted as it is filled, and the check for that is all it costs.
class TListedObjects {
public:
    void Clear();
    // Records a live object as listed; nil is ignored.
    void Add(const vcl::TObject* object);
    // `ref` when it was listed and that object is still alive, else nil. `ref` is only
    // compared, never followed.
    vcl::TObject* Live(const vcl::TObject* ref) const;

private:
    struct TEntry {
        uintptr_t Address = 0;
        vcl::TObjectId Id = 0;
    };
    mutable std::vector<TEntry> entries_;
    mutable bool sorted_ = true;
};

}  // namespace orvex
