#include "rules/board/PriorityQueue.h"

#include <algorithm>

#include "core/Exceptions.h"

namespace KorvaneServer::PathFind {

void PriorityQueue::Enqueue(float priority, CellPath::Ptr value) {
    _heap.push_back({priority, _entered++, std::move(value)});
    std::push_heap(_heap.begin(), _heap.end(), LeavesAfter);
}

CellPath::Ptr PriorityQueue::Dequeue() {
    if (_heap.empty()) throw korv::InvalidOperationException("The priority queue is empty");
    std::pop_heap(_heap.begin(), _heap.end(), LeavesAfter);
    CellPath::Ptr path = std::move(_heap.back().path);
    _heap.pop_back();
    return path;
}

}  // namespace KorvaneServer::PathFind
