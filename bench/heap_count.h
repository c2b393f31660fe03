// Heap use of the benchmark program: while a HeapCounting scope is alive, every operator
// new and delete is counted, so that a benchmark can report the bytes its objects hold
// and the peak of a run. Outside a scope they go straight to malloc and free, so that
// the counting costs nothing in the groups that only measure time.
#pragma once

#include <cstddef>

namespace bench {

// Counts the heap from its construction to its destruction; scopes do not nest.
class HeapCounting {
public:
    HeapCounting();
    ~HeapCounting();
    HeapCounting(const HeapCounting&) = delete;
    HeapCounting& operator=(const HeapCounting&) = delete;

    // Bytes allocated less bytes freed since the scope began (blocks made before it and
    // freed during it count as freed), and the most that figure has been.
    std::ptrdiff_t Bytes() const;
    std::ptrdiff_t PeakBytes() const;
};

}  // namespace bench
