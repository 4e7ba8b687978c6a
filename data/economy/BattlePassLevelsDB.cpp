/*
 * Turns a cumulative point total into battle-pass levels and into points within a level. Lookups
 * by level number take the first matching row in table order, while lookups by points walk a list
 * sorted by level, so they don't depend on the order of the table. The displayed level is derived
 * from the level in progress and the highest level.
 */
#include "data/economy/BattlePassLevelsDB.h"

#include <algorithm>
#include <vector>

#include "core/Exceptions.h"
#include "core/Numbers.h"

namespace KorvaneServer::GameData {

namespace {

// The list is taken by value, so only this copy of the pointers is reordered. The stable sort
// keeps rows of equal level in the order they came in.
std::vector<const BattlePassLevelsData*> SortedByLevel(std::vector<const BattlePassLevelsData*> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BattlePassLevelsData* a, const BattlePassLevelsData* b) { return a->level < b->level; });
    return rows;
}

}  // namespace

const korv::ClassInfo& BattlePassLevelsData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<BattlePassLevelsData, AbstractData>("BattlePassLevelsData",
                                                               "KorvaneServer.GameData.BattlePassLevelsData")
            .Field<&BattlePassLevelsData::level>("level", 1, "level")
            .Field<&BattlePassLevelsData::requiredPoint>("requiredPoint", 2, "required_point")
            .Build();
    return info;
}

int32_t BattlePassLevelsDB::GetMaxBattlePassLevel() {
    // Without this check an empty table would report INT32_MIN as its highest level.
    if (Count() == 0) throw korv::InvalidOperationException("Sequence contains no elements");
    int32_t max = INT32_MIN;
    for (const BattlePassLevelsData* row : Iterator()) max = std::max(max, row->level);
    return max;
}

int32_t BattlePassLevelsDB::GetRequiredPointsToCompleteLevel(int32_t level) {
    for (const BattlePassLevelsData* row : Iterator())
        if (row->level == level) return row->requiredPoint;
    return -1;
}

int32_t BattlePassLevelsDB::GetRequiredPointsToCompleteLevelFromPrevious(int32_t level) {
    const int32_t required = GetRequiredPointsToCompleteLevel(level);
    if (required < 1) return -1;
    if (level < 2) return required;
    // Thresholds are cumulative, so with 100 for level 1 and 250 for level 2, level 2 alone takes
    // 150 points. Subtracting in 64 bits keeps the subtraction itself from overflowing.
    return korv::WrapToInt32(int64_t{required} - GetRequiredPointsToCompleteLevel(level - 1));
}

int32_t BattlePassLevelsDB::GetBattlePassLevel(int32_t points) {
    const std::vector<const BattlePassLevelsData*> rows = SortedByLevel(GetAll());
    if (rows.empty()) return 0;
    // The comparison is strict, so reaching a threshold exactly completes its level: with
    // thresholds 100 and 250 for levels 1 and 2, 99 points give 1, 100 give 2 and 250 give 3.
    for (const BattlePassLevelsData* row : rows)
        if (row->requiredPoint > points) return row->level;
    return korv::WrapToInt32(int64_t{rows.back()->level} + 1);
}

int32_t BattlePassLevelsDB::GetBattlePassLevelDisplayedForUser(int32_t bpassPoints) {
    const int32_t inProgress = GetBattlePassLevel(bpassPoints);
    // An empty table throws here, although GetBattlePassLevel has just returned 0 for it. With two
    // levels, in-progress level 2 is displayed as 1, and in-progress level 3 stays 3.
    const int32_t max = GetMaxBattlePassLevel();
    if (inProgress > max) return korv::WrapToInt32(int64_t{max} + 1);
    return korv::WrapToInt32(int64_t{inProgress} - 1);
}

int32_t BattlePassLevelsDB::GetCurrentLevelPoints(int32_t totalPoints) {
    const std::vector<const BattlePassLevelsData*> rows = SortedByLevel(GetAll());
    int32_t base = 0;
    // With thresholds 100 and 250, a total of 120 leaves 20 points, and a total of 300 leaves 200
    // because only the 100 is subtracted.
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row of the highest level ends the walk: its threshold is never subtracted.
        if (rows[i]->requiredPoint > totalPoints || i + 1 == rows.size()) break;
        base = rows[i]->requiredPoint;
    }
    return korv::WrapToInt32(int64_t{totalPoints} - base);
}

}  // namespace KorvaneServer::GameData
