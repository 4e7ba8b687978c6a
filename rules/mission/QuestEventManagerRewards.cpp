// QuestEventManager: the rewards drawn in advance for the challenges and the
// card actions, and the views of them that the result screens use.

#include <algorithm>

#include "account/AccountData.h"
#include "account/RewardManager.h"
#include "data/tables/CardsDB.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/BattleSession.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::QuestEvents {

// Clears the table before looking for the level's server logic, so a manager without either ends
// with an empty table and not with rows of an earlier run. Each account found among the users then
// gets its own map from PrecalculateChallengeRewardsForUser.
void QuestEventManager::PrecalculateAllChallengeRewards() {
    RewardsByAccount& table = _calculatedRewards[static_cast<size_t>(CalculatedRewardsType::Challenges)];
    table.Clear();
    const ServerGameLogic* logic = _level ? _level->GetServerLogic() : nullptr;
    if (!logic) return;
    for (const auto& [team, user] : logic->GetUsers()) {
        const GameData::AccountData* account = user ? user->GetAccountData() : nullptr;
        // An account that holds several team entries is resolved once; a second pass would replace
        // or double rows already settled for it.
        if (account && !table.ContainsKey(account->id))
            table.Add(account->id, PrecalculateChallengeRewardsForUser(*account));
    }
}

QuestEventManager::RewardsByKey QuestEventManager::PrecalculateChallengeRewardsForUser(
    const GameData::AccountData& account) const {
    RewardsByKey map;
    for (const auto& event : _events) {
        // Challenge ids start at 1, so events with 0 or a negative id take no key in the map.
        if (event->challengeId < 1) continue;
        // The key is added before the effects are read, so a challenge without reward effects is
        // still present, with an empty list.
        map.Add(event->challengeId, Rows());
        Rows& rows = map.At(event->challengeId);
        for (const auto& effect : event->GetEffects()) {
            if (!effect->IsReward()) continue;
            const auto group = GameData::RewardsDB::GetRewards(effect->GetRewardId());
            // Random factors are resolved here and the resulting rows stored, so later lookups
            // return the same outcome instead of resolving again.
            for (auto& row : RewardManager::ResolveRandomFactors(group, account, 0, false))
                rows.push_back(std::move(row));
        }
    }
    return map;
}

int32_t QuestEventManager::PlayerAccountId() {
    const GameData::AccountData* account = BattleSession::account();
    return account ? account->id : 0;
}

void QuestEventManager::PrecalculateChallengeRewards() {
    // Stored under the id that the cash and card views below look up, 0 when nobody is signed in,
    // so both sides must go on using PlayerAccountId.
    SetCalculatedRewarsdForUser(PlayerAccountId(), BattleSession::precalculatedChallengeRewards,
                                CalculatedRewardsType::Challenges);
}

void QuestEventManager::SetCalculatedRewarsdForUser(int32_t accountId, RewardsByKey map, CalculatedRewardsType type) {
    _calculatedRewards[static_cast<size_t>(type)].Set(accountId, std::move(map));
}

QuestEventManager::RewardsByKey QuestEventManager::GetCalculatedRewarsdForTeam(int32_t team,
                                                                               CalculatedRewardsType type) const {
    const ServerGameLogic* logic = _level ? _level->GetServerLogic() : nullptr;
    const GameData::AccountData* account = logic ? logic->GetAccountByTeam(team) : nullptr;
    // A missing level, logic, account or table entry gives an empty map, so callers can't tell
    // these cases apart.
    if (!account) return {};
    const RewardsByKey* entry = CalculatedRewards(type).Find(account->id);
    return entry ? *entry : RewardsByKey();
}

QuestEventManager::Rows QuestEventManager::GetCalculatedRewardsForUserAndKey(int32_t accountId, int32_t key,
                                                                             CalculatedRewardsType type) const {
    const RewardsByKey* entry = CalculatedRewards(type).Find(accountId);
    const Rows* rows = entry ? entry->Find(key) : nullptr;
    return rows ? *rows : Rows();
}

QuestEventManager::Rows QuestEventManager::CalculateRewardForUser(const GameData::AccountData* account,
                                                                  int32_t rewardId, CalculatedRewardsType) const {
    if (!account) return {};
    // Resolves the reward at the time of the call and stores nothing; rows enter the table through
    // OnRewardCollected.
    return RewardManager::ResolveRandomFactors(GameData::RewardsDB::GetRewards(rewardId), *account, 0, false);
}

void QuestEventManager::OnRewardCollected(int32_t accountId, int32_t rewardId, const Rows& rows,
                                          CalculatedRewardsType type) {
    Rows& list = _calculatedRewards[static_cast<size_t>(type)][accountId][rewardId];
    // Appends, so collecting the same reward id twice keeps the rows of both.
    list.insert(list.end(), rows.begin(), rows.end());
}

std::optional<std::array<int32_t, 5>> QuestEventManager::GetCashRewardForQuestEvent(const QuestEvent& event) const {
    if (!event.IsComplete() || event.challengeId < 1 || !_reward) return std::nullopt;
    const int32_t playerAccountId = PlayerAccountId();
    std::array<int32_t, 5> cash{};
    bool any = false;
    for (const auto& row : GetPrecalculatedChallengeRewardsForUserAndChallenge(playerAccountId, event.challengeId)) {
        if (!row.IsCash()) continue;
        // Rows of one slot add up: values 100 and 50 with cash index 2 give {0, 0, 150, 0, 0}.
        cash[static_cast<size_t>(row.GetCashIndex())] += row.value;
        // Looks at single rows, not at the sums, so one non-zero row is enough for a result.
        any = any || row.value != 0;
    }
    if (!any) return std::nullopt;
    return cash;
}

void QuestEventManager::GetRewardCards(std::vector<const GameData::CardData*>& rewardCards,
                                       std::vector<const GameData::CardData*>& randomRewardCards) const {
    // Returning before the clears leaves both output lists as the caller passed them.
    if (!_reward || !_reward->cards || _reward->cards->empty()) return;
    rewardCards.clear();
    randomRewardCards.clear();
    const int32_t playerAccountId = PlayerAccountId();
    // A working copy of the granted cards, from which each card explained by a challenge is struck
    // once. With cards {7, 7, 9} and one random challenge row for 7, randomRewardCards gets 7 and
    // the remaining 7 and 9 go to rewardCards.
    std::vector<int32_t> left = *_reward->cards;
    if (_reward->completedChallenges)
        for (int32_t challengeId : *_reward->completedChallenges)
            for (const auto& row : GetPrecalculatedChallengeRewardsForUserAndChallenge(playerAccountId, challengeId)) {
                if (!row.IsCard()) continue;
                const auto found = std::find(left.begin(), left.end(), row.value);
                // Erases a single copy, so duplicates stay counted. The row's card is listed below
                // even when no copy was left.
                if (found != left.end()) left.erase(found);
                auto& target = row.IsPrecalculatedRandom() ? randomRewardCards : rewardCards;
                target.push_back(GameData::CardsDB::Get(row.value));
            }
    for (int32_t cardId : left) rewardCards.push_back(GameData::CardsDB::Get(cardId));
}

}  // namespace KorvaneServer::QuestEvents
