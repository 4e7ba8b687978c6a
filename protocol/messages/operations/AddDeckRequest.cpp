/*
 * Describes the new deck request with its two members and gives it a local answer.
 */
#include "protocol/messages/operations/AddDeckRequest.h"

#include "protocol/messages/responses/AddDeckResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AddDeckRequest::StaticClassInfo() {
    using C = AddDeckRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("AddDeckRequest", "KorvaneServer.Operations.AddDeckRequest")
            .Field<&C::deckName>("deckName", 0)
            .Field<&C::armorType>("armorType", 1)
            .Build();
    return info;
}

void AddDeckRequest::ExecuteImpl() {
    // Neither deckName nor armorType is handed over, so the response starts from its own defaults.
    response = std::make_unique<AddDeckResponse>();
}

}  // namespace KorvaneServer::Operations
