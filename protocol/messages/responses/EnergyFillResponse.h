#pragma once
// The answer to the energy fill request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class EnergyFillResponse : public AbstractResponse {
    KORV_SERIALIZABLE(EnergyFillResponse)

public:
    int32_t energyDelta = 0;
    int64_t nextCheckTime = 0;

    EnergyFillResponse() : AbstractResponse(OperationCodes::EnergyFill) {}
};

}  // namespace KorvaneServer::Operations
