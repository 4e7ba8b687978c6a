#pragma once
// Fills a piggybank at a rate up to its maximum.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpdatePiggybankFillingRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpdatePiggybankFillingRequest)

public:
    int32_t piggyId = -1;
    float fillingRate = 0;
    int32_t maxFilling = 0;
    int32_t multiplier = 0;

    UpdatePiggybankFillingRequest() : AbstractOperation(OperationCodes::UpdatePiggybank) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
