// Deck rewrites and the per-deck copy limit.

#include <algorithm>
#include <string>

#include "account/AccountUtils.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

namespace {

// Turns a missing deck into an exception, so callers get a reference they need not check.
AccountData::AccountDeck& DeckOf(AccountData& account, int32_t deckId) {
    AccountData::AccountDeck* deck = account.GetDeck(deckId);
    if (!deck) throw korv::KeyNotFoundException("Deck not found: " + std::to_string(deckId));
    return *deck;
}

const AccountData::AccountDeck& DeckOf(const AccountData& account, int32_t deckId) {
    const AccountData::AccountDeck* deck = account.GetDeck(deckId);
    if (!deck) throw korv::KeyNotFoundException("Deck not found: " + std::to_string(deckId));
    return *deck;
}

}  // namespace

// Returns how many more copies of the card the deck may take, counting the copies in tempAdded as
// if they were already there. FillDecksForBeginners relies on this while it builds a plan without
// touching the deck.
int32_t AccountUtils::HowManyCardCanBeAddedToDeck(const AccountData& account, AccountData::ArmorType armor,
                                                  int32_t cardId, const CardsMap& tempAdded, int32_t deckId) {
    const AccountData::AccountDeck& deck = DeckOf(account, deckId);
    int64_t planned = 0;
    for (const auto& [id, count] : tempAdded) planned += count;
    if (deck.GetCardsCount() + planned >= GameParameters::maxDeckSize) return 0;

    const CardData* card = CardsDB::TryGet(cardId);
    if (!card || !card->IsCompatibleArmorType(armor)) return 0;

    korv::HashSet<int32_t> chain;
    // Starts at the lowest card of the upgrade chain and follows greaterCardId until it reaches 0.
    // A repeated id makes chain.Add fail, which ends the loop if the links form a circle.
    for (int32_t id = GetMinimalLesserCardFor(cardId); id != 0 && chain.Add(id);) {
        const CardData* link = CardsDB::TryGet(id);
        id = link ? link->greaterCardId : 0;
    }
    // Copies of every card in the chain share one limit. With a limit of 3, one base card and one
    // upgraded card in the deck and one more planned, used is 3 and nothing further fits.
    int64_t used = 0;
    for (const AccountData::DeckCard& slot : deck.cards)
        if (chain.Contains(slot.cardId)) used += slot.count;
    for (const auto& [id, count] : tempAdded)
        if (chain.Contains(id)) used += count;
    // The limit is that of the card asked for, not of the others in its chain. A deck already
    // above it yields 0 instead of a negative number.
    return static_cast<int32_t>(std::max<int64_t>(0, card->amountRestriction - used));
}

void AccountUtils::ModifyDeck(AccountData& account, AccountData::ArmorType armor, const CardsMap& cards) {
    ModifyDeck(account, armor, cards, nullptr);
}

void AccountUtils::ModifyDeck(AccountData& account, AccountData::ArmorType armor, const CardsMap& cards,
                              const DeckHook& dbDeckAddChangeCards) {
    AccountData::AccountDeck* deck = account.GetCurrentDeck(armor);
    if (!deck)
        throw korv::KeyNotFoundException("No current deck for armor " + korv::EnumToString(armor));
    // The empty name leaves the deck's name as it is.
    ModifySpecifiedDeck(*deck, "", cards, dbDeckAddChangeCards);
}

void AccountUtils::ModifyDeck(AccountData& account, int32_t deckId, const CardsMap& cards,
                              const std::string& deckName) {
    ModifyDeck(account, deckId, deckName, cards, nullptr);
}

void AccountUtils::ModifyDeck(AccountData& account, int32_t deckId, const std::string& deckName,
                              const CardsMap& cards, const DeckHook& dbDeckAddChangeCards) {
    ModifySpecifiedDeck(DeckOf(account, deckId), deckName, cards, dbDeckAddChangeCards);
}

