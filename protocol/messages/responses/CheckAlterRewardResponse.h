#pragma once
// The answer to the check alter reward request.

#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class CheckAlterRewardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(CheckAlterRewardResponse)

public:
    std::optional<GameUtils::CashAndCardsReward> reward;

    CheckAlterRewardResponse() : AbstractResponse(OperationCodes::CheckAlterReward) {}
};

}  // namespace KorvaneServer::Operations
