#pragma once
// Checks the alternative reward chosen.

#include <optional>

#include "account/CashAndCardsReward.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/AbstractOperation.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

class CheckAlterRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(CheckAlterRewardRequest)

public:
    // Kept on the client, never sent.
    korv::List<GameData::RewardItemData> rewardItems;
    std::optional<GameUtils::CashAndCardsReward> reward;

    CheckAlterRewardRequest() : AbstractOperation(OperationCodes::CheckAlterReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
