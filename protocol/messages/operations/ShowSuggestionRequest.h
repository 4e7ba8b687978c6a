#pragma once
// Reports that an offer was shown.

#include <string>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ShowSuggestionRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ShowSuggestionRequest)

public:
    std::string strId;

    ShowSuggestionRequest() : AbstractOperation(OperationCodes::ShowSuggestion) {}
};

}  // namespace KorvaneServer::Operations
