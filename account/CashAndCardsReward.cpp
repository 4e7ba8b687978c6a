/*
 * Adds up reward bundles, tells whether a bundle amounts to one single reward, and maintains the
 * ordered entries for display. Bundle addition picks a rule per field: cash is summed slot by
 * slot, some lists are joined with their repeats, others united without them, counters added and
 * flags or-ed. The ordered list works separately on its own entries: they are grown or appended
 * first, then can be stripped of empty cash and sorted.
 */
#include "account/CashAndCardsReward.h"

#include <algorithm>

#include "account/OperationsCalculator.h"
#include "core/Dictionary.h"
#include "core/Numbers.h"

using KorvaneServer::GameData::RewardType;
using Reward = GameUtilsAccount::CashAndCardsReward;
using Ordered = GameUtilsAccount::CashAndCardsRewardOrdered;

namespace {

// Repeats count once, so {7, 7, 9} gives 2; an absent list gives 0.
size_t DistinctCount(const Reward::Ints& values) {
    if (!values) return 0;
    korv::HashSet<int32_t> seen;
    for (int32_t v : *values) seen.Add(v);
    return seen.Count();
}

bool HasNonZero(const Reward::Ints& cash) {
    return cash && std::any_of(cash->begin(), cash->end(), [](int32_t v) { return v != 0; });
}

Reward::Ints SumCash(const Reward::Ints& a, const Reward::Ints& b) {
    // The result is absent only when neither side has a non-zero slot; negative amounts count as
    // non-zero.
    if (!HasNonZero(a) && !HasNonZero(b)) return std::nullopt;
    std::vector<int32_t> sum(KorvaneServer::GameData::OperationsCalculator::CASH_TYPES, 0);
    for (size_t i = 0; i < sum.size(); ++i) {
        // A list shorter than CASH_TYPES is read as if padded with zeros: {5} plus {2, 3} starts
        // with 7, 3 and continues with zeros.
        const int64_t left = a && i < a->size() ? (*a)[i] : 0;
        const int64_t right = b && i < b->size() ? (*b)[i] : 0;
        // Added in 64 bits, then wrapped, so 2,147,483,647 + 1 becomes -2,147,483,648 without
        // signed overflow.
        sum[i] = korv::WrapToInt32(left + right);
    }
    return sum;
}

// When one side is absent the sum holds the other side's entries.
template <class Merge>
Reward::Ints Combine(const Reward::Ints& a, const Reward::Ints& b, Merge merge) {
    // Two absent sides stay absent, as b is then nullopt too. With one side absent merge never
    // runs, so the other list is copied as it is, repeats included.
    if (!a) return b;
    if (!b) return a;
    return merge(*a, *b);
}

std::vector<int32_t> Concatenate(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

// Keeps the order of first appearance and also drops repeats within one side: {3, 1, 3} with {2,
// 1} gives {3, 1, 2}.
std::vector<int32_t> Union(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    korv::HashSet<int32_t> seen;
    std::vector<int32_t> united;
    for (const auto* side : {&a, &b})
        for (int32_t v : *side)
            if (seen.Add(v)) united.push_back(v);
    return united;
}

// For these types the value tells entries apart, so amounts of different values must not be
// merged.
bool GrowsBySameValue(RewardType type) {
    return type == RewardType::SpecificCard || type == RewardType::Lootbox || type == RewardType::Shard ||
           type == RewardType::Runes;
}

bool IsCashType(RewardType type) {
    const auto t = static_cast<int32_t>(type);
    // Relies on the cash types being numbered in one unbroken run; an enum value placed between
    // Credits and Boosters would count as cash.
    return t >= static_cast<int32_t>(RewardType::Credits) && t <= static_cast<int32_t>(RewardType::Boosters);
}

}  // namespace

const korv::ClassInfo& Reward::StaticClassInfo() {
    // The numbers run from 0 in the order of registration. triggeredChallengeId is not registered,
    // so it is lost when a bundle is serialized.
    static const korv::ClassInfo info =
        korv::ClassBuilder<Reward>("CashAndCardsReward", "GameUtils.CashAndCardsReward", korv::SendableMarker::Own)
            .Optional<&Reward::cash>("cash", 0)
            .Optional<&Reward::cards>("cards", 1)
            .Optional<&Reward::craftGroups>("craftGroups", 2)
            .Optional<&Reward::completedChallenges>("completedChallenges", 3)
            .Optional<&Reward::extraMates>("extraMates", 4)
            .Optional<&Reward::pvpWins>("pvpWins", 5)
            .Optional<&Reward::skullsX2Bonus>("skullsX2Bonus", 6)
            .Optional<&Reward::skulls>("skulls", 7)
            .Optional<&Reward::cardSaved>("cardSaved", 8)
            .Optional<&Reward::lootboxes>("lootboxes", 9)
            .Optional<&Reward::shards>("shards", 10)
            .Optional<&Reward::armor>("armor", 11)
            .Optional<&Reward::cardDoubled>("cardDoubled", 12)
            .Optional<&Reward::runes>("runes", 13)
            .Optional<&Reward::battlePassPoints>("battlePassPoints", 14)
            .Optional<&Reward::battlePassIsPremiun>("battlePassIsPremiun", 15)
            .Optional<&Reward::battlePassBoosts>("battlePassBoosts", 16)
            .Optional<&Reward::personalKeys>("personalKeys", 17)
            .Optional<&Reward::personalPoints>("personalPoints", 18)
            .Optional<&Reward::mateLevels>("mateLevels", 19)
            .Build();
    return info;
}

bool Reward::IsSingleReward(bool onlyVisible) const {
    // 64 bits wide so that adding the int32_t counters below cannot overflow.
    int64_t n = 0;
    if (cash) n += std::count_if(cash->begin(), cash->end(), [](int32_t v) { return v != 0; });
    // Copies of one item are a single reward: cards {7, 7} alone give 1, while adding cash {0, 50}
    // makes it 2.
    n += static_cast<int64_t>(DistinctCount(cards) + DistinctCount(extraMates) + DistinctCount(lootboxes) +
                              DistinctCount(shards) + DistinctCount(armor));
    if (onlyVisible) return n == 1;
    n += static_cast<int64_t>(DistinctCount(craftGroups));
    if (completedChallenges) n += static_cast<int64_t>(completedChallenges->size());
    // These counters add their full value, so three wins are not a single reward, whereas pass
    // points add one however many there are.
    n += static_cast<int64_t>(pvpWins) + skullsX2Bonus + skulls;
    n += (cardSaved ? 1 : 0) + (cardDoubled ? 1 : 0) + (battlePassIsPremiun ? 1 : 0);
    if (battlePassPoints > 0) ++n;
    return n == 1;
}

Reward operator+(const Reward& a, const Reward& b) {
    Reward sum;
    sum.cash = SumCash(a.cash, b.cash);
    sum.cards = Combine(a.cards, b.cards, Concatenate);
    sum.lootboxes = Combine(a.lootboxes, b.lootboxes, Concatenate);
    sum.shards = Combine(a.shards, b.shards, Concatenate);
    sum.runes = Combine(a.runes, b.runes, Concatenate);
    sum.craftGroups = Combine(a.craftGroups, b.craftGroups, Union);
    sum.completedChallenges = Combine(a.completedChallenges, b.completedChallenges, Union);
    sum.extraMates = Combine(a.extraMates, b.extraMates, Union);
    sum.armor = Combine(a.armor, b.armor, Union);
    sum.skulls = a.skulls + b.skulls;
    sum.pvpWins = a.pvpWins + b.pvpWins;
    sum.skullsX2Bonus = a.skullsX2Bonus + b.skullsX2Bonus;
    sum.battlePassPoints = a.battlePassPoints + b.battlePassPoints;
    sum.cardSaved = a.cardSaved || b.cardSaved;
    sum.cardDoubled = a.cardDoubled || b.cardDoubled;
    sum.battlePassIsPremiun = a.battlePassIsPremiun || b.battlePassIsPremiun;
    return sum;
}

void Ordered::IncreaseOrAdd(RewardType type, int32_t value, int32_t amount) {
    const auto sameTypeAndValue = [&](const KorvaneCommon::RewardData& e) {
        return e.RewardType == type && e.Value == value;
    };
    // Past this test an entry with this type and value exists, so neither search below can return
    // end().
    if (std::none_of(OrderedRewards.begin(), OrderedRewards.end(), sameTypeAndValue)) {
        Add(type, value, amount);
        return;
    }
    auto entry = GrowsBySameValue(type)
                     ? std::find_if(OrderedRewards.begin(), OrderedRewards.end(), sameTypeAndValue)
                     : std::find_if(OrderedRewards.begin(), OrderedRewards.end(),
                                    [&](const KorvaneCommon::RewardData& e) { return e.RewardType == type; });
    // Premium is a flag, not a quantity: granting it again leaves one entry fixed at 1 and 1.
    if (type == RewardType::BattlePassPremium) {
        entry->Value = 1;
        entry->Amount = 1;
    } else {
        entry->Amount = korv::WrapToInt32(static_cast<int64_t>(entry->Amount) + amount);
    }
}

void Ordered::Add(RewardType type, int32_t value, int32_t amount) {
    KorvaneCommon::RewardData entry;
    entry.Value = value;
    entry.Amount = amount;
    entry.RewardType = type;
    OrderedRewards.push_back(entry);
}

void Ordered::RemoveEmptyCash() {
    // Entries of other types stay even at amount 0, and the remaining ones keep their order.
    std::erase_if(OrderedRewards,
                  [](const KorvaneCommon::RewardData& e) { return IsCashType(e.RewardType) && e.Amount <= 0; });
}

void Ordered::OrderRewardsByType(const RewardOrderFunc& orderFunc) {
    std::vector<std::pair<int32_t, KorvaneCommon::RewardData>> keyed;
    keyed.reserve(OrderedRewards.size());
    // Keys are taken once per entry before sorting, so orderFunc is not called during comparisons.
    // Keys 2, 1, 2 put the second entry first, followed by the first and third in their old order.
    for (const auto& e : OrderedRewards) keyed.emplace_back(orderFunc(e), e);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (size_t i = 0; i < keyed.size(); ++i) OrderedRewards[i] = keyed[i].second;
}
