// A list of observers that may be added and removed while they are told.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vcl::detail {

// Each observer carries the serial number of its addition, so that a caller can tell
// only those that were there at some moment (the start of a handler, say). A removed
// observer is never told again; its place is cleared while a round of telling runs and
// the list is compacted when the outermost round is over.
template <class T>
class TObserverList {
public:
    void Add(T& observer) {
        for (const TEntry& entry : entries_)
            if (entry.Observer == &observer) return;
        entries_.push_back({&observer, ++serial_});
        ++count_;
    }

    void Remove(T& observer) {
        for (TEntry& entry : entries_)
            if (entry.Observer == &observer) {
                entry.Observer = nullptr;
                --count_;
                removed_ = true;
            }
        if (telling_ == 0) Compact();
    }

    bool Empty() const { return count_ == 0; }
    bool Telling() const { return telling_ > 0; }
    // The serial number of the latest addition.
    uint64_t Serial() const { return serial_; }

    // Calls `tell`, which must not raise, with each observer added by `serial` and still
    // there, in the order of their additions.
    template <class F>
    void Tell(uint64_t serial, F&& tell) {
        ++telling_;
        // Observers added meanwhile go to the end, and have later serial numbers.
        for (size_t i = 0; i < entries_.size() && entries_[i].Serial <= serial; ++i)
            if (T* observer = entries_[i].Observer) tell(*observer);
        if (--telling_ == 0) Compact();
    }

private:
    struct TEntry {
        T* Observer;  // nil once removed
        uint64_t Serial;
    };

    void Compact() {
        if (!std::exchange(removed_, false)) return;
        std::erase_if(entries_, [](const TEntry& entry) { return entry.Observer == nullptr; });
    }

    std::vector<TEntry> entries_;
    uint64_t serial_ = 0;
    size_t count_ = 0;
    int telling_ = 0;
    bool removed_ = false;  // cleared places wait for Compact
};

}  // namespace vcl::detail
