// The registry of live objects: every TObject enters it in its constructor and leaves
// it in its destructor, so that references kept across user actions can be checked
// before they are followed.
//
// The registry is an open-addressed table of memory pages: each slot holds the number
// of a 4 KB page that live objects start in and one bit for each 8 bytes of it, set
// where an object starts (no two objects start within 8 bytes of each other). Objects
// made one after another share a page, so making or freeing many of them comes back to
// the same slot, and the table keeps one slot a page: a slot an object would not stay
// in the cache at 100k objects. An object's identity lives in the object itself: an
// address whose bit is set belongs to a live object, so reading it is safe.
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <vector>

#include "vcl/system.h"

namespace vcl {

namespace {

class TLiveTable {
public:
    TLiveTable() { Resize(kFirstCapacity); }

    void Insert(const TObject* object) {
        const uint64_t address = reinterpret_cast<uintptr_t>(object);
        size_t slot = SlotOf(address >> kPageBits);
        if (pages_[slot] == kNoPage) {
            if ((used_ + 1) * 2 > pages_.size()) {
                Resize(pages_.size() * 2);
                slot = SlotOf(address >> kPageBits);
            }
            pages_[slot] = address >> kPageBits;
            ++used_;
        }
        starts_[slot][Word(address)] |= Bit(address);
        ++count_;
    }

    bool Contains(const TObject* object) const {
        const uint64_t address = reinterpret_cast<uintptr_t>(object);
        const size_t slot = SlotOf(address >> kPageBits);
        return pages_[slot] != kNoPage && (starts_[slot][Word(address)] & Bit(address)) != 0;
    }

    void Erase(const TObject* object) {
        const uint64_t address = reinterpret_cast<uintptr_t>(object);
        const size_t slot = SlotOf(address >> kPageBits);
        if (pages_[slot] == kNoPage || (starts_[slot][Word(address)] & Bit(address)) == 0) return;
        starts_[slot][Word(address)] &= ~Bit(address);
        --count_;
        for (uint64_t word : starts_[slot])
            if (word != 0) return;
        FreeSlot(slot);
    }

    size_t Count() const { return count_; }

private:
    static constexpr size_t kFirstCapacity = 256;
    static constexpr int kPageBits = 12;
    static constexpr int kStartBits = 3;
    static constexpr uint64_t kNoPage = 0;  // no object starts in the first page
    using TStarts = std::array<uint64_t, (size_t{1} << (kPageBits - kStartBits)) / 64>;

    static size_t StartIndex(uint64_t address) {
        return (address & ((uint64_t{1} << kPageBits) - 1)) >> kStartBits;
    }
    static size_t Word(uint64_t address) { return StartIndex(address) / 64; }
    static uint64_t Bit(uint64_t address) { return uint64_t{1} << (StartIndex(address) % 64); }

    // Fibonacci hashing of the page number spreads neighbouring pages over the table.
    size_t Home(uint64_t page) const {
        return static_cast<size_t>((page * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    // The slot that holds `page`, or the empty slot that ends its probe run.
    size_t SlotOf(uint64_t page) const {
        size_t slot = Home(page);
        while (pages_[slot] != kNoPage && pages_[slot] != page) slot = (slot + 1) & mask_;
        return slot;
    }

    // Slots after the hole that could not take their home slot move back into it, so
    // that no probe run is broken by the empty slot.
    void FreeSlot(size_t hole) {
        for (size_t next = (hole + 1) & mask_; pages_[next] != kNoPage; next = (next + 1) & mask_) {
            const size_t home = Home(pages_[next]);
            if (((next - home) & mask_) >= ((next - hole) & mask_)) {
                pages_[hole] = pages_[next];
                starts_[hole] = starts_[next];
                hole = next;
            }
        }
        pages_[hole] = kNoPage;
        --used_;
    }

    void Resize(size_t capacity) {
        std::vector<uint64_t> oldPages(capacity, kNoPage);
        std::vector<TStarts> oldStarts(capacity, TStarts{});
        oldPages.swap(pages_);
        oldStarts.swap(starts_);
        mask_ = capacity - 1;
        shift_ = 64 - std::countr_zero(capacity);
        for (size_t old = 0; old < oldPages.size(); ++old) {
            if (oldPages[old] == kNoPage) continue;
            const size_t slot = SlotOf(oldPages[old]);
            pages_[slot] = oldPages[old];
            starts_[slot] = oldStarts[old];
        }
    }

    // Page numbers apart from the starts, so that a probe run reads only the numbers.
    std::vector<uint64_t> pages_;
    std::vector<TStarts> starts_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t used_ = 0;   // pages
    size_t count_ = 0;  // objects
};

struct LiveObjects {
    std::mutex lock;
    TLiveTable table;
    TObjectId lastId = 0;
};

// Objects with static storage are destroyed at exit in any order, so the registry
// itself is never destroyed.
LiveObjects& Live() {
    static LiveObjects* live = new LiveObjects;
    return *live;
}

}  // namespace

TObject::TObject() {
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    id_ = ++live.lastId;
    live.table.Insert(this);
}

TObject::~TObject() {
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    live.table.Erase(this);
}

TObjectId LiveObjectId(const TObject* object) {
    if (object == nullptr) return 0;
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    return live.table.Contains(object) ? object->ObjectId() : 0;
}

TObject* FindLiveObject(const TObject* object, TObjectId id) {
    if (id == 0 || LiveObjectId(object) != id) return nullptr;
    return const_cast<TObject*>(object);
}

size_t LiveObjectCount() {
    LiveObjects& live = Live();
    std::lock_guard guard(live.lock);
    return live.table.Count();
}

}  // namespace vcl
