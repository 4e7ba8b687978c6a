#pragma once
// Asks for (and optionally claims) rewards waiting for the player.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetPendingRewardsRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetPendingRewardsRequest)

public:
    bool claimRewards = false;

    GetPendingRewardsRequest() : AbstractOperation(OperationCodes::GetPendingRewards) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
