#include "bench/AllocationCount.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>

// glibc's own allocator entry points; the definitions below forward, and count
// while a counter or a peak measure lives.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace {
// How many counters and peak measures live; while none does, the entry points
// below only forward.
std::atomic<int32_t> allocationWatchers{0};
// How many AllocationCounters live, and the allocations made while one did.
std::atomic<int32_t> allocationCounters{0};
std::atomic<uint64_t> allocations{0};

// The heap's bytes beyond those held when a PeakHeap began, and their peak;
// counted only while one lives.
std::atomic<bool> measuring{false};
std::atomic<int64_t> heldBytes{0};
std::atomic<int64_t> peakBytes{0};

bool AllocationWatched() { return allocationWatchers.load(std::memory_order_relaxed) != 0; }

void CountAllocation() {
    if (allocationCounters.load(std::memory_order_relaxed) != 0) allocations.fetch_add(1, std::memory_order_relaxed);
}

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
    if (!AllocationWatched()) [[likely]]
        return __libc_malloc(size);
    CountAllocation();
    void* p = __libc_malloc(size);
    Held(p, 1);
    return p;
}
void* calloc(size_t count, size_t size) {
    if (!AllocationWatched()) [[likely]]
        return __libc_calloc(count, size);
    CountAllocation();
    void* p = __libc_calloc(count, size);
    Held(p, 1);
    return p;
}
void* realloc(void* p, size_t size) {
    if (!AllocationWatched()) [[likely]]
        return __libc_realloc(p, size);
    CountAllocation();
    Held(p, -1);
    void* moved = __libc_realloc(p, size);
    if (moved) Held(moved, 1);
    else if (size != 0) Held(p, 1);  // failed: p stays
    return moved;
}
void free(void* p) {
    if (AllocationWatched()) [[unlikely]]
        Held(p, -1);
    __libc_free(p);
}
}

namespace korv::bench {

AllocationCounter::AllocationCounter() {
    allocationWatchers.fetch_add(1);
    allocationCounters.fetch_add(1);
    start_ = allocations.load();
}

AllocationCounter::~AllocationCounter() {
    allocationCounters.fetch_sub(1);
    allocationWatchers.fetch_sub(1);
}

uint64_t AllocationCounter::Made() const { return allocations.load(std::memory_order_relaxed) - start_; }

PeakHeap::PeakHeap() {
    heldBytes = 0;
    peakBytes = 0;
    measuring = true;
    allocationWatchers.fetch_add(1);
}

PeakHeap::~PeakHeap() {
    allocationWatchers.fetch_sub(1);
    measuring = false;
}

uint64_t PeakHeap::PeakBytes() const { return static_cast<uint64_t>(peakBytes.load()); }

void ReportAllocations(benchmark::State& state, const AllocationCounter& counter) {
    const double made = static_cast<double>(counter.Made());
    state.counters["allocs"] = state.iterations() ? made / static_cast<double>(state.iterations()) : 0.0;
}

}  // namespace korv::bench
