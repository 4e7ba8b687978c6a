#pragma once
// The answer to the set piggybank end time request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class SetPiggybankEndTimeResponse : public AbstractResponse {
    KORV_SERIALIZABLE(SetPiggybankEndTimeResponse)

public:
    int32_t piggyId = 0;
    int64_t endTime = 0;

    SetPiggybankEndTimeResponse() : AbstractResponse(OperationCodes::SetPiggybankEndTime) {}
};

}  // namespace KorvaneServer::Operations
