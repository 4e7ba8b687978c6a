#pragma once
// The answer to the get account battle pass progress request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetAccountBattlePassProgressResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetAccountBattlePassProgressResponse)

public:
    int32_t battlePassPoints = 0;
    int64_t premiumBattlePassLastDay = 0;
    korv::List<int32_t> commonRewardClaimedLevels;
    korv::List<int32_t> premiumRewardClaimedLevels;

    GetAccountBattlePassProgressResponse() : AbstractResponse(OperationCodes::GetAccountBattlePassProgress) {}
};

}  // namespace KorvaneServer::Operations
