#pragma once
// The account's place in a global tournament.

#include <cstdint>

#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class AccountTournamentData : public korv::Serializable {
    KORV_SERIALIZABLE(AccountTournamentData)

public:
    int32_t tournamentId = 0;
    int32_t groupId = 0;
    int32_t subgroup = 0;
    // Not sent: ids of the rewards already taken.
    korv::List<int32_t> EarnedRewards;
};

}  // namespace KorvaneServer::GameData
