// Running sums over a list of values, for the children of a tree node: the sum of the
// values before a place, and the place where a running sum passes a bound, each in
// O(log n). Appending and replacing a value keep the sums in O(log n); inserting or
// erasing elsewhere marks them stale, and the next question rebuilds them in O(n), so
// that a run of such changes costs one rebuild.
//
// V is a small value with a zero (V{}), + and -; the members that Locate searches by
// must be positive in every value.
#pragma once

#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

namespace vcl::detail {

template <class V>
class TPrefixSums {
public:
    int Size() const { return static_cast<int>(values_.size()); }
    const V& operator[](int index) const { return values_[static_cast<size_t>(index)]; }
    const V& Total() const { return total_; }

    void Append(const V& value) {
        values_.push_back(value);
        total_ = total_ + value;
        if (stale_) return;
        // The new entry covers the values after the entries that its place in the tree
        // sums already: itself, and the entries below it at 1, 2, 4, ... places back.
        const size_t place = values_.size();
        V sum = value;
        for (size_t back = 1; back < (place & (~place + 1)); back <<= 1)
            sum = sum + tree_[place - 1 - back];
        tree_.push_back(sum);
    }

    void Insert(int index, const V& value) {
        values_.insert(values_.begin() + index, value);
        total_ = total_ + value;
        stale_ = true;
    }

    void Erase(int index) {
        total_ = total_ - values_[static_cast<size_t>(index)];
        values_.erase(values_.begin() + index);
        stale_ = true;
    }

    void Clear() {
        values_.clear();
        tree_.clear();
        total_ = V{};
        stale_ = false;
    }

    void Set(int index, const V& value) {
        const V delta = value - values_[static_cast<size_t>(index)];
        values_[static_cast<size_t>(index)] = value;
        total_ = total_ + delta;
        if (stale_) return;
        for (size_t place = static_cast<size_t>(index) + 1; place <= tree_.size();
             place += place & (~place + 1))
            tree_[place - 1] = tree_[place - 1] + delta;
    }

    // The sum of the values before `index`, 0 <= index <= Size().
    V Before(int index) const {
        Refresh();
        V sum{};
        for (size_t place = static_cast<size_t>(index); place > 0; place &= place - 1)
            sum = sum + tree_[place - 1];
        return sum;
    }

    // The place whose span of the running sum in `key` holds `target`: the index i with
    // Before(i).*key <= target < Before(i + 1).*key, with Before(i). Size() and the total
    // for a target past the total.
    template <class K>
    std::pair<int, V> Locate(K V::*key, K target) const {
        Refresh();
        size_t place = 0;
        V sum{};
        for (size_t step = std::bit_floor(tree_.size()); step > 0; step >>= 1) {
            if (place + step > tree_.size()) continue;
            const V next = sum + tree_[place + step - 1];
            if (next.*key > target) continue;
            place += step;
            sum = next;
        }
        return {static_cast<int>(place), sum};
    }

private:
    // tree_[p - 1] sums the values at places (p - lowbit(p), p], places counted from 1.
    void Refresh() const {
        if (!stale_) return;
        tree_ = values_;
        for (size_t place = 1; place <= tree_.size(); ++place) {
            const size_t up = place + (place & (~place + 1));
            if (up <= tree_.size()) tree_[up - 1] = tree_[up - 1] + tree_[place - 1];
        }
        stale_ = false;
    }

    std::vector<V> values_;
    mutable std::vector<V> tree_;
    mutable bool stale_ = false;
    V total_{};
};

}  // namespace vcl::detail
