#pragma once
// The PvP rating groups, listed from the highest required rating down.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PvpGroupData : public AbstractData {
public:
    // Group number; group 0 has league 0.
    int32_t groupIndex = 0;
    int32_t subgroupIndex = 0;
    // Lowest rating of the group.
    int32_t requiredRating = 0;
    int32_t maxHeroLevel = 0;
    // Credits for a win, and for a win while the PvP event runs.
    int32_t victoryCreditsReward = 0;
    int32_t eventVictoryCreditsReward = 0;

    // 0 for group 0, else subgroupIndex + 5 x groupIndex - 4.
    int32_t GetLeague() const;
    // The credits for a win: the event's while the PvP event runs.
    int32_t GetReward() const;

    KORV_SERIALIZABLE(PvpGroupData)
};

class PvpGroupsDB : public AbstractDB<PvpGroupsDB, PvpGroupData> {
public:
    static constexpr std::string_view CLASS_NAME = "PvpGroupsDB";

    std::string GetTableName() override { return "pvp_groups"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
