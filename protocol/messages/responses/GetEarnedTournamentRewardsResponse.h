#pragma once
// The answer to the get earned tournament rewards request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetEarnedTournamentRewardsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetEarnedTournamentRewardsResponse)

public:
    korv::List<int32_t> earnedRewards;

    GetEarnedTournamentRewardsResponse() : AbstractResponse(OperationCodes::EarnedTournamentRewards) {}
};

}  // namespace KorvaneServer::Operations
