/*
 * Describes the open booster answer, whose own data is the list of card ids.
 */
#include "protocol/messages/responses/OpenBoosterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& OpenBoosterResponse::StaticClassInfo() {
    using C = OpenBoosterResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("OpenBoosterResponse", "KorvaneServer.Operations.OpenBoosterResponse")
            .Field<&C::cardIds>("cardIds", 0)
            .Build();
    // Refers to a static, so it stays valid after the call.
    return info;
}

}  // namespace KorvaneServer::Operations
