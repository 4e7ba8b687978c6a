#pragma once
// The PvP leagues with their win, loss and season rewards.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/economy/LeagueAmountType.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PvpLeaguesData : public AbstractData {
public:
    int32_t league = 0;
    // Text key of the league's name, and its image.
    std::string leagueNameKey;
    std::string leagueIconKey;
    // A LeagueAmountType value, the kind of playersAmountValue.
    int32_t playersAmountType = 0;
    int32_t playersAmountValue = 0;
    // Reward groups for a win, a win while the PvP event runs, a loss and the end of a season.
    int32_t victoryReward = 0;
    int32_t victorySpecialReward = 0;
    int32_t looseReward = 0;
    int32_t seasonReward = 0;
    // PvP tokens to start a battle in the league.
    int32_t tokenCost = 0;
    bool canPlayWithOnlyRealPlayers = false;

    KORV_SERIALIZABLE(PvpLeaguesData)
};

// The lookups by league number use the first row in table order with that number.
class PvpLeaguesDB : public AbstractDB<PvpLeaguesDB, PvpLeaguesData> {
public:
    static constexpr std::string_view CLASS_NAME = "PvpLeaguesDB";

    std::string GetTableName() override { return "pvp_leagues_data"; }
    int32_t GetVersion() override { return 1; }

    // The rows of that amount type, by league number descending.
    std::vector<const PvpLeaguesData*> GetLeaguesOfAmountType(LeagueAmountType leagueAmountType) const;
    // The league numbers of the rows with players, descending.
    std::vector<int32_t> GetLeaguesByDesc() const;
    // The highest and lowest league number; an empty table throws InvalidOperationException.
    int32_t GetHighestLeague() const;
    int32_t GetLowestLeague() const;
    // -1 for a league without a row; victoryReward for an ordinary win, else the
    // special reward while the PvP event runs.
    int32_t GetWinRewardForLeague(int32_t league, bool isOrdinary) const;
    // The looseReward, or -1.
    int32_t GetLooseRewardForLeague(int32_t league) const;
    // The leagueIconKey, or the empty text.
    std::string GetLeagueImagePath(int32_t league) const;
    // The tokenCost, or 0.
    int32_t GetTokenCost(int32_t league) const;
    // The flag, or false.
    bool CanLeaguePlayWithOnlyRealPlayers(int32_t league) const;
    // The leagueNameKey, or nullopt.
    std::optional<std::string> GetLeagueTextKey(int32_t league) const;
    // League number -> seasonReward over all rows; two rows of one league throw ArgumentException.
    korv::Dictionary<int32_t, int32_t> GetLeagueRewards() const;

private:
    static const PvpLeaguesData* FindLeague(int32_t league);
};

}  // namespace KorvaneServer::GameData
