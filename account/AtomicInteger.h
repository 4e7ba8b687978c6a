#pragma once
// A signed 32-bit integer shared between threads: reads and writes are fully
// ordered, and changes are atomic read-modify-write operations that wrap.

#include <atomic>
#include <cstdint>

#include "core/Numbers.h"

namespace KorvaneServer {

class AtomicInteger {
public:
    AtomicInteger() = default;
    explicit AtomicInteger(int32_t initialValue) : value(initialValue) {}

    int32_t Get() const { return value.load(std::memory_order_seq_cst); }
    // Each returns the new value.
    int32_t Increment() { return Add(1); }
    int32_t Decrement() { return Add(-1); }
    int32_t Add(int32_t delta) {
        const int32_t before = value.fetch_add(delta, std::memory_order_seq_cst);
        return korv::AddWrapped(before, delta);
    }

private:
    std::atomic<int32_t> value{0};
};

}  // namespace KorvaneServer
