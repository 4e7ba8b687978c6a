/*
 * Registers the price list and reward id, and answers the unlock locally with the fixed reward
 * from LocalAnswers.
 */
#include "protocol/messages/operations/UnlockAddonRequest.h"

#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/UnlockAddonResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UnlockAddonRequest::StaticClassInfo() {
    using C = UnlockAddonRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>("UnlockAddonRequest", "KorvaneServer.Operations.UnlockAddonRequest")
            .Field<&C::priceArray>("priceArray", 0)
            .Field<&C::rewardId>("rewardId", 1)
            .Build();
    return info;
}

void UnlockAddonRequest::ExecuteImpl() {
    auto answer = std::make_unique<UnlockAddonResponse>();
    // The reward does not follow rewardId, and priceArray is not charged here.
    answer->reward = LocalAnswers::FixedReward();
    // unique_ptr cannot be copied, so the move is required; answer is null afterwards.
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
