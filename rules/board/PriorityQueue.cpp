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

void ThrowStepNotRising(int32_t step) {
    throw korv::ArgumentOutOfRangeException("A step must come after every step entered before it: " +
                                            std::to_string(step));
}

int32_t StepRunQueue::StartRun(uint32_t level, int32_t step) {
    if (!_heap.empty() && _runs[_heap.front().run].first == NONE) EndTopRun();
    uint32_t index;
    if (_free.empty()) {
        index = static_cast<uint32_t>(_runs.size());
        _runs.push_back(Run{level, step, step});
    } else {
        index = _free.back();
        _free.pop_back();
        _runs[index] = Run{level, step, step};
    }
    _heap.push_back(Waiting{KeyOf(level, step), index});
    std::push_heap(_heap.begin(), _heap.end(), LeavesAfter{});
    return static_cast<int32_t>(index);
}

void StepRunQueue::EndTopRun() {
    const uint32_t index = _heap.front().run;
    _runs[index].last = NONE;
    _free.push_back(index);
    std::pop_heap(_heap.begin(), _heap.end(), LeavesAfter{});
    _heap.pop_back();
}

}  // namespace KorvaneServer::PathFind
