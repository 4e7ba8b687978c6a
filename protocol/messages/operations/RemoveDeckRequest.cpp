/*
 * Registers deckId and answers the removal locally by returning the same id.
 */
#include "protocol/messages/operations/RemoveDeckRequest.h"

#include "protocol/messages/responses/RemoveDeckResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RemoveDeckRequest::StaticClassInfo() {
    using C = RemoveDeckRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("RemoveDeckRequest", "KorvaneServer.Operations.RemoveDeckRequest")
            .Field<&C::deckId>("deckId", 0)
            .Build();
    return info;
}

void RemoveDeckRequest::ExecuteImpl() {
    auto answer = std::make_unique<RemoveDeckResponse>();
    // Echoes the requested id: a request for deck 7 is answered with deckId 7. No deck collection
    // is changed in this method.
    answer->deckId = deckId;
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
