// The card lists of an account deck.

#include "account/AccountData.h"
#include "data/tables/CardsDB.h"

namespace KorvaneServer::GameData {

// Expands each entry into one id per copy, keeping deck order: card 7 with count 3 gives 7, 7, 7.
// A count of 0 or less adds nothing.
std::vector<int32_t> AccountData::AccountDeck::ToCardsIdsList() const {
    std::vector<int32_t> ids;
    for (const DeckCard& card : cards)
        for (int32_t copy = 0; copy < card.count; ++copy) ids.push_back(card.cardId);
    return ids;
}

// Keeps the same order and repeats a card's pointer for each copy.
std::vector<const CardData*> AccountData::AccountDeck::ToCardsList() const {
    std::vector<const CardData*> list;
    for (int32_t id : ToCardsIdsList()) list.push_back(CardsDB::Get(id));
    return list;
}

}  // namespace KorvaneServer::GameData
