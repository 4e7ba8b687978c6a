#pragma once
// The answer to the remove deck request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class RemoveDeckResponse : public AbstractResponse {
    KORV_SERIALIZABLE(RemoveDeckResponse)

public:
    int32_t deckId = 0;

    RemoveDeckResponse() : AbstractResponse(OperationCodes::RemoveDeck) {}
};

}  // namespace KorvaneServer::Operations
