#pragma once
// Claims a battle-pass level's reward on one track.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ClaimBattlePassRewardRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ClaimBattlePassRewardRequest)

public:
    int32_t level = 0;
    bool isPremium = false;

    ClaimBattlePassRewardRequest() : AbstractOperation(OperationCodes::ClaimBattlePassReward) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
