#pragma once
// The rules an armour deck keeps when copies of a card are put into it, in the
// order they are checked: the deck's size, the card's family in the
// collection, the armour fit, one companion family, the copies a deck may hold
// of the family, and the free copies left.

#include <cstdint>
#include <string>

#include "account/AccountData.h"

namespace KorvaneCommon::UI {

class CardsCollectionData2;

enum class ArmorDeckAddResult {
    Added,
    DeckLimitReached,
    NoFamily,
    WrongArmor,
    CompanionLimitReached,
    CardInDeckLimitReached,
    NoFreeCopies,
};

class ArmorDeckRules {
public:
    using ArmorType = KorvaneServer::GameData::AccountData::ArmorType;

    // Checks the rules and, when they pass, moves the copies from the card's
    // family's free copies to its in-deck copies (loading sets the card's
    // in-deck count, else adds to it). cardsInDeck: the deck's copies now;
    // isCompanionInDeck: the deck's companion flag, taken by the first family
    // checked while it is false. A missing family and a wrong armour are
    // logged; no free copy left undoes the in-deck change.
    static ArmorDeckAddResult TakeCopies(CardsCollectionData2& collection, ArmorType armor, int32_t cardsInDeck,
                                         bool& isCompanionInDeck, int32_t cardId, int32_t cardsCount,
                                         bool initialization);
    // Adds to the collection, with its count, every card the account owns a
    // count other than 0 of that fits the armour; a card the table lacks is
    // left out.
    static void FillCollection(CardsCollectionData2& collection, const KorvaneServer::GameData::AccountData& account,
                               ArmorType armor);
    // The popup told for a refusal; empty for the silent ones.
    static std::string PopupKey(ArmorDeckAddResult result);
};

}  // namespace KorvaneCommon::UI
