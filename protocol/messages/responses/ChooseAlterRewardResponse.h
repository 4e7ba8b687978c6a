#pragma once
// The answer to the choose alter reward request.

#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class ChooseAlterRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ChooseAlterRewardResponse)

public:
    std::optional<GameUtils::CashAndCardsReward> reward;

    ChooseAlterRewardResponse() : AbstractResponse(OperationCodes::ChooseAlterReward) {}
};

}  // namespace KorvaneServer::Operations
