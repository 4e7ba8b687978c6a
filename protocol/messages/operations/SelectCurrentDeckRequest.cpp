/*
 * Registers deckId and answers the selection locally by returning the same id.
 */
#include "protocol/messages/operations/SelectCurrentDeckRequest.h"

#include "protocol/messages/responses/SelectCurrentDeckResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SelectCurrentDeckRequest::StaticClassInfo() {
    using C = SelectCurrentDeckRequest;
    // armorType is left out of the registered fields, so it stays on the client.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "SelectCurrentDeckRequest", "KorvaneServer.Operations.SelectCurrentDeckRequest")
            .Field<&C::deckId>("deckId", 0)
            .Build();
    return info;
}

void SelectCurrentDeckRequest::ExecuteImpl() {
    auto answer = std::make_unique<SelectCurrentDeckResponse>();
    // A request for deck 3 gets deckId 3 back, whatever armorType holds.
    answer->deckId = deckId;
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
