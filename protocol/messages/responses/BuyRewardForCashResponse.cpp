/*
 * Describes the purchase answer for serialization: the reward, its price and four ids that are
 * plain integers, as fields 0 to 5.
 */
#include "protocol/messages/responses/BuyRewardForCashResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& BuyRewardForCashResponse::StaticClassInfo() {
    using C = BuyRewardForCashResponse;
    // The four integers share one type, so swapping two member pointers still compiles but puts
    // values under the wrong names.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "BuyRewardForCashResponse", "KorvaneServer.Operations.BuyRewardForCashResponse")
            .Field<&C::reward>("reward", 0)
            .Field<&C::price>("price", 1)
            .Field<&C::chapterToUnlock>("chapterToUnlock", 2)
            .Field<&C::shopResourceId>("shopResourceId", 3)
            .Field<&C::offerId>("offerId", 4)
            .Field<&C::offerVariantId>("offerVariantId", 5)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
