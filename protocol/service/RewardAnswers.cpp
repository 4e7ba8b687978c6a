// The rewards and claims family: the daily login reward, the rewards waiting
// to be claimed, a finished daily task's reward and a battle-pass level's rewards.

#include <algorithm>

#include "account/AccountUtils.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "data/economy/BattlePassRewardsDB.h"
#include "data/economy/DailyTasksDB.h"
#include "protocol/messages/operations/ClaimBattlePassRewardRequest.h"
#include "protocol/messages/operations/ClaimDailyTaskRewardRequest.h"
#include "protocol/messages/operations/GetDailyRewardRequest.h"
#include "protocol/messages/operations/GetPendingRewardsRequest.h"
#include "protocol/messages/responses/ClaimBattlePassRewardResponse.h"
#include "protocol/messages/responses/ClaimDailyTaskRewardResponse.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/service/BattlePassSeason.h"
#include "protocol/service/DailyTaskRules.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
using GameData::AccountUtils;
using namespace Operations;

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Nothing due answers with a plain answer, as the client expects.
Answer GetDailyReward(ServiceContext& context, const GetDailyRewardRequest&) {
    // The id is read before anything is granted and sent back as the reward taken. A negative id
    // means nothing is due, while zero would go on to GrantGroup like any other id.
    const int32_t rewardId = AccountUtils::GetCurrentDailyReward(context.account);
    if (rewardId < 0) return Plain(OperationCodes::GetDailyReward);
    auto response = std::make_unique<GetDailyRewardResponse>();
    response->reward = GrantGroup(context, rewardId);
    ++context.account.daysInGame;
    AccountUtils::OnDailyReward(context.account);
    response->rewardId = rewardId;
    // These three ratings are read after OnDailyReward, so the answer carries whatever that call
    // changed in them; read earlier, they would describe the account before the claim.
    response->nextRewardDay = AccountUtils::GetAccountRating(context.account, AccountData::PlayerRating::LoginSequenseLength);
    response->nextRewardSeason = AccountUtils::GetAccountRating(context.account, AccountData::PlayerRating::LoginRewardSeason);
    response->lastRewardDay = AccountUtils::GetAccountRating(context.account, AccountData::PlayerRating::LastRewardDay);
    return response;
}

// A check tells whether rewards wait; a claim grants them all, in order.
Answer GetPendingRewards(ServiceContext& context, const GetPendingRewardsRequest& request) {
    auto response = std::make_unique<GetPendingRewardsResponse>();
    std::vector<int32_t>& pending = context.state.pendingRewards;
    response->hasPendingRewards = !pending.empty();
    // A check stops here with the list untouched. A claim on an empty list goes on and answers
    // with no rewards and the flag false.
    if (!request.claimRewards) return response;
    std::vector<Reward> rewards;
    // An id queued twice is granted twice. The loop walks the stored list itself, so the list can
    // only be cleared after it, and a refused group throws before the clear.
    for (int32_t rewardId : pending) rewards.push_back(GrantGroup(context, rewardId));
    pending.clear();
    response->hasPendingRewards = false;
    response->rewards = std::move(rewards);
    return response;
}

// Finds the task by id among those held and its row by the same id, then refuses unless the task
// is today's, unclaimed and complete.
Answer ClaimDailyTaskReward(ServiceContext& context, const ClaimDailyTaskRewardRequest& request) {
    ServiceState::DailyTasks& held = context.state.dailyTasks;
    auto task = std::find_if(held.tasks.begin(), held.tasks.end(),
                             [&](const ServiceState::DailyTask& t) { return t.id == request.taskId; });
    const GameData::DailyTasksData* row = GameData::DailyTasksDB::TryGet(request.taskId);
    // Tasks held from another day are refused even when the id matches. This test must come before
    // the ones below, which dereference both the task and the row.
    if (held.day != context.Today() || task == held.tasks.end() || !row)
        Refuse("No daily task " + std::to_string(request.taskId) + " today");
    if (task->rewardTaken) Refuse("The reward of daily task " + std::to_string(request.taskId) + " was taken");
    // Reaching the target is enough: with a target of 10, 9 points are refused and 10 pass.
    if (task->points < row->targetPoints) Refuse("Daily task " + std::to_string(request.taskId) + " is not done");
    // The mark makes a second claim of the same task stop at the rewardTaken test above.
    task->rewardTaken = true;
    auto response = std::make_unique<ClaimDailyTaskRewardResponse>();
    response->reward = GrantGroup(context, row->rewardId);
    return response;
}

// The level's reward group of the track, the one the season lists for it.
Answer ClaimBattlePassReward(ServiceContext& context, const ClaimBattlePassRewardRequest& request) {
    // A reference into the kept progress, so the level recorded at the end stays there after the
    // answer is sent.
    ServiceState::BattlePass& pass = BattlePassSeason::Progress(context);
    const int32_t required = GameData::BattlePassLevelsDB::Instance().GetRequiredPointsToCompleteLevel(request.level);
    // A negative requirement stands for a level that does not exist. It has to be caught first,
    // since any points total of zero or more would pass the comparison below.
    if (required < 0) Refuse("No battle-pass level " + std::to_string(request.level));
    if (pass.points < required) Refuse("Battle-pass level " + std::to_string(request.level) + " is not reached");
    // The last premium day still counts: with premiumLastDay 100, a claim on day 100 passes and
    // one on day 101 is refused.
    if (request.isPremium && pass.premiumLastDay < context.Today()) Refuse("The battle pass is not premium");
    // Each track keeps its own list, so level 5 can be claimed once as common and once as premium.
    std::vector<int32_t>& claimed = request.isPremium ? pass.premiumClaimed : pass.commonClaimed;
    if (Contains(claimed, request.level))
        Refuse("The rewards of battle-pass level " + std::to_string(request.level) + " were taken");
    const std::vector<int32_t> groups =
        GameData::BattlePassRewardsDB::Instance().GetRewardsForLevel(request.level, request.isPremium);
    // An empty list must be refused here because front() below needs at least one element.
    if (groups.empty()) Refuse("Battle-pass level " + std::to_string(request.level) + " has no reward on that track");
    auto response = std::make_unique<ClaimBattlePassRewardResponse>();
    response->reward = GrantGroup(context, groups.front());
    // Recorded only once the grant has returned, so a refusal inside GrantGroup leaves the level
    // unclaimed.
    claimed.push_back(request.level);
    return response;
}

}  // namespace

// The request type of each handler is deduced from its second parameter, and Add wraps the handler
// in a cast to that type. Adding a code twice replaces the earlier entry.
void AddRewardAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::GetDailyReward, &GetDailyReward);
    handlers.Add(OperationCodes::GetPendingRewards, &GetPendingRewards);
    handlers.Add(OperationCodes::ClaimDailyTaskReward, &ClaimDailyTaskReward);
    handlers.Add(OperationCodes::ClaimBattlePassReward, &ClaimBattlePassReward);
}

}  // namespace KorvaneServer::Service
