#pragma once
// The answer to the buy piggybank request.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class BuyPiggybankResponse : public AbstractResponse {
    KORV_SERIALIZABLE(BuyPiggybankResponse)

public:
    std::vector<int32_t> NextLevelPiggies;

    BuyPiggybankResponse() : AbstractResponse(OperationCodes::BuyPiggybank) {}
};

}  // namespace KorvaneServer::Operations
