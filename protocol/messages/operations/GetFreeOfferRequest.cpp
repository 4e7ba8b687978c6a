/*
 * Builds the free-offer request's class description once, on first use, with offerId as its only
 * own field, at index 0.
 */
#include "protocol/messages/operations/GetFreeOfferRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetFreeOfferRequest::StaticClassInfo() {
    using C = GetFreeOfferRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("GetFreeOfferRequest", "KorvaneServer.Operations.GetFreeOfferRequest")
            .Field<&C::offerId>("offerId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
