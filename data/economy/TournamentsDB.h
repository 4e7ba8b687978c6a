#pragma once
// The global tournaments.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

// What a tournament scores.
KORV_ENUM(TournamentType, int32_t,
    NONE = 0,
    PVP_ARENA = 1,
    FORGE = 2,
    BOOSTERS = 3,
    MISSIONS = 4,
    PVE_SORROWS = 5,
    PVE_SKULLS = 6,
    PVE_COMPANY_KILLS = 7,
    CARDS_DISASSEMBLE = 8,
    CARDS_UPGRADE = 9,
    GOLD_SPEND = 10,
    RUNE_SPEND = 11,
    CREDITS_SPEND = 12,
    PVP_WINS_ONLY = 13,
)

class TournamentsData : public AbstractData {
public:
    std::string tournamentName;
    // Time before the start, running time and time after the end, hours.
    int32_t prestartTimeInHours = 0;
    int32_t tournamentTimeInHours = 0;
    int32_t postTimeInHours = 0;
    TournamentType tournamentType = TournamentType::NONE;
    // Players per subgroup, and places in the global rating.
    int32_t subgroupSize = 0;
    int32_t globalRatingSize = 0;
    std::string imageName;

    KORV_SERIALIZABLE(TournamentsData)
};

class TournamentsDB : public AbstractDB<TournamentsDB, TournamentsData> {
public:
    static constexpr std::string_view CLASS_NAME = "TournamentsDB";

    std::string GetTableName() override { return "tournaments"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
