#pragma once
// Asks for the rewards earned in a tournament.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetEarnedTournamentRewardsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetEarnedTournamentRewardsRequest)

public:
    int32_t tournamentId = 0;

    GetEarnedTournamentRewardsRequest() : AbstractOperation(OperationCodes::EarnedTournamentRewards) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
