#pragma once
// Reward bundles: what a resolved reward grants (cash, cards, boxes, mates,
// counters, pass points and boosts), the sum of two bundles, and the ordered
// list of display entries that reward panels show. An absent array is nullopt.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/RewardData.h"
#include "data/serialization/Serializable.h"

class GameUtilsAccount::CashAndCardsReward : public korv::Serializable {
    KORV_SERIALIZABLE(CashAndCardsReward)

public:
    using Ints = std::optional<std::vector<int32_t>>;

    // A bundle holds at most this many entries over all its lists.
    static constexpr size_t MAX_BUNDLE_ITEMS = 10000;

    Ints cash;
    Ints cards;
    Ints craftGroups;
    Ints completedChallenges;
    Ints extraMates;
    int32_t pvpWins = 0;
    int32_t skullsX2Bonus = 0;
    int32_t skulls = 0;
    bool cardSaved = false;
    Ints lootboxes;
    Ints shards;
    Ints armor;
    bool cardDoubled = false;
    Ints runes;
    int32_t battlePassPoints = 0;
    bool battlePassIsPremiun = false;
    std::optional<std::vector<KorvaneServer::GameData::AccountData::TempBoostData>> battlePassBoosts;
    int32_t personalKeys = 0;
    int32_t personalPoints = 0;
    Ints mateLevels;
    // The challenge the reward completes; kept on the client, never sent.
    int32_t triggeredChallengeId = 0;

    CashAndCardsReward() = default;

    // n = non-zero cash slots + distinct cards, mates, lootboxes, shards and
    // armours; without onlyVisible also distinct craft groups, challenges, the
    // counters, the set flags and positive pass points. True when n is 1.
    bool IsSingleReward(bool onlyVisible) const;

    // Cash summed (null when all zero), cards, boxes, shards and runes joined,
    // craft groups, challenges, mates and armours united; boosts, keys, points,
    // mate levels and the triggered challenge are not carried.
    friend CashAndCardsReward operator+(const CashAndCardsReward& a, const CashAndCardsReward& b);
};

class GameUtilsAccount::CashAndCardsRewardOrdered {
public:
    std::vector<KorvaneCommon::RewardData> OrderedRewards;

    // Grows the matching entry (same type and value for cards, lootboxes, shards
    // and runes; same type for the rest) or appends a new one.
    void IncreaseOrAdd(KorvaneServer::GameData::RewardType type, int32_t value, int32_t amount);
    void Add(KorvaneServer::GameData::RewardType type, int32_t value, int32_t amount);
    // Removes cash entries whose amount is 0 or less.
    void RemoveEmptyCash();
    // A stable sort by the key of each entry.
    void OrderRewardsByType(const RewardOrderFunc& orderFunc);
};
