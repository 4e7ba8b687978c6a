#include "bench/AllocationCount.h"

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
}

extern "C" {
void* malloc(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}

namespace korv::bench {

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void ReportAllocations(benchmark::State& state, uint64_t start) {
    const double made = static_cast<double>(AllocationCount() - start);
    state.counters["allocs"] = state.iterations() ? made / static_cast<double>(state.iterations()) : 0.0;
}

}  // namespace korv::bench
