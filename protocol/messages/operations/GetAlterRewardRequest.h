#pragma once
// Asks for the alternative rewards on offer.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class GetAlterRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(GetAlterRewardRequest)

public:
    bool isGetOnlyLast = false;

    GetAlterRewardRequest() : AbstractOperation(OperationCodes::GetAlterReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
