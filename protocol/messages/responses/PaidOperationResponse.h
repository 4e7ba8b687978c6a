#pragma once
// The answer to the paid operation request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class PaidOperationResponse : public AbstractResponse {
    KORV_SERIALIZABLE(PaidOperationResponse)

public:
    bool alreadyProcessed = false;
    bool isTestPurchase = false;
    int32_t rewardForBuyId = 0;
    int32_t bonusRewardId = 0;
    bool isPendingPurchase = false;

    explicit PaidOperationResponse(OperationCodes code) : AbstractResponse(code) {}
};

}  // namespace KorvaneServer::Operations
