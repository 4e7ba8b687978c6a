/*
 * Describes the level rows and answers how much experience a level needs. The lookup walks a list
 * of row pointers sorted by level, which is made on first use and dropped on a clear. Rows added
 * in between do not enter the list, so the table has to be filled before the first lookup.
 */
#include "data/tables/LevelExperienceDB.h"

#include <algorithm>

namespace KorvaneServer::GameData {

const korv::ClassInfo& LevelExperienceData::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<LevelExperienceData, AbstractData>("LevelExperienceData",
                                                              "KorvaneServer.GameData.LevelExperienceData")
            .Field<&LevelExperienceData::level>("level", 1, "level")
            .Field<&LevelExperienceData::experience>("experience", 2, "experience")
            .Build();
    return info;
}

const std::vector<const LevelExperienceData*>& LevelExperienceDB::GetLevelExperienceConditions() {
    if (!_levelExpSorted) {
        std::vector<const LevelExperienceData*> rows(Iterator().begin(), Iterator().end());
        // Stability keeps rows of equal level in table order, which decides the winner in
        // GetExperienceToLevelUp.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const LevelExperienceData* a, const LevelExperienceData* b) { return a->level < b->level; });
        _levelExpSorted = std::move(rows);
    }
    return *_levelExpSorted;
}

int32_t LevelExperienceDB::GetExperienceToLevelUp(int32_t level) {
    const std::vector<const LevelExperienceData*>& rows = GetLevelExperienceConditions();
    int32_t experience = 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool last = i + 1 == rows.size();
        // A row covers the levels from its own up to just below the next row's, and the last row
        // has no upper end. With rows at 1, 5 and 10, level 7 takes row 5 and level 40 takes row
        // 10. Of rows sharing a level, the last one matches, since the range of the others is
        // empty.
        if (level >= rows[i]->level && (last || level < rows[i + 1]->level)) experience = rows[i]->experience;
    }
    return experience;
}

void LevelExperienceDB::OnClear() { _levelExpSorted.reset(); }

}  // namespace KorvaneServer::GameData
