#include "window/listed_objects.h"

namespace orvex {

void TListedObjects::Add(const vcl::TObject* object) {
    if (object != nullptr) ids_[object] = object->ObjectId();
}

vcl::TObject* TListedObjects::Live(const vcl::TObject* ref) const {
    const auto found = ids_.find(ref);
    return found != ids_.end() ? vcl::FindLiveObject(ref, found->second) : nullptr;
}

}  // namespace orvex
