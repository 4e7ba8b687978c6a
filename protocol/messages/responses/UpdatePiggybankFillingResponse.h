#pragma once
// The answer to the update piggybank filling request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class UpdatePiggybankFillingResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UpdatePiggybankFillingResponse)

public:
    int32_t piggyId = 0;
    int32_t currentFilling = 0;
    int32_t multiplier = 0;

    UpdatePiggybankFillingResponse() : AbstractResponse(OperationCodes::UpdatePiggybank) {}
};

}  // namespace KorvaneServer::Operations
