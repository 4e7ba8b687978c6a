/*
 * Carries a purchase counter's id and value with a reward that may be unset.
 */
#pragma once
// The answer to the update shop counter request.

#include <cstdint>
#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class UpdateShopCounterResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UpdateShopCounterResponse)

public:
    int32_t buyCounterId = 0;
    int32_t value = 0;
    std::optional<GameUtils::CashAndCardsReward> reward;

    // The operation code is UpdateBuyCounter, which differs from the class's own name.
    UpdateShopCounterResponse() : AbstractResponse(OperationCodes::UpdateBuyCounter) {}
};

}  // namespace KorvaneServer::Operations
