#pragma once
// The answer to the get armor deck ids request.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class GetArmorDeckIdsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(GetArmorDeckIdsResponse)

public:
    std::vector<int32_t> deckIds;

    GetArmorDeckIdsResponse() : AbstractResponse(OperationCodes::GetArmorDeckIds) {}
};

}  // namespace KorvaneServer::Operations
