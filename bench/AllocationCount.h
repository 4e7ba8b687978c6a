#pragma once
// Counts the heap allocations of the benchmark process (malloc, calloc, realloc
// and everything built on them, operator new included) while a benchmark asks
// for them, so that it can report its allocations per iteration beside a peer's,
// and measures the peak of the heap while a benchmark asks for it. The heap's
// entry points (the programs' heap, mimalloc, or else the C library's) are
// reached through forwarding definitions that count, linked only into the
// benchmarks that watch the heap (korvane_heap_bench): even idle, they cost each
// allocation a check and a call, which the timed benchmarks do without. While no
// counter and no peak measure lives, nothing is counted.

#include <cstdint>

#include <benchmark/benchmark.h>

namespace korv::bench {

// While it lives, the process's allocations are counted (from every thread,
// as before); Made() is how many were made since it was made.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    uint64_t Made() const;

private:
    uint64_t start_;
};

// Sets the "allocs" counter of a benchmark: allocations per iteration since `counter` was made.
void ReportAllocations(benchmark::State& state, const AllocationCounter& counter);

// While it lives, the most heap bytes the process held at once beyond what it
// held when made (counted by the allocator's usable sizes; one measure at a time).
class PeakHeap {
public:
    PeakHeap();
    ~PeakHeap();
    PeakHeap(const PeakHeap&) = delete;
    PeakHeap& operator=(const PeakHeap&) = delete;
    uint64_t PeakBytes() const;
};

}  // namespace korv::bench
