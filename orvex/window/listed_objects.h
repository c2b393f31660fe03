// The objects that one of the window's lists or grids refers to, with the identities
// they had when it was filled.
//
// The window is not told when the application frees a form, a data module, a component
// or a sub-object that its lists, grids or state refer to. A reference is followed only
// while the platform's registry of live objects still holds the very object that was
// listed: a freed one, or a new object that took its address, does not pass.
#pragma once

#include <unordered_map>

#include "vcl/system.h"

namespace orvex {

class TListedObjects {
public:
    void Clear() { ids_.clear(); }
    // Records a live object as listed; nil is ignored.
    void Add(const vcl::TObject* object);
    // `ref` when it was listed and that object is still alive, else nil. `ref` is only
    // compared, never followed.
    vcl::TObject* Live(const vcl::TObject* ref) const;

private:
    std::unordered_map<const vcl::TObject*, vcl::TObjectId> ids_;
};

}  // namespace orvex
