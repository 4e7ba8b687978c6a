#pragma once
// Counts the heap allocations of the benchmark process (malloc, calloc, realloc
// and everything built on them, operator new included), so that a benchmark can
// report its allocations per iteration beside a peer's.

#include <cstdint>

#include <benchmark/benchmark.h>

namespace korv::bench {

// Allocations made so far by the whole process.
uint64_t AllocationCount();

// Sets the "allocs" counter of a benchmark: allocations per iteration since `start`.
void ReportAllocations(benchmark::State& state, uint64_t start);

}  // namespace korv::bench
