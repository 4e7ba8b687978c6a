#pragma once
// The answer to the get account rank data request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetAccountRankDataResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetAccountRankDataResponse)

public:
    int32_t league = 0;
    int32_t rank = 0;
    bool isQualifiedForLeagues = false;
    int32_t leagueRank = 0;

    GetAccountRankDataResponse() : AbstractResponse(OperationCodes::GetAccountRankData) {}
};

}  // namespace KorvaneServer::Operations
