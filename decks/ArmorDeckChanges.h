#pragma once
// The account side of the armor deck editor's deck changes: a copy put into or
// taken out of a deck that is not the open one (the upgrade and disassembly
// panels' moves, which skip the deck rules), and the slot being bought for a
// new deck with what it costs and whether it was paid already.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "data/tables/DeckSlotsDB.h"
#include "shop/OfferData.h"

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class ArmorDeckChanges {
public:
    static constexpr const char* RED_TEXT_TEMPLATE = "<color=#FF0000>{0}</color>";
    using AccountData = KorvaneServer::GameData::AccountData;

    // One copy more of the card in the account's deck, without the deck rules;
    // the deck changed locally, sent with ModifyDeck (no name) and the account
    // file written. False, and nothing changed or sent, for a deck the account lacks.
    static bool AddCopy(AccountData& account, int32_t deckId, int32_t cardId);
    // The copies taken out of the account's deck, its entry dropped below one
    // copy; changed locally and sent as AddCopy, the account file not written.
    static bool RemoveCopies(AccountData& account, int32_t deckId, int32_t cardId, int32_t amount);
    // An armour deck's cards (card id to copies) saved: stored in the account
    // with the name (none when empty), the account file written, sent with
    // ModifyDeck; then any message box hidden, the armour selected, the hero's
    // lobby model made again and the change counted for analytics.
    static void SaveDeck(AccountData& account, AccountData::ArmorType armor, int32_t deckId,
                         const korv::Dictionary<int32_t, int32_t>& cards, const std::string& name);
    // A deck button's count: the localised upper-cased template with the
    // count and the deck size, red unless the deck holds exactly that size.
    static std::string CountText(const std::string& templateKey, int32_t cardsCount);
    // The RemoveDeck answer applied to the account's decks of the armour: empty
    // when the deck went, else the warning, after the owner's name, telling why
    // not (the server answered -1, the account refused, or the answer is missing
    // or of another kind).
    static std::string ApplyDeckRemoval(AccountData& account, AccountData::ArmorType armor,
                                        const KorvaneServer::Operations::AbstractResponse* answer,
                                        const std::string& owner);
    // The AddDeck answer's new, empty deck added to the account; null (nothing
    // added) for a missing answer or one of another kind.
    static AccountData::AccountDeck* ApplyDeckAddition(AccountData& account,
                                                       const KorvaneServer::Operations::AbstractResponse* answer);
    // The offer the buy button shows a slot's price with: its price type and,
    // for an in-app slot, the product, otherwise the value in digits.
    static OfferData SlotOffer(const KorvaneServer::GameData::DeckSlotData& slot);
    // The cash (credits, parts, energy, PvP tokens, gold) a slot costs: its value
    // in credits, parts or gold for the price types CREDITS, PARTS and BOOSTERS;
    // none for the others (an in-app product, a video, a free slot).
    static std::optional<std::vector<int32_t>> SlotPrice(const KorvaneServer::GameData::DeckSlotData& slot);
};

// The deck slot the player is buying. A slot stays paid until its deck is
// added, so that a purchase whose AddDeck failed retries the AddDeck alone
// instead of charging the slot again.
class DeckSlotPurchase {
public:
    using DeckSlotData = KorvaneServer::GameData::DeckSlotData;

    // The slot offered by the add-deck button.
    void Choose(const DeckSlotData& slot) { _slot = slot; }
    const DeckSlotData& Slot() const { return _slot; }
    // The chosen slot was paid for and its deck not added yet.
    bool IsPaid() const { return _paidDeckSlotNumber >= 0 && _paidDeckSlotNumber == _slot.deckSlotNumber; }
    void SetPaid() { _paidDeckSlotNumber = _slot.deckSlotNumber; }
    // The slot's deck exists: the next slot is paid for again.
    void SetDeckAdded() { _paidDeckSlotNumber = -1; }

private:
    DeckSlotData _slot;
    int32_t _paidDeckSlotNumber = -1;
};

}  // namespace KorvaneCommon::UI
