/*
 * Gives validity, reward and error as separate members; nothing here ties them together, so
 * whoever fills the answer keeps them consistent.
 */
#pragma once
// The answer to the redeem promo code request.

#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class RedeemPromoCodeResponse : public AbstractResponse {
    KORV_SERIALIZABLE(RedeemPromoCodeResponse)

public:
    KORV_NESTED_ENUM(RedeemError, int32_t, None = 0, CodeIsInvalid = 1, CodeAlreadyUsed = 2)

    bool isValid = false;
    // Empty until assigned, so check it before reading.
    std::optional<GameUtils::CashAndCardsReward> reward;
    // Empty braces give 0, which is None.
    RedeemError redeemError{};

    RedeemPromoCodeResponse() : AbstractResponse(OperationCodes::RedeemPromoCode) {}
};

}  // namespace KorvaneServer::Operations
