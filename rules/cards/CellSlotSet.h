#pragma once
// The cells a card use affects while they are gathered: a set that lists its cells as
// korv::HashSet does, in the order of their slots, a removed cell's slot taken by the next
// cell added (the slot freed last first). It looks through its slots instead of hashing:
// such a set holds a few dozen cells at most. The slots are the cells themselves (an empty
// one is free), so that the set, once gathered, can hand them over as its list; the freed
// slots wait on a stack of their own, made at the first removal. A 256-bit filter of the
// cells it has held spares the look for most cells it never held.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace KorvaneServer::GameData {
class CellData;
}

namespace KorvaneServer::Utils {

class CellSlotSet {
public:
    using CellData = GameData::CellData;

    void Reserve(size_t count) { _slots.reserve(count); }
    size_t Count() const { return _count; }
    bool Contains(const CellData* cell) const { return Find(cell) >= 0; }

    // False for a cell the set holds; an empty cell is never held.
    bool Add(CellData* cell) {
        if (!cell) return false;
        size_t word = 0;
        const uint64_t bit = FilterBit(cell, word);
        if ((_filter[word] & bit) != 0 && Look(cell) >= 0) return false;
        _filter[word] |= bit;  // kept when the cell is removed: a set bit only means "look"
        if (!_freed.empty()) {
            _slots[static_cast<size_t>(_freed.back())] = cell;
            _freed.pop_back();
        } else {
            _slots.push_back(cell);
        }
        ++_count;
        return true;
    }

    bool Remove(const CellData* cell) {
        const int32_t at = Find(cell);
        if (at < 0) return false;
        Free(at);
        return true;
    }

    // Removes, in listing order, every cell the test picks.
    template <class Test>
    void RemoveIf(Test picked) {
        for (size_t at = 0; at < _slots.size(); ++at)
            if (_slots[at] && picked(_slots[at])) Free(static_cast<int32_t>(at));
    }

    // The cells in listing order.
    std::vector<CellData*> List() const {
        std::vector<CellData*> cells;
        cells.reserve(_count);
        for (CellData* cell : _slots)
            if (cell) cells.push_back(cell);
        return cells;
    }

    // The same list, made of the slots themselves: the set is spent.
    std::vector<CellData*> TakeList() && {
        if (_count != _slots.size()) std::erase(_slots, nullptr);
        return std::move(_slots);
    }

private:
    // The filter's bit of a cell: a cell whose bit is clear was never added.
    static uint64_t FilterBit(const CellData* cell, size_t& word) {
        const auto mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(cell)) * 0x9E3779B97F4A7C15ull;
        word = static_cast<size_t>(mixed >> 62);
        return uint64_t{1} << ((mixed >> 56) & 63);
    }

    int32_t Find(const CellData* cell) const {
        if (!cell) return -1;
        size_t word = 0;
        const uint64_t bit = FilterBit(cell, word);
        if ((_filter[word] & bit) == 0) return -1;
        return Look(cell);
    }

    // The slot of the cell, looked for slot by slot; -1 for none.
    int32_t Look(const CellData* cell) const {
        for (size_t at = 0; at < _slots.size(); ++at)
            if (_slots[at] == cell) return static_cast<int32_t>(at);
        return -1;
    }

    void Free(int32_t at) {
        _slots[static_cast<size_t>(at)] = nullptr;
        _freed.push_back(at);
        --_count;
    }

    // A held cell, or null for a free slot.
    std::vector<CellData*> _slots;
    // The free slots, the one freed last on top.
    std::vector<int32_t> _freed;
    std::array<uint64_t, 4> _filter{};
    size_t _count = 0;
};

}  // namespace KorvaneServer::Utils
