#pragma once
// The get pending rewards request.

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
