/*
 * Describes BuyPiggybankResponse for serialization, with the NextLevelPiggies list as its single
 * field.
 */
#include "protocol/messages/responses/BuyPiggybankResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& BuyPiggybankResponse::StaticClassInfo() {
    using C = BuyPiggybankResponse;
    // The list may be empty, which is also its state in a new response.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("BuyPiggybankResponse", "KorvaneServer.Operations.BuyPiggybankResponse")
            .Field<&C::NextLevelPiggies>("NextLevelPiggies", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
