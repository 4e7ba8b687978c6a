/*
 * Declares a request that carries a task id and adds no local execution step of its own to
 * AbstractOperation.
 */
#pragma once
// Claims a daily task's reward.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ClaimDailyTaskRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ClaimDailyTaskRewardRequest)

public:
    int32_t taskId = 0;

    ClaimDailyTaskRewardRequest() : AbstractOperation(OperationCodes::ClaimDailyTaskReward) {}
};

}  // namespace KorvaneServer::Operations
