/*
 * Carries a list of SuggestionState under the ReceiveSuggestion code, filled in later or passed to
 * the constructor.
 */
#pragma once
// The answer to the receive suggestion request.

#include "data/economy/SuggestionState.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class ReceiveSuggestionResponse : public AbstractResponse {
    KORV_SERIALIZABLE(ReceiveSuggestionResponse)

public:
    korv::List<GameData::SuggestionState> suggestions;

    ReceiveSuggestionResponse() : AbstractResponse(OperationCodes::ReceiveSuggestion) {}
    // Not explicit, so a list converts to this response, for instance in a return statement.
    ReceiveSuggestionResponse(korv::List<GameData::SuggestionState> suggestions)
        : AbstractResponse(OperationCodes::ReceiveSuggestion), suggestions(std::move(suggestions)) {}
};

}  // namespace KorvaneServer::Operations
