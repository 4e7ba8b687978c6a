/*
 * Describes the purchase rating counter answer, which adds one number, ratingDelta, to
 * AbstractResponse.
 */
#include "protocol/messages/responses/PurchaseRatingCounterResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& PurchaseRatingCounterResponse::StaticClassInfo() {
    using C = PurchaseRatingCounterResponse;
    // ratingDelta starts at 0, so an unset value looks like no change.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "PurchaseRatingCounterResponse", "KorvaneServer.Operations.PurchaseRatingCounterResponse")
            .Field<&C::ratingDelta>("ratingDelta", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
