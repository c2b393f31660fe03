// The index of an owner's components by name, letter case ignored: open addressing
// with linear probing over the names' hashes, and deletion that shifts the following
// slots back, so that no slot is ever marked deleted.
#include <algorithm>
#include <utility>

#include "vcl/classes.h"

namespace vcl {

namespace {

size_t FoldedHash(std::string_view name) {
    size_t hash = 14695981039346656037ull;
    for (char c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // Mixed, so that the low bits that pick the home slot depend on every character.
    hash = (hash ^ (hash >> 33)) * 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

}  // namespace

void TComponent::TNameIndex::Add(TComponent* component) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();  // at most half full: short runs
    Place({FoldedHash(component->Name()), component});
    ++used_;
}

void TComponent::TNameIndex::Place(TSlot slot) {
    size_t at = Home(slot.Hash);
    while (slots_[at].Component != nullptr) at = Next(at);
    slots_[at] = slot;
}

void TComponent::TNameIndex::Grow() {
    std::vector<TSlot> old =
        std::exchange(slots_, std::vector<TSlot>(std::max<size_t>(8, slots_.size() * 2)));
    for (const TSlot& slot : old)
        if (slot.Component != nullptr) Place(slot);
}

void TComponent::TNameIndex::Remove(const TComponent* component) {
    if (slots_.empty()) return;
    size_t hole = Home(FoldedHash(component->Name()));
    while (slots_[hole].Component != component) {
        if (slots_[hole].Component == nullptr) return;
        hole = Next(hole);
    }
    // Each following slot of the run moves into the hole unless its home lies
    // cyclically after the hole and up to the slot itself.
    for (size_t at = Next(hole); slots_[at].Component != nullptr; at = Next(at)) {
        const size_t home = Home(slots_[at].Hash);
        const bool stays = hole < at ? (home > hole && home <= at) : (home > hole || home <= at);
        if (stays) continue;
        slots_[hole] = slots_[at];
        hole = at;
    }
    slots_[hole] = {};
    --used_;
}

TComponent* TComponent::TNameIndex::Find(std::string_view name, bool& several) const {
    several = false;
    if (slots_.empty()) return nullptr;
    const size_t hash = FoldedHash(name);
    TComponent* found = nullptr;
    for (size_t at = Home(hash); slots_[at].Component != nullptr; at = Next(at)) {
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
