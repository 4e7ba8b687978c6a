/*
 * Answers questions about PvP leagues by scanning the loaded rows at each call; no index is kept
 * beside the table. Questions about one league go through FindLeague and differ in the value they
 * give for a league without a row. The others walk the table to collect, sort or compare league
 * numbers. The win reward also depends on whether the PvP event is running.
 */
#include "data/economy/PvpLeaguesDB.h"

#include <algorithm>
#include <functional>

#include "core/Exceptions.h"
#include "data/economy/PvpEvent.h"

namespace KorvaneServer::GameData {

const korv::ClassInfo& PvpLeaguesData::StaticClassInfo() {
    using D = PvpLeaguesData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<D, AbstractData>("PvpLeaguesData", "KorvaneServer.GameData.PvpLeaguesData")
            .Field<&D::league>("league", 1, "league")
            .Field<&D::leagueNameKey>("leagueNameKey", 2, "league_name")
            .Field<&D::leagueIconKey>("leagueIconKey", 3, "league_icon")
            .Field<&D::playersAmountType>("playersAmountType", 4, "players_amount_type")
            .Field<&D::playersAmountValue>("playersAmountValue", 5, "players_amount_value")
            .Field<&D::victoryReward>("victoryReward", 6, "victory_reward")
            .Field<&D::victorySpecialReward>("victorySpecialReward", 7, "victory_special_reward")
            .Field<&D::looseReward>("looseReward", 8, "loose_reward")
            .Field<&D::seasonReward>("seasonReward", 9, "season_reward")
            .Field<&D::tokenCost>("tokenCost", 10, "token_cost")
            .Field<&D::canPlayWithOnlyRealPlayers>("canPlayWithOnlyRealPlayers", 11, "can_match_only_real_players")
            .Build();
    return info;
}

// Stops at the first match, so a second row with the same number is not reached. Null means no
// row, and the callers here test for it before they read a field.
const PvpLeaguesData* PvpLeaguesDB::FindLeague(int32_t league) {
    for (const PvpLeaguesData* row : Iterator())
        if (row->league == league) return row;
    return nullptr;
}

std::vector<const PvpLeaguesData*> PvpLeaguesDB::GetLeaguesOfAmountType(LeagueAmountType leagueAmountType) const {
    std::vector<const PvpLeaguesData*> rows;
    for (const PvpLeaguesData* row : Iterator())
        if (row->playersAmountType == static_cast<int32_t>(leagueAmountType)) rows.push_back(row);
    // The stable sort keeps rows with the same league number in table order: leagues 2, 5, 2 come
    // out as 5, then the first 2, then the second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PvpLeaguesData* a, const PvpLeaguesData* b) { return a->league > b->league; });
    return rows;
}

std::vector<int32_t> PvpLeaguesDB::GetLeaguesByDesc() const {
    std::vector<int32_t> leagues;
    // A row whose amount is 0 or less is left out. Numbers are not merged, so two rows of one
    // league with positive amounts list it twice.
    for (const PvpLeaguesData* row : Iterator())
        if (row->playersAmountValue > 0) leagues.push_back(row->league);
    std::sort(leagues.begin(), leagues.end(), std::greater<int32_t>());
    return leagues;
}

int32_t PvpLeaguesDB::GetHighestLeague() const {
    if (Iterator().empty()) throw korv::InvalidOperationException("PvpLeaguesDB: no leagues to take the highest of");
    // The search starts from the first row's number and not from 0, so the result is a number from
    // the table even if all are negative. This needs the check above, since an empty table has no
    // first row to read.
    int32_t highest = (*Iterator().begin())->league;
    for (const PvpLeaguesData* row : Iterator()) highest = std::max(highest, row->league);
    return highest;
}

int32_t PvpLeaguesDB::GetLowestLeague() const {
    if (Iterator().empty()) throw korv::InvalidOperationException("PvpLeaguesDB: no leagues to take the lowest of");
    int32_t lowest = (*Iterator().begin())->league;
    for (const PvpLeaguesData* row : Iterator()) lowest = std::min(lowest, row->league);
    return lowest;
}

int32_t PvpLeaguesDB::GetWinRewardForLeague(int32_t league, bool isOrdinary) const {
    const PvpLeaguesData* row = FindLeague(league);
    if (!row) return -1;
    // An ordinary win returns before the event is looked at, so the special reward needs both a
    // win that is not ordinary and a running event.
    if (isOrdinary) return row->victoryReward;
    return IsPvpEventRunning() ? row->victorySpecialReward : row->victoryReward;
}

int32_t PvpLeaguesDB::GetLooseRewardForLeague(int32_t league) const {
    const PvpLeaguesData* row = FindLeague(league);
    return row ? row->looseReward : -1;
}

std::string PvpLeaguesDB::GetLeagueImagePath(int32_t league) const {
    const PvpLeaguesData* row = FindLeague(league);
    return row ? row->leagueIconKey : std::string();
}

int32_t PvpLeaguesDB::GetTokenCost(int32_t league) const {
    const PvpLeaguesData* row = FindLeague(league);
    return row ? row->tokenCost : 0;
}

bool PvpLeaguesDB::CanLeaguePlayWithOnlyRealPlayers(int32_t league) const {
    const PvpLeaguesData* row = FindLeague(league);
    return row && row->canPlayWithOnlyRealPlayers;
}

std::optional<std::string> PvpLeaguesDB::GetLeagueTextKey(int32_t league) const {
    const PvpLeaguesData* row = FindLeague(league);
    // A league without a row stays distinct from a row whose key is empty; GetLeagueImagePath
    // gives the empty text for both.
    if (!row) return std::nullopt;
    return row->leagueNameKey;
}

korv::Dictionary<int32_t, int32_t> PvpLeaguesDB::GetLeagueRewards() const {
    korv::Dictionary<int32_t, int32_t> rewards;
    for (const PvpLeaguesData* row : Iterator()) rewards.Add(row->league, row->seasonReward);
    return rewards;
}

}  // namespace KorvaneServer::GameData
