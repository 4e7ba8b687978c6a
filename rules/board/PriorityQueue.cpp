#include "rules/board/PriorityQueue.h"

#include <string>

#include "core/Exceptions.h"

namespace KorvaneServer::PathFind {

void ThrowEmptyPriorityQueue() { throw korv::InvalidOperationException("The priority queue is empty"); }

void ThrowNegativePriority(float priority) {
    throw korv::ArgumentOutOfRangeException("A step's priority must not be below zero: " + std::to_string(priority));
}

void ThrowNegativeStep(int32_t step) {
    throw korv::ArgumentOutOfRangeException("A step's index must not be below zero: " + std::to_string(step));
}

}  // namespace KorvaneServer::PathFind
