/*
 * Holds a choice in two forms: one id listed for serialization, and client-side details beside it.
 */
#pragma once
// Chooses one alternative reward.

#include <cstdint>
#include <optional>

#include "account/CashAndCardsReward.h"
#include "protocol/messages/AbstractOperation.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class ChooseAlterRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ChooseAlterRewardRequest)

public:
    // The only member StaticClassInfo registers; setting chosenRewardId alone leaves this at 0.
    int32_t choosenId = 0;
    // Kept on the client, never sent.
    int32_t chosenRewardId = -1;
    std::optional<GameUtils::CashAndCardsReward> reward;

    ChooseAlterRewardRequest() : AbstractOperation(OperationCodes::ChooseAlterReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
