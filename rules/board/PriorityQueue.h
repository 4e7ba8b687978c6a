#pragma once
// Entries by priority: the lowest priority leaves first and, within one
// priority, the earliest entered. A binary heap ordered by (priority, order of
// entry): the same order as a sorted map of first-in-first-out queues, each
// operation in time logarithmic in the entries held, with no allocation per
// priority.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/board/CellPath.h"

namespace KorvaneServer::PathFind {

[[noreturn]] void ThrowEmptyPriorityQueue();

template <class T>
class BasicPriorityQueue {
public:
    void Enqueue(float priority, T value) {
        _heap.push_back({priority, _entered++, std::move(value)});
        std::push_heap(_heap.begin(), _heap.end(), LeavesAfter{});
    }
    // The next entry; the queue must not be empty.
    T Dequeue() {
        if (_heap.empty()) ThrowEmptyPriorityQueue();
        std::pop_heap(_heap.begin(), _heap.end(), LeavesAfter{});
        T value = std::move(_heap.back().value);
        _heap.pop_back();
        return value;
    }
    bool IsEmpty() const { return _heap.empty(); }
    // Empties the queue, keeping its room for the next search.
    void Clear() {
        _heap.clear();
        _entered = 0;
    }

private:
    // order: entries since the last Clear (a search enters far fewer than 2^32).
    struct Entry {
        float priority;
        uint32_t order;
        T value;
    };
    // Whether a leaves after b (the heap keeps the first to leave on top).
    struct LeavesAfter {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.priority != b.priority ? b.priority < a.priority : a.order > b.order;
        }
    };

    std::vector<Entry> _heap;
    uint32_t _entered = 0;
};

// Paths by priority.
using PriorityQueue = BasicPriorityQueue<CellPath::Ptr>;

[[noreturn]] void ThrowNegativePriority(float priority);
[[noreturn]] void ThrowNegativeStep(int32_t step);

// The path search's queue of step indices: the lowest priority leaves first and, within
// one priority, the lowest step. A search numbers its steps in the order it enters them,
// so this is the order of BasicPriorityQueue for priorities of zero and up (a search's
// costs). Each entry is one integer: the bits of a float of zero or more order as its
// value, so the entry holds the priority's bits above the step.
class StepQueue {
public:
    // priority must be zero or more (not NaN), step zero or more; else throws. (In line: the
    // search enters a step for most cells it looks at.)
    [[gnu::always_inline]] void Enqueue(float priority, int32_t step) {
        if (!(priority >= 0.0f)) ThrowNegativePriority(priority);
        if (step < 0) ThrowNegativeStep(step);
        const float level = priority + 0.0f;  // -0 as +0: they are one priority
        _heap.push_back(static_cast<uint64_t>(std::bit_cast<uint32_t>(level)) << 32 | static_cast<uint32_t>(step));
        std::push_heap(_heap.begin(), _heap.end(), std::greater<uint64_t>{});
    }
    // The next entry; the queue must not be empty.
    [[gnu::always_inline]] int32_t Dequeue() {
        if (_heap.empty()) ThrowEmptyPriorityQueue();
        std::pop_heap(_heap.begin(), _heap.end(), std::greater<uint64_t>{});
        const auto step = static_cast<int32_t>(static_cast<uint32_t>(_heap.back()));
        _heap.pop_back();
        return step;
    }
    bool IsEmpty() const { return _heap.empty(); }
    // Empties the queue, keeping its room for the next search.
    void Clear() { _heap.clear(); }

private:
    std::vector<uint64_t> _heap;
};

[[noreturn]] void ThrowStepNotRising(int32_t step);

