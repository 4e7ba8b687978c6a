/*
 * Builds the cards in id order, lets the caller's shape adjust each one after its links are set,
 * then replaces the table in CardsDB and runs its integrity check.
 */
#include "bench/CardChains.h"

#include <string>
#include <vector>

#include "data/tables/CardsDB.h"

namespace korv::bench {

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

void FillCardChains(int32_t count, int32_t chainLength, const std::function<void(CardData&, int32_t chain)>& shape) {
    std::vector<CardData> cards;
    cards.reserve(static_cast<size_t>(count));
    for (int32_t id = 1; id <= count; ++id) {
        CardData card;
        card.id = id;
        card.name = "Card " + std::to_string(id);
        card.amountRestriction = 3;
        card.armorCompatibility = {true, true, true, true};
        // With chains of 5, id 7 has place 1 in chain 1 and links to 6 and 8. The count should be
        // a multiple of chainLength, or the last card links past the table.
        const int32_t place = (id - 1) % chainLength;
        card.lesserCardId = place == 0 ? 0 : id - 1;
        card.greaterCardId = place == chainLength - 1 ? 0 : id + 1;
        if (shape) shape(card, (id - 1) / chainLength);
        cards.push_back(std::move(card));
    }
    CardsDB::SetItems(std::move(cards));
    CardsDB::IntegrityCheck();
}

}  // namespace korv::bench
