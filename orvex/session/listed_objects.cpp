/*
 * Keeps the address and identity of each listed object and finds them by binary search. Add only
 * notes whether the addresses still rise; Live sorts when they do not, then asks the registry
 * about the recorded identity.
 */
#include "session/listed_objects.h"

#include <algorithm>

namespace orvex {

void TListedObjects::Clear() {
    entries_.clear();
    sorted_ = true;
}

void TListedObjects::Add(const vcl::TObject* object) {
    if (object == nullptr) return;
    const auto address = reinterpret_cast<uintptr_t>(object);
    // Addresses 10, 30, 20 clear the flag at the third, and the next look-up sorts them.
    if (!entries_.empty() && address < entries_.back().Address) sorted_ = false;
    entries_.push_back({address, object->ObjectId()});
}

vcl::TObject* TListedObjects::Live(const vcl::TObject* ref) const {
    if (!sorted_) {
        std::sort(entries_.begin(), entries_.end(),
                  [](const TEntry& a, const TEntry& b) { return a.Address < b.Address; });
        sorted_ = true;
    }
    const auto address = reinterpret_cast<uintptr_t>(ref);
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), address,
        [](const TEntry& entry, uintptr_t value) { return entry.Address < value; });
    if (ref == nullptr || found == entries_.end() || found->Address != address) return nullptr;
    return vcl::FindLiveObject(ref, found->Id);
}

}  // namespace orvex
