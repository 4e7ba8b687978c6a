#pragma once
// Deck figures for the deck editors, statistics and upgrade screens (power,
// total and average effort), and the decks of an armour and of a squad mate
// assembled from the account and the design tables. A deck maps a card row to
// its number of copies, in the order the cards were first added.

#include <cstdint>
#include <optional>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "data/tables/CardData.h"

namespace KorvaneServer::Utils {

class DeckUtils {
public:
    using CardData = GameData::CardData;
    using AccountData = GameData::AccountData;
    using Deck = korv::Dictionary<const CardData*, int32_t>;

    // The rarity's power multiplier + cardLevelPowerMultiplier x (level + 1).
    static int32_t CalculateCardPower(const CardData& card);
    // The sum of card power x copies.
    static int32_t CalculateDeckPower(const Deck& deck);
    // The sum of copies x effort.
    static int32_t CalculateEffort(const Deck& deck);
    // The total effort divided by the number of copies (truncated); 0 for an empty deck.
    static int32_t CalculateMidEffort(const Deck& deck);

    // The mate's unit deck of the highest level step not above the mate's level,
    // each card climbed (level - step) / mateCardUpgradeCoeff levels up its chain.
    // A missing unit row, a level below every step, or two cards climbing to the
    // same card throw.
    static Deck GetBaseMateDeck(AccountData::Mate mate, const AccountData& account);
    // The base deck plus one copy of the card of each selected AddCards upgrade of the mate.
    static Deck GetMatesCurrentDeck(AccountData::Mate mate, const AccountData& account);
    // The armour's current deck: its free deck while it has no custom decks, else
    // the custom deck of the current deck id; that deck missing is logged and
    // gives no deck.
    static std::optional<Deck> GetCurrentDeckByArmor(AccountData::ArmorType armorType, const AccountData& account);

    // Card id -> copies as a deck; unknown ids are skipped, a repeated card keeps its first count.
    static Deck ConvertToCardDataDeck(const korv::Dictionary<int32_t, int32_t>& cards);
    static Deck ConvertAccountDeckToDeck(const AccountData::AccountDeck& accountDeck);
};

}  // namespace KorvaneServer::Utils
