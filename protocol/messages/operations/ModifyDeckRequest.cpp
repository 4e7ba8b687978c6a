/*
 * Registers the deck id as a plain field and the cards and name as optional ones, so a request can
 * hold either one alone.
 */
#include "protocol/messages/operations/ModifyDeckRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ModifyDeckRequest::StaticClassInfo() {
    using C = ModifyDeckRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("ModifyDeckRequest", "KorvaneServer.Operations.ModifyDeckRequest")
            .Field<&C::deckId>("deckId", 0)
            .Optional<&C::deckCards>("deckCards", 1)
            .Optional<&C::deckName>("deckName", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
