#pragma once
// The base of the operations paid with real money. Answered locally with a
// PaidOperationResponse of the operation's code.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class AbstractPaidOperation : public AbstractOperation {
    KORV_SERIALIZABLE(AbstractPaidOperation)

public:
    explicit AbstractPaidOperation(OperationCodes code) : AbstractOperation(code) {}

protected:
    void ExecuteImpl() override;

    // Kept on the client, never sent.
    int32_t rewardForBuyId = -1;
    int32_t bonusRewardId = -1;
};

}  // namespace KorvaneServer::Operations
