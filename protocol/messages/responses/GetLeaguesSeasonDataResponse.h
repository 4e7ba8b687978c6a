#pragma once
// The answer to the get leagues season data request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetLeaguesSeasonDataResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetLeaguesSeasonDataResponse)

public:
    int64_t seasonEndTime = 0;
    int32_t prevLeague = 0;
    int32_t prevRank = 0;

    GetLeaguesSeasonDataResponse() : AbstractResponse(OperationCodes::GetLeaguesSeasonData) {}
};

}  // namespace KorvaneServer::Operations
