/*
 * Describes the reward request and answers it locally by resolving the reward for the signed-in
 * account.
 */
#include "protocol/messages/operations/GetRewardByIdRequest.h"

#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/GetRewardByIdResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetRewardByIdRequest::StaticClassInfo() {
    using C = GetRewardByIdRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetRewardByIdRequest", "KorvaneServer.Operations.GetRewardByIdRequest")
            .Field<&C::rewardId>("rewardId", 0)
            .Build();
    return info;
}

void GetRewardByIdRequest::ExecuteImpl() {
    // Negative ids return before the account is needed, leaving response as it was; from 0
    // upwards, a missing account throws instead.
    if (rewardId < 0) return;
    auto answer = std::make_unique<GetRewardByIdResponse>();
    answer->reward = GameUtils::GetReward(rewardId, LocalAnswers::Account(), false);
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
