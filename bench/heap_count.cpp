// Replaces the global operator new and delete with counting ones. The sizes are those
// that malloc really gives, so the figures include its rounding.
#include "heap_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

std::atomic<size_t> heapBytes{0};
std::atomic<size_t> heapBlocks{0};
std::atomic<size_t> heapPeak{0};

void* Allocate(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    const size_t now = heapBytes += malloc_usable_size(block);
    ++heapBlocks;
    size_t peak = heapPeak.load(std::memory_order_relaxed);
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Release(void* block) {
    if (block == nullptr) return;
    heapBytes -= malloc_usable_size(block);
    --heapBlocks;
    std::free(block);
}

}  // namespace

HeapCount CurrentHeap() {
    return {heapBytes.load(), heapBlocks.load()};
}

size_t PeakHeap() {
    return heapPeak.load();
}

void ResetPeakHeap() {
    heapPeak = heapBytes.load();
}

}  // namespace bench

void* operator new(size_t size) {
    return bench::Allocate(size);
}
void* operator new[](size_t size) {
    return bench::Allocate(size);
}
void operator delete(void* block) noexcept {
    bench::Release(block);
}
void operator delete[](void* block) noexcept {
    bench::Release(block);
}
void operator delete(void* block, size_t) noexcept {
    bench::Release(block);
}
void operator delete[](void* block, size_t) noexcept {
    bench::Release(block);
}
