/*
 * Carries a card id and a success flag, with both constructors passing the same operation code to
 * the base.
 */
#pragma once
// The answer to the craft card request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class CraftCardResponse : public AbstractResponse {
    KORV_SERIALIZABLE(CraftCardResponse)

public:
    int32_t cardId = 0;
    // Starts false, so a default-built answer reads as a failure until it is set.
    bool success = false;

    CraftCardResponse() : AbstractResponse(OperationCodes::CraftCards) {}
    // The parameters hide the members: in cardId(cardId) the outer name is the member, the inner
    // one the argument.
    CraftCardResponse(int32_t cardId, bool success)
        : AbstractResponse(OperationCodes::CraftCards), cardId(cardId), success(success) {}
};

}  // namespace KorvaneServer::Operations
