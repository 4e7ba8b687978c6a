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
using Reward = GameUtilsAccount::CashAndCardsReward;
using Ordered = GameUtilsAccount::CashAndCardsRewardOrdered;

namespace {

// Counts the entries one bundle receives; repeat counts come from data.
class BundleBudget {
public:
    // The number of copies of a repeated entry: max(1, count), within the cap.
    int32_t Repeats(int32_t count) {
        // A count of 0 or below still gives one copy: 0 and 1 both return 1, while 3 returns 3.
        // The copies are charged here, before the caller's loop starts, so an oversized count
        // throws before the first copy is made.
        const int32_t repeats = std::max(1, count);
        Take(static_cast<size_t>(repeats));
        return repeats;
    }
    // The total runs over the whole bundle, not per list, so cards, lootboxes, mates and the rest
    // share one limit. Exactly MAX_BUNDLE_ITEMS entries still pass; the next one throws.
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

// Saturates where a plain cast would change the value: 3000000000 becomes 2147483647.
int32_t ClampToInt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Turns an empty list into an absent field, so a set list in a bundle has at least one entry.
template <class T>
std::optional<std::vector<T>> NonEmpty(std::vector<T>&& list) {
    if (list.empty()) return std::nullopt;
    return std::move(list);
}

// Adds reward entries up into one bundle: Add each entry, then take the bundle once.
class RewardAccumulator {
public:
    // Keeps a reference, so the account must outlive the accumulator; ToBundle may also write to
    // it.
    explicit RewardAccumulator(AccountData& account) : account_(account) {}

    // Sorts one entry into the running totals by its type. Entries that lengthen a list are
    // charged to the budget before they are pushed, while plain sums and single values are not,
    // because they take no extra room.
    void Add(const RewardItemData& item) {
        switch (item.type) {
            case RewardType::RandomCard:
            case RewardType::SpecificCard:
                // GetCard is called once for each copy, so every copy of a random card gets its
                // own draw.
                for (int32_t i = budget_.Repeats(item.valueMax); i > 0; --i)
                    cards_.push_back(RewardCardDraw::GetCard(item, account_));
                break;
            case RewardType::Credits:
            case RewardType::Parts:
            case RewardType::ReviveRunes:
            case RewardType::CraftRunes:
            case RewardType::Boosters:
                // The types above share one array, with GetCashIndex choosing the slot. Summing in
                // 64 bits leaves the narrowing to ToBundle.
                cash_[static_cast<size_t>(item.GetCashIndex())] += item.value;
                break;
            case RewardType::CraftGroup:
                budget_.Take(1);
                craftGroups_.push_back(item.value);
                break;
            case RewardType::ChallengeCompleted:
                // Assigned, not added: with several entries of this type the last one counts. The
                // two skull values and the PvP wins below work the same way, so the order of
                // entries matters for them.
                triggeredChallengeId_ = item.value;
                break;
            case RewardType::Mate:
                budget_.Take(1);
                extraMates_.push_back(item.value);
                // Pushed together with extraMates_, so the same index in both lists belongs to one
                // mate. A valueMax below 2 is stored as 0; for example 1 becomes 0 and 5 stays 5.
                mateLevels_.push_back(item.valueMax < 2 ? 0 : item.valueMax);
                break;
            case RewardType::Skulls:
                skulls_ = item.value;
                break;
            case RewardType::SkullsX2:
                skullsX2_ = item.value;
                break;
            case RewardType::PvpWinsCounter:
                pvpWins_ = item.value;
                break;
            case RewardType::SaveCard:
                AddSavedCard(item);
                break;
            case RewardType::DoubleCard:
                AddDoubledCard(item);
                break;
            case RewardType::Lootbox:
            case RewardType::Runes:
            case RewardType::Shard: {
                // The three types differ only in their target list. An entry with value 7 and
                // valueMax 3 appends 7 three times.
                auto& list = item.IsLootbox() ? lootboxes_ : item.IsRunes() ? runes_ : shards_;
                for (int32_t i = budget_.Repeats(item.valueMax); i > 0; --i) list.push_back(item.value);
                break;
            }
            case RewardType::Armor:
                budget_.Take(1);
                armor_.push_back(item.value);
                break;
            case RewardType::BattlePassPoints:
                AddBattlePassPoints(item);
                break;
            case RewardType::BattlePassLevels:
                // Levels are turned into points first, so they end up in the same sum as
                // BattlePassPoints entries.
                battlePassPoints_ += GameUtilsAccount::CountPointsForBattlePassLevelsIncrease(item.value, account_);
                break;
            case RewardType::BattlePassPremium:
                premium_ = true;
                break;
            case RewardType::BattlePassTempBoost:
                budget_.Take(1);
                boosts_.emplace_back(static_cast<KorvaneServer::GameData::BoostTypes>(item.value), item.valueMax, 0);
                break;
            case RewardType::PersonalTournamentKeys:
                keys_ += item.value;
                break;
            case RewardType::PersonalTournamentPoints:
                points_ += item.value;
                break;
            default:
                // An unknown type is logged and skipped, so the other entries of the reward are
                // still granted.
                Log::Error("Unhandled reward type: " + korv::EnumToString(item.type) + " (ignored!)");
                break;
        }
    }

