// The registry of live objects: every TObject enters it in its constructor and leaves
// it in its destructor, so that references kept across user actions can be checked
// before they are followed.
//
// The registry is an open-addressed table of addresses: one pointer a slot, probed
// linearly, with deletion by moving later entries of the run back. Every object made
// or freed passes through it, so it must stay one cache-friendly probe at 100k objects,
// which a node-based map does not. An object's identity lives in the object itself:
// an address found in the table belongs to a live object, so reading it is safe.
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
        if ((count_ + 1) * 2 > slots_.size()) Resize(slots_.size() * 2);
        size_t slot = Home(object);
        while (slots_[slot] != nullptr) slot = (slot + 1) & mask_;
        slots_[slot] = object;
        ++count_;
    }

    bool Contains(const TObject* object) const { return slots_[SlotOf(object)] == object; }

    void Erase(const TObject* object) {
        size_t hole = SlotOf(object);
        if (slots_[hole] != object) return;
        // Entries after the hole that could not take their home slot move back into it,
        // so that no probe run is broken by the empty slot.
        for (size_t next = (hole + 1) & mask_; slots_[next] != nullptr; next = (next + 1) & mask_) {
            const size_t home = Home(slots_[next]);
            if (((next - home) & mask_) >= ((next - hole) & mask_)) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = nullptr;
        --count_;
    }

    size_t Count() const { return count_; }

private:
    static constexpr size_t kFirstCapacity = 1024;

    // Fibonacci hashing of the address: objects sit at multiples of their alignment, and
    // the multiplication spreads those into the table's top bits.
    size_t Home(const TObject* object) const {
        const uint64_t address = reinterpret_cast<uintptr_t>(object);
        return static_cast<size_t>((address * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    // The slot that holds `object`, or the empty slot that ends its probe run.
    size_t SlotOf(const TObject* object) const {
        size_t slot = Home(object);
        while (slots_[slot] != nullptr && slots_[slot] != object) slot = (slot + 1) & mask_;
        return slot;
    }

    void Resize(size_t capacity) {
        std::vector<const TObject*> old(capacity, nullptr);
        old.swap(slots_);
        mask_ = capacity - 1;
        shift_ = 64 - std::countr_zero(capacity);
        count_ = 0;
        for (const TObject* object : old)
            if (object != nullptr) Insert(object);
    }

    std::vector<const TObject*> slots_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t count_ = 0;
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
