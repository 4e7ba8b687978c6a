#pragma once
// The game's shared helpers, whole: the core, table and account parts
// (account/GameUtilsAccount.h) and the board's grid helpers, defined in
// rules/board/GameUtilsGrid.cpp.

#include <cstdint>

#include "account/GameUtilsAccount.h"
#include "rules/units/UnitDirection.h"

namespace KorvaneServer {
class ServerUnit;
}  // namespace KorvaneServer
namespace KorvaneServer::GameData {
class CellData;
class CellMapData;
}  // namespace KorvaneServer::GameData

class GameUtils : public GameUtilsAccount {
public:
    // A spawner's units aggro together as the creep group spawner id + 100000.
    static int32_t GetCreepGroup(int32_t spawnerId);
    static int32_t GetSpawnerId(int32_t creepGroup);
    // Every cell the unit would occupy at the cell exists and is free or held by the unit.
    static bool CanUnitOccupyCell(const KorvaneServer::GameData::CellData* cell, const KorvaneServer::ServerUnit* unit);
    // Every such cell exists and is no fixed obstacle (busy without an occupant).
    static bool CanUnitOccupyCellIgnoreUnits(const KorvaneServer::GameData::CellData* cell,
                                             const KorvaneServer::ServerUnit* unit);
    // The direction from one cell towards another; a diagonal tie gives Left or Right.
    static KorvaneServer::UnitDirection GetDirection(const KorvaneServer::GameData::CellData* from,
                                                     const KorvaneServer::GameData::CellData* to);
    // The cell distance steps away; null outside the grid, for a hole or an unknown direction.
    static KorvaneServer::GameData::CellData* GetCellInDirection(const KorvaneServer::GameData::CellMapData& map,
                                                                 const KorvaneServer::GameData::CellData* cell,
                                                                 KorvaneServer::UnitDirection direction,
                                                                 int32_t distance);
};
