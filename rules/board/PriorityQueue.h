#pragma once
// Paths by priority: the lowest priority leaves first and, within one
// priority, the earliest entered.

#include <deque>
#include <map>

#include "rules/board/CellPath.h"

namespace KorvaneServer::PathFind {

class PriorityQueue {
public:
    void Enqueue(float priority, CellPath::Ptr value) { list[priority].push_back(std::move(value)); }
    // The next path; the queue must not be empty.
    CellPath::Ptr Dequeue();
    bool IsEmpty() const { return list.empty(); }

    std::map<float, std::deque<CellPath::Ptr>> list;
};

}  // namespace KorvaneServer::PathFind
