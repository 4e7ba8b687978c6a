/*
 * Builds the type description of a request whose registered field is the kind of rating, a
 * PlayerRating value.
 */
#include "protocol/messages/operations/PurchaseRatingCounterRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& PurchaseRatingCounterRequest::StaticClassInfo() {
    using C = PurchaseRatingCounterRequest;
    // A function-local static, so the returned reference stays valid after the call.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "PurchaseRatingCounterRequest", "KorvaneServer.Operations.PurchaseRatingCounterRequest")
            .Field<&C::rating>("rating", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
