/*
 * Replaces the program's heap entry points with forwarding versions that count allocations and
 * track held bytes for benchmarks. AllocationCounter and PeakHeap objects switch this on by
 * raising allocationWatchers; at zero, calls go straight through after one check. Two build
 * variants, mimalloc and glibc, feed the same CountAllocation and Held functions. The totals are
 * process-wide atomics, so work on other threads is included while a measure lives.
 */
#include "bench/AllocationCount.h"

#include <malloc.h>
#if KORVANE_MIMALLOC
#include <mimalloc.h>

#include <new>
#endif

#include <atomic>
#include <cstddef>

namespace {
// How many counters and peak measures live; while none does, nothing is counted.
std::atomic<int32_t> allocationWatchers{0};
// How many AllocationCounters live, and the allocations made while one did.
std::atomic<int32_t> allocationCounters{0};
// Grows for the whole run and is not reset; each counter subtracts the value it saw at its start.
std::atomic<uint64_t> allocations{0};

// The heap's bytes beyond those held when a PeakHeap began, and their peak;
// counted only while one lives.
std::atomic<bool> measuring{false};
// Signed, because blocks from before the measurement may be released during it: freeing 64 bytes
// gives -64, and allocating 48 then gives -16, with the peak still 0.
std::atomic<int64_t> heldBytes{0};
std::atomic<int64_t> peakBytes{0};

// Checked apart from the watchers, so a PeakHeap alone does not add to the count. Relaxed order is
// enough, as no other data depends on these numbers.
void CountAllocation() {
    if (allocationCounters.load(std::memory_order_relaxed) != 0) allocations.fetch_add(1, std::memory_order_relaxed);
}

void Held(int64_t bytes) {
    if (!measuring.load(std::memory_order_relaxed)) return;
    // fetch_add returns the old total, so adding bytes again gives the total right after this
    // change, even when other threads change it too.
    const int64_t now = heldBytes.fetch_add(bytes) + bytes;
    int64_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak. With now 120 and peak 100, another thread storing 150 makes
    // the exchange fail, and the loop ends as 120 is not above 150.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}
}  // namespace

#if KORVANE_MIMALLOC
// The programs' heap is mimalloc's. The definitions below stand in for its
// entry points and for the C++ runtime's operator new and delete (mimalloc's
// own would go straight to it), forward to it and count while someone watches.
namespace {
bool AllocationWatched() { return allocationWatchers.load(std::memory_order_relaxed) != 0; }
void StartWatching() { allocationWatchers.fetch_add(1); }
void StopWatching() { allocationWatchers.fetch_sub(1); }
// Bytes are counted by the block's usable size, which can exceed the size asked for; Release
// subtracts by the same measure. A null result still counts as an allocation, but adds no bytes.
void* Allocated(void* p) {
    if (AllocationWatched()) [[unlikely]] {
        CountAllocation();
        if (p) Held(static_cast<int64_t>(mi_usable_size(p)));
    }
    return p;
}
// The size has to be read before mi_free, after which the block may no longer be touched.
void Release(void* p) noexcept {
    if (AllocationWatched() && p) [[unlikely]]
        Held(-static_cast<int64_t>(mi_usable_size(p)));
    mi_free(p);
}
}  // namespace

extern "C" {
void* malloc(size_t size) { return Allocated(mi_malloc(size)); }
void* calloc(size_t count, size_t size) { return Allocated(mi_calloc(count, size)); }
void* realloc(void* p, size_t size) {
    if (!AllocationWatched()) [[likely]]
        return mi_realloc(p, size);
    // The old size must be taken off while p is still valid. Going from 64 to 128 usable bytes
    // moves the total by -64 and then +128, so the peak never sees both blocks at once.
    if (p) Held(-static_cast<int64_t>(mi_usable_size(p)));
    void* moved = mi_realloc(p, size);
    if (!moved && p && size != 0) Held(static_cast<int64_t>(mi_usable_size(p)));  // failed: p stays
    return Allocated(moved);
}
void free(void* p) { Release(p); }
}

// The replaced operators call mimalloc directly, not the malloc above, so one new is counted once.
void* operator new(size_t size) { return Allocated(mi_new(size)); }
void* operator new[](size_t size) { return Allocated(mi_new(size)); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocated(mi_new_nothrow(size)); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocated(mi_new_nothrow(size)); }
void* operator new(size_t size, std::align_val_t al) {
    return Allocated(mi_new_aligned(size, static_cast<size_t>(al)));
}
void* operator new[](size_t size, std::align_val_t al) {
    return Allocated(mi_new_aligned(size, static_cast<size_t>(al)));
}
void* operator new(size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return Allocated(mi_new_aligned_nothrow(size, static_cast<size_t>(al)));
}
void* operator new[](size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return Allocated(mi_new_aligned_nothrow(size, static_cast<size_t>(al)));
}
// The size and alignment arguments of the delete forms go unused: mi_free needs just the pointer.
// All of them pass through Release, so what the new forms added is taken off again.
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
#else
// glibc's own allocator entry points; the definitions below forward, and count
// while a counter or a peak measure lives.
extern "C" {
// Needed because a call to malloc from inside the replacement would call itself without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void __libc_free(void* p);
}

namespace {
bool AllocationWatched() { return allocationWatchers.load(std::memory_order_relaxed) != 0; }
void StartWatching() { allocationWatchers.fetch_add(1); }
void StopWatching() { allocationWatchers.fetch_sub(1); }
// Overload for a block: sign 1 adds its usable size, -1 takes it off, and null changes nothing.
void Held(void* p, int64_t sign) {
    if (p) Held(sign * static_cast<int64_t>(malloc_usable_size(p)));
}
}  // namespace

extern "C" {
// This variant replaces no operator new: the C++ runtime's own calls malloc and is counted here.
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
    // A null result with size 0 means glibc has freed p, so its bytes stay off; with another size
    // p is still held and its bytes are put back.
    if (moved) Held(moved, 1);
    else if (size != 0) Held(p, 1);  // failed: p stays
    return moved;
}
void free(void* p) {
    // Has to run before __libc_free, while the block's size can still be read.
    if (AllocationWatched()) [[unlikely]]
        Held(p, -1);
    __libc_free(p);
}
}
#endif

