/*
 * Carries card ids, filled in after default construction or handed over whole; the operation code
 * is OpenBooster either way.
 */
#pragma once
// The answer to the open booster request.

#include <cstdint>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class OpenBoosterResponse : public AbstractResponse {
    KORV_SERIALIZABLE(OpenBoosterResponse)

public:
    std::vector<int32_t> cardIds;

    OpenBoosterResponse() : AbstractResponse(OperationCodes::OpenBooster) {}
    // Taken by value and moved, so a temporary vector's elements are not copied.
    OpenBoosterResponse(std::vector<int32_t> cardIds)
        : AbstractResponse(OperationCodes::OpenBooster), cardIds(std::move(cardIds)) {}
};

}  // namespace KorvaneServer::Operations
