/*
 * Turns a craft level, an account and its runes into one card id by a chain of random draws over
 * cached weight maps. The first CraftCard overload settles success and passes it to the second,
 * which adjusts the row, draws a rarity, falls back to a neighbouring rarity if needed, draws a
 * card and may upgrade it. The maps are built from the card, craft-chance, craft-group and
 * card-type tables when a level is first requested, and are shared by all callers under one
 * recursive lock. Account-specific rules are applied at draw time, so a cached map serves every
 * account.
 */
#include "account/CraftUtils.h"

#include <array>
#include <limits>
#include <string>

#include "account/CraftFilters.h"
#include "account/GameUtilsAccount.h"
#include "account/ProbabilityUtils.h"
#include "core/Exceptions.h"
#include "data/tables/CardTypesGroupedDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftGroupsDB.h"
#include "data/tables/CraftRunesSettingsDB.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

namespace {

// The level-up chances are compared with a draw from 0 to 999, so they count thousandths: 50 means
// 5%.
constexpr int32_t LEVEL_UP_DRAW = 1000;
// Cards above this level are not lifted further by a level-up rune.
constexpr int32_t MAX_LEVEL_TO_LIFT = 2;

// A weight from the tables, refused when it leaves the int32 range (or is negative, when asked).
// what names the weight and ends with the kind of row; id is the row's.
int32_t CheckedWeight(int64_t value, bool nonNegative, const char* what, int32_t id) {
    // Callers do their arithmetic in 64 bits and narrow it here, so an oversized table value
    // raises an error instead of wrapping around.
    const int64_t low = nonNegative ? 0 : std::numeric_limits<int32_t>::min();
    if (value < low || value > std::numeric_limits<int32_t>::max())
        throw korv::InvalidDataException(std::string(what) + " " + std::to_string(id) + " is " +
                                         std::to_string(value) + ", outside " + std::to_string(low) + " to 2147483647");
    return static_cast<int32_t>(value);
}

// The sum of the five rarity weights, which bounds the success and rarity draws.
int32_t RarityTotal(const CraftChanceData& row) {
    // Widening the first term is enough: the additions run left to right, so each one is done in
    // 64 bits.
    const int64_t total = int64_t{row.rarity0} + row.rarity1 + row.rarity2 + row.rarity3 + row.rarity4;
    return CheckedWeight(total, true, "The sum of the rarity weights of craft chances", row.id);
}

bool IsLoaded(const CraftUtils::WeightedCardsCache& cache, int32_t craftLevel) {
    // A null or empty map counts as not loaded, so a level whose build found no craftable card is
    // built again on each request.
    const auto* entry = cache.Find(craftLevel);
    return entry && *entry && !(*entry)->empty();
}

}  // namespace

int32_t CraftUtils::CraftCard(int32_t craftLevel, const AccountData& account, const std::vector<int32_t>& usedRunes,
                              bool& isSuccess) {
    bool enchanced = false;
    // This adjusted copy serves the success roll only. The second overload starts again from the
    // table row, so the runes' raises are not added twice.
    const CraftChanceData chances =
        GetEnchancedCraftChances(account, *CraftChancesDB::Get(craftLevel), usedRunes, enchanced);
    // The fail chance is measured against the sum of the rarity weights, not against 100. With a
    // sum of 200 and a fail chance of 50, draws 0 to 49 fail and 50 to 199 succeed, which is 75%.
    // A fail chance of 0 must skip the draw, or every later draw would shift.
    if (chances.failChance == 0)
        isSuccess = true;
    else
        isSuccess = GameUtilsAccount::Random(RarityTotal(chances)) >= chances.failChance;
    return CraftCard(craftLevel, account, false, usedRunes, isSuccess);
}

