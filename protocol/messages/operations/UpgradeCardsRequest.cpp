/*
 * Describes UpgradeCardsRequest for serialization: the card, the number of copies and the flag
 * about the skipped check.
 */
#include "protocol/messages/operations/UpgradeCardsRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpgradeCardsRequest::StaticClassInfo() {
    using C = UpgradeCardsRequest;
    // cardsUseCheckIsSkipped is registered like the other two, so it is part of the message and
    // not just local state.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("UpgradeCardsRequest", "KorvaneServer.Operations.UpgradeCardsRequest")
            .Field<&C::cardId>("cardId", 0)
            .Field<&C::count>("count", 1)
            .Field<&C::cardsUseCheckIsSkipped>("cardsUseCheckIsSkipped", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
