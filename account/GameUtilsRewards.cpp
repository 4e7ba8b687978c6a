// Reward bundles of GameUtils: built from reward ids, protocol entries and item
// lists, and the ordered display entries of a reward.

#include <algorithm>
#include <string>

#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/OperationsCalculator.h"
#include "account/RewardCardDraw.h"
#include "account/RewardManager.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "data/tables/RewardsDB.h"

using KorvaneServer::RewardCardDraw;
using KorvaneServer::RewardManager;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BattlePassLevelsDB;
using KorvaneServer::GameData::RewardItemData;
using KorvaneServer::GameData::RewardsDB;
using KorvaneServer::GameData::RewardType;
using Reward = GameUtils::CashAndCardsReward;
using Ordered = GameUtils::CashAndCardsRewardOrdered;

namespace {

// Counts the entries one bundle receives; repeat counts come from data.
class BundleBudget {
public:
    // The number of copies of a repeated entry: max(1, count), within the cap.
    int32_t Repeats(int32_t count) {
        const int32_t repeats = std::max(1, count);
        Take(static_cast<size_t>(repeats));
        return repeats;
    }
    void Take(size_t count) {
        used_ += count;
        if (used_ > Reward::MAX_BUNDLE_ITEMS)
            throw korv::InvalidDataException("Reward bundle exceeds " + std::to_string(Reward::MAX_BUNDLE_ITEMS) +
                                             " items");
    }

private:
    size_t used_ = 0;
};

int32_t CurrentBattlePassPoints(const AccountData& account) {
    return account.battlePass ? account.battlePass->currentBattlePassPoints : 0;
}

int32_t ClampToInt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

template <class T>
std::optional<std::vector<T>> NonEmpty(std::vector<T>&& list) {
    if (list.empty()) return std::nullopt;
    return std::move(list);
}

}  // namespace

Reward GameUtils::GetReward(int32_t rewardId, AccountData& account, bool resolveOnlyFixed) {
    return GetRewardsFromArray(
        RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(rewardId), account, 0, resolveOnlyFixed), account);
}

Reward GameUtils::GetReward(const std::vector<KorvaneCommon::RewardData>& rewardData, AccountData& account) {
    RewardItems items;
    items.reserve(rewardData.size());
    for (const auto& entry : rewardData) {
        RewardItemData item;
        item.type = entry.RewardType;
        if (entry.RewardType == RewardType::Credits || entry.RewardType == RewardType::Parts ||
            entry.RewardType == RewardType::Boosters) {
            item.value = entry.Amount;
        } else {
            item.value = entry.Value;
            item.valueMax = entry.Amount;
        }
        items.push_back(std::move(item));
    }
    return GetRewardsFromArray(items, account);
}

Reward GameUtils::GetRewardFromItem(int32_t rewardItemId, AccountData& account) {
    return GetRewardsFromArray({RewardsDB::Get(rewardItemId)->Clone()}, account);
}

