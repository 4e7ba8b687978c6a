/*
 * Describes a request with no registered fields of its own and answers it locally with a list that
 * holds one fixed starter pack offer.
 */
#include "protocol/messages/operations/ReceiveSuggestionRequest.h"

#include "data/economy/SuggestionState.h"
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ReceiveSuggestionRequest::StaticClassInfo() {
    using C = ReceiveSuggestionRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ReceiveSuggestionRequest", "KorvaneServer.Operations.ReceiveSuggestionRequest")
            .Build();
    return info;
}

void ReceiveSuggestionRequest::ExecuteImpl() {
    GameData::SuggestionState starterPack;
    starterPack.rewardId = 2000;
    starterPack.expirationTimeSec = 60;
    starterPack.impressDelaySec = 1000;
    starterPack.strId = "suggestion.starter.pack";
    // The braces copy starterPack into a one-element list, so its fields must be set before this
    // line; later changes to the local would not reach the response.
    response = std::make_unique<ReceiveSuggestionResponse>(korv::List<GameData::SuggestionState>{starterPack});
}

}  // namespace KorvaneServer::Operations
