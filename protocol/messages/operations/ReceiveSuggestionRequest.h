#pragma once
// The receive suggestion request (no fields).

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