Reward GameUtils::GetRewardsFromArray(const RewardItems& items, AccountData& account) {
    const RewardItems resolved = RewardManager::ResolveRandomFactors(items, account, 0, false);
    BundleBudget budget;
    std::vector<int64_t> cash(KorvaneServer::GameData::OperationsCalculator::CASH_TYPES, 0);
    std::vector<int32_t> cards, craftGroups, extraMates, mateLevels, lootboxes, runes, shards, armor;
    std::vector<AccountData::TempBoostData> boosts;
    int32_t triggeredChallengeId = 0, skulls = 0, skullsX2 = 0, pvpWins = 0;
    int64_t battlePassPoints = 0, keys = 0, points = 0;
    bool premium = false, saveApplied = false, doubleApplied = false;

    for (const RewardItemData& item : resolved) {
        switch (item.type) {
            case RewardType::RandomCard:
            case RewardType::SpecificCard:
                for (int32_t i = budget.Repeats(item.valueMax); i > 0; --i)
                    cards.push_back(RewardCardDraw::GetCard(item, account));
                break;
            case RewardType::Credits:
            case RewardType::Parts:
            case RewardType::ReviveRunes:
            case RewardType::CraftRunes:
            case RewardType::Boosters:
                cash[static_cast<size_t>(item.GetCashIndex())] += item.value;
                break;
            case RewardType::CraftGroup:
                budget.Take(1);
                craftGroups.push_back(item.value);
                break;
            case RewardType::ChallengeCompleted:
                triggeredChallengeId = item.value;
                break;
            case RewardType::Mate:
                budget.Take(1);
                extraMates.push_back(item.value);
                mateLevels.push_back(item.valueMax < 2 ? 0 : item.valueMax);
                break;
            case RewardType::Skulls:
                skulls = item.value;
                break;
            case RewardType::SkullsX2:
                skullsX2 = item.value;
                break;
            case RewardType::PvpWinsCounter:
                pvpWins = item.value;
                break;
            case RewardType::SaveCard:
                if (!account.saveCard.empty() && account.saveCard[0] > 0) {
                    budget.Take(1);
                    cards.push_back(RewardCardDraw::GetCardToSave(item, account));
                    saveApplied = true;
                }
                break;
            case RewardType::DoubleCard:
                if (!account.lastCraftedCard.empty() && account.lastCraftedCard[0] > 0) {
                    budget.Take(1);
                    cards.push_back(RewardCardDraw::GetCardToDouble(item, account));
                    doubleApplied = true;
                }
                break;
            case RewardType::Lootbox:
            case RewardType::Runes:
            case RewardType::Shard: {
                auto& list = item.IsLootbox() ? lootboxes : item.IsRunes() ? runes : shards;
                for (int32_t i = budget.Repeats(item.valueMax); i > 0; --i) list.push_back(item.value);
                break;
            }
            case RewardType::Armor:
                budget.Take(1);
                armor.push_back(item.value);
                break;
            case RewardType::BattlePassPoints: {
                auto& levels = BattlePassLevelsDB::Instance();
                const int64_t needed = levels.GetRequiredPointsToCompleteLevel(levels.GetMaxBattlePassLevel()) -
                                       static_cast<int64_t>(CurrentBattlePassPoints(account));
                battlePassPoints += std::min<int64_t>(item.value, std::max<int64_t>(0, needed));
                break;
            }
            case RewardType::BattlePassLevels:
                battlePassPoints += CountPointsForBattlePassLevelsIncrease(item.value, account);
                break;
            case RewardType::BattlePassPremium:
                premium = true;
                break;
            case RewardType::BattlePassTempBoost:
                budget.Take(1);
                boosts.emplace_back(static_cast<KorvaneServer::GameData::BoostTypes>(item.value), item.valueMax, 0);
                break;
            case RewardType::PersonalTournamentKeys:
                keys += item.value;
                break;
            case RewardType::PersonalTournamentPoints:
                points += item.value;
                break;
            default:
                Log::Error("Unhandled reward type: " + korv::EnumToString(item.type) + " (ignored!)");
                break;
        }
    }

    Reward bundle;
    bundle.cash = std::vector<int32_t>(cash.size());
    for (size_t i = 0; i < cash.size(); ++i) (*bundle.cash)[i] = korv::WrapToInt32(cash[i]);
    bundle.cards = NonEmpty(std::move(cards));
    bundle.craftGroups = NonEmpty(std::move(craftGroups));
    bundle.lootboxes = NonEmpty(std::move(lootboxes));
    bundle.runes = NonEmpty(std::move(runes));
    bundle.shards = NonEmpty(std::move(shards));
    bundle.armor = NonEmpty(std::move(armor));
    if (!extraMates.empty()) {
        bundle.extraMates = std::move(extraMates);
        bundle.mateLevels = std::move(mateLevels);
    }
    if (skulls > 0) bundle.skulls = skulls;
    if (skullsX2 > 0) bundle.skullsX2Bonus = skullsX2;
    if (pvpWins > 0) bundle.pvpWins = pvpWins;
    if (battlePassPoints > 0) bundle.battlePassPoints = ClampToInt(battlePassPoints);
    if (keys > 0) bundle.personalKeys = ClampToInt(keys);
    if (points > 0) bundle.personalPoints = ClampToInt(points);
    bundle.triggeredChallengeId = triggeredChallengeId;
    bundle.battlePassIsPremiun = premium;
    bundle.battlePassBoosts = NonEmpty(std::move(boosts));

    if (saveApplied) {
        if (bundle.cards) {
            bundle.cardSaved = true;
            account.lastCraftedCard = {bundle.cards->front(), 0};
        } else {
            Log::Error("Card saved but reward doesn't contain any card");
        }
    }
    if (doubleApplied) {
        if (bundle.cards)
            bundle.cardDoubled = true;
        else
            Log::Error("Card doubled but reward doesn't contain any card");
    }
    return bundle;
}

