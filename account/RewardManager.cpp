/*
 * Walks reward lists recursively: ResolveList and ResolvePreviewList pass rows to ResolveOne,
 * which hands nested groups to ExpandGroup, and that re-enters one of the two lists with depth
 * raised by one. The public methods open a Budget, directly or through an overload, and enter this
 * cycle. The same Budget travels by reference through the whole recursion, so its count covers the
 * entire tree. Calling a public method from inside the cycle would start a fresh count and lose
 * that bound.
 */
#include "account/RewardManager.h"

#include <algorithm>
#include <string>

#include "account/BattlePassAccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/ProbabilityUtils.h"
#include "account/RewardCardDraw.h"
#include "core/Exceptions.h"
#include "core/Log.h"

namespace KorvaneServer {

using GameData::AccountData;
using GameData::RewardItemData;
using GameData::RewardsDB;
using GameData::RewardType;

// Counts the items one resolution handles, so that self-nested groups with
// repeat counts fail early instead of growing without bound.
class RewardManager::Budget {
public:
    void Take(size_t count) {
        used_ += count;
        // A total of exactly 10000 still passes; 10001 throws.
        if (used_ > MAX_RESOLVED_ITEMS)
            throw korv::InvalidDataException("Reward resolution exceeds " + std::to_string(MAX_RESOLVED_ITEMS) +
                                             " items (a reward group nested in itself?)");
    }

private:
    size_t used_ = 0;
};

namespace {

// Replaces the weight of a resolved item, so the output no longer carries the number used for a
// draw.
constexpr int32_t PRECALCULATED_WEIGHT = -2;
constexpr int32_t ROLLED_RANGE = -2;

RewardManager::Items Clones(const RewardsDB::Group& rows) {
    RewardManager::Items items;
    items.reserve(rows.size());
    for (const RewardItemData* row : rows) items.push_back(row->Clone());
    return items;
}

// Moves the items out of the second list, which the caller must not read afterwards. The two lists
// must be different objects.
void Append(RewardManager::Items& to, RewardManager::Items&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// Tells whether the item stands for another group, named by its value. The premium battle pass
// extra does so only when the account's pass is premium; otherwise ResolveOne treats it like any
// other row.
bool IsNestedGroup(const RewardItemData& item, const AccountData& account) {
    if (item.IsReward()) return true;
    return item.IsPremiumBattlePassAdditionalReward() && account.battlePass && account.battlePass->IsPremium();
}

// A uniform amount in [value, valueMax], rounded up to a multiple of the step.
int32_t RollCash(const RewardItemData& item) {
    // The + 1 below would overflow a signed int at INT32_MAX, so that bound is refused first.
    if (item.valueMax == INT32_MAX)
        throw korv::InvalidDataException("Reward item " + std::to_string(item.id) +
                                         ": cash range upper bound is too large");
    const int64_t drawn = GameUtilsAccount::RandomRange(item.value, item.valueMax + 1);
    const int64_t step = RewardManager::CASH_RANGE_STEP;
    // Done in 64 bits so that rounding near INT32_MAX cannot overflow before the check below. A
    // draw of 101 gives 105 / 5 * 5 = 105; a draw of 100 gives 104 / 5 * 5 = 100.
    const int64_t rounded = (drawn + step - 1) / step * step;
    if (rounded > INT32_MAX)
        throw korv::InvalidDataException("Reward item " + std::to_string(item.id) +
                                         ": rolled cash amount is too large");
    return static_cast<int32_t>(rounded);
}

std::string ListText() {
    return "System.Collections.Generic.List`1[KorvaneServer.GameData.RewardItemData]";
}

}  // namespace

RewardManager::Items RewardManager::ResolveRandomFactors(const Items& items, const AccountData& account, int32_t depth,
                                                         bool resolveOnlyFixed) {
    Budget budget;
    return ResolveList(items, account, depth, resolveOnlyFixed, budget);
}

RewardManager::Items RewardManager::ResolveRandomFactors(const RewardsDB::Group& items, const AccountData& account,
                                                         int32_t depth, bool resolveOnlyFixed) {
    return ResolveRandomFactors(Clones(items), account, depth, resolveOnlyFixed);
}

RewardManager::Items RewardManager::ResolveFixedRewards(const Items& items, const AccountData& account, int32_t depth,
                                                        bool resolveOnlyFixed) {
    Budget budget;
    return ResolveFixed(items, account, depth, resolveOnlyFixed, budget);
}

RewardManager::Items RewardManager::ResolveRandomRewards(const Items& items, const AccountData& account,
                                                         int32_t depth) {
    Budget budget;
    return ResolveRandom(items, account, depth, budget);
}

RewardManager::Items RewardManager::ResolveReward(const RewardItemData& item, const AccountData& account, int32_t depth,
                                                  bool resolveOnlyFixed) {
    Budget budget;
    return ResolveOne(item, account, depth, resolveOnlyFixed, false, budget);
}

RewardManager::Items RewardManager::ResolveRewardsForPreview(const Items& items, const AccountData& account,
                                                             int32_t depth) {
    Budget budget;
    return ResolvePreviewList(items, account, depth, budget);
}

RewardManager::Items RewardManager::ResolveRewardForPreview(const RewardItemData& item, const AccountData& account,
                                                            int32_t depth) {
    Budget budget;
    return ResolveOne(item, account, depth, false, true, budget);
}

// Fixed rows come first whatever their place in the input: weighted A, fixed B, weighted C gives
// B, then A or C.
RewardManager::Items RewardManager::ResolveList(const Items& items, const AccountData& account, int32_t depth,
                                                bool resolveOnlyFixed, Budget& budget) {
    Items result = ResolveFixed(items, account, depth, resolveOnlyFixed, budget);
    if (!resolveOnlyFixed) Append(result, ResolveRandom(items, account, depth, budget));
    return result;
}

// The resolveOnlyFixed flag is handed down, so nested groups skip their draws too when it is set.
RewardManager::Items RewardManager::ResolveFixed(const Items& items, const AccountData& account, int32_t depth,
                                                 bool resolveOnlyFixed, Budget& budget) {
    Items result;
    for (const RewardItemData& item : items) {
        if (item.IsHaveProbabity()) continue;
        Append(result, ResolveOne(item, account, depth, resolveOnlyFixed, false, budget));
    }
    return result;
}

// Draws over positions in the weighted subset, so equal rows remain separate candidates. The
// pointers refer into the input list, which must stay unchanged until the drawn row is resolved.
RewardManager::Items RewardManager::ResolveRandom(const Items& items, const AccountData& account, int32_t depth,
                                                  Budget& budget) {
    std::vector<const RewardItemData*> weighted;
    for (const RewardItemData& item : items)
        if (item.IsHaveProbabity()) weighted.push_back(&item);
    if (weighted.empty()) return {};

    Utils::ProbabilityUtils::Weights weights;
    for (size_t i = 0; i < weighted.size(); ++i)
        weights.Add(static_cast<int32_t>(i), weighted[i]->GetProbabilityWeight());
    const int32_t drawn = Utils::ProbabilityUtils::GetRandomObjectAccordingProbability(weights, -1);
    if (drawn == -1) {
        Log::Error("REWARD_MANAGER: Failed to determine random reward from list: " + ListText());
        return {};
    }
    // Passing false lets groups nested in the winner draw their own alternatives too.
    return ResolveOne(*weighted[static_cast<size_t>(drawn)], account, depth, false, false, budget);
}

RewardManager::Items RewardManager::ResolvePreviewList(const Items& items, const AccountData& account, int32_t depth,
                                                       Budget& budget) {
    Items result;
    for (const RewardItemData& item : items) {
        if (item.IsHaveProbabity()) continue;
        // Has to come before ResolveOne, which would draw a specific card for the row. The kept
        // clone costs one item, however many cards its valueMax asks for.
        if (item.type == RewardType::RandomCard) {
            budget.Take(1);
            result.push_back(item.Clone());
            continue;
        }
        Append(result, ResolveOne(item, account, depth, false, true, budget));
    }
    return result;
}

// The order of the checks matters: a second reward leaves as an untouched clone before anything
// can expand or roll it, then groups expand, and only what remains is made concrete. The preview
// flag changes only how a nested group expands; cards and cash that reach this method are still
// drawn.
RewardManager::Items RewardManager::ResolveOne(const RewardItemData& item, const AccountData& account, int32_t depth,
                                               bool resolveOnlyFixed, bool preview, Budget& budget) {
    RewardItemData clone = item.Clone();
    if (clone.IsSecondReward()) {
        budget.Take(1);
        return {clone};
    }
    if (IsNestedGroup(clone, account)) return ExpandGroup(clone, account, depth, resolveOnlyFixed, preview, budget);
    if (clone.IsCard() && clone.valueMax > 0) {
        // Charged before the reserve, so a huge count throws instead of allocating. A valueMax of
        // 3 costs three items and yields three SpecificCard items.
        budget.Take(static_cast<size_t>(clone.valueMax));
        Items cards;
        cards.reserve(static_cast<size_t>(clone.valueMax));
        for (int32_t i = 0; i < clone.valueMax; ++i) {
            RewardItemData card = clone.Clone();
            card.type = RewardType::SpecificCard;
            card.valueMax = 0;
            card.probabilityWeight = PRECALCULATED_WEIGHT;
            // Draws from the clone rather than the card, because the card's type and valueMax have
            // already been overwritten.
            card.value = RewardCardDraw::GetCard(clone, account);
            cards.push_back(std::move(card));
        }
        return cards;
    }
    budget.Take(1);
    if (clone.IsCashFromRange()) {
        clone.value = RollCash(clone);
        clone.valueMax = ROLLED_RANGE;
    } else if (clone.IsCard()) {
        clone.value = RewardCardDraw::GetCard(clone, account);
        clone.type = RewardType::SpecificCard;
    }
    if (clone.IsHaveProbabity()) clone.probabilityWeight = PRECALCULATED_WEIGHT;
    return {clone};
}

RewardManager::Items RewardManager::ExpandGroup(const RewardItemData& item, const AccountData& account, int32_t depth,
                                                bool resolveOnlyFixed, bool preview, Budget& budget) {
    // Past the limit the group drops out of the result with no error and no charge. Starting from
    // depth 0, levels 0 to 9 expand.
    if (depth > MAX_NESTING_DEPTH) return {};
    const Items nested = Clones(RewardsDB::GetRewards(item.value));
    // A valueMax of 0 or less still expands the group once. The rows are fetched once but resolved
    // anew on each pass, so draws and rolls can differ between repeats.
    const int32_t repeats = std::max(1, item.valueMax);
    Items result;
    for (int32_t i = 0; i < repeats; ++i) {
        // Every expansion counts, so that repeats of an empty group stay bounded too.
        budget.Take(1);
        // Three repeats of a group with two plain fixed rows charge 3 + 3 x 2 = 9 items.
        Append(result, preview ? ResolvePreviewList(nested, account, depth + 1, budget)
                               : ResolveList(nested, account, depth + 1, resolveOnlyFixed, budget));
    }
    return result;
}

}  // namespace KorvaneServer
