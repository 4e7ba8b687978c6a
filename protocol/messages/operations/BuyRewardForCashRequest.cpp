/*
 * Describes a purchase request of six members; the class overrides no ExecuteImpl, so it makes no
 * answer of its own.
 */
#include "protocol/messages/operations/BuyRewardForCashRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& BuyRewardForCashRequest::StaticClassInfo() {
    using C = BuyRewardForCashRequest;
    // price is a whole vector registered under one number, while the other five members are single
    // int32_t values that start at zero.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "BuyRewardForCashRequest", "KorvaneServer.Operations.BuyRewardForCashRequest")
            .Field<&C::price>("price", 0)
            .Field<&C::shopResourceId>("shopResourceId", 1)
            .Field<&C::offerId>("offerId", 2)
            .Field<&C::offerVariantId>("offerVariantId", 3)
            .Field<&C::rewardId>("rewardId", 4)
            .Field<&C::chapterToUnlock>("chapterToUnlock", 5)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
