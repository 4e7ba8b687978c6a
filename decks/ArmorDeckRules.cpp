/*
 * Decides whether copies of a card may enter an armour deck and, if so, moves them from free to
 * in-deck inside the card's family. The collection is filled first from the owned cards that fit
 * the armour, because a card without a family there is refused. Each refusal returns its own
 * result, which can then be turned into a popup key. The checks run in a fixed order, so the first
 * rule broken decides the result.
 */
#include "decks/ArmorDeckRules.h"

#include "core/EnumNames.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "decks/CardLevelsContainerData2.h"
#include "decks/CardsCollectionData2.h"

namespace KorvaneCommon::UI {

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

namespace {

// The family's copies in the deck, all levels together.
int32_t ArmorDeckRulesFamilyInDeck(const CardLevelsContainerData2& family) {
    // A null deck map counts as 0; 2 copies of one level and 1 of another give 3.
    int32_t sum = 0;
    if (const auto* deck = family.GetCardsDeck())
        for (const auto& [id, count] : *deck) sum += count;
    return sum;
}

}  // namespace

ArmorDeckAddResult ArmorDeckRules::TakeCopies(CardsCollectionData2& collection, ArmorType armor, int32_t cardsInDeck,
                                              bool& isCompanionInDeck, int32_t cardId, int32_t cardsCount,
                                              bool initialization) {
    if (cardsInDeck >= GameParameters::maxDeckSize) return ArmorDeckAddResult::DeckLimitReached;
    const CardsCollectionData2::Family family = collection.FindContainerData(cardId);
    if (!family) {
        const CardData* card = CardsDB::TryGet(cardId);
        Log::Error("No card container found for cardInDeck " + std::to_string(cardId) + "(" +
                   (card ? card->ToString() : "") + ")");
        return ArmorDeckAddResult::NoFamily;
    }
    // The fit is judged by the family's initial card, not by the record of cardId itself, so every
    // level of a family gets the same verdict.
    const CardData* initial = family->GetInitialCard();
    if (!initial || !initial->IsCompatibleArmorType(armor)) {
        Log::Error("Card: " + (initial ? initial->ToString() : std::to_string(cardId)) +
                   " not for armor: " + korv::EnumToString(armor));
        return ArmorDeckAddResult::WrongArmor;
    }
    // A zero parameter turns this rule off. Once the flag is true, a companion family passes only
    // if it already has cards in the deck, so further copies of the present companion are let
    // through and a second companion family is refused.
    if (GameParameters::singleHawkTypeInDeck != 0) {
        if (!isCompanionInDeck)
            isCompanionInDeck = family->IsSpawnCompanion();
        else if (family->IsSpawnCompanion() && family->GetCardsInDeck() == 0)
            return ArmorDeckAddResult::CompanionLimitReached;
    }
    // The old count is copied out before AddCardToDeck changes it, since the undo below needs it.
    const auto* deck = family->GetCardsDeck();
    const int32_t* entry = deck ? deck->Find(cardId) : nullptr;
    const int32_t before = entry ? *entry : 0;
    // While loading, the family sum is not tested here and only AddCardToDeck can refuse.
    // Otherwise, with a family limit of 3 and 2 copies in the deck, adding 1 passes and adding 2
    // is refused.
    if ((!initialization && ArmorDeckRulesFamilyInDeck(*family) + cardsCount > family->GetMaxCardsNumInDeck()) ||
        !family->AddCardToDeck(cardId, cardsCount, initialization))
        return ArmorDeckAddResult::CardInDeckLimitReached;
    // The in-deck count has already changed, so a failed decrease must be undone. The correction
    // is a negative add: a count that went from 1 to 3 gets 1 - 3 = -2.
    if (!family->DecreaseCardsNum(cardId, cardsCount)) {
        const int32_t* now = family->GetCardsDeck()->Find(cardId);
        family->AddCardToDeck(cardId, before - (now ? *now : 0), false);
        return ArmorDeckAddResult::NoFreeCopies;
    }
    return ArmorDeckAddResult::Added;
}

void ArmorDeckRules::FillCollection(CardsCollectionData2& collection,
                                    const KorvaneServer::GameData::AccountData& account, ArmorType armor) {
    for (const auto& [id, owned] : account.cardsOwned) {
        if (owned.count == 0) continue;
        const CardData* card = CardsDB::TryGet(id);
        if (card && card->IsCompatibleArmorType(armor)) collection.AddToCollection(id, owned.count);
    }
}

std::string ArmorDeckRules::PopupKey(ArmorDeckAddResult result) {
    // Added, NoFamily, WrongArmor and NoFreeCopies all fall to the default and give no key.
    switch (result) {
        case ArmorDeckAddResult::DeckLimitReached: return "popup_deck_limit_reached";
        case ArmorDeckAddResult::CompanionLimitReached: return "popup_companion_limit_reached";
        case ArmorDeckAddResult::CardInDeckLimitReached: return "popup_card_in_deck_limit_reached";
        default: return "";
    }
}

}  // namespace KorvaneCommon::UI
