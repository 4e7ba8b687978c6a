/*
 * Registers a request without fields of its own and resolves the daily reward against the shared
 * local account, from reward id to response.
 */
#include "protocol/messages/operations/GetDailyRewardRequest.h"

#include "account/AccountUtils.h"
#include "protocol/messages/operations/LocalAnswers.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetDailyRewardRequest::StaticClassInfo() {
    using C = GetDailyRewardRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetDailyRewardRequest", "KorvaneServer.Operations.GetDailyRewardRequest")
            .Build();
    return info;
}

void GetDailyRewardRequest::ExecuteImpl() {
    GameData::AccountData& account = LocalAnswers::Account();
    const int32_t rewardId = GameData::AccountUtils::GetCurrentDailyReward(account);
    // A negative id means there is no reward to give: response is left as it was and GetReward is
    // not called. Id 0 is valid and goes on.
    if (rewardId < 0) return;
    auto answer = std::make_unique<GetDailyRewardResponse>();
    answer->reward = GameUtils::GetReward(rewardId, account, false);
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
