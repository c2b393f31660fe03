// A sequence kept in blocks of a bounded size, so that inserting or erasing in the
// middle moves one block's items, not the whole sequence's; reaching an item by index
// is a binary search over the blocks' starts, skipped when it lies in the block reached
// last.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vcl::detail {

template <class T>
class BlockList {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](size_t index) {
        const size_t block = Locate(index);
        return blocks_[block][index - starts_[block]];
    }
    const T& operator[](size_t index) const {
        const size_t block = Locate(index);
        return blocks_[block][index - starts_[block]];
    }

    // `index` may be size(): the item goes at the end.
    void insert(size_t index, T item) {
        if (blocks_.empty()) {
            blocks_.emplace_back();
            starts_.push_back(0);
        }
        const size_t block = index == size_ ? blocks_.size() - 1 : Locate(index);
        std::vector<T>& items = blocks_[block];
        // A block grows by doubling up to the most it holds before it splits, and no
        // further: past that it would keep twice the room it needs.
        if (items.size() == items.capacity())
            items.reserve(std::min(std::max<size_t>(8, items.capacity() * 2), kMaxBlock + 1));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(index - starts_[block]),
                     std::move(item));
        ++size_;
        ShiftStartsAfter(block, 1);
        if (items.size() > kMaxBlock) Split(block);
    }

    void erase(size_t index) {
        const size_t block = Locate(index);
        std::vector<T>& items = blocks_[block];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index - starts_[block]));
        --size_;
        ShiftStartsAfter(block, -1);
        if (items.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(block));
            last_ = 0;
        }
    }

    void clear() {
        blocks_.clear();
        starts_.clear();
        size_ = 0;
        last_ = 0;
    }

    // The first index whose item `before` is false for; the items for which it is true
    // must all come first.
    template <class Before>
    size_t partition_point(Before before) const {
        // The first block whose last item is not before; the point lies in it.
        auto block =
            std::partition_point(blocks_.begin(), blocks_.end(),
                                 [&](const std::vector<T>& items) { return before(items.back()); });
        if (block == blocks_.end()) return size_;
        const auto within = std::partition_point(block->begin(), block->end(), before);
        const auto number = static_cast<size_t>(block - blocks_.begin());
        return starts_[number] + static_cast<size_t>(within - block->begin());
    }

    // The items in order, leaving the list empty; and a list made of such a vector.
    std::vector<T> take() {
        std::vector<T> all;
        all.reserve(size_);
        for (std::vector<T>& items : blocks_)
            for (T& item : items) all.push_back(std::move(item));
        clear();
        return all;
    }
    void assign(std::vector<T> all) {
        clear();
        for (size_t start = 0; start < all.size(); start += kMaxBlock / 2) {
            const size_t end = std::min(all.size(), start + kMaxBlock / 2);
            blocks_.emplace_back(
                std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(start)),
                std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(end)));
            starts_.push_back(start);
        }
        size_ = all.size();
    }

private:
    static constexpr size_t kMaxBlock = 128;

    size_t Locate(size_t index) const {
        if (last_ < starts_.size() && index >= starts_[last_] &&
            index < starts_[last_] + blocks_[last_].size())
            return last_;
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
        last_ = static_cast<size_t>(after - starts_.begin()) - 1;
        return last_;
    }

    // Over a plain range, so that the compiler does many starts at once: a long list has
    // a thousand blocks.
    void ShiftStartsAfter(size_t block, int by) {
        size_t* const end = starts_.data() + starts_.size();
        for (size_t* start = starts_.data() + block + 1; start < end; ++start)
            *start += static_cast<size_t>(by);
    }

    void Split(size_t block) {
        std::vector<T>& items = blocks_[block];
        const size_t half = items.size() / 2;
        std::vector<T> upper(
            std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(half)),
            std::make_move_iterator(items.end()));
        items.resize(half);
        items.shrink_to_fit();  // else the lower half keeps the room of both
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block + 1), std::move(upper));
        starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(block + 1),
                       starts_[block] + half);
    }

    std::vector<std::vector<T>> blocks_;
    std::vector<size_t> starts_;  // the index of each block's first item
    size_t size_ = 0;
    mutable size_t last_ = 0;  // the block reached last
};

}  // namespace vcl::detail