    // Moves the gathered lists out, which leaves the accumulator unfit for a second call. Lists
    // are absent when empty and the counters are absent unless above 0, but cash is set even when
    // each slot is 0.
    Reward ToBundle() {
        Reward bundle;
        bundle.cash = std::vector<int32_t>(cash_.size());
        for (size_t i = 0; i < cash_.size(); ++i) (*bundle.cash)[i] = korv::WrapToInt32(cash_[i]);
        bundle.cards = NonEmpty(std::move(cards_));
        bundle.craftGroups = NonEmpty(std::move(craftGroups_));
        bundle.lootboxes = NonEmpty(std::move(lootboxes_));
        bundle.runes = NonEmpty(std::move(runes_));
        bundle.shards = NonEmpty(std::move(shards_));
        bundle.armor = NonEmpty(std::move(armor_));
        // Both lists are set under one condition, so a bundle has either both or neither and their
        // indexes keep matching.
        if (!extraMates_.empty()) {
            bundle.extraMates = std::move(extraMates_);
            bundle.mateLevels = std::move(mateLevels_);
        }
        if (skulls_ > 0) bundle.skulls = skulls_;
        if (skullsX2_ > 0) bundle.skullsX2Bonus = skullsX2_;
        if (pvpWins_ > 0) bundle.pvpWins = pvpWins_;
        // These sums were gathered in 64 bits and saturate at the int32_t limit instead of turning
        // negative.
        if (battlePassPoints_ > 0) bundle.battlePassPoints = ClampToInt(battlePassPoints_);
        if (keys_ > 0) bundle.personalKeys = ClampToInt(keys_);
        if (points_ > 0) bundle.personalPoints = ClampToInt(points_);
        bundle.triggeredChallengeId = triggeredChallengeId_;
        bundle.battlePassIsPremiun = premium_;
        bundle.battlePassBoosts = NonEmpty(std::move(boosts_));

        // Needs bundle.cards, so it must stay below the line that fills it. The account is written
        // here and not in AddSavedCard, so a DoubleCard entry in the same reward still reads the
        // lastCraftedCard from before this reward.
        if (saveApplied_) {
            if (bundle.cards) {
                bundle.cardSaved = true;
                account_.lastCraftedCard = {bundle.cards->front(), 0};
            } else {
                Log::Error("Card saved but reward doesn't contain any card");
            }
        }
        if (doubleApplied_) {
            if (bundle.cards)
                bundle.cardDoubled = true;
            else
                Log::Error("Card doubled but reward doesn't contain any card");
        }
        return bundle;
    }

private:
    void AddSavedCard(const RewardItemData& item) {
        // With no card waiting to be saved the entry adds nothing: no budget is used and
        // saveApplied_ stays false, so ToBundle leaves lastCraftedCard alone.
        if (account_.saveCard.empty() || account_.saveCard[0] <= 0) return;
        budget_.Take(1);
        cards_.push_back(RewardCardDraw::GetCardToSave(item, account_));
        saveApplied_ = true;
    }
    void AddDoubledCard(const RewardItemData& item) {
        // Doubling needs a positive card id in the first slot of lastCraftedCard; without one the
        // entry is dropped silently.
        if (account_.lastCraftedCard.empty() || account_.lastCraftedCard[0] <= 0) return;
        budget_.Take(1);
        cards_.push_back(RewardCardDraw::GetCardToDouble(item, account_));
        doubleApplied_ = true;
    }
    // Points up to what completes the highest level, no more.
    void AddBattlePassPoints(const RewardItemData& item) {
        auto& levels = BattlePassLevelsDB::Instance();
        // With 300 points still needed, an entry of 500 adds 300. An account already past the last
        // level has a negative remainder, which the inner max turns into 0, so surplus points are
        // never taken away.
        const int64_t needed = levels.GetRequiredPointsToCompleteLevel(levels.GetMaxBattlePassLevel()) -
                               static_cast<int64_t>(CurrentBattlePassPoints(account_));
        battlePassPoints_ += std::min<int64_t>(item.value, std::max<int64_t>(0, needed));
    }