int32_t CraftUtils::CraftCard(int32_t craftLevel, const AccountData& account, bool disableCommonGroup,
                              const std::vector<int32_t>& usedRunes, bool isSuccess) {
    // Keep this pointer for the whole method: groups and candidates point into the map, and a
    // reload on another thread may drop the cache's own reference meanwhile.
    const std::shared_ptr<const WeightedCardsByRarity> byRarity = GetWeightedCardsByCraftLevel(craftLevel);
    bool rarityRaised = false;
    CraftChanceData chances =
        GetEnchancedCraftChances(account, *CraftChancesDB::Get(craftLevel), usedRunes, rarityRaised);
    // GetEnchancedCraftChances sets the flag but never clears it, hence the false it starts with.
    // The test keeps a failed craft from being raised a second time on top of a rarity rune.
    if (!rarityRaised && !isSuccess) chances = IncreaseRarityChance(chances);

    const CardData::Rarity rarity = DrawRarity(chances, disableCommonGroup);

    const WeightedCardsByGroup* groups = nullptr;
    if (byRarity) {
        // Find gives null when the level has no card of the drawn rarity, which the search treats
        // like a closed rarity. A drawn rarity of 2 then tries 3 and upwards, and after that 1 and
        // 0.
        groups = GetAvalilbleCardsByGroup(*byRarity, byRarity->Find(rarity), static_cast<int32_t>(rarity), account);
    }
    if (!groups)
        throw korv::InvalidOperationException("No card of craft level " + std::to_string(craftLevel) +
                                              " can be crafted for this account");

    // The open groups' cards, in craft-group table order, drawn from as one map.
    std::vector<const WeightedCards*> candidates;
    int32_t firstCard = 0;
    for (const CraftGroupData* group : CraftGroupsDB::Iterator()) {
        const WeightedCards* cards = groups->Find(group->id);
        // The chosen rarity is only known to have at least one open group with a card, so each
        // group is tested again to leave out closed and empty ones.
        if (!cards || cards->empty() || !CraftFilters::IsGroupAvailable(*group, account, *cards)) continue;
        if (candidates.empty()) firstCard = cards->begin()->first;
        candidates.push_back(cards);
    }
    if (candidates.empty())
        throw korv::InvalidOperationException("No craft group of craft level " + std::to_string(craftLevel) +
                                              " holds a card for this account");
    const int32_t card = Utils::ProbabilityUtils::GetRandomObjectAccordingProbability(candidates, firstCard);
    return usedRunes.empty() ? card : TryToLevelUpCard(card, usedRunes);
}

// With weights 50, 30, 15, 4 and 1 the running sums are 50, 80, 95 and 99: a draw of 49 is Common,
// 50 is Uncommon and 99 falls through to Legendary. The fifth weight therefore appears only in the
// total. With disableCommonGroup, draws 0 to 79 all give Uncommon; Common's share goes there and
// is not spread over the other rarities.
CardData::Rarity CraftUtils::DrawRarity(const CraftChanceData& chances, bool disableCommonGroup) {
    const std::array<int64_t, 4> weights = {chances.rarity0, chances.rarity1, chances.rarity2, chances.rarity3};
    const int32_t r = GameUtilsAccount::Random(RarityTotal(chances));
    int64_t runningSum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        runningSum += weights[i];
        if (r < runningSum) {
            const auto rarity = static_cast<CardData::Rarity>(i);
            return disableCommonGroup && rarity == CardData::Rarity::Common ? CardData::Rarity::Uncommon : rarity;
        }
    }
    return CardData::Rarity::Legendary;
}

CraftChanceData CraftUtils::GetEnchancedCraftChances(const AccountData& account, const CraftChanceData& craftChance,
                                                     const std::vector<int32_t>& usedRunes, bool& isEnchancedChances) {
    CraftChanceData result = craftChance;
    for (int32_t runeId : usedRunes) {
        const CraftRunesSettingsData* rune = CraftRunesSettingsDB::GetRuneById(runeId);
        if (!rune || !account.HasEnoughRunes(runeId, rune->price)) continue;
        switch (rune->runeAction) {
            // Rune order does not matter for this: a rarity rune applied later leaves a fail
            // chance of 0 unchanged, and one applied earlier is overwritten here.
            case RuneAction::SUCCESS_CHANCE: result.failChance = 0; break;
            case RuneAction::INCREASE_RARITY_CHANCE:
                result = IncreaseRarityChance(result);
                isEnchancedChances = true;
                break;
            default: break;
        }
    }
    return result;
}

