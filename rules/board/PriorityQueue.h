#pragma once
// Paths by priority: the lowest priority leaves first and, within one
// priority, the earliest entered. A binary heap ordered by (priority, order of
// entry): the same order as a sorted map of first-in-first-out queues, each
// operation in time logarithmic in the paths held, with no allocation per
// priority.

#include <cstdint>
#include <vector>

#include "rules/board/CellPath.h"

namespace KorvaneServer::PathFind {

class PriorityQueue {
public:
    void Enqueue(float priority, CellPath::Ptr value);
    // The next path; the queue must not be empty.
    CellPath::Ptr Dequeue();
    bool IsEmpty() const { return _heap.empty(); }

private:
    struct Entry {
        float priority;
        uint64_t order;
        CellPath::Ptr path;
    };
    // Whether a leaves after b (the heap keeps the first to leave on top).
    static bool LeavesAfter(const Entry& a, const Entry& b) {
        return a.priority != b.priority ? b.priority < a.priority : a.order > b.order;
    }

    std::vector<Entry> _heap;
    uint64_t _entered = 0;
};

}  // namespace KorvaneServer::PathFind
