#pragma once
// Counts the heap allocations of the benchmark process (malloc, calloc, realloc
// and everything built on them, operator new included), so that a benchmark can
// report its allocations per iteration beside a peer's, and measures the peak of
// the heap while a benchmark asks for it.

#include <cstdint>

#include <benchmark/benchmark.h>

namespace korv::bench {

// Allocations made so far by the whole process.
uint64_t AllocationCount();

// Sets the "allocs" counter of a benchmark: allocations per iteration since `start`.
void ReportAllocations(benchmark::State& state, uint64_t start);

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
