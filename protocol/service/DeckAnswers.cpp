// The decks family: a deck rewritten, added, removed or made current, and an
// armour's deck ids.

#include "account/AccountUtils.h"
#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/operations/AddDeckRequest.h"
#include "protocol/messages/operations/GetArmorDeckIdsRequest.h"
#include "protocol/messages/operations/ModifyDeckRequest.h"
#include "protocol/messages/operations/RemoveDeckRequest.h"
#include "protocol/messages/operations/SelectCurrentDeckRequest.h"
#include "protocol/messages/responses/AddDeckResponse.h"
#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"
#include "protocol/messages/responses/RemoveDeckResponse.h"
#include "protocol/messages/responses/SelectCurrentDeckResponse.h"
#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

using GameData::AccountData;
using GameData::AccountUtils;
using namespace Operations;

namespace {

// The number comes from a request, so its range, 0 to ARMORS_COUNT - 1, is checked before the
// cast; a value outside it would make an enum that names no armour.
AccountData::ArmorType ArmorOf(int32_t value) {
    if (value < 0 || value >= AccountData::ARMORS_COUNT) Refuse("Unknown armor: " + std::to_string(value));
    return static_cast<AccountData::ArmorType>(value);
}

// Relies on Refuse leaving by exception: the dereference at the end is valid only for a deck that
// was found.
AccountData::ArmorType ArmorOfDeck(const AccountData& account, int32_t deckId) {
    const std::optional<AccountData::ArmorType> armor = account.GetArmorOfDeck(deckId);
    if (!armor) Refuse("Deck not found: " + std::to_string(deckId));
    return *armor;
}

// The copies of the card's whole upgrade chain in the deck's new list.
int64_t ChainCopies(const AccountUtils::CardsMap& cards, int32_t cardId) {
    korv::HashSet<int32_t> chain;
    // Starts at the chain's lowest card and follows greaterCardId upwards. The walk ends at 0, at
    // an id the card table lacks, or at an id already in the set, so links that form a loop cannot
    // hang it.
    for (int32_t id = AccountUtils::GetMinimalLesserCardFor(cardId); id != 0 && chain.Add(id);) {
        const GameData::CardData* link = GameData::CardsDB::TryGet(id);
        id = link ? link->greaterCardId : 0;
    }
    int64_t copies = 0;
    // Copies of all links count together: for a chain 10, 11, 12, a deck with two of 10 and one of
    // 12 holds 3.
    for (const auto& [id, count] : cards)
        if (chain.Contains(id)) copies += count;
    return copies;
}

// A deck's new list: cards the account owns enough of, fit for the armour,
// within each chain's limit and the deck size.
void CheckDeckCards(const AccountData& account, AccountData::ArmorType armor, const AccountUtils::CardsMap& cards) {
    int64_t total = 0;
    for (const auto& [cardId, count] : cards) {
        const GameData::CardData& card = CardOf(cardId);
        // Stands before the zero test and covers every entry: a negative count would lower the
        // deck total and its chain's sum, making room for cards beyond the limits.
        if (count < 0) Refuse("A negative count of card " + std::to_string(cardId) + ": " + std::to_string(count));
        total += count;
        // A zero entry adds no cards, so armour, ownership and chain limit are not asked of it.
        if (count == 0) continue;
        if (!card.IsCompatibleArmorType(armor))
            Refuse("Card " + std::to_string(cardId) + " does not fit armor " + korv::EnumToString(armor));
        // Ownership goes by exact card id, not by chain: owning three of a lesser card does not
        // cover one of its upgrade.
        const AccountData::AccountCard* owned = account.cardsOwned.Find(cardId);
        if (!owned || owned->count < count)
            Refuse("Card " + std::to_string(cardId) + ": the deck asks for " + std::to_string(count) +
                   " copies, the account owns " + std::to_string(owned ? owned->count : 0));
        // Measured against this card's own amountRestriction: at 2, a deck with two copies of one
        // link and one of another is refused, though neither entry exceeds 2.
        if (ChainCopies(cards, cardId) > card.amountRestriction)
            Refuse("Card " + std::to_string(cardId) + ": more copies of its chain than the " +
                   std::to_string(card.amountRestriction) + " a deck may hold");
    }
    // Zero or less turns the size limit off. At 30, a total of 30 passes and 31 is refused.
    if (GameParameters::maxDeckSize > 0 && total > GameParameters::maxDeckSize)
        Refuse("The deck would hold " + std::to_string(total) + " cards, more than " +
               std::to_string(GameParameters::maxDeckSize));
}

Answer ModifyDeck(ServiceContext& context, const ModifyDeckRequest& request) {
    const AccountData::ArmorType armor = ArmorOfDeck(context.account, request.deckId);
    // A request without a card list is treated as an empty one, which passes the checks with a
    // total of 0. They all run before the account is touched.
    const AccountUtils::CardsMap cards = request.deckCards.value_or(AccountUtils::CardsMap());
    CheckDeckCards(context.account, armor, cards);
    AccountUtils::ModifyDeck(context.account, request.deckId, cards, request.deckName.value_or(""));
    return Plain(OperationCodes::ModifyDeck);
}

Answer AddDeck(ServiceContext& context, const AddDeckRequest& request) {
    const AccountData::ArmorType armor = ArmorOf(static_cast<int32_t>(request.armorType));
    if (!context.account.IsArmorUnlocked(armor)) Refuse("Armor not unlocked: " + korv::EnumToString(armor));
    const size_t decks = context.account.GetDeckIdsOfArmor(armor).size();
    // -1 means no limit. Other negative values are raised to 0, which refuses every new deck; cast
    // straight to size_t, -5 would become a huge number and lift the limit instead.
    if (GameParameters::maxDecksAmount != -1 && decks >= static_cast<size_t>(std::max(0, GameParameters::maxDecksAmount)))
        Refuse("Armor " + korv::EnumToString(armor) + " has " + std::to_string(decks) + " decks, the most it may have");
    auto response = std::make_unique<AddDeckResponse>();
    response->deckId = NewDeckId(context.account);
    response->armorType = armor;
    response->deckName = request.deckName;
    context.account.AddNewDeck(armor, response->deckId, request.deckName);
    return response;
}

// A deck that cannot go (an armour's last one, or none of that id) is answered with -1.
Answer RemoveDeck(ServiceContext& context, const RemoveDeckRequest& request) {
    auto response = std::make_unique<RemoveDeckResponse>();
    const std::optional<AccountData::ArmorType> armor = context.account.GetArmorOfDeck(request.deckId);
    const bool removed = armor && context.account.RemoveDeck(*armor, request.deckId);
    response->deckId = removed ? request.deckId : -1;
    return response;
}

Answer SelectCurrentDeck(ServiceContext& context, const SelectCurrentDeckRequest& request) {
    // Called for its refusal alone: an unknown deck id stops here, before the current deck is
    // changed.
    ArmorOfDeck(context.account, request.deckId);
    context.account.SetCurrentDeckAndGetArmorType(request.deckId);
    auto response = std::make_unique<SelectCurrentDeckResponse>();
    response->deckId = request.deckId;
    return response;
}

Answer GetArmorDeckIds(ServiceContext& context, const GetArmorDeckIdsRequest& request) {
    auto response = std::make_unique<GetArmorDeckIdsResponse>();
    response->deckIds = context.account.GetDeckIdsOfArmor(ArmorOf(request.armorType));
    return response;
}

}  // namespace

// Runs while the service's handler table is being built. A code missing from that table is left
// unanswered by the service, not refused.
void AddDeckAnswers(ServiceHandlers& handlers) {
    handlers.Add(OperationCodes::ModifyDeck, &ModifyDeck);
    handlers.Add(OperationCodes::AddDeck, &AddDeck);
    handlers.Add(OperationCodes::RemoveDeck, &RemoveDeck);
    handlers.Add(OperationCodes::SelectCurrentDeck, &SelectCurrentDeck);
    handlers.Add(OperationCodes::GetArmorDeckIds, &GetArmorDeckIds);
}

}  // namespace KorvaneServer::Service
