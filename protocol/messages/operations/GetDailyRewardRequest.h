/*
 * Declares a request with no data of its own; its local execution works from the local account
 * instead.
 */
#pragma once
// Claims the daily login reward.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetDailyRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetDailyRewardRequest)

public:
    GetDailyRewardRequest() : AbstractOperation(OperationCodes::GetDailyReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
