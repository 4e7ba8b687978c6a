#pragma once
// Claims the rewards of the past PvP season.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ClaimPvpSeasonRewardsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ClaimPvpSeasonRewardsRequest)

public:
    ClaimPvpSeasonRewardsRequest() : AbstractOperation(OperationCodes::ClaimPvpSeasonRewards) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