CraftChanceData CraftUtils::IncreaseRarityChance(const CraftChanceData& craftChance) {
    // The row is used without a null test, so additionalCraftChance must name an existing
    // craft-chance row.
    const CraftChanceData* extra = CraftChancesDB::Get(GameParameters::additionalCraftChance);
    // Negative additions are accepted, so the extra row can move weight between rarities: 70 with
    // -20 becomes 50.
    const auto sum = [&](int32_t a, int32_t b) {
        return CheckedWeight(int64_t{a} + b, false, "A raised weight of craft chances", craftChance.id);
    };
    // Only the id, the weights and the fail chance are filled in. Do not pass the result to
    // CraftFilters::Admits, where the 0 left in armour and group would act as real filters.
    CraftChanceData raised;
    raised.id = craftChance.id;
    raised.rarity0 = sum(craftChance.rarity0, extra->rarity0);
    raised.rarity1 = sum(craftChance.rarity1, extra->rarity1);
    raised.rarity2 = sum(craftChance.rarity2, extra->rarity2);
    raised.rarity3 = sum(craftChance.rarity3, extra->rarity3);
    raised.rarity4 = sum(craftChance.rarity4, extra->rarity4);
    // A fail chance of 0 means the craft cannot fail, so it must not grow again through the extra
    // row.
    raised.failChance = craftChance.failChance != 0 ? sum(craftChance.failChance, extra->failChance) : 0;
    return raised;
}

const CraftUtils::WeightedCardsByGroup* CraftUtils::GetAvalilbleCardsByGroup(const WeightedCardsByRarity& cardsByRarity,
                                                                             const WeightedCardsByGroup* desired,
                                                                             int32_t desiredRarity,
                                                                             const AccountData& account) {
    return CraftFilters::NearestAvailableGroups(cardsByRarity, desired, desiredRarity, account);
}

bool CraftUtils::CheckAvalibilityCardsByGroupForAccount(const WeightedCardsByGroup* cardsByGroup,
                                                        const AccountData& account) {
    return CraftFilters::AnyCardAvailable(cardsByGroup, account);
}

int32_t CraftUtils::TryToLevelUpCard(int32_t cardId, const std::vector<int32_t>& usedRunes) {
    bool levelUpRune = false;
    for (int32_t runeId : usedRunes) {
        const CraftRunesSettingsData* rune = CraftRunesSettingsDB::GetRuneById(runeId);
        if (rune && rune->runeAction == RuneAction::HIGHER_LEVEL_CHANCE) {
            levelUpRune = true;
            break;
        }
    }
    if (!levelUpRune) return cardId;

    // Both numbers are drawn before either is tested, so the generator advances equally whatever
    // the outcome. With chances of 100 for one step and 20 for two, b below 20 gives two steps
    // (2%); otherwise a below 100 gives one (9.8% overall).
    const int32_t a = GameUtilsAccount::Random(LEVEL_UP_DRAW);
    const int32_t b = GameUtilsAccount::Random(LEVEL_UP_DRAW);
    const int32_t steps = b < GameParameters::cardLevelUpChance_2 ? 2 : a < GameParameters::cardLevelUpChance_1 ? 1 : 0;
    int32_t id = cardId;
    for (int32_t step = 0; step < steps; ++step) {
        const CardData* card = CardsDB::TryGet(id);
        // A level 2 card can still rise once, a level 3 card cannot. If the first of two steps
        // reaches a card whose greaterCardId is 0, the second stops and that card is kept.
        if (!card || card->level() > MAX_LEVEL_TO_LIFT || card->greaterCardId == 0) break;
        id = card->greaterCardId;
    }
    return id;
}

