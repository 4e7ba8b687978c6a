/*
 * Binds achievement rows to their table columns and finds one by its text id with a walk over the
 * rows.
 */
#include "data/economy/AchievementsDB.h"

#include "core/TextUtils.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& Achievement::StaticClassInfo() {
    static const korv::ClassInfo info =
        korv::ClassBuilder<Achievement, AbstractData>("Achievement", "KorvaneServer.GameData.Achievement")
            .Field<&Achievement::strId>("strId", 1, "str_id")
            .Field<&Achievement::maxProgress>("maxProgress", 2, "max_progress")
            .Field<&Achievement::description>("description", 3, "description")
            .Build();
    return info;
}

// The caller gets the row pointer itself, not a copy, and must test it for null before reading a
// field such as maxProgress.
const Achievement* AchievementsDB::TryGetByStrId(const std::string& strId) {
    for (const Achievement* row : Iterator())
        if (korv::EqualsIgnoreCase(row->strId, strId)) return row;
    return nullptr;
}

}  // namespace KorvaneServer::GameData
