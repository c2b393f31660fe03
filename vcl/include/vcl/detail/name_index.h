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
// used, so that a look-up costs a hash and a short probe. The index keeps no names: each
// call is given `nameOf`, which tells the name of the entry at a position. Of entries of
// the same name, the one added first is found.
class NameIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // The position of the entry named `name`, or npos.
    template <class NameOf>
    size_t Find(std::string_view name, const NameOf& nameOf) const {
        if (slots_.empty()) return npos;
        const uint32_t slot = slots_[SlotOf(name, nameOf)];
        return slot == kFree ? npos : slot - 1;
    }

    // Enters the entry at `position`, the one after those entered before.
    template <class NameOf>
    void Add(size_t position, const NameOf& nameOf) {
        if ((position + 1) * 2 > slots_.size()) {
            slots_.assign(std::max<size_t>(8, slots_.size() * 2), kFree);
            for (size_t earlier = 0; earlier < position; ++earlier) Place(earlier, nameOf);
        }
        Place(position, nameOf);
    }

private:
    static constexpr uint32_t kFree = 0;  // a slot holds 1 + the entry's position, or kFree

    // The slot that holds the position of the first entry named `name`, or the free slot
    // where a probe for it ends.
    template <class NameOf>
    size_t SlotOf(std::string_view name, const NameOf& nameOf) const {
        const size_t mask = slots_.size() - 1;
        size_t at = NameHash(name) & mask;
        while (slots_[at] != kFree && !SameName(nameOf(slots_[at] - 1), name)) at = (at + 1) & mask;
        return at;
    }

    template <class NameOf>
    void Place(size_t position, const NameOf& nameOf) {
        uint32_t& slot = slots_[SlotOf(nameOf(position), nameOf)];
        if (slot == kFree) slot = static_cast<uint32_t>(position + 1);
    }

    std::vector<uint32_t> slots_;  // a power of two of them
};

}  // namespace vcl::detail
