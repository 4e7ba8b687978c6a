/*
 * Computes power and effort figures for decks and assembles the decks that armours and squad mates
 * currently use. A mate's deck starts from its unit's row, has its cards climbed by level, and
 * then gains the cards of selected upgrades. An armour's deck comes from either the free deck or
 * the account's custom decks, and both paths pass through the converters that turn card ids into
 * card rows. Decks hold pointers to table rows, so two entries are the same card only when they
 * point to the same row.
 */
#include "account/DeckUtils.h"

#include <algorithm>
#include <string>

#include "account/GameUtilsAccount.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/PowerConfigRarityDB.h"
#include "data/tables/UnitsDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"

namespace KorvaneServer::Utils {

using namespace GameData;

namespace {
std::string MateName(AccountData::Mate mate) { return "mate " + std::to_string(static_cast<int32_t>(mate)); }
}  // namespace

int32_t DeckUtils::CalculateCardPower(const CardData& card) {
    // The sum is formed in 64 bits so that the product cannot overflow 32 bits before the final
    // narrowing. With a rarity multiplier of 10, a level multiplier of 5 and level() at 2, the
    // power is 10 + 5 x 3 = 25.
    const int64_t power = static_cast<int64_t>(PowerConfigRarityDB::GetMultiplier(card.rarity)) +
                          static_cast<int64_t>(GameParameters::cardLevelPowerMultiplier) * (card.level() + 1);
    return static_cast<int32_t>(power);
}

int32_t DeckUtils::CalculateDeckPower(const Deck& deck) {
    int64_t power = 0;
    for (const auto& [card, count] : deck) power += static_cast<int64_t>(CalculateCardPower(*card)) * count;
    return static_cast<int32_t>(power);
}

int32_t DeckUtils::CalculateEffort(const Deck& deck) {
    int64_t effort = 0;
    for (const auto& [card, count] : deck) effort += static_cast<int64_t>(count) * card->effort;
    return static_cast<int32_t>(effort);
}

int32_t DeckUtils::CalculateMidEffort(const Deck& deck) {
    int64_t copies = 0;
    for (const auto& entry : deck) copies += entry.second;
    const int32_t effort = CalculateEffort(deck);
    // Two copies of effort 3 and one of effort 5 give 11 / 3 = 3. The test on copies also keeps an
    // empty deck from dividing by zero.
    return copies >= 1 ? static_cast<int32_t>(effort / copies) : effort;
}

DeckUtils::Deck DeckUtils::GetBaseMateDeck(AccountData::Mate mate, const AccountData& account) {
    const int32_t unitId = account.GetPlayerUnitDataId(AccountData::MateToPlayerUnit(mate));
    const UnitData* unit = UnitsDB::Get(unitId);
    if (!unit)
        throw korv::KeyNotFoundException("No unit data " + std::to_string(unitId) + " for " + MateName(mate));
    const int32_t level = account.GetLevelOf(AccountData::MateToTarget(mate));
    // The step indexes both unit->levels and unit->decks, so the two checks below must come before
    // either is read.
    const int32_t step = unit->GetLevelEntryIndex(level);
    if (step < 0)
        throw korv::InvalidDataException(MateName(mate) + " level " + std::to_string(level) +
                                         " is below every level of unit " + std::to_string(unitId));
    if (static_cast<size_t>(step) >= unit->decks.size())
        throw korv::InvalidDataException("Unit " + std::to_string(unitId) + " has no deck for level step " +
                                         std::to_string(step));

    // Only levels beyond the step's own level count towards climbing. For a mate at level 7, a
    // step at level 4 and a coefficient of 2, 3 levels above give 3 / 2 = 1 climb. A zero
    // coefficient means no climb.
    const int64_t levelsAbove = std::max<int64_t>(0, static_cast<int64_t>(level) - unit->levels[step]);
    const int32_t coeff = GameParameters::mateCardUpgradeCoeff;
    const int64_t steps = coeff == 0 ? 0 : levelsAbove / coeff;

    Deck deck;
    for (const auto& [cardId, count] : DecksDB::GetAsAccountDeck(unit->decks[step])) {
        const CardData& card = CardsDB::Get(cardId)->GreaterCardBySteps(static_cast<int32_t>(std::min<int64_t>(steps, INT32_MAX)));
        // Add is used rather than TryAdd, so two cards that climb to the same row throw instead of
        // one silently losing its copies.
        deck.Add(&card, count);
    }
    return deck;
}

DeckUtils::Deck DeckUtils::GetMatesCurrentDeck(AccountData::Mate mate, const AccountData& account) {
    Deck deck = GetBaseMateDeck(mate, account);
    const UpgradeData::TargetType target = AccountData::MateToTarget(mate);
    const int32_t level = account.GetLevelOf(target);
    for (int32_t upgradeId : account.upgrades) {
        const UpgradeData* upgrade = UpgradesDB::Get(upgradeId);
        // account.upgrades mixes upgrades of different targets and bonus types, so those that are
        // not this mate's card bonuses are passed over.
        if (upgrade->targetType != target || upgrade->bonusType != UpgradeData::BonusTypes::AddCards) continue;
        const UpgradeSlotData* slot = UpgradeSlotsDB::Get(*upgrade);
        if (!slot)
            throw korv::InvalidDataException("Upgrade " + std::to_string(upgradeId) + " has no slot row (slot index " +
                                             std::to_string(upgrade->slotIndex) + ")");
        const CardData& card = GameUtilsAccount::GetUpgradeCardForUnit(slot->level, level, upgrade->value);
        // An upgrade card that the base deck already holds gains a copy here, where Add would
        // throw.
        deck[&card] += 1;
    }
    return deck;
}

std::optional<DeckUtils::Deck> DeckUtils::GetCurrentDeckByArmor(AccountData::ArmorType armorType,
                                                                const AccountData& account) {
    // A negative armour value becomes a huge size_t, so the single upper-bound check rejects it
    // too.
    const auto armor = static_cast<size_t>(armorType);
    if (armor >= account.currentDecks.size())
        throw korv::IndexOutOfRangeException("No current deck for " + korv::EnumToString(armorType));
    const int32_t deckId = account.currentDecks[armor];
    const auto* customDecks = account.customDecks.Find(armorType);
    if (!customDecks || customDecks->empty())
        return ConvertToCardDataDeck(DecksDB::GetAsAccountDeck(GameParameters::GetArmorFreeDeckId(static_cast<int>(armorType))));
    for (const AccountData::AccountDeck& customDeck : *customDecks)
        if (customDeck.id == deckId) return ConvertAccountDeckToDeck(customDeck);
    // Reached only when the armour has custom decks but none carries the current id; the caller
    // gets an empty optional, not the free deck.
    Log::Error("Deck with id " + std::to_string(deckId) + " not found");
    return std::nullopt;
}

DeckUtils::Deck DeckUtils::ConvertToCardDataDeck(const korv::Dictionary<int32_t, int32_t>& cards) {
    Deck deck;
    for (const auto& [cardId, count] : cards)
        if (const CardData* card = CardsDB::TryGet(cardId)) deck.TryAdd(card, count);
    return deck;
}

DeckUtils::Deck DeckUtils::ConvertAccountDeckToDeck(const AccountData::AccountDeck& accountDeck) {
    Deck deck;
    // The account's list may name a card twice, and TryAdd then keeps the first entry: counts 2
    // and 1 for one card id give 2, not 3.
    for (const AccountData::DeckCard& deckCard : accountDeck.cards)
        if (const CardData* card = CardsDB::TryGet(deckCard.cardId)) deck.TryAdd(card, deckCard.count);
    return deck;
}

}  // namespace KorvaneServer::Utils
