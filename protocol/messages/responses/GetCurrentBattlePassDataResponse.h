#pragma once
// The answer to the get current battle pass data request.

#include <memory>

#include "account/BattlePassAccountData.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/responses/BattlePassData.h"

namespace KorvaneServer::Operations {

class GetCurrentBattlePassDataResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetCurrentBattlePassDataResponse)

public:
    KorvaneCommon::BattlePassData battlePassData;
    std::unique_ptr<KorvaneCommon::BattlePassAccountData> battlePassAccountData;

    GetCurrentBattlePassDataResponse() : AbstractResponse(OperationCodes::GetCurrentBattlePassData) {}
};

}  // namespace KorvaneServer::Operations
