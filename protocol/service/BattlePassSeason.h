#pragma once
// The server's side of the battle pass: the season of a server day (seasons of
// battlePassDurationDays days each, numbered from 1 at day 0), the rewards of
// its levels, and the account's progress, which starts afresh with each season.

#include <cstdint>

#include "protocol/messages/responses/BattlePassData.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

struct BattlePassSeason {
    static inline const char* const POSTER_KEY = "BP_sample_season";
    static inline const char* const POSTER_TEXT_KEY = "battle_pass_poster_text_sample";

    // The season's number and its last day for a server day.
    static int32_t Number(int32_t day);
    static int64_t LastDay(int32_t day);
    // The running season: its last day, number, the first reward group of each
    // level on both tracks, the poster's keys and, as the main reward, the
    // highest premium level's group.
    static KorvaneCommon::BattlePassData Season(const ServiceContext& context);
    // The account's progress, started afresh when it is of an earlier season.
    static ServiceState::BattlePass& Progress(ServiceContext& context);
};

}  // namespace KorvaneServer::Service
