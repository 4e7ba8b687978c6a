#pragma once
// The cells a card use affects while they are gathered: a set that lists its cells as
// korv::HashSet does, in the order of their slots, a removed cell's slot taken by the next
// cell added (the slot freed last first). It looks through its slots instead of hashing and
// allocates once when room is made first: such a set holds a few dozen cells at most. A
// 256-bit filter of the cells it has held spares the look for most cells it never held.

#include <array>
#include <cstddef>
#include <cstdint>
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
        if (_freeList >= 0) {
            Slot& slot = _slots[static_cast<size_t>(_freeList)];
            _freeList = slot.nextFree;
            slot = Slot{cell, -1};
        } else {
            _slots.push_back(Slot{cell, -1});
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
            if (_slots[at].cell && picked(_slots[at].cell)) Free(static_cast<int32_t>(at));
    }

    template <class Test>
    bool AllOf(Test test) const {
        for (const Slot& slot : _slots)
            if (slot.cell && !test(slot.cell)) return false;
        return true;
    }

    // The cells in listing order.
    std::vector<CellData*> List() const {
        std::vector<CellData*> cells;
        cells.reserve(_count);
        for (const Slot& slot : _slots)
            if (slot.cell) cells.push_back(slot.cell);
        return cells;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : _slots)
            if (slot.cell) visit(slot.cell);
    }

private:
    struct Slot {
        CellData* cell = nullptr;  // null: a free slot
        int32_t nextFree = -1;
    };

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
            if (_slots[at].cell == cell) return static_cast<int32_t>(at);
        return -1;
    }

    void Free(int32_t at) {
        Slot& slot = _slots[static_cast<size_t>(at)];
        slot.cell = nullptr;
        slot.nextFree = _freeList;
        _freeList = at;
        --_count;
    }

    std::vector<Slot> _slots;
    std::array<uint64_t, 4> _filter{};
    int32_t _freeList = -1;
    size_t _count = 0;
};

}  // namespace KorvaneServer::Utils