int32_t GameUtils::CountPointsForBattlePassLevelsIncrease(int32_t levels, const AccountData& account) {
    auto& table = BattlePassLevelsDB::Instance();
    const int32_t p = CurrentBattlePassPoints(account);
    const int64_t c = table.GetBattlePassLevel(p);
    const int32_t maxLevel = table.GetMaxBattlePassLevel();
    const auto required = [&](int64_t level) {
        return static_cast<int64_t>(table.GetRequiredPointsToCompleteLevel(static_cast<int32_t>(level)));
    };
    if (c + levels > maxLevel) return ClampToInt(std::max<int64_t>(0, required(maxLevel) - p));
    const int64_t t = c + levels - 1;
    if (t <= 0 || t < c) return 0;
    const int64_t before = c < 2 ? 0 : required(c - 1);
    return ClampToInt(std::max<int64_t>(0, required(t) - before));
}

Ordered GameUtils::GetOrderedReward(int32_t rewardId, const AccountData& account, const RewardOrderFunc& orderFunc,
                                    bool resolveReward) {
    RewardItems items =
        RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(rewardId), account, 0, !resolveReward);
    std::stable_sort(items.begin(), items.end(),
                     [](const RewardItemData& l, const RewardItemData& r) { return l.id < r.id; });
    return ConvertArrayToOrderedReward(items, account, resolveReward, orderFunc);
}

Ordered GameUtils::GetPreviewOrderedReward(int32_t rewardId, const AccountData& account,
                                           const RewardOrderFunc& orderFunc) {
    RewardItems group;
    for (const RewardItemData* row : RewardsDB::GetRewards(rewardId)) group.push_back(row->Clone());
    return ConvertArrayToOrderedReward(RewardManager::ResolveRewardsForPreview(group, account, 0), account, false,
                                       orderFunc);
}

Ordered GameUtils::ConvertArrayToOrderedReward(const RewardItems& items, const AccountData& account, bool resolveReward,
                                               const RewardOrderFunc& orderFunc) {
    BundleBudget budget;
    Ordered ordered;
    for (const RewardItemData& item : items) {
        if (item.IsCard()) {
            for (int32_t i = budget.Repeats(item.valueMax); i > 0; --i) {
                if (resolveReward || item.type == RewardType::SpecificCard)
                    ordered.IncreaseOrAdd(RewardType::SpecificCard, RewardCardDraw::GetCard(item, account), 1);
                else
                    ordered.IncreaseOrAdd(RewardType::RandomCard, item.value, 1);
            }
        } else if (item.IsCash()) {
            if (item.value != 0) ordered.IncreaseOrAdd(item.type, static_cast<int32_t>(item.type), item.value);
        } else if (item.IsLootbox() || item.IsShards() || item.IsRunes()) {
            ordered.IncreaseOrAdd(item.type, item.value, std::max(1, item.valueMax));
        } else if (item.IsBattlePassPoints() || item.IsBattlePassLevels()) {
            ordered.IncreaseOrAdd(item.type, 1, item.value);
        } else if (item.IsBattlePassPremium()) {
            ordered.IncreaseOrAdd(RewardType::BattlePassPremium, 1, 1);
        } else if (item.IsMate()) {
            ordered.IncreaseOrAdd(RewardType::Mate, item.value, item.valueMax);
        } else {
            ordered.IncreaseOrAdd(item.type, item.value, 1);
        }
    }
    ordered.RemoveEmptyCash();
    if (orderFunc) ordered.OrderRewardsByType(orderFunc);
    return ordered;
}
