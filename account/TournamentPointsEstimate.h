#pragma once
// A tournament's points of an account by the tournament's rules: each rule's
// event counter times its coefficient, the coefficient's thousandths dropped
// before the multiplication (2500 on a counter of 7 adds 14, 500 adds
// nothing); a rule naming a counter the account lacks adds nothing. The
// client's estimate and the game service's rating both count this way.

#include <cstdint>

#include "account/AccountData.h"
#include "data/economy/TournamentRulesDB.h"

namespace KorvaneServer::GameData {

inline int64_t TournamentPointsEstimate(int32_t tournamentDataId, const AccountData& account) {
    const auto* rules = TournamentRulesDB::GetRulesByTournamentId(tournamentDataId);
    if (!rules) return 0;
    int64_t points = 0;
    for (const TournamentRulesData* rule : *rules) {
        const auto index = static_cast<int64_t>(rule->counterType);
        if (index < 0 || index >= static_cast<int64_t>(account.eventsCounters.size())) continue;
        points += account.eventsCounters[static_cast<size_t>(index)] * (rule->coeff1000 / 1000);
    }
    return points;
}

}  // namespace KorvaneServer::GameData
