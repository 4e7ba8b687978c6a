#pragma once
// A found path as the positions of its cells, first to last (none for no path).

#include <cstdint>
#include <utility>
#include <vector>

#include "rules/board/CellData.h"
#include "rules/board/PathFinder.h"

namespace korv::testing {

using Positions = std::vector<std::pair<int32_t, int32_t>>;

inline Positions PathPositions(const KorvaneServer::PathFind::CellPath::Ptr& path) {
    Positions cells;
    if (path)
        for (const KorvaneServer::GameData::CellData* c : path->Cells()) cells.push_back({c->i, c->j});
    return cells;
}

}  // namespace korv::testing
