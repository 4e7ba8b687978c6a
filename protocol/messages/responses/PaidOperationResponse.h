#pragma once
// The answer to a purchase with real money: whether it was credited before, a
// test or pending purchase, and the reward groups it grants.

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
