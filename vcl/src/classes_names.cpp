// The index of an owner's components by name, letter case ignored: open addressing
// with linear probing over the names' hashes, and deletion that shifts the following
// slots back, so that no slot is ever marked deleted. The probes read the tag bytes
// and go to a slot only when its tag matches.
#include <algorithm>
#include <utility>

#include "vcl/classes.h"

namespace vcl {

void TComponent::TNameIndex::Add(TComponent* component) {
    if ((used_ + 1) * 2 > size_) Grow();  // at most half full: short runs
    Place({detail::NameHash(component->Name()), component});
    ++used_;
}

void TComponent::TNameIndex::Place(TSlot slot) {
    size_t at = Home(slot.Hash);
    while (tags_[at] != kFree) at = Next(at);
    tags_[at] = Tag(slot.Hash);
    slots_[at] = slot;
}

void TComponent::TNameIndex::Grow() {
    const uint32_t oldSize = std::exchange(size_, std::max<uint32_t>(8, size_ * 2));
    const auto oldTags = std::exchange(tags_, std::make_unique<uint8_t[]>(size_));
    const auto oldSlots = std::exchange(slots_, std::make_unique_for_overwrite<TSlot[]>(size_));
    for (size_t at = 0; at < oldSize; ++at)
        if (oldTags[at] != kFree) Place(oldSlots[at]);
}

void TComponent::TNameIndex::Remove(const TComponent* component) {
    if (size_ == 0) return;
    size_t hole = Home(detail::NameHash(component->Name()));
    for (;; hole = Next(hole)) {
        if (tags_[hole] == kFree) return;
        if (slots_[hole].Component == component) break;
    }
    // Each following slot of the run moves into the hole unless its home lies
    // cyclically after the hole and up to the slot itself.
    for (size_t at = Next(hole); tags_[at] != kFree; at = Next(at)) {
        const size_t home = Home(slots_[at].Hash);
        const bool stays = hole < at ? (home > hole && home <= at) : (home > hole || home <= at);
        if (stays) continue;
        tags_[hole] = tags_[at];
        slots_[hole] = slots_[at];
        hole = at;
    }
    tags_[hole] = kFree;
    --used_;
}

TComponent* TComponent::TNameIndex::Find(std::string_view name, bool& several) const {
    several = false;
    if (size_ == 0) return nullptr;
    const size_t hash = detail::NameHash(name);
    const uint8_t tag = Tag(hash);
    TComponent* found = nullptr;
    for (size_t at = Home(hash); tags_[at] != kFree; at = Next(at)) {
        if (tags_[at] != tag) continue;
        const TSlot& slot = slots_[at];
        if (slot.Hash != hash || !detail::SameName(slot.Component->Name(), name)) continue;
        if (found != nullptr) {
            several = true;
            return found;
        }
        found = slot.Component;
    }
    return found;
}

}  // namespace vcl
