/*
 * Builds the per-cell chains that a miss walks, and compacts the action list at the end. Link runs
 * from the constructor and CloseUp from the destructor; no action moves in between, so the indexes
 * held in the links and marks stay valid.
 */
#include "rules/cards/MissPruning.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "rules/board/CellData.h"

namespace KorvaneServer::Utils {

void MissPruning::CloseUp() {
    // Each mark lowers the live count, so an equal count means that nothing was taken.
    if (_live == _actions.size()) return;
    size_t kept = 0;
    for (size_t k = 0; k < _actions.size(); ++k) {
        if (IsTaken(k)) continue;
        // With action 1 of four taken, 2 moves to place 1 and 3 to place 2, and the last place is
        // then erased.
        if (kept != k) _actions[kept] = std::move(_actions[k]);
        ++kept;
    }
    _actions.erase(_actions.begin() + static_cast<std::ptrdiff_t>(kept), _actions.end());
}

void MissPruning::Link() {
    const size_t count = _actions.size();
    std::fill(_next, _next + count, -1);
    std::fill(_taken, _taken + (count + 63) / 64, 0);
    size_t capacity = 1;
    while (capacity < 2 * count) capacity *= 2;
    // Open addressing by place, in place for the usual few actions.
    std::array<int32_t, 2 * IN_PLACE> lastOnInPlace;
    std::vector<int32_t> lastOnListed;
    int32_t* lastOn = lastOnInPlace.data();
    // Up to 32 actions need at most 64 slots and fit in place; 33 need 128 and go to the vector.
    if (capacity > lastOnInPlace.size()) {
        lastOnListed.resize(capacity);
        lastOn = lastOnListed.data();
    }
    std::fill(lastOn, lastOn + capacity, -1);
    // Walked from the end, so that lastOn holds the nearest later action on the cell when k is
    // linked.
    for (size_t k = count; k-- > 0;) {
        const GameData::CellData* cell = _actions[k]->GetTarget();
        if (!cell) continue;
        const uint64_t mixed =
            ((static_cast<uint64_t>(static_cast<uint32_t>(cell->i)) << 32) | static_cast<uint32_t>(cell->j)) *
            0x9E3779B97F4A7C15ull;
        size_t slot = static_cast<size_t>(mixed >> 32) & (capacity - 1);
        // Different cells may share a slot, hence the comparison. The search ends because at least
        // half of the slots stay free.
        while (lastOn[slot] >= 0 && !cell->Equals(_actions[static_cast<size_t>(lastOn[slot])]->GetTarget()))
            slot = (slot + 1) & (capacity - 1);
        _next[k] = lastOn[slot];
        lastOn[slot] = static_cast<int32_t>(k);
    }
}

}  // namespace KorvaneServer::Utils
