// AccountData: the decks of each armour and the copies of a card they use.
// Decks are walked armour by armour in customDecks' order, and each armour's
// decks in list order.

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "data/tables/GameParameters.h"
#include "data/tables/GameParametersStr.h"

namespace KorvaneServer::GameData {

namespace {

// The copies of the card over all entries of the deck.
int32_t SumOfCard(const AccountData::AccountDeck& deck, int32_t cardId) {
    int32_t sum = 0;
    // Walks the whole list because a deck may hold several entries of the same card.
    for (const AccountData::DeckCard& card : deck.cards)
        if (card.cardId == cardId) sum = korv::AddWrapped(sum, card.count);
    return sum;
}

// The copies of the card in the deck's first entry of it.
int32_t FirstCountOfCard(const AccountData::AccountDeck& deck, int32_t cardId) {
    for (const AccountData::DeckCard& card : deck.cards)
        if (card.cardId == cardId) return card.count;
    return 0;
}

}  // namespace

// Counts copies, not entries: a deck with entries of 2 and 3 copies has 5 cards.
// HowManyCardsUsedMin compares this number with the full deck size.
int32_t AccountData::AccountDeck::GetCardsCount() const {
    int32_t count = 0;
    for (const DeckCard& card : cards) count = korv::AddWrapped(count, card.count);
    return count;
}

// Entries with the same card id are merged, so {card 7, 2 copies} and {card 7, 1 copy} become 7 ->
// 3.
korv::Dictionary<int32_t, int32_t> AccountData::AccountDeck::ToCardsDictionary() const {
    korv::Dictionary<int32_t, int32_t> result;
    for (const DeckCard& card : cards) result[card.cardId] = korv::AddWrapped(result[card.cardId], card.count);
    return result;
}

// An unlocked armour starts with one deck, numbered 0, and RemoveDeck never takes the last one
// away. The returned reference points into customDecks, so edits through it change the account.
AccountData::AccountDeck& AccountData::SetArmorTypeUnlocked(ArmorType type) {
    customDecks.Add(type, korv::List<AccountDeck>{AccountDeck(0, GameParametersStr::defaultDeckName)});
    return customDecks.At(type).front();
}

// The id is stored as given. GetDeck and GetArmorOfDeck search by id alone across the armours and
// stop at the first match, so the caller's choice of id decides whether they can find this deck.
AccountData::AccountDeck& AccountData::AddNewDeck(ArmorType armorType, int32_t deckId, const std::string& deckName) {
    korv::List<AccountDeck>& decks = customDecks[armorType];
    decks.emplace_back(deckId, deckName);
    return decks.back();
}

// A locked armour is an error and throws, while a refusal to remove returns false: either the
// armour has a single deck left or the id isn't among its decks.
bool AccountData::RemoveDeck(ArmorType armorType, int32_t deckId) {
    korv::List<AccountDeck>* decks = customDecks.Find(armorType);
    if (!decks)
        throw korv::KeyNotFoundException("Armour " + korv::EnumToString(armorType) + " is locked: it has no decks");
    // Tested before the search, so that an unlocked armour always keeps a deck to play with.
    if (decks->size() <= 1) return false;
    auto it = std::find_if(decks->begin(), decks->end(), [deckId](const AccountDeck& d) { return d.id == deckId; });
    if (it == decks->end()) return false;
    decks->erase(it);
    return true;
}

// The armour's number doubles as the index into currentDecks: selecting a Scout deck writes slot 2
// and returns 2. An unknown deck returns -1 and changes nothing.
int32_t AccountData::SetCurrentDeckAndGetArmorType(int32_t deckId) {
    const std::optional<ArmorType> armor = GetArmorOfDeck(deckId);
    if (!armor) return -1;
    const auto index = static_cast<int32_t>(*armor);
    // currentDecks can be shorter than the number of armours. The choice is then not stored, but
    // the armour is still returned.
    if (index >= 0 && static_cast<size_t>(index) < currentDecks.size())
        currentDecks[static_cast<size_t>(index)] = deckId;
    return index;
}

// The pointer refers to the deck inside customDecks and is valid only as long as that deck stays
// in place; nullptr means no deck has the id.
const AccountData::AccountDeck* AccountData::GetDeck(int32_t deckId) const {
    for (const auto& [armor, decks] : customDecks)
        for (const AccountDeck& deck : decks)
            if (deck.id == deckId) return &deck;
    return nullptr;
}

// Reuses the const search. Casting const away is allowed because this account isn't const.
AccountData::AccountDeck* AccountData::GetDeck(int32_t deckId) {
    return const_cast<AccountDeck*>(static_cast<const AccountData*>(this)->GetDeck(deckId));
}

// A locked armour gives an empty list here, where RemoveDeck throws.
std::vector<const AccountData::AccountDeck*> AccountData::GetArmorDecks(ArmorType armor) const {
    std::vector<const AccountDeck*> result;
    if (const korv::List<AccountDeck>* decks = customDecks.Find(armor))
        for (const AccountDeck& deck : *decks) result.push_back(&deck);
    return result;
}

std::vector<AccountData::AccountDeck*> AccountData::GetArmorDecks(ArmorType armor) {
    std::vector<AccountDeck*> result;
    if (korv::List<AccountDeck>* decks = customDecks.Find(armor))
        for (AccountDeck& deck : *decks) result.push_back(&deck);
    return result;
}

std::vector<int32_t> AccountData::GetDeckIdsOfArmor(ArmorType armor) const {
    std::vector<int32_t> ids;
    for (const AccountDeck* deck : GetArmorDecks(armor)) ids.push_back(deck->id);
    return ids;
}

std::optional<AccountData::ArmorType> AccountData::GetArmorOfDeck(int32_t deckId) const {
    for (const auto& [armor, decks] : customDecks)
        for (const AccountDeck& deck : decks)
            if (deck.id == deckId) return armor;
    return std::nullopt;
}

// Gives the highest use in any single deck, not the total: decks with 2 and 3 copies give 3, not
// 5.
int32_t AccountData::HowManyCardsUsed(int32_t cardId) const {
    int32_t most = 0;
    for (const auto& [armor, decks] : customDecks)
        for (const AccountDeck& deck : decks) most = std::max(most, SumOfCard(deck, cardId));
    return most;
}

// Leaves the given deck out, so the answer tells what the other decks need. It reads just the
// first entry of the card: entries of 2 and 1 count as 2 here and as 3 in the overload without a
// deck id.
int32_t AccountData::HowManyCardsUsed(int32_t cardId, int32_t deckId) const {
    int32_t most = 0;
    for (const auto& [armor, decks] : customDecks)
        for (const AccountDeck& deck : decks)
            if (deck.id != deckId) most = std::max(most, FirstCountOfCard(deck, cardId));
    return most;
}

int32_t AccountData::HowManyCardsUsedMin(int32_t cardId) const {
    // Stays empty until a full deck is met, which keeps "no full deck yet" apart from a real
    // minimum of 0.
    std::optional<int32_t> fewest;
    for (const auto& [armor, decks] : customDecks)
        for (const AccountDeck& deck : decks) {
            // Unfinished decks don't count. With full decks holding 3 and 1 copies the result is
            // 1, and a full deck without the card brings it to 0.
            if (deck.GetCardsCount() < GameParameters::maxDeckSize) continue;
            const int32_t copies = SumOfCard(deck, cardId);
            if (!fewest || copies < *fewest) fewest = copies;
        }
    return fewest.value_or(0);
}

// Lists the decks that use more copies than would be available, each with its excess: 4 copies in
// a deck with 3 available gives 1. The keys point into customDecks, so the result must be used
// before decks are added or removed.
korv::Dictionary<AccountData::AccountDeck*, int32_t> AccountData::GetDecksWithDisassembledCards(
    int32_t cardId, int32_t availableAmount) {
    korv::Dictionary<AccountDeck*, int32_t> result;
    for (auto& [armor, decks] : customDecks)
        for (AccountDeck& deck : decks) {
            const int32_t copies = SumOfCard(deck, cardId);
            if (copies > availableAmount) result.Add(&deck, korv::SubtractWrapped(copies, availableAmount));
        }
    return result;
}

}  // namespace KorvaneServer::GameData
