#include "bench/AllocationCount.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>

// glibc's own allocator entry points; the definitions below count, then forward.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<uint64_t> allocations{0};

// The heap's bytes beyond those held when a PeakHeap began, and their peak;
// counted only while one lives.
std::atomic<bool> measuring{false};
std::atomic<int64_t> heldBytes{0};
std::atomic<int64_t> peakBytes{0};

void Held(void* p, int64_t sign) {
    if (!p || !measuring.load(std::memory_order_relaxed)) return;
    const int64_t bytes = sign * static_cast<int64_t>(malloc_usable_size(p));
    const int64_t now = heldBytes.fetch_add(bytes) + bytes;
    int64_t peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}
}  // namespace

extern "C" {
void* malloc(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_malloc(size);
    Held(p, 1);
    return p;
}
void* calloc(size_t count, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_calloc(count, size);
    Held(p, 1);
    return p;
}
void* realloc(void* p, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Held(p, -1);
    void* moved = __libc_realloc(p, size);
    if (moved) Held(moved, 1);
    else if (size != 0) Held(p, 1);  // failed: p stays
    return moved;
}
void free(void* p) {
    Held(p, -1);
    __libc_free(p);
}
}

namespace korv::bench {

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

PeakHeap::PeakHeap() {
    heldBytes = 0;
    peakBytes = 0;
    measuring = true;
}

PeakHeap::~PeakHeap() { measuring = false; }

uint64_t PeakHeap::PeakBytes() const { return static_cast<uint64_t>(peakBytes.load()); }

void ReportAllocations(benchmark::State& state, uint64_t start) {
    const double made = static_cast<double>(AllocationCount() - start);
    state.counters["allocs"] = state.iterations() ? made / static_cast<double>(state.iterations()) : 0.0;
}

}  // namespace korv::bench