    AccountData& account_;
    BundleBudget budget_;
    // One slot for each cash type, starting at 0, so a reward without cash still yields a full
    // array.
    std::vector<int64_t> cash_ = std::vector<int64_t>(KorvaneServer::GameData::OperationsCalculator::CASH_TYPES, 0);
    std::vector<int32_t> cards_, craftGroups_, extraMates_, mateLevels_, lootboxes_, runes_, shards_, armor_;
    std::vector<AccountData::TempBoostData> boosts_;
    int32_t triggeredChallengeId_ = 0, skulls_ = 0, skullsX2_ = 0, pvpWins_ = 0;
    // Wider than the int32_t entries added to them, so summing many large entries does not
    // overflow before ClampToInt narrows the result.
    int64_t battlePassPoints_ = 0, keys_ = 0, points_ = 0;
    bool premium_ = false, saveApplied_ = false, doubleApplied_ = false;
};

}  // namespace

// Looks up the rows of the id, resolves them with the caller's resolveOnlyFixed and passes them to
// GetRewardsFromArray, so the bundle limit and the account changes are those of any item list.
Reward GameUtilsAccount::GetReward(int32_t rewardId, AccountData& account, bool resolveOnlyFixed) {
    return GetRewardsFromArray(
        RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(rewardId), account, 0, resolveOnlyFixed), account);
}

