/*
 * Keeps the growth of the step heap's storage and the throwing of the queues' errors out of line,
 * away from the header's inlined entry and exit code.
 */
#include "rules/board/PriorityQueue.h"

#include <algorithm>
#include <string>

#include "core/Exceptions.h"

namespace KorvaneServer::PathFind {

uint64_t* StepQueue::Grow(size_t kept) {
    const size_t room = std::max<size_t>(2 * _room, 16);
    std::unique_ptr<uint64_t[]> keys = std::make_unique_for_overwrite<uint64_t[]>(room);
    // The new room is uninitialized past these keys. Held must take the returned pointer, since
    // the old array is freed next.
    std::copy_n(_keys.get(), kept, keys.get());
    _keys = std::move(keys);
    _room = room;
    return _keys.get();
}

void ThrowEmptyPriorityQueue() { throw korv::InvalidOperationException("The priority queue is empty"); }

void ThrowNegativePriority(float priority) {
    throw korv::ArgumentOutOfRangeException("A step's priority must not be below zero: " + std::to_string(priority));
}

void ThrowNegativeStep(int32_t step) {
    throw korv::ArgumentOutOfRangeException("A step's index must not be below zero: " + std::to_string(step));
}

}  // namespace KorvaneServer::PathFind
