#pragma once
// Finds the move of a unit along the board's cell links: the cheapest path by
// Manhattan step cost, fewer turns winning a tie.

#include <cstdint>
#include <cstdlib>

#include "rules/board/CellPath.h"

namespace KorvaneServer {
class ServerUnit;
}
namespace KorvaneServer::GameData {
class LevelData;
}

namespace KorvaneServer::PathFind {

class PathFinder {
public:
    // The path from start to destination, or null. isJump: cells on the way
    // need not be free; maxLength: the largest total cost, -1 for none;
    // ignoreOccupied: cells held by units may be passed at a small penalty.
    // The same search on a board unchanged since gives the path it found then (the board's
    // PathsKept), else SearchPath's.
    static CellPath::Ptr FindPath(const GameData::LevelData& level, const ServerUnit* unit, GameData::CellData* start,
                                  GameData::CellData* destination, bool isJump, int32_t maxLength,
                                  bool ignoreOccupied);
    // FindPath's path found afresh, nothing kept.
    static CellPath::Ptr SearchPath(const GameData::LevelData& level, const ServerUnit* unit,
                                    GameData::CellData* start, GameData::CellData* destination, bool isJump,
                                    int32_t maxLength, bool ignoreOccupied);
    static int32_t Distance(const GameData::CellData* cell1, const GameData::CellData* cell2) {
        return std::abs(cell1->i - cell2->i) + std::abs(cell1->j - cell2->j);
    }
    static int32_t Estimate(const GameData::CellData* cell1, const GameData::CellData* cell2) {
        return Distance(cell1, cell2);
    }
    // 0.01 for every change of direction along the path (CellPath::TurnsCount).
    static float GetTurnsCount(const CellPath& path);
};

}  // namespace KorvaneServer::PathFind
