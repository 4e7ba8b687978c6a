#pragma once
// A spawner of the level: where and which units it places, for which team.

#include <cstdint>
#include <vector>

#include "rules/ai/Brain.h"
#include "rules/board/QuestObjectData.h"
#include "rules/units/UnitDirection.h"

namespace KorvaneServer::GameData {

class CellData;

class SpawnerData : public QuestObjectData {
public:
    // The spawner's position in the level file, from 0.
    int32_t id = 0;
    // The quest-object id given to every unit it spawns.
    int32_t unitsQuestObjectId = 0;
    int32_t spawnUnitsCount = 0;
    // Spawn cells and, parallel, the facing of a unit placed from each.
    std::vector<CellData*> cells;
    std::vector<UnitDirection> directions;
    // Unit definition ids and, parallel, their levels (below 1: the board's
    // creep level) and draw weights.
    std::vector<int32_t> units;
    std::vector<int32_t> unitsLevel;
    std::vector<int32_t> unitsWeight;
    int32_t team = 0;
    bool spawnOnStart = false;
    bool isPlayerSpawn = false;
    AI::Brain::BehaviorType aiBehavior = AI::Brain::BehaviorType::Standing;

    // The distinct values of unitsWeight in order of first appearance: the classes a spawn draws from.
    std::vector<int32_t> WeightClasses() const;
    // The sum of the weight classes, in 64 bits: a spawn draws below it, so that only a sum of 0 to
    // INT32_MAX can be drawn.
    static int64_t WeightSum(const std::vector<int32_t>& classes);
};

}  // namespace KorvaneServer::GameData
