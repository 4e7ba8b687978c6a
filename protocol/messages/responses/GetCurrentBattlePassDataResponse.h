/*
 * Holds the season data by value and the account's record through a pointer that the answer owns
 * and frees.
 */
#pragma once
// The running battle-pass season and the account's battle-pass record.

#include <memory>

#include "account/BattlePassAccountData.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/responses/BattlePassData.h"

namespace KorvaneServer::Operations {

class GetCurrentBattlePassDataResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetCurrentBattlePassDataResponse)

public:
    KorvaneCommon::BattlePassData battlePassData;
    // Null in a default-built answer, so test it before use; battlePassData, by contrast, exists
    // in each instance.
    std::unique_ptr<KorvaneCommon::BattlePassAccountData> battlePassAccountData;

    GetCurrentBattlePassDataResponse() : AbstractResponse(OperationCodes::GetCurrentBattlePassData) {}
};

}  // namespace KorvaneServer::Operations
