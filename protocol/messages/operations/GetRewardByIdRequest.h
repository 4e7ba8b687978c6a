#pragma once
// The get reward by id request.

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
