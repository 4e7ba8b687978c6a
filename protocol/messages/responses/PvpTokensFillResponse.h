#pragma once
// The answer to the pvp tokens fill request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class PvpTokensFillResponse : public AbstractResponse {
    KORV_SERIALIZABLE(PvpTokensFillResponse)

public:
    int32_t tokensDelta = 0;
    int64_t nextCheckTime = 0;

    PvpTokensFillResponse() : AbstractResponse(OperationCodes::TokensFill) {}
};

}  // namespace KorvaneServer::Operations
