#pragma once
// The player's run of a personal tournament, as the server sends it.

#include <cstdint>

#include "account/AccountDataEnums.h"
#include "core/Dictionary.h"
#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class PersonalTournamentState : public korv::Serializable {
    KORV_SERIALIZABLE(PersonalTournamentState)

public:
    int64_t Id = 0;
    int32_t TournamentDataId = 0;
    int64_t EndTime = 0;
    int32_t Points = 0;
    int32_t Keys = 0;
    // Ids of the slots already taken.
    korv::List<int32_t> ClaimedRewardSlots;
    // Not sent: scoring coefficients, filled from the tournament's rules when the states arrive.
    korv::Dictionary<AccountDataEnums::EventCountersEnum, int32_t> TournamentRules;
};

}  // namespace KorvaneServer::GameData
