/*
 * Brings together what a purchase gave, what it cost and which chapter, shop resource and offer it
 * concerns.
 */
#pragma once
// The answer to the buy reward for cash request.

#include <cstdint>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class BuyRewardForCashResponse : public AbstractResponse {
    KORV_SERIALIZABLE(BuyRewardForCashResponse)

public:
    GameUtils::CashAndCardsReward reward;
    // A list of integers and not one sum; it starts empty, while the four ids below start at 0.
    std::vector<int32_t> price;
    int32_t chapterToUnlock = 0;
    int32_t shopResourceId = 0;
    int32_t offerId = 0;
    int32_t offerVariantId = 0;

    BuyRewardForCashResponse() : AbstractResponse(OperationCodes::BuyRewardForCash) {}
};

}  // namespace KorvaneServer::Operations
