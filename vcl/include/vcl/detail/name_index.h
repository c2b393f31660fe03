// Names of the platform (classes, properties, methods, fields, enumeration values) compare
// ignoring ASCII letter case; a list of named entries that only grows finds a name through
// a NameIndex of its positions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vcl::detail {

bool SameName(std::string_view a, std::string_view b);
// A hash of a name that agrees with SameName: names the same but for letter case hash alike.
size_t NameHash(std::string_view name);

// The positions of a list's entries by name: a flat open-addressing table, at most half
// used, so that a look-up costs a hash and a short probe. A slot keeps the low half of
// its name's hash, so that a probe compares names only where the hashes match and
// growing the table reads no name; the names themselves stay in the list: each call is
// given `nameOf`, which tells the name of the entry at a position. Of entries of the same
// name, the one added first is found.
class NameIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // The position of the entry named `name`, or npos.
    template <class NameOf>
    size_t Find(std::string_view name, const NameOf& nameOf) const {
        if (slots_.empty()) return npos;
        const TSlot& slot = slots_[SlotOf(name, Hash(name), nameOf)];
        return slot.Position == kFree ? npos : slot.Position - 1;
    }

    // Enters the entry at `position`, the one after those entered before.
    template <class NameOf>
    void Add(size_t position, const NameOf& nameOf) {
        if ((position + 1) * 2 > slots_.size()) Grow();
        const std::string_view name = nameOf(position);
        const uint32_t hash = Hash(name);
        TSlot& slot = slots_[SlotOf(name, hash, nameOf)];
        if (slot.Position == kFree) slot = {static_cast<uint32_t>(position + 1), hash};
    }

private:
    static constexpr uint32_t kFree = 0;
    struct TSlot {
        uint32_t Position = kFree;  // 1 + the entry's position, or kFree
        uint32_t Hash = 0;
    };

    static uint32_t Hash(std::string_view name) { return static_cast<uint32_t>(NameHash(name)); }

    // The slot that holds the position of the first entry named `name`, or the free slot
    // where a probe for it ends.
    template <class NameOf>
    size_t SlotOf(std::string_view name, uint32_t hash, const NameOf& nameOf) const {
        const size_t mask = slots_.size() - 1;
        size_t at = hash & mask;
        for (; slots_[at].Position != kFree; at = (at + 1) & mask)
            if (slots_[at].Hash == hash && SameName(nameOf(slots_[at].Position - 1), name)) break;
        return at;
    }

    void Grow() {
        std::vector<TSlot> old(std::max<size_t>(8, slots_.size() * 2));
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const TSlot& slot : old) {
            if (slot.Position == kFree) continue;
            size_t at = slot.Hash & mask;
            while (slots_[at].Position != kFree) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    std::vector<TSlot> slots_;  // a power of two of them
};

}  // namespace vcl::detail
