#pragma once
// Entries by priority: the lowest priority leaves first and, within one
// priority, the earliest entered. A binary heap ordered by (priority, order of
// entry): the same order as a sorted map of first-in-first-out queues, each
// operation in time logarithmic in the entries held, with no allocation per
// priority.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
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
// value, so the entry holds the priority's bits above the step. No two entries are equal
// (a search enters each step once), so the order they leave in is the keys' order whatever
// the heap's shape: a heap of four children a node, half the levels of a binary one, so
// an entry climbs and sinks past fewer of them. The least entry, when it came in below every
// entry of the heap, waits beside it: a search often enters the step it expands next, which then
// neither climbs into the heap nor sinks out of it.
class StepQueue {
public:
    // The queue as one search enters and takes its entries: the count of entries and where the
    // room is are the holder's own (a search keeps them in its variables), the room is the
    // queue's. Hold empties the queue, which is not used otherwise while it is held.
    class Held {
    public:
        // Enqueue for a priority summed from finite terms, each +0 or more (so is the sum: never
        // -0 or NaN), and a step of zero or more, as the search's are: nothing to check or to turn.
        [[gnu::always_inline]] void EnqueueSum(float priority, int32_t step) {
            uint64_t key =
                static_cast<uint64_t>(std::bit_cast<uint32_t>(priority)) << 32 | static_cast<uint32_t>(step);
            // The least entry waits beside the heap; one it outranks goes into the heap instead.
            if (_front != NONE) {
                if (key < _front) std::swap(key, _front);
            } else if (_size == 0 || key < _keys[0]) {
                _front = key;
                return;
            }
            Push(key);
        }
        // The next entry; the queue must not be empty.
        [[gnu::always_inline]] int32_t Dequeue() {
            if (_front != NONE) {
                const uint64_t front = _front;
                _front = NONE;
                return static_cast<int32_t>(static_cast<uint32_t>(front));
            }
            return Pop();
        }
        bool IsEmpty() const { return _size == 0 && _front == NONE; }

    private:
        friend class StepQueue;
        Held(StepQueue& queue, size_t size, uint64_t front)
            : _queue(&queue), _keys(queue._keys.get()), _size(size), _room(queue._room), _front(front) {}
        // The key into the heap.
        [[gnu::always_inline]] void Push(uint64_t key) {
            size_t hole = _size;
            if (hole == _room) Grow();
            uint64_t* heap = _keys;
            _size = hole + 1;
            while (hole > 0) {
                const size_t parent = (hole - 1) / ARITY;
                if (heap[parent] <= key) break;
                heap[hole] = heap[parent];
                hole = parent;
            }
            heap[hole] = key;
        }
        // The heap's least entry, out of it; the heap must not be empty.
        [[gnu::always_inline]] int32_t Pop() {
            if (_size == 0) ThrowEmptyPriorityQueue();
            uint64_t* heap = _keys;
            const uint64_t top = heap[0];
            const size_t size = --_size;
            const uint64_t last = heap[size];
            if (size > 0) {
                // The last entry sinks from the top past every smaller child.
                size_t hole = 0;
                for (;;) {
                    const size_t first = hole * ARITY + 1;
                    if (first >= size) break;
                    size_t least = first;
                    if (first + ARITY <= size) {
                        // All four children: the least of the lesser of each pair (no two keys are equal).
                        const size_t left = heap[first + 1] < heap[first] ? first + 1 : first;
                        const size_t right = heap[first + 3] < heap[first + 2] ? first + 3 : first + 2;
                        least = heap[right] < heap[left] ? right : left;
                    } else {
                        for (size_t child = first + 1; child < size; ++child)
                            if (heap[child] < heap[least]) least = child;
                    }
                    if (last <= heap[least]) break;
                    heap[hole] = heap[least];
                    hole = least;
                }
                heap[hole] = last;
            }
            return static_cast<int32_t>(static_cast<uint32_t>(top));
        }
        // Room for more entries, those held kept.
        void Grow() {
            _keys = _queue->Grow(_size);
            _room = _queue->_room;
        }

        StepQueue* _queue;
        uint64_t* _keys;  // the queue's room: the first _size keys are the heap
        size_t _size;
        size_t _room;
        uint64_t _front;  // the least entry, below every key of the heap, or NONE
    };

    // The queue, emptied, in hand.
    Held Hold() {
        _size = 0;
        _front = NONE;
        return Held(*this, 0, NONE);
    }

    // priority must be zero or more (not NaN), step zero or more; else throws.
    void Enqueue(float priority, int32_t step) {
        if (!(priority >= 0.0f)) ThrowNegativePriority(priority);
        if (step < 0) ThrowNegativeStep(step);
        EnqueueSum(priority + 0.0f, step);  // -0 as +0: they are one priority
    }
    // Held::EnqueueSum on the queue itself.
    void EnqueueSum(float priority, int32_t step) {
        Held held(*this, _size, _front);
        held.EnqueueSum(priority, step);
        _size = held._size;
        _front = held._front;
    }
    // The next entry; the queue must not be empty.
    int32_t Dequeue() {
        Held held(*this, _size, _front);
        const int32_t step = held.Dequeue();
        _size = held._size;
        _front = held._front;
        return step;
    }
    bool IsEmpty() const { return _size == 0 && _front == NONE; }
    // Empties the queue, keeping its room for the next search.
    void Clear() {
        _size = 0;
        _front = NONE;
    }

private:
    static constexpr size_t ARITY = 4;  // Pop compares four children in pairs
    // No key: a key's priority bits are those of a finite float, below the bits of infinity.
    static constexpr uint64_t NONE = UINT64_MAX;
    // Twice the room (at least a few entries), the first `kept` keys kept; the new room.
    uint64_t* Grow(size_t kept);

    std::unique_ptr<uint64_t[]> _keys;  // the heap: room for _room keys, the first _size held
    size_t _size = 0;
    size_t _room = 0;
    uint64_t _front = NONE;  // the least entry, below every key of the heap, or NONE
};

}  // namespace KorvaneServer::PathFind
