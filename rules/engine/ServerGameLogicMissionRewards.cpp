// ServerGameLogic: the part of a won battle's reward that the mission script
// holds: the card-action rewards collected on the board and the challenges
// completed in this battle.

#include "account/AccountData.h"
#include "account/RewardManager.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/RewardsDB.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer {

namespace {

using GameData::RewardItemData;
using Items = std::vector<RewardItemData>;

// Gathers what a won battle's script pays out, as unsorted reward rows that RewardFromItems later
// splits by kind. Rewards collected on the board come first, then those of the completed
// challenges. A challenge uses the rows precalculated for the account when there are some, and
// otherwise resolves the reward groups its effects name. A victory challenge won before takes a
// separate, reduced path that does not list it as completed again.
void Append(Items& items, const Items& more) { items.insert(items.end(), more.begin(), more.end()); }

Items Resolve(const GameData::RewardsDB::Group& rows, const GameData::AccountData& account) {
    return RewardManager::ResolveRandomFactors(rows, account, 0, false);
}

// The rows of the reward groups whose ids the SecondReward rows name.
GameData::RewardsDB::Group SecondRewardGroups(const std::vector<const RewardItemData*>& rows) {
    GameData::RewardsDB::Group gathered;
    // Goes one level deep: a SecondReward row inside a gathered group is passed on as it is, not
    // expanded. The result holds pointers to the table's rows, not copies.
    for (const RewardItemData* row : rows)
        if (row->IsSecondReward())
            for (const RewardItemData* r : GameData::RewardsDB::GetRewards(row->value)) gathered.push_back(r);
    return gathered;
}

// A won mission whose victory challenge was completed before: only mates,
// armours and second rewards.
void AddReplayRewards(const QuestEvents::QuestEvent& quest, const Items& pre, const GameData::AccountData& account,
                      Items& items) {
    for (const auto& effect : quest.GetEffects()) {
        if (!effect->IsReward()) continue;
        if (!pre.empty()) {
            // Precalculated mates and armour are taken as they stand. A second reward is still
            // just a group id in its value, so its group is resolved here.
            for (const RewardItemData& row : pre) {
                if (row.IsMate() || row.IsArmor()) items.push_back(row);
                if (row.IsSecondReward()) Append(items, Resolve(GameData::RewardsDB::GetRewards(row.value), account));
            }
            continue;
        }
        const auto rows = GameData::RewardsDB::GetRewards(effect->GetRewardId());
        GameData::RewardsDB::Group gathered = SecondRewardGroups(rows);
        // Without second rewards the effect's own rows are filtered instead, parts included. The
        // outer loop is over types, so a group listed as mate, parts, armour comes out as parts,
        // armour, mate.
        if (gathered.empty())
            for (auto type : {GameData::RewardType::Parts, GameData::RewardType::Armor, GameData::RewardType::Mate})
                for (const RewardItemData* row : rows)
                    if (row->type == type) gathered.push_back(row);
        Append(items, Resolve(gathered, account));
    }
}

}  // namespace

void ServerGameLogic::AddMissionScriptRewards(const GameData::AccountData& account, Items& items,
                                              std::vector<int32_t>& completedChallenges) const {
    const QuestEvents::QuestEventManager* script = _level ? _level->GetQuestEventManager() : nullptr;
    if (!script) return;
    using Kind = QuestEvents::QuestEventManager::CalculatedRewardsType;
    // OnGameEvent stores a key once, so a reward collected twice on the board is paid once.
    for (int32_t key : _collectedRewards)
        Append(items, script->GetCalculatedRewardsForUserAndKey(account.id, key, Kind::CardAction));
    for (const auto& quest : script->GetEvents()) {
        if (!quest->IsChallenge() || !quest->IsComplete() || account.IsChallengeCompleted(*quest)) continue;
        const Items pre = script->GetPrecalculatedChallengeRewardsForUserAndChallenge(account.id, quest->challengeId);
        // Asked by id, where the check above asks by quest. The replay path is reached when the
        // quest check says no and the id check says yes.
        const bool completedBefore = account.IsChallengeCompleted(quest->challengeId);
        if (quest->IsVictoryQuest() && !quest->IsReusable() && completedBefore) {
            AddReplayRewards(*quest, pre, account, items);
            continue;
        }
        if (!pre.empty()) {
            // Second rewards are left out here: they are what a replay pays.
            for (const RewardItemData& row : pre)
                if (!row.IsSecondReward()) items.push_back(row);
        } else {
            for (const auto& effect : quest->GetEffects()) {
                if (!effect->IsReward()) continue;
                for (RewardItemData& row : Resolve(GameData::RewardsDB::GetRewards(effect->GetRewardId()), account))
                    if (!row.IsSecondReward()) items.push_back(std::move(row));
            }
        }
        const bool singleUse = _missionData && _missionData->IsSingleUseChallengesMission();
        // Decides what is listed, not what is paid: outside a single-use mission, a challenge that
        // is not reusable has added its rewards above but stays off the list.
        if (quest->IsReusable() || (singleUse && (!quest->IsVictoryQuest() || !completedBefore)))
            completedChallenges.push_back(quest->challengeId);
    }
}

}  // namespace KorvaneServer
