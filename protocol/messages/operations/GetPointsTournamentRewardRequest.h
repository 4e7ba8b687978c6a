/*
 * Pairs a reward id with its tournament. Here rewardId has index 0 and tournamentId index 1,
 * unlike the place-reward request, where they are 4 and 3.
 */
#pragma once
// Claims a tournament reward earned by points.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetPointsTournamentRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetPointsTournamentRewardRequest)

public:
    int32_t rewardId = 0;
    int32_t tournamentId = 0;

    GetPointsTournamentRewardRequest() : AbstractOperation(OperationCodes::PointsTournamentReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
