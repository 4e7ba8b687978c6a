/*
 * Describes the remove deck answer, which adds a deckId but no success flag of its own.
 */
#include "protocol/messages/responses/RemoveDeckResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& RemoveDeckResponse::StaticClassInfo() {
    using C = RemoveDeckResponse;
    // deckId holds 0 until set.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("RemoveDeckResponse", "KorvaneServer.Operations.RemoveDeckResponse")
            .Field<&C::deckId>("deckId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
