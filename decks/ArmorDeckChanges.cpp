/*
 * Changes an account's armour decks, sends those changes to the server, and turns deck-slot
 * records into offers and prices. Single-copy edits and the full save both replace the deck's
 * whole card map, first in the local account and then through ServerRequest::ModifyDeck. Removing
 * or adding a whole deck runs the other way: the account is changed only once a server answer of
 * the right type is in hand. No state is kept here between calls; it all lives in the account
 * passed in.
 */
#include "decks/ArmorDeckChanges.h"

#include "account/AccountUtils.h"
#include "account/UtilitesAccount.h"
#include "core/LocalizationUtils.h"
#include "data/economy/PriceType.h"
#include "data/tables/GameParameters.h"
#include "lobby/CharactersModelsManager.h"
#include "protocol/messages/responses/AddDeckResponse.h"
#include "protocol/messages/responses/RemoveDeckResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/MessageBox.h"

namespace KorvaneCommon::UI {

using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::DeckSlotData;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::AddDeckResponse;
using KorvaneServer::Operations::RemoveDeckResponse;

namespace {

// The deck's new cards stored and sent without a name.
void ArmorDeckChangesStore(AccountData& account, int32_t deckId, const AccountUtils::CardsMap& cards) {
    // Both calls get the same complete map rather than a difference, which is why the callers
    // start from all the cards the deck holds now.
    AccountUtils::ModifyDeck(account, deckId, cards, "");
    ServerRequest::ModifyDeck(deckId, cards, "");
}

}  // namespace

bool ArmorDeckChanges::AddCopy(AccountData& account, int32_t deckId, int32_t cardId) {
    const AccountData::AccountDeck* deck = account.GetDeck(deckId);
    if (!deck) return false;
    AccountUtils::CardsMap cards = deck->ToCardsDictionary();
    // A card new to the deck goes from 0 to 1 here, and one with 2 copies goes to 3.
    cards[cardId] += 1;
    ArmorDeckChangesStore(account, deckId, cards);
    UtilitesAccount::SaveAccount(false);
    return true;
}

bool ArmorDeckChanges::RemoveCopies(AccountData& account, int32_t deckId, int32_t cardId, int32_t amount) {
    const AccountData::AccountDeck* deck = account.GetDeck(deckId);
    if (!deck) return false;
    AccountUtils::CardsMap cards = deck->ToCardsDictionary();
    const int32_t left = cards[cardId] - amount;
    // Taking 2 of 3 copies leaves 1 and keeps the entry. Taking 3 leaves 0 and taking 4 leaves -1,
    // and both drop it, so this card is never stored with a count below one.
    if (left < 1)
        cards.Remove(cardId);
    else
        cards[cardId] = left;
    ArmorDeckChangesStore(account, deckId, cards);
    return true;
}

void ArmorDeckChanges::SaveDeck(AccountData& account, AccountData::ArmorType armor, int32_t deckId,
                                const AccountUtils::CardsMap& cards, const std::string& name) {
    AccountUtils::ModifyDeck(account, deckId, cards, name);
    UtilitesAccount::SaveAccount(false);
    ServerRequest::ModifyDeck(deckId, cards, name);
    MessageBox::HideMessage();
    account.selectedArmor = armor;
    // The manager is fetched only when it exists; without it the model step is skipped and the
    // analytics call still runs.
    if (CharactersModelsManager::IsExists())
        CharactersModelsManager::Instance()->DestroyModelNotImmediately(
            account.GetPlayerUnitDataId(AccountData::PlayerUnits::Hero), -1, true);
    AnalyticsHelper::OnDeckModified(armor);
}

std::string ArmorDeckChanges::CountText(const std::string& templateKey, int32_t cardsCount) {
    const korv::FormatArg args[] = {cardsCount, GameParameters::maxDeckSize};
    const std::string text = LocalizationUtils::LocalizeTextToUpper(templateKey, args);
    // Too few and too many cards are both marked: if the size were 30, a count of 30 would give
    // plain text, while 29 and 31 would be wrapped in the red tag.
    if (cardsCount == GameParameters::maxDeckSize) return text;
    return korv::Format(RED_TEXT_TEMPLATE, text);
}

std::string ArmorDeckChanges::ApplyDeckRemoval(AccountData& account, AccountData::ArmorType armor,
                                               const AbstractResponse* answer, const std::string& owner) {
    // The cast gives null for a null answer as well as for another response type, so one test
    // covers both.
    const auto* removal = dynamic_cast<const RemoveDeckResponse*>(answer);
    if (!removal) return owner + ": wrong response recieved";
    if (removal->deckId == -1) return owner + ": deck hasn't been removed by RemoveDeckRequest";
    if (!account.RemoveDeck(armor, removal->deckId)) return owner + ": deck hasn't been removed by client AccountData";
    return "";
}

AccountData::AccountDeck* ArmorDeckChanges::ApplyDeckAddition(AccountData& account, const AbstractResponse* answer) {
    const auto* addition = dynamic_cast<const AddDeckResponse*>(answer);
    if (!addition) return nullptr;
    // The pointer is the address of the deck AddNewDeck returns by reference, so the caller must
    // not delete it.
    return &account.AddNewDeck(addition->armorType, addition->deckId, addition->deckName);
}

OfferData ArmorDeckChanges::SlotOffer(const DeckSlotData& slot) {
    OfferData offer;
    offer.PriceType = static_cast<PriceType>(slot.priceType);
    if (offer.PriceType == PriceType::INAPP)
        offer.ProductID = slot.priceValue;
    else
        offer.Price = std::to_string(slot.priceValue);
    return offer;
}

std::optional<std::vector<int32_t>> ArmorDeckChanges::SlotPrice(const DeckSlotData& slot) {
    // Each value goes to the fixed place of its price type: 500 in PARTS gives {0, 500, 0, 0, 0}.
    // An empty optional, unlike five zeros, says that the price type has no place in this list.
    switch (static_cast<PriceType>(slot.priceType)) {
        case PriceType::CREDITS: return std::vector<int32_t>{slot.priceValue, 0, 0, 0, 0};
        case PriceType::PARTS: return std::vector<int32_t>{0, slot.priceValue, 0, 0, 0};
        case PriceType::BOOSTERS: return std::vector<int32_t>{0, 0, 0, 0, slot.priceValue};
        default: return std::nullopt;
    }
}

}  // namespace KorvaneCommon::UI
