// The ads family: the rewarded videos the account may still watch (a watched
// one pays the rewarded-video reward's cash) and the cash an offer wall pays.

#include <algorithm>

#include "account/GameUtilsAccount.h"
#include "account/OperationsCalculator.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/operations/AddCashRequest.h"
#include "protocol/messages/operations/RewardedVideoRequest.h"
#include "protocol/messages/responses/AddCashResponse.h"
#include "protocol/messages/responses/RewardedVideoResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using GameData::OperationsCalculator;
using namespace Operations;

namespace {

// A state query answers the count; a watched video takes one and pays its cash.
Answer RewardedVideo(ServiceContext& context, const RewardedVideoRequest& request) {
    int32_t& left = context.state.rewardedVideosLeft;
    auto response = std::make_unique<RewardedVideoResponse>();
    if (request.action == RewardedVideoRequest::Action::NotifyOneVideoWatched) {
        if (left < 1) Refuse("No rewarded video left to watch");
        const int32_t rewardId = GameParameters::rewardedVideoRewardId;
        if (GameData::RewardsDB::TryGetRewards(rewardId).empty())
            Refuse("Unknown rewarded-video reward: " + std::to_string(rewardId));
        const Reward reward = GameUtilsAccount::GetReward(rewardId, context.account, false);
        Reward cash;
        cash.cash = reward.cash;
        Grant(context, cash);
        --left;
        response->cash = cash.cash;
    }
    response->videosAvailableToWatch = left;
    return response;
}

// The cash is added as it came (a whole cash array, none negative) and echoed.
Answer AddCash(ServiceContext& context, const AddCashRequest& request) {
    const std::vector<int32_t>& cash = request.cash;
    if (cash.size() != static_cast<size_t>(OperationsCalculator::CASH_TYPES) ||
        std::any_of(cash.begin(), cash.end(), [](int32_t slot) { return slot < 0; }))
        Refuse("Not cash to add: " + std::to_string(cash.size()) + " slots, or a negative one");
    Reward reward;
    reward.cash = cash;
    Grant(context, reward);
    auto response = std::make_unique<AddCashResponse>();
    response->cash = cash;
    return response;
}

}  // namespace

void AddAdsAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::RewardedVideo, &RewardedVideo);
    handlers.Add(OperationCodes::AddCash, &AddCash);
}

}  // namespace KorvaneServer::Service
