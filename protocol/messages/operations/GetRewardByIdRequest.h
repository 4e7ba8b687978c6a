/*
 * Carries a single reward id, starting at 0, which the local execution resolves for the account in
 * session.
 */
#pragma once
// Resolves and grants a reward group.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetRewardByIdRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetRewardByIdRequest)

public:
    int32_t rewardId = 0;

    GetRewardByIdRequest() : AbstractOperation(OperationCodes::GetRewardById) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
