/*
 * Derives the battle pass's season from the server day. Number turns the day into a season, and
 * LastDay, Season and Progress build on it, so they agree on where one season ends and the next
 * begins. The state kept is the account's progress, stamped with its season's number.
 */
#include "protocol/service/BattlePassSeason.h"

#include <algorithm>
#include <vector>

#include "data/economy/BattlePassLevelsDB.h"
#include "data/economy/BattlePassRewardsDB.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::Service {

namespace {

// A season lasts at least one day, whatever the parameter says.
int32_t SeasonDays() { return std::max(1, GameParameters::battlePassDurationDays); }

}  // namespace

// A negative day counts as day 0. With 30-day seasons, days 0 to 29 give 1 and day 30 gives 2.
int32_t BattlePassSeason::Number(int32_t day) { return std::max(0, day) / SeasonDays() + 1; }

// Widened before the product, which could pass 32 bits. Day 30 of 30-day seasons gives 2 * 30 - 1
// = 59.
int64_t BattlePassSeason::LastDay(int32_t day) { return int64_t{Number(day)} * SeasonDays() - 1; }

KorvaneCommon::BattlePassData BattlePassSeason::Season(const ServiceContext& context) {
    KorvaneCommon::BattlePassData season;
    season.lastDay = LastDay(context.Today());
    season.seasonNumber = Number(context.Today());
    season.commonRewardsByLevel.emplace();
    season.premiumRewardsByLevel.emplace();
    GameData::BattlePassRewardsDB& rewards = GameData::BattlePassRewardsDB::Instance();
    const int32_t levels = GameData::BattlePassLevelsDB::Instance().GetMaxBattlePassLevel();
    for (int32_t level = 1; level <= levels; ++level) {
        const std::vector<int32_t> common = rewards.GetRewardsForLevel(level, false);
        // A level without a group gets no entry, so the keys may have gaps.
        if (!common.empty()) season.commonRewardsByLevel->Set(level, common.front());
        const std::vector<int32_t> premium = rewards.GetRewardsForLevel(level, true);
        if (!premium.empty()) {
            season.premiumRewardsByLevel->Set(level, premium.front());
            season.startSeasonPosterRewardId = premium.front();
        }
    }
    season.startSeasonPosterBgKey = POSTER_KEY;
    season.startSeasonPosterTextKey = POSTER_TEXT_KEY;
    return season;
}

ServiceState::BattlePass& BattlePassSeason::Progress(ServiceContext& context) {
    ServiceState::BattlePass& pass = context.state.battlePass;
    const int32_t number = Number(context.Today());
    // Season 0 marks progress not yet stamped, which is kept and only given its number.
    if (pass.season != 0 && pass.season != number) pass = ServiceState::BattlePass{};
    pass.season = number;
    return pass;
}

}  // namespace KorvaneServer::Service