// Here cards is the complete wanted content, not a list of changes. Existing slots are overwritten
// in order, spare slots are set to 0 and the rest is appended. If the map yields B:1 then D:2,
// slots A:2, B:1, C:1 become B:1, D:2, C:0.
void AccountUtils::ModifySpecifiedDeck(AccountData::AccountDeck& deck, const std::string& newName,
                                       const CardsMap& cards, const DeckHook& dbDeckAddChangeCards) {
    // Holds the ids that have no slot yet; whatever is left after the first loop is appended.
    std::vector<int32_t> pending = cards.Keys();
    std::vector<size_t> changed;
    size_t i = 0;
    for (const auto& [cardId, count] : cards) {
        if (i >= deck.cards.size()) break;
        pending.erase(std::find(pending.begin(), pending.end(), cardId));
        AccountData::DeckCard& slot = deck.cards[i++];
        // A slot that already matches is left out of changed, so the hook receives just the slots
        // that differ.
        if (slot.cardId == cardId && slot.count == count) continue;
        slot.cardId = cardId;
        slot.count = count;
        changed.push_back(i - 1);
    }
    // Spare slots are emptied but stay in the list, so the positions of the others do not shift.
    // Those already at 0 are not reported again.
    for (; i < deck.cards.size(); ++i)
        if (deck.cards[i].count != 0) {
            deck.cards[i].count = 0;
            changed.push_back(i);
        }
    const size_t firstAppended = deck.cards.size();
    for (int32_t cardId : pending) deck.cards.emplace_back(cardId, cards.At(cardId));
    if (!newName.empty()) deck.name = newName;

    const bool appendedAny = deck.cards.size() > firstAppended;
    // An identical rewrite does not call the hook. A non-empty newName does call it, even when it
    // equals the present name.
    if (dbDeckAddChangeCards && (!changed.empty() || appendedAny || !newName.empty())) {
        // Slots are pointed at only once the list has stopped growing.
        std::vector<AccountData::DeckCard*> changedSlots;
        // These pointers lead into deck.cards and stop being valid once that list grows again, so
        // the hook must not keep them.
        for (size_t index : changed) changedSlots.push_back(&deck.cards[index]);
        std::vector<AccountData::DeckCard*> appendedSlots;
        for (size_t index = firstAppended; index < deck.cards.size(); ++index) appendedSlots.push_back(&deck.cards[index]);
        dbDeckAddChangeCards(deck, newName, appendedSlots, changedSlots);
    }
}

// Here count is a difference, negative to take cards out. Refusals return false and leave the deck
// untouched, since the work is done on a dictionary copy until the final ModifyDeck. A missing
// deck or a card with no owned record throws instead.
bool AccountUtils::EditCardsInDeck(AccountData& account, int32_t cardId, int32_t count, AccountData::ArmorType armor,
                                   int32_t deckId) {
    AccountData::AccountDeck& deck = DeckOf(account, deckId);
    CardsMap cards = deck.ToCardsDictionary();
    if (!cards.ContainsKey(cardId)) {
        if (count < 0) return false;
        cards.Add(cardId, 0);
    }
    // The sums are done in 64 bits so that a large count cannot overflow. With 3 owned and 2 in
    // the deck, +1 passes, +2 is refused because 4 > 3, and -3 is refused because it gives -1.
    const int64_t inDeck = cards.At(cardId);
    const AccountData::AccountCard* ownedRecord = account.cardsOwned.Find(cardId);
    if (!ownedRecord) throw korv::KeyNotFoundException("Card not owned: " + std::to_string(cardId));
    const int64_t owned = ownedRecord->count;
    if (inDeck + count < 0 || inDeck + count > owned) {
        Log::Error("Insufficiently cards! (Owned [" + std::to_string(owned) + "], in deck [" + std::to_string(inDeck) +
                   "], modify[" + std::to_string(count) + "])");
        return false;
    }
    // Checked only when adding, so a card that does not suit the armour can still be taken out.
    if (count > 0 && !CardsDB::Get(cardId)->IsCompatibleArmorType(armor)) {
        Log::Error("Card is not compatible armor type! (Card [Id]=" + std::to_string(cardId) + ", Armor type '" +
                   korv::EnumToString(armor) + "')");
        return false;
    }
    // A card brought down to 0 stays in the map, so it still takes a slot, with count 0.
    cards.At(cardId) = static_cast<int32_t>(inDeck + count);
    ModifyDeck(account, deckId, deck.name, cards, nullptr);
    return true;
}

}  // namespace KorvaneServer::GameData
