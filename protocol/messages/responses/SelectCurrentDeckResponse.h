#pragma once
// The answer to the select current deck request.

#include <cstdint>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class SelectCurrentDeckResponse : public AbstractResponse {
    KORV_SERIALIZABLE(SelectCurrentDeckResponse)

public:
    int32_t deckId = 0;

    SelectCurrentDeckResponse() : AbstractResponse(OperationCodes::SelectCurrentDeck) {}
};

}  // namespace KorvaneServer::Operations