// StepQueue's order for steps entered in rising order, as the path search enters them: the
// lowest priority leaves first and, within one priority, the first entered. The steps of one
// priority wait in runs, first in first out, each run threaded through the steps by their
// numbers; only the runs are kept in a binary heap, by priority and then first step. A step
// joins the newest run of its priority, found through a small table of the runs made last
// (by a hash of the priority), and costs the heap nothing; a step whose priority has no run
// there starts one. Two runs of one priority can wait at once (the table forgot the older):
// every step of the older came before the newer's first, so the heap's order by first step
// keeps them in entry order, and a run at the top stays at the top as its steps leave.
// A run whose last step left stays at the top, empty, until the next step leaves or a run is
// started: a search often enters a step of the priority that just ran out (the next step
// straight on), which then refills it in place.
class StepRunQueue {
public:
    StepRunQueue() { _recent.fill(NONE); }
    // priority must be zero or more (not NaN), step above every step entered since the last
    // Clear; else throws.
    [[gnu::always_inline]] void Enqueue(float priority, int32_t step) {
        if (!(priority >= 0.0f)) ThrowNegativePriority(priority);
        if (step < 0 || static_cast<size_t>(step) < _next.size()) ThrowStepNotRising(step);
        const uint32_t level = std::bit_cast<uint32_t>(priority + 0.0f);  // -0 as +0: they are one priority
        if (static_cast<size_t>(step) == _next.size())
            _next.push_back(NONE);
        else
            _next.resize(static_cast<size_t>(step) + 1, NONE);
        ++_waiting;
        int32_t& recent = _recent[(level * 0x9E3779B1u) >> (32 - RECENT_BITS)];
        if (recent != NONE) {
            Run& run = _runs[static_cast<size_t>(recent)];
            if (run.level == level && run.last != NONE) {
                if (run.first == NONE) {
                    // The empty run at the top: every other run has a greater priority.
                    run.first = step;
                    _heap.front().key = KeyOf(level, step);
                } else {
                    _next[static_cast<size_t>(run.last)] = step;
                }
                run.last = step;
                return;
            }
        }
        recent = StartRun(level, step);
    }
    // The next entry; the queue must not be empty.
    [[gnu::always_inline]] int32_t Dequeue() {
        if (_waiting == 0) ThrowEmptyPriorityQueue();
        --_waiting;
        if (_runs[_heap.front().run].first == NONE) EndTopRun();
        Waiting& top = _heap.front();
        Run& run = _runs[top.run];
        const int32_t step = run.first;
        const int32_t next = _next[static_cast<size_t>(step)];
        run.first = next;
        if (next != NONE) top.key = KeyOf(run.level, next);
        return step;
    }
    bool IsEmpty() const { return _waiting == 0; }
    // Empties the queue, keeping its room for the next search.
    void Clear() {
        _next.clear();
        _runs.clear();
        _heap.clear();
        _free.clear();
        _recent.fill(NONE);
        _waiting = 0;
    }

private:
    static constexpr int32_t NONE = -1;
    static constexpr int RECENT_BITS = 6;
    // A run of steps of one priority: its first and last step; first NONE while it is empty at
    // the top, last NONE once it has left the heap.
    struct Run {
        uint32_t level;
        int32_t first;
        int32_t last;
    };
    // A waiting run in the heap: its priority's bits above its first step, and the run.
    struct Waiting {
        uint64_t key;
        uint32_t run;
    };
    struct LeavesAfter {
        bool operator()(const Waiting& a, const Waiting& b) const { return a.key > b.key; }
    };
    static uint64_t KeyOf(uint32_t level, int32_t step) {
        return static_cast<uint64_t>(level) << 32 | static_cast<uint32_t>(step);
    }
    // A new run of the step alone (the empty run at the top leaves first); its index.
    int32_t StartRun(uint32_t level, int32_t step);
    // The top run, empty, leaves the heap and its room is free.
    void EndTopRun();

    std::vector<int32_t> _next;    // by step: the next step of its run, NONE for a run's last
    std::vector<Run> _runs;        // runs in the heap and runs left, whose room _free lists
    std::vector<uint32_t> _free;
    std::vector<Waiting> _heap;
    std::array<int32_t, size_t{1} << RECENT_BITS> _recent;  // by the priority's hash: the run made last
    size_t _waiting = 0;  // steps entered and not yet left
};

}  // namespace KorvaneServer::PathFind
