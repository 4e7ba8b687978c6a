#pragma once
// The piggybanks activated. Its field's wire name begins with the Cyrillic a.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class ActivateAppropriatePiggiesResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ActivateAppropriatePiggiesResponse)

public:
    std::vector<int32_t> appropriatePiggyIds;

    ActivateAppropriatePiggiesResponse() : AbstractResponse(OperationCodes::ActivateAppropriatePiggyIds) {}
};

}  // namespace KorvaneServer::Operations
