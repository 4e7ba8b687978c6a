/*
 * Declares a request that names one deck by id and overrides local execution to supply its own
 * answer.
 */
#pragma once
// Removes a deck.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class RemoveDeckRequest : public AbstractOperation {
    KORV_SERIALIZABLE(RemoveDeckRequest)

public:
    // Stays 0 until the caller sets it.
    int32_t deckId = 0;

    RemoveDeckRequest() : AbstractOperation(OperationCodes::RemoveDeck) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