CraftUtils::WeightedCardsCache CraftUtils::GetWeightedCardsCache(int32_t craftLevel) {
    // The lock must be recursive: the loading methods called below take it again on the same
    // thread. Holding it across both steps also keeps a reload from slipping in between the check
    // and the copy.
    std::lock_guard<std::recursive_mutex> lock(_cardsCacheLock);
    CheckWeightedCardsAreLoaded(craftLevel);
    // The dictionary is copied, but its entries still point to the same read-only level maps.
    return _weightedCardsByCardGroups;
}

std::shared_ptr<const CraftUtils::WeightedCardsByRarity> CraftUtils::GetWeightedCardsByCraftLevel(int32_t craftLevel) {
    std::lock_guard<std::recursive_mutex> lock(_cardsCacheLock);
    CheckWeightedCardsAreLoaded(craftLevel);
    const auto* entry = _weightedCardsByCardGroups.Find(craftLevel);
    return entry ? *entry : nullptr;
}

void CraftUtils::CheckWeightedCardsAreLoaded(int32_t craftLevel) {
    std::lock_guard<std::recursive_mutex> lock(_cardsCacheLock);
    if (!IsLoaded(_weightedCardsByCardGroups, craftLevel)) ReloadWeightedCardsCaches(craftLevel, false);
}

void CraftUtils::ReloadWeightedCardsCaches(int32_t craftChanceId, bool force) {
    std::lock_guard<std::recursive_mutex> lock(_cardsCacheLock);
    if (!force && IsLoaded(_weightedCardsByCardGroups, craftChanceId)) return;
    if (craftChanceId < 0) return;
    const CraftChanceData* craftChance = CraftChancesDB::TryGet(craftChanceId);
    if (!craftChance) return;
    // The new map is filled privately and stored only when complete. Holders of the old map can go
    // on reading it, and if a weight is refused halfway the old entry stays in place.
    auto map = std::make_shared<WeightedCardsByRarity>();
    const std::vector<const CardTypesGroupedData*>* cardTypes =
        CardTypesGroupedDB::GetCardGroup(craftChance->cardGroup);
    for (const CardData* card : CardsDB::Iterator()) SortWeightedCardByCardGroup(*card, craftChance, cardTypes, *map);
    _weightedCardsByCardGroups.Set(craftChanceId, std::move(map));
}

void CraftUtils::ReloadWeightedCardsCaches() {
    std::lock_guard<std::recursive_mutex> lock(_cardsCacheLock);
    // Force is needed because levels already loaded would otherwise be skipped. One lock around
    // the loop keeps other threads from fetching a mix of old and rebuilt levels.
    for (const CraftChanceData* row : CraftChancesDB::Iterator()) ReloadWeightedCardsCaches(row->id, true);
}

void CraftUtils::SortWeightedCardByCardGroup(const CardData& card, const CraftChanceData* craftChance,
                                             const std::vector<const CardTypesGroupedData*>* cardTypes,
                                             WeightedCardsByRarity& cardsByRarity) {
    if (!CraftFilters::IsCraftableBaseCard(card)) return;
    // The entry is made before the row's filters run, so a group being present does not prove it
    // holds a card; readers have to check for empty groups.
    WeightedCards& cards = cardsByRarity[card.rarity][card.craftGroup];
    if (!CraftFilters::Admits(card, craftChance, cardTypes)) return;
    // A card weight of 5 in a group of weight 20 is stored as 100. Without a group row the card's
    // own weight is kept, although CraftCard draws only from groups in the table.
    int64_t weight = card.cardWeight;
    if (const CraftGroupData* group = CraftGroupsDB::TryGet(card.craftGroup)) weight *= group->weight;
    cards.Set(card.id, CheckedWeight(weight, false, "The craft weight of card", card.id));
}

void CraftUtils::ResetForTests() {
    std::lock_guard<std::recursive_mutex> lock(_cardsCacheLock);
    // Maps already handed out survive through their shared pointers; the next request for a level
    // builds a new one.
    _weightedCardsByCardGroups.Clear();
}

}  // namespace KorvaneServer::GameData
