#pragma once
// Which card a craft produces. A craft at a craft level (the id of the level's
// craft-chance row) rolls success against the fail chance, draws a rarity, picks
// among the craft groups of that rarity the account has opened, draws a card by
// weight and may lift it up its upgrade chain when a level-up rune was used.
// Every draw comes from the shared generator (GameUtilsAccount::Random), in this order:
// the success roll (only when the fail chance is not 0), the rarity, the card
// (only when some candidate weight is positive), then the two level-up draws
// (only with a level-up rune).
//
// The craftable cards of each level are kept sorted by rarity and craft group
// with their weights, built on first use of the level. A stored level map is
// never changed; ReloadWeightedCardsCaches() replaces them all after the tables
// were reloaded.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "data/tables/CardData.h"
#include "data/tables/CraftChancesDB.h"

namespace KorvaneServer::GameData {

class CardTypesGroupedData;

class CraftUtils {
public:
    // Card id -> weight, in card-table order.
    using WeightedCards = korv::Dictionary<int32_t, int32_t>;
    // Craft group id -> its cards.
    using WeightedCardsByGroup = korv::Dictionary<int32_t, WeightedCards>;
    // Rarity -> craft groups: one craft level's map.
    using WeightedCardsByRarity = korv::Dictionary<CardData::Rarity, WeightedCardsByGroup>;
    // Craft level -> its map.
    using WeightedCardsCache = korv::Dictionary<int32_t, std::shared_ptr<const WeightedCardsByRarity>>;

    // One craft with its success roll; isSuccess tells whether it succeeded (a
    // failed craft still gives a card). Empty usedRunes means no runes. A level
    // without a craft-chance row, or no rarity with a card the account may draw,
    // throws.
    static int32_t CraftCard(int32_t craftLevel, const AccountData& account, const std::vector<int32_t>& usedRunes,
                             bool& isSuccess);
    // The card of one craft whose success is already known: a failed craft draws
    // its rarity with raised weights unless a rarity rune raised them already;
    // disableCommonGroup turns a Common draw into Uncommon.
    static int32_t CraftCard(int32_t craftLevel, const AccountData& account, bool disableCommonGroup,
                             const std::vector<int32_t>& usedRunes, bool isSuccess);

    // A copy of the row changed by the runes, in list order: runes without a
    // settings row, or of which the account holds fewer than their price, are
    // skipped; a success rune clears the fail chance, a rarity rune raises the
    // weights (and sets isEnchancedChances).
    static CraftChanceData GetEnchancedCraftChances(const AccountData& account, const CraftChanceData& craftChance,
                                                    const std::vector<int32_t>& usedRunes, bool& isEnchancedChances);
    // A row whose rarity weights add those of the additionalCraftChance row, as
    // does its fail chance unless it is 0; armour and groups are left at 0.
    static CraftChanceData IncreaseRarityChance(const CraftChanceData& craftChance);

    // The desired rarity's groups when the account may draw from them, else those
    // of the nearest rarity above, then below; null when there are none.
    static const WeightedCardsByGroup* GetAvalilbleCardsByGroup(const WeightedCardsByRarity& cardsByRarity,
                                                                const WeightedCardsByGroup* desired,
                                                                int32_t desiredRarity, const AccountData& account);
    static bool CheckAvalibilityCardsByGroupForAccount(const WeightedCardsByGroup* cardsByGroup,
                                                       const AccountData& account);

    // With a level-up rune among the used runes: two draws in [0, 1000), a then b;
    // two steps up the chain when b < cardLevelUpChance_2, else one when
    // a < cardLevelUpChance_1. The climb stops at a missing card, a card above
    // level 2 or the top of the chain. Without such a rune nothing is drawn.
    static int32_t TryToLevelUpCard(int32_t cardId, const std::vector<int32_t>& usedRunes);

    // The whole cache, after loading the level.
    static WeightedCardsCache GetWeightedCardsCache(int32_t craftLevel);
    // The level's map after loading it, or null when the level has no row.
    static std::shared_ptr<const WeightedCardsByRarity> GetWeightedCardsByCraftLevel(int32_t craftLevel);
    // Builds the level's map when it is missing or empty.
    static void CheckWeightedCardsAreLoaded(int32_t craftLevel);
    // Builds the map of a craft-chance row, unless it is loaded and force is
    // false; an id without a row stores nothing.
    static void ReloadWeightedCardsCaches(int32_t craftChanceId, bool force);
    // Rebuilds the map of every craft-chance row.
    static void ReloadWeightedCardsCaches();
    // Files one card into the map being built: a craftable base card always gets
    // its rarity and group entry, and its weight (cardWeight times its group's
    // weight) when the row admits it.
    static void SortWeightedCardByCardGroup(const CardData& card, const CraftChanceData* craftChance,
                                            const std::vector<const CardTypesGroupedData*>* cardTypes,
                                            WeightedCardsByRarity& cardsByRarity);

    // One rarity draw in [0, total of the five weights): the first rarity whose
    // running sum exceeds it, else Legendary; with disableCommonGroup a Common
    // draw gives Uncommon. A total outside 0 to 2147483647 throws InvalidDataException.
    static CardData::Rarity DrawRarity(const CraftChanceData& craftChance, bool disableCommonGroup);

    // Forgets every level's map.
    static void ResetForTests();

private:

    static inline std::recursive_mutex _cardsCacheLock;
    static inline WeightedCardsCache _weightedCardsByCardGroups;
};

}  // namespace KorvaneServer::GameData
