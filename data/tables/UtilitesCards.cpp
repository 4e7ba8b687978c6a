// Utilites: a card's first level.

#include "data/tables/Utilites.h"

#include <string>

#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

const CardData* Utilites::GetZeroLevelCard(int32_t cardId) {
    const CardData* card = CardsDB::Get(cardId);
    size_t steps = 0;
    while (card && card->lesserCardId > 0) {
        // A chain with no repeat can take no more steps than the table has rows, so a higher count
        // proves a loop: with 3 rows, the fourth step throws.
        if (++steps > CardsDB::Iterator().size())
            throw korv::InvalidDataException("Card " + std::to_string(cardId) +
                                             ": its lesserCardId chain comes back to a card on it");
        card = CardsDB::Get(card->lesserCardId);
    }
    return card;
}
