#pragma once
// Asks for the offers to suggest to the player.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ReceiveSuggestionRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ReceiveSuggestionRequest)

public:
    ReceiveSuggestionRequest() : AbstractOperation(OperationCodes::ReceiveSuggestion) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
