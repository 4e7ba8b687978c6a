/*
 * Builds the class table for the free offer answer, made of a reward and the offer's string id.
 */
#include "protocol/messages/responses/GetFreeOfferResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetFreeOfferResponse::StaticClassInfo() {
    using C = GetFreeOfferResponse;
    // The reward is held by value, so even a default-built answer contains one.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("GetFreeOfferResponse", "KorvaneServer.Operations.GetFreeOfferResponse")
            .Field<&C::reward>("reward", 0)
            .Field<&C::offerStrId>("offerStrId", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
