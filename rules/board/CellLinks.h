#pragma once
// The cells one cell links to, in link order: a list of cell pointers kept either in room its
// board keeps for the links of all its cells (the level file's links, one block for the whole
// board) or in the list's own room, made once the list outgrows the room it has. A new list
// made from one in a board's room gets its own room (a move copies too), so a board's room is
// only ever written through its own cells' lists.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace KorvaneServer::GameData {

class CellData;

class CellLinks {
public:
    using value_type = CellData*;
    using iterator = CellData**;
    using const_iterator = CellData* const*;

    CellLinks() = default;
    CellLinks(const CellLinks& other) { Assign(other); }
    CellLinks& operator=(const CellLinks& other) {
        if (this != &other) Assign(other);
        return *this;
    }
    // Only a list with its own room gives it away; one in a board's room is copied.
    CellLinks(CellLinks&& other) noexcept { Take(other); }
    CellLinks& operator=(CellLinks&& other) noexcept {
        if (this != &other) Take(other);
        return *this;
    }
    ~CellLinks() = default;

    iterator begin() { return _at; }
    iterator end() { return _at + _size; }
    const_iterator begin() const { return _at; }
    const_iterator end() const { return _at + _size; }
    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    CellData* operator[](size_t k) const { return _at[k]; }

    void push_back(CellData* cell) {
        if (_size == _room) Grow();
        _at[_size++] = cell;
    }
    void clear() { _size = 0; }
    // Drops every link to cell, the others keeping their order; how many were dropped.
    size_t Remove(const CellData* cell) {
        CellData** kept = std::remove(_at, _at + _size, cell);
        const auto dropped = static_cast<size_t>(_at + _size - kept);
        _size -= static_cast<uint32_t>(dropped);
        return dropped;
    }

    // From now on the list is kept in room, room for capacity links (at least size()) that its
    // giver keeps while the list is in it: the board's block for its cells' links.
    void KeepIn(CellData** room, size_t capacity) {
        std::copy(_at, _at + _size, room);
        _own.reset();
        _at = room;
        _room = static_cast<uint32_t>(capacity);
    }
    // Whether the list is in room of its own (or has none yet).
    bool HasOwnRoom() const { return _own.get() == _at; }

    friend bool operator==(const CellLinks& a, const CellLinks& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const CellLinks& a, const std::vector<CellData*>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void Grow() {
        const uint32_t room = std::max<uint32_t>(4, _room * 2);
        auto grown = std::make_unique_for_overwrite<CellData*[]>(room);
        std::copy(_at, _at + _size, grown.get());
        _own = std::move(grown);
        _at = _own.get();
        _room = room;
    }
    // Into the room the list has when the copy fits it.
    void Assign(const CellLinks& other) {
        if (_room < other._size) {
            _own = std::make_unique_for_overwrite<CellData*[]>(other._size);
            _at = _own.get();
            _room = other._size;
        }
        std::copy(other.begin(), other.end(), _at);
        _size = other._size;
    }
    void Take(CellLinks& other) {
        if (!other.HasOwnRoom()) {
            Assign(other);
            return;
        }
        _own = std::move(other._own);
        _at = std::exchange(other._at, nullptr);
        _size = std::exchange(other._size, 0);
        _room = std::exchange(other._room, 0);
    }

    CellData** _at = nullptr;
    uint32_t _size = 0;
    uint32_t _room = 0;
    std::unique_ptr<CellData*[]> _own;
};

}  // namespace KorvaneServer::GameData
