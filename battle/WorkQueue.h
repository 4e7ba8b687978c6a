#pragma once
// A queue played in order, whose items may also be put before all the queued
// ones: the client board's logic steps. It keeps its room: a place played is
// taken again by an item put first, and the room is emptied once all was played.

#include <cstddef>
#include <utility>
#include <vector>

namespace korv::client {

template <class T>
class WorkQueue {
public:
    bool Empty() const { return _next == _items.size(); }
    size_t Size() const { return _items.size() - _next; }
    // After all the queued items.
    void Append(T item) { _items.push_back(std::move(item)); }
    // Before all the queued items.
    void Prepend(T item) {
        if (_next > 0) _items[--_next] = std::move(item);
        else _items.insert(_items.begin(), std::move(item));
    }
    // The first item, out of the queue (which must not be empty): what is queued
    // while it is played goes around the items still queued.
    T TakeFirst() {
        T item = std::move(_items[_next++]);
        if (Empty()) Clear();
        return item;
    }
    void Clear() {
        _items.clear();
        _next = 0;
    }

private:
    // The queue is _items from _next on; the places before it were played.
    std::vector<T> _items;
    size_t _next = 0;
};

}  // namespace korv::client
