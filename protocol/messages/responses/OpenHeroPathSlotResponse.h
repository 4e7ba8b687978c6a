/*
 * Reports a slot id with a success flag and, when present, the rewards.
 */
#pragma once
// The answer to the open hero path slot request.

#include <cstdint>
#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class OpenHeroPathSlotResponse : public AbstractResponse {
    KORV_SERIALIZABLE(OpenHeroPathSlotResponse)

public:
    // An answer left unfilled reads as a failure.
    bool IsSuccess = false;
    int32_t SlotId = 0;
    // Empty until assigned, so check it before reading.
    std::optional<GameUtils::CashAndCardsReward> Rewards;

    OpenHeroPathSlotResponse() : AbstractResponse(OperationCodes::OpenHeroPathSlot) {}
};

}  // namespace KorvaneServer::Operations
