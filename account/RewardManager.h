#pragma once
// Turns reward groups into the concrete items an account receives: one weighted
// alternative drawn per list, cash ranges rolled, card rows turned into specific
// cards and nested groups expanded down to a depth limit. The preview form
// resolves a list for display without drawing alternatives. The input is never
// changed: every resolved item is a clone.
//
// A group that names itself with repeat counts grows exponentially before the
// depth limit stops it, so one resolution handles at most MAX_RESOLVED_ITEMS
// items (every row resolved, nested group rows included); beyond that it throws
// InvalidDataException.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "account/AccountData.h"
#include "data/tables/RewardsDB.h"

namespace KorvaneServer {

class RewardManager {
public:
    using Items = std::vector<GameData::RewardItemData>;

    // Rolled cash is a multiple of this.
    static constexpr int32_t CASH_RANGE_STEP = 5;
    // Nested groups expand only while the depth is at most this.
    static constexpr int32_t MAX_NESTING_DEPTH = 9;
    static constexpr size_t MAX_RESOLVED_ITEMS = 10000;

    RewardManager() = default;

    // The fixed part, followed (unless resolveOnlyFixed) by one drawn alternative.
    static Items ResolveRandomFactors(const Items& items, const GameData::AccountData& account, int32_t depth,
                                      bool resolveOnlyFixed);
    static Items ResolveRandomFactors(const GameData::RewardsDB::Group& items, const GameData::AccountData& account,
                                      int32_t depth, bool resolveOnlyFixed);
    // Every item without a weight, resolved in list order.
    static Items ResolveFixedRewards(const Items& items, const GameData::AccountData& account, int32_t depth,
                                     bool resolveOnlyFixed);
    // One weighted item drawn by weight and resolved in full; nothing (and an
    // error logged) when no weight is positive.
    static Items ResolveRandomRewards(const Items& items, const GameData::AccountData& account, int32_t depth);
    static Items ResolveReward(const GameData::RewardItemData& item, const GameData::AccountData& account,
                               int32_t depth, bool resolveOnlyFixed);

    // For display: weighted items left out, random cards kept unresolved.
    static Items ResolveRewardsForPreview(const Items& items, const GameData::AccountData& account, int32_t depth);
    static Items ResolveRewardForPreview(const GameData::RewardItemData& item, const GameData::AccountData& account,
                                         int32_t depth);

private:
    class Budget;

    static Items ResolveList(const Items& items, const GameData::AccountData& account, int32_t depth,
                             bool resolveOnlyFixed, Budget& budget);
    static Items ResolveFixed(const Items& items, const GameData::AccountData& account, int32_t depth,
                              bool resolveOnlyFixed, Budget& budget);
    static Items ResolveRandom(const Items& items, const GameData::AccountData& account, int32_t depth, Budget& budget);
    static Items ResolvePreviewList(const Items& items, const GameData::AccountData& account, int32_t depth,
                                    Budget& budget);
    // One item; preview expands nested groups with the preview form.
    static Items ResolveOne(const GameData::RewardItemData& item, const GameData::AccountData& account, int32_t depth,
                            bool resolveOnlyFixed, bool preview, Budget& budget);
    static Items ExpandGroup(const GameData::RewardItemData& item, const GameData::AccountData& account, int32_t depth,
                             bool resolveOnlyFixed, bool preview, Budget& budget);
};

}  // namespace KorvaneServer
