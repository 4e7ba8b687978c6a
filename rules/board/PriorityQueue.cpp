#include "rules/board/PriorityQueue.h"

#include "core/Exceptions.h"

namespace KorvaneServer::PathFind {

CellPath::Ptr PriorityQueue::Dequeue() {
    if (list.empty()) throw korv::InvalidOperationException("The priority queue is empty");
    auto first = list.begin();
    CellPath::Ptr path = std::move(first->second.front());
    first->second.pop_front();
    if (first->second.empty()) list.erase(first);
    return path;
}

}  // namespace KorvaneServer::PathFind
