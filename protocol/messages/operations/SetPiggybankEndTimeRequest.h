/*
 * Declares a request that pairs a piggybank id with a 64-bit lifetime and overrides local
 * execution.
 */
#pragma once
// Sets a piggybank's timer.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class SetPiggybankEndTimeRequest : public AbstractOperation {
    KORV_SERIALIZABLE(SetPiggybankEndTimeRequest)

public:
    // Starts at -1, unlike the 0 used for ids in sibling requests.
    int32_t piggyId = -1;
    int64_t piggyLifeTime = 0;

    SetPiggybankEndTimeRequest() : AbstractOperation(OperationCodes::SetPiggybankEndTime) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
