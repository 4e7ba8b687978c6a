/*
 * Describes the receive suggestion answer, which carries a list of SuggestionState.
 */
#include "protocol/messages/responses/ReceiveSuggestionResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ReceiveSuggestionResponse::StaticClassInfo() {
    using C = ReceiveSuggestionResponse;
    // Only the list is registered here, nothing about the layout of its elements.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "ReceiveSuggestionResponse", "KorvaneServer.Operations.ReceiveSuggestionResponse")
            .Field<&C::suggestions>("suggestions", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
