#pragma once
// Buys a reward of a shop offer for a price.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class BuyRewardForCashRequest : public AbstractOperation {
    KORV_SERIALIZABLE(BuyRewardForCashRequest)

public:
    std::vector<int32_t> price;
    int32_t shopResourceId = 0;
    int32_t offerId = 0;
    int32_t offerVariantId = 0;
    int32_t rewardId = 0;
    int32_t chapterToUnlock = 0;

    BuyRewardForCashRequest() : AbstractOperation(OperationCodes::BuyRewardForCash) {}
};

}  // namespace KorvaneServer::Operations
