#pragma once
// The game's achievements.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class Achievement : public AbstractData {
public:
    // The game's achievement id.
    std::string strId;
    // Progress at which it is complete.
    int32_t maxProgress = 0;
    std::string description;

    KORV_SERIALIZABLE(Achievement)
};

class AchievementsDB : public AbstractDB<AchievementsDB, Achievement> {
public:
    static constexpr std::string_view CLASS_NAME = "AchievementsDB";

    std::string GetTableName() override { return "achievements"; }
    int32_t GetVersion() override { return 1; }

    // The first row in table order whose strId equals the given one, ignoring
    // letter case; null when none does.
    static const Achievement* TryGetByStrId(const std::string& strId);
};

}  // namespace KorvaneServer::GameData
