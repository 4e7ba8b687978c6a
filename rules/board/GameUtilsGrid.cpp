// The board's grid helpers of GameUtils.

#include <cstdlib>
#include <memory>
#include <vector>

#include "rules/board/GameUtils.h"
#include "rules/board/AreaFactory.h"
#include "rules/board/BulletTracer.h"
#include "rules/board/LevelData.h"
#include "rules/board/CellMapData.h"
#include "rules/units/ServerUnit.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::CellMapData;

int32_t GameUtils::GetCreepGroup(int32_t spawnerId) { return spawnerId + ServerUnit::SPAWNER_GROUP_OFFSET; }

// Inverse of GetCreepGroup, with no check that the group belongs to a spawner: one below the
// offset gives a negative id.
int32_t GameUtils::GetSpawnerId(int32_t creepGroup) { return creepGroup - ServerUnit::SPAWNER_GROUP_OFFSET; }

UnitDirection GameUtils::GetDirection(const CellData* from, const CellData* to) {
    const int32_t di = to->i - from->i;
    const int32_t dj = to->j - from->j;
    // The axis with the larger difference wins: di 2, dj -5 gives Down, while the tie di 3, dj -3
    // goes on to Right. Testing di == 0 first makes two equal cells give Up instead of Right.
    if (di == 0 || std::abs(di) < std::abs(dj)) return to->j < from->j ? UnitDirection::Down : UnitDirection::Up;
    return to->i < from->i ? UnitDirection::Left : UnitDirection::Right;
}

CellData* GameUtils::GetCellInDirection(const CellMapData& map, const CellData* cell, UnitDirection direction,
                                        int32_t distance) {
    // Up and Down move along j, Right and Left along i; a negative distance walks the opposite
    // way.
    switch (direction) {
        case UnitDirection::Up: return map.GetCellData(cell->i, cell->j + distance);
        case UnitDirection::Down: return map.GetCellData(cell->i, cell->j - distance);
        case UnitDirection::Right: return map.GetCellData(cell->i + distance, cell->j);
        case UnitDirection::Left: return map.GetCellData(cell->i - distance, cell->j);
    }
    return nullptr;
}

bool GameUtils::CanAttack(const ServerUnit* unit, const CellData* unitCell, const ServerUnit* enemy,
                          const KorvaneServer::GameData::CardData* card, UnitDirection direction,
                          CellData*& enemyCell) {
    if (!unit || !enemy || !card) return false;
    std::unique_ptr<KorvaneServer::Areas::Area> area = KorvaneServer::Areas::AreaFactory::Create(card->areaType);
    if (!area) return false;
    const KorvaneServer::GameData::LevelData* board = unit->GetLevelData();
    // A unit without a board has no obstacles to ask about, so every position lets the line pass
    // and the area alone decides.
    auto shootable = [board](int32_t i, int32_t j) { return !board || board->IsShootable(i, j); };
    // The first match wins, by front cell and then by the enemy's cells in their order. enemyCell
    // is written only on a hit, so after false the caller's value is unchanged.
    for (const CellData* front : unit->GetFrontCells(unitCell)) {
        if (!front) continue;
        // One area object serves every front cell, so it must be set up again from each before
        // IsInside is asked.
        area->Init(front->i, front->j, direction, card->MinRange(), card->MaxRange(), false);
        for (CellData* cell : enemy->GetOccupiedCells()) {
            if (!cell || !area->IsInside(cell->i, cell->j)) continue;
            if (!KorvaneServer::BulletTracer::TraceWith(front->i, front->j, cell->i, cell->j, shootable)) continue;
            enemyCell = cell;
            return true;
        }
    }
    return false;
}
