#include "rules/cards/MissPruning.h"

#include <utility>

#include "rules/board/CellData.h"

namespace KorvaneServer::Utils {

void MissPruning::CloseUp() {
    if (_live == _actions.size()) return;
    size_t kept = 0;
    for (size_t k = 0; k < _actions.size(); ++k) {
        if (IsTaken(k)) continue;
        if (kept != k) _actions[kept] = std::move(_actions[k]);
        ++kept;
    }
    _actions.erase(_actions.begin() + static_cast<std::ptrdiff_t>(kept), _actions.end());
}

void MissPruning::Link() {
    const size_t count = _actions.size();
    _next.assign(count, -1);
    _taken.assign((count + 63) / 64, 0);
    size_t capacity = 1;
    while (capacity < 2 * count) capacity *= 2;
    std::vector<int32_t> lastOn(capacity, -1);  // open addressing by place
    for (size_t k = count; k-- > 0;) {
        const GameData::CellData* cell = _actions[k]->GetTarget();
        if (!cell) continue;
        const uint64_t mixed =
            ((static_cast<uint64_t>(static_cast<uint32_t>(cell->i)) << 32) | static_cast<uint32_t>(cell->j)) *
            0x9E3779B97F4A7C15ull;
        size_t slot = static_cast<size_t>(mixed >> 32) & (capacity - 1);
        while (lastOn[slot] >= 0 && !cell->Equals(_actions[static_cast<size_t>(lastOn[slot])]->GetTarget()))
            slot = (slot + 1) & (capacity - 1);
        _next[k] = lastOn[slot];
        lastOn[slot] = static_cast<int32_t>(k);
    }
}

}  // namespace KorvaneServer::Utils