Reward GameUtilsAccount::GetReward(const std::vector<KorvaneCommon::RewardData>& rewardData, AccountData& account) {
    RewardItems items;
    items.reserve(rewardData.size());
    for (const auto& entry : rewardData) {
        RewardItemData item;
        item.type = entry.RewardType;
        // Add sums value for these types, so the protocol's Amount has to go there. For other
        // types Value names the thing and Amount becomes valueMax: a Lootbox entry with Value 7
        // and Amount 3 gives three lootboxes 7.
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

Reward GameUtilsAccount::GetRewardFromItem(int32_t rewardItemId, AccountData& account) {
    // Works on a clone, wrapped as a list of one, so the table's own row is not what gets resolved
    // and added up.
    return GetRewardsFromArray({RewardsDB::Get(rewardItemId)->Clone()}, account);
}

// The common end of the overloads above: resolves the items, adds them in list order and builds
// the bundle once. If the budget throws, ToBundle is not reached and lastCraftedCard is not set
// here.
Reward GameUtilsAccount::GetRewardsFromArray(const RewardItems& items, AccountData& account) {
    RewardAccumulator rewards(account);
    for (const RewardItemData& item : RewardManager::ResolveRandomFactors(items, account, 0, false)) rewards.Add(item);
    return rewards.ToBundle();
}

int32_t GameUtilsAccount::CountPointsForBattlePassLevelsIncrease(int32_t levels, const AccountData& account) {
    auto& table = BattlePassLevelsDB::Instance();
    const int32_t p = CurrentBattlePassPoints(account);
    // Held in 64 bits so that c + levels cannot overflow for a large levels value.
    const int64_t c = table.GetBattlePassLevel(p);
    const int32_t maxLevel = table.GetMaxBattlePassLevel();
    const auto required = [&](int64_t level) {
        return static_cast<int64_t>(table.GetRequiredPointsToCompleteLevel(static_cast<int32_t>(level)));
    };
    // Going past the last level grants only what is left to complete it, counted from the
    // account's real points. With a last level of 10, level 9 plus 2 levels takes this branch.
    if (c + levels > maxLevel) return ClampToInt(std::max<int64_t>(0, required(maxLevel) - p));
    // t is the last level that has to be completed. From level 3 with 2 levels, t is 4 and the
    // result is required(4) - required(2). That is the full width of levels 3 and 4, so progress
    // inside the current level is kept on top.
    const int64_t t = c + levels - 1;
    // A levels value of 0 or below puts t under c and gives no points.
    if (t <= 0 || t < c) return 0;
    const int64_t before = c < 2 ? 0 : required(c - 1);
    return ClampToInt(std::max<int64_t>(0, required(t) - before));
}

Ordered GameUtilsAccount::GetOrderedReward(int32_t rewardId, const AccountData& account, const RewardOrderFunc& orderFunc,
                                    bool resolveReward) {
    // The last argument is the reverse of resolveReward: without resolving, only fixed factors are
    // worked out.
    RewardItems items =
        RewardManager::ResolveRandomFactors(RewardsDB::GetRewards(rewardId), account, 0, !resolveReward);
    // Feeds the entries to the conversion in ascending id; the stable sort keeps rows with equal
    // ids in their resolved order.
    std::stable_sort(items.begin(), items.end(),
                     [](const RewardItemData& l, const RewardItemData& r) { return l.id < r.id; });
    return ConvertArrayToOrderedReward(items, account, resolveReward, orderFunc);
}

// Works on clones and passes false for resolveReward, so a random card is shown by its value and
// not drawn.
Ordered GameUtilsAccount::GetPreviewOrderedReward(int32_t rewardId, const AccountData& account,
                                           const RewardOrderFunc& orderFunc) {
    RewardItems group;
    for (const RewardItemData* row : RewardsDB::GetRewards(rewardId)) group.push_back(row->Clone());
    return ConvertArrayToOrderedReward(RewardManager::ResolveRewardsForPreview(group, account, 0), account, false,
                                       orderFunc);
}

Ordered GameUtilsAccount::ConvertArrayToOrderedReward(const RewardItems& items, const AccountData& account, bool resolveReward,
                                               const RewardOrderFunc& orderFunc) {
    // Only cards are charged, since they are added copy by copy; other types pass their whole
    // count in a single call.
    BundleBudget budget;
    Ordered ordered;
    for (const RewardItemData& item : items) {
        if (item.IsCard()) {
            for (int32_t i = budget.Repeats(item.valueMax); i > 0; --i) {
                // A specific card goes through GetCard even when nothing is to be resolved. An
                // unresolved random card is entered under its own value, so valueMax 3 adds 1
                // three times to the same key.
                if (resolveReward || item.type == RewardType::SpecificCard)
                    ordered.IncreaseOrAdd(RewardType::SpecificCard, RewardCardDraw::GetCard(item, account), 1);
                else
                    ordered.IncreaseOrAdd(RewardType::RandomCard, item.value, 1);
            }
        } else if (item.IsCash()) {
            // The type's number serves as the key, so each cash type has one key whatever the
            // amount.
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
            // Types without a branch above are still shown, with a count of 1, whereas
            // RewardAccumulator logs the types it does not know.
            ordered.IncreaseOrAdd(item.type, item.value, 1);
        }
    }
    ordered.RemoveEmptyCash();
    if (orderFunc) ordered.OrderRewardsByType(orderFunc);
    return ordered;
}
