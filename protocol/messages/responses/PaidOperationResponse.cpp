/*
 * Describes the paid operation answer; its constructor takes the operation code from the caller,
 * so the description is not tied to one operation.
 */
#include "protocol/messages/responses/PaidOperationResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& PaidOperationResponse::StaticClassInfo() {
    using C = PaidOperationResponse;
    // Every field goes through Optional, yet the members are plain values: an unset one holds
    // false or 0.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "PaidOperationResponse", "KorvaneServer.Operations.PaidOperationResponse")
            .Optional<&C::alreadyProcessed>("alreadyProcessed", 0)
            .Optional<&C::isTestPurchase>("isTestPurchase", 1)
            .Optional<&C::rewardForBuyId>("rewardForBuyId", 2)
            .Optional<&C::bonusRewardId>("bonusRewardId", 3)
            .Optional<&C::isPendingPurchase>("isPendingPurchase", 4)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
