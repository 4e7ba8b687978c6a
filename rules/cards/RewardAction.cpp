/*
 * Draws a reward for the account of the team that killed the user and carries it in the action's
 * own record. OnCalculate writes the reward id, the item count and the account id, then appends
 * the items as pairs. OnUse rebuilds the items from those slots without drawing again, reports
 * them to the quest event manager and sends a game event.
 */
#include "rules/cards/RewardAction.h"

#include <algorithm>

#include "data/tables/RewardsDB.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameEvents.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

using Kind = QuestEvents::QuestEventManager::CalculatedRewardsType;

void RewardAction::OnCalculate() {
    const int32_t rewardId = CardParam(RewardActionParam::RewardId);
    SetResult(RewardParam::Reward, rewardId);
    // The board is known from the user until the action is used.
    const GameData::LevelData* level = _level ? _level : _user ? _user->GetLevelData() : nullptr;
    // A living user was killed by nobody (-1), so no account is rewarded.
    const ServerGameLogic* engine = level ? level->GetServerLogic() : nullptr;
    const GameData::AccountData* account =
        engine && _user ? engine->GetAccountByTeam(_user->killedByTeam) : nullptr;
    const auto* script = level ? level->GetQuestEventManager() : nullptr;
    const auto items = script ? script->CalculateRewardForUser(account, rewardId, Kind::CardAction)
                              : QuestEvents::QuestEventManager::Rows();
    // Written before the early return, so without an account the count may stand with no pairs
    // behind it; OnUse limits it by the pairs it finds.
    SetResult(RewardParam::RewardsCount, static_cast<int32_t>(items.size()));
    if (!account || items.empty()) return;
    SetResult(RewardParam::AccountId, account->id);
    for (const GameData::RewardItemData& item : items) {
        // Appending relies on the record ending at FirstItem, the size GetMaxParameter gives, so
        // that the first pair lands in slots 7 and 8.
        _parameters.push_back(static_cast<int32_t>(item.type));
        _parameters.push_back(item.value);
    }
}

void RewardAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    // Only presence is asked for, not IsAlive, so a dead unit doesn't stop the reward.
    if (!unit) return;
    const int32_t rewardId = Result(RewardParam::Reward);
    QuestEvents::QuestEventManager::Rows items;
    const int32_t first = static_cast<int32_t>(RewardParam::FirstItem);
    // A received count is bounded by the pairs the record holds.
    const int32_t held = std::max(0, (static_cast<int32_t>(_parameters.size()) - first) / 2);
    // With 11 parameters two pairs are held, so a count of 5 becomes 2 and a negative one 0.
    const int32_t count = std::clamp(Result(RewardParam::RewardsCount), 0, held);
    for (int32_t n = 0; n < count; ++n) {
        GameData::RewardItemData item;
        item.rewardId = rewardId;
        // Item n starts at slot 7 + 2n: item 1 has its type in slot 9 and its value in slot 10.
        item.type = static_cast<GameData::RewardType>(Result(first + 2 * n));
        item.value = Result(first + 2 * n + 1);
        items.push_back(item);
    }
    if (auto* script = _level ? _level->GetQuestEventManager() : nullptr)
        script->OnRewardCollected(Result(RewardParam::AccountId), rewardId, items, Kind::CardAction);
    if (_level) {
        GameEvents::GameRewardEvent collected(GameEvents::GameEventType::RewardCollected, rewardId, -1, items);
        _level->SendGameEvent(collected);
    }
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
