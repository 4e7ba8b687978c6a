#pragma once
// The battle-pass levels. `requiredPoint` is cumulative: level n is complete
// once the player's battle-pass points reach the requiredPoint of level n.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class BattlePassLevelsData : public AbstractData {
public:
    // Level number, from 1.
    int32_t level = 0;
    // Total points needed to complete this level, counted from zero.
    int32_t requiredPoint = 0;

    KORV_SERIALIZABLE(BattlePassLevelsData)
};

class BattlePassLevelsDB : public AbstractDB<BattlePassLevelsDB, BattlePassLevelsData> {
public:
    static constexpr std::string_view CLASS_NAME = "BattlePassLevelsDB";

    std::string GetTableName() override { return "battle_pass_levels"; }
    int32_t GetVersion() override { return 1; }

    // The highest level; an empty table throws InvalidOperationException.
    int32_t GetMaxBattlePassLevel();
    // requiredPoint of the first row of that level in table order; -1 when none.
    int32_t GetRequiredPointsToCompleteLevel(int32_t level);
    // The points of that level alone; -1 when its threshold is below 1.
    int32_t GetRequiredPointsToCompleteLevelFromPrevious(int32_t level);
    // The level in progress for a point total: the first level, in level order,
    // whose threshold is above the points; the last level + 1 once all are
    // reached; 0 for an empty table.
    int32_t GetBattlePassLevel(int32_t points);
    // The number of completed levels, or the highest level + 1 once every level is complete.
    int32_t GetBattlePassLevelDisplayedForUser(int32_t bpassPoints);
    // The points gained inside the level in progress (the last threshold is never
    // subtracted); totalPoints for an empty table.
    int32_t GetCurrentLevelPoints(int32_t totalPoints);
};

}  // namespace KorvaneServer::GameData