namespace korv::bench {

// Counting is switched on before the start value is read. Counters may overlap, each with its own
// start: one that began at 500 reports 30 when the total is 530.
AllocationCounter::AllocationCounter() {
    StartWatching();
    allocationCounters.fetch_add(1);
    start_ = allocations.load();
}

AllocationCounter::~AllocationCounter() {
    allocationCounters.fetch_sub(1);
    StopWatching();
}

uint64_t AllocationCounter::Made() const { return allocations.load(std::memory_order_relaxed) - start_; }

// The totals are zeroed before measuring goes on. They are shared, so just one PeakHeap may live
// at a time: a second would reset the first's figures, and its end would stop the measuring.
PeakHeap::PeakHeap() {
    heldBytes = 0;
    peakBytes = 0;
    measuring = true;
    StartWatching();
}

PeakHeap::~PeakHeap() {
    StopWatching();
    measuring = false;
}

// The peak starts at 0 and is only ever raised, so the cast to unsigned loses nothing.
uint64_t PeakHeap::PeakBytes() const { return static_cast<uint64_t>(peakBytes.load()); }

void ReportAllocations(benchmark::State& state, const AllocationCounter& counter) {
    // Read before the entry is added to state.counters, whose own allocations would otherwise be
    // included. 300 allocations over 100 iterations report 3; with no iterations the result is 0
    // instead of a division by zero.
    const double made = static_cast<double>(counter.Made());
    state.counters["allocs"] = state.iterations() ? made / static_cast<double>(state.iterations()) : 0.0;
}

}  // namespace korv::bench
