/*
 * Carries the reward id along with the group and tournament it belongs to. Every field starts at
 * zero or false, and a default rewardId of 0 still passes the local check for negative ids.
 */
#pragma once
// Claims a tournament reward earned by place.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetPlaceTournamentRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetPlaceTournamentRewardRequest)

public:
    int32_t groupId = 0;
    int32_t subgroupId = 0;
    int32_t currentTournamentId = 0;
    int32_t tournamentId = 0;
    int32_t rewardId = 0;
    bool isGlobal = false;

    GetPlaceTournamentRewardRequest() : AbstractOperation(OperationCodes::PlaceTournamentReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
