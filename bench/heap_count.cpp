// Replaces the global operator new and delete with ones that count while a HeapCounting
// scope is alive. The sizes are those that malloc really gives, so the figures include
// its rounding. The benchmarks run on one thread.
#include "heap_count.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace bench {
namespace {

bool counting = false;
std::ptrdiff_t heapBytes = 0;
std::ptrdiff_t heapPeak = 0;

void* Allocate(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    if (counting) {
        heapBytes += static_cast<std::ptrdiff_t>(malloc_usable_size(block));
        if (heapBytes > heapPeak) heapPeak = heapBytes;
    }
    return block;
}

void Release(void* block) {
    if (block == nullptr) return;
    if (counting) heapBytes -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
    std::free(block);
}

}  // namespace

HeapCounting::HeapCounting() {
    heapBytes = 0;
    heapPeak = 0;
    counting = true;
}

HeapCounting::~HeapCounting() {
    counting = false;
}

std::ptrdiff_t HeapCounting::Bytes() const {
    return heapBytes;
}

std::ptrdiff_t HeapCounting::PeakBytes() const {
    return heapPeak;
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
