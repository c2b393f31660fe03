// Heap use of the benchmark program: every operator new and delete is counted, so that a
// benchmark can report the bytes its objects hold and the peak of a run.
#pragma once

#include <cstddef>

namespace bench {

struct HeapCount {
    size_t Bytes = 0;
    size_t Blocks = 0;
};

HeapCount CurrentHeap();
// The most bytes held at once since the last reset.
size_t PeakHeap();
void ResetPeakHeap();

}  // namespace bench
