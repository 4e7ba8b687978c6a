// A unit's hand: drawing from the deck, adding, dropping and using cards.

#include <algorithm>
#include <string>

#include "core/ArrayUtils.h"
#include "core/Exceptions.h"
#include "rules/board/GameUtils.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"
#include "rules/units/UnitEventsListener.h"

namespace KorvaneServer {

using Operations::UseCardActionCodes;

// Moves card pointers between _deck, _hand, _usedCards and the equipment slots. Draws take the
// front of _deck, which is refilled from _usedCards once it is empty; dropped cards, and hand
// cards played without being equipped, go to _usedCards and so come round again. FillHand draws
// through GrabCardFromDeck, while DropCards and DropCardsFromHand both remove through
// TakeCardsFromHand. Card indexes 0 to 5 are hand positions, and higher ones are converted to
// equipment slots. Buffs are checked after the piles have changed, but SetHand and
// DropCardsFromHand check none.
void ServerUnit::InsertUpgradeCardsToDeckShuffled(int32_t cardId, int32_t count, int32_t upgradeLevel) {
    if (!_levelData || !_levelData->isServerSide) return;
    const CardData* card = &GameUtils::GetUpgradeCardForUnit(upgradeLevel, unitLevel, cardId);
    for (int32_t n = 0; n < count; ++n) {
        const auto position = static_cast<size_t>(GameUtils::Random(static_cast<int32_t>(_deck.size())));
        _deck.insert(_deck.begin() + static_cast<std::ptrdiff_t>(position), card);
    }
}

// Puts the card at the front of the deck, not in _hand: DrawNextCardFromDeck takes from the front,
// so this is the next card drawn.
void ServerUnit::InsertCardToHand(int32_t cardId) { _deck.insert(_deck.begin(), GameData::CardsDB::Get(cardId)); }

// Returns nullptr only when the deck and the used cards are both empty. The drawn card is then in
// no pile, so the caller has to place it.
const ServerUnit::CardData* ServerUnit::DrawNextCardFromDeck() {
    if (_deck.empty()) {
        InsertToDeckShuffled(_usedCards);
        _usedCards.clear();
    }
    if (_deck.empty()) return nullptr;
    const CardData* card = _deck.front();
    _deck.erase(_deck.begin());
    return card;
}

// Returns 0 when there was nothing to draw, and then neither the hand nor the buffs are touched.
// The listener is not told of the new card here.
int32_t ServerUnit::GrabCardFromDeck() {
    const CardData* card = DrawNextCardFromDeck();
    if (!card) return 0;
    _hand.push_back(card);
    CheckAndApplyBuffs(Buff::EventType::HandChanged);
    return card->id;
}

std::vector<int32_t> ServerUnit::FillHand() {
    const int32_t missing = HAND_SIZE - static_cast<int32_t>(_hand.size());
    if (missing <= 0) return {};
    // The first fill, or a gap of one or two cards, is filled completely; a later gap of three or
    // more draws MAX_CARDS_FROM_DECK instead.
    int32_t toDraw = _firstFill || missing == 1 || missing == 2 ? missing : MAX_CARDS_FROM_DECK;
    // Used cards count as well because they are shuffled back in when the deck runs out: with 1
    // card in the deck and 2 used, at most 3 can be drawn.
    toDraw = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(toDraw), _deck.size() + _usedCards.size()));
    std::vector<int32_t> drawn;
    drawn.reserve(static_cast<size_t>(toDraw));
    for (int32_t n = 0; n < toDraw; ++n) {
        const int32_t cardId = GrabCardFromDeck();
        if (cardId != 0) drawn.push_back(cardId);
    }
    // Reached only when cards were missing: a hand that is already full returns earlier and leaves
    // the first fill still to come.
    _firstFill = false;
    return drawn;
}

// The listener and the buffs are notified once for the whole batch, after the last card is in the
// hand.
void ServerUnit::AddCards(const std::vector<int32_t>& cardIds) {
    for (int32_t cardId : cardIds) _hand.push_back(GameData::CardsDB::Get(cardId));
    if (_listener) _listener->OnHandChanged(static_cast<int32_t>(cardIds.size()));
    CheckAndApplyBuffs(Buff::EventType::HandChanged);
}

// A null list leaves the hand alone, while an empty list empties it. Neither the listener nor the
// buffs hear of the replacement.
void ServerUnit::SetHand(const std::vector<int32_t>* cardIds) {
    if (!cardIds) return;
    // Every card a unit holds is the card table's card of its id, so a hand that already holds
    // cards of these ids in this order is the hand the ids make (a request names the hand as it is).
    const auto held = [](const CardData* card, int32_t cardId) { return card && cardId != 0 && card->id == cardId; };
    // With both ends given, std::equal also compares lengths, so a hand that merely starts with
    // these ids is still rebuilt.
    if (std::equal(_hand.begin(), _hand.end(), cardIds->begin(), cardIds->end(), held)) return;
    _hand.clear();
    for (int32_t cardId : *cardIds) _hand.push_back(GameData::CardsDB::Get(cardId));
}

std::vector<int32_t> ServerUnit::GetCardsIdsFromHand() const {
    std::vector<int32_t> ids;
    ids.reserve(_hand.size());
    for (const CardData* card : _hand) {
        // Throwing instead of skipping keeps each id at the same position as its card in the hand.
        if (!card) throw korv::InvalidOperationException("Null in hand! Unit " + std::to_string(id));
        ids.push_back(card->id);
    }
    return ids;
}

// An index outside the hand is ignored here, whereas TakeCardsFromHand throws for it.
void ServerUnit::DropCardFromHand(int32_t cardIndex) {
    if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= _hand.size()) return;
    _usedCards.push_back(_hand[static_cast<size_t>(cardIndex)]);
    _hand.erase(_hand.begin() + cardIndex);
    CheckAndApplyBuffs(Buff::EventType::HandChanged);
}

// Checks all indexes before touching the hand, so a throw leaves the hand as it was. The cards
// come back in the order of the request, not in hand order.
std::vector<const ServerUnit::CardData*> ServerUnit::TakeCardsFromHand(const std::vector<int32_t>& cardIndexes) {
    for (size_t n = 0; n < cardIndexes.size(); ++n) {
        const int32_t index = cardIndexes[n];
        if (index < 0 || static_cast<size_t>(index) >= _hand.size())
            throw korv::ArgumentOutOfRangeException("Invalid drop cards index: " + std::to_string(index) +
                                                    ", handSize=" + std::to_string(_hand.size()));
        // Looks for the same index among the earlier entries. A repeat would return one card twice
        // and then erase a second, unrelated card.
        if (std::find(cardIndexes.begin(), cardIndexes.begin() + static_cast<std::ptrdiff_t>(n), index) !=
            cardIndexes.begin() + static_cast<std::ptrdiff_t>(n))
            throw korv::ArgumentException("Repeated drop cards index: " + std::to_string(index));
    }
    std::vector<const CardData*> taken;
    for (int32_t index : cardIndexes) taken.push_back(_hand[static_cast<size_t>(index)]);
    std::vector<int32_t> sorted = cardIndexes;
    // Erasing from the highest index down keeps the smaller indexes valid. For hand A B C D and
    // indexes 1 and 3, D goes first and then B, leaving A C; in rising order, index 3 would
    // already lie past the end.
    std::sort(sorted.rbegin(), sorted.rend());
    for (int32_t index : sorted) _hand.erase(_hand.begin() + index);
    return taken;
}

void ServerUnit::DropCardsFromHand(const std::vector<int32_t>* cardIndexes) {
    if (!cardIndexes || cardIndexes->empty()) return;
    for (const CardData* card : TakeCardsFromHand(*cardIndexes)) _usedCards.push_back(card);
    if (_listener) _listener->OnHandChanged(-static_cast<int32_t>(cardIndexes->size()));
}

// Trades exactly DROP_CARDS_COUNT cards for effort and gives up the remaining actions of the turn.
// It is refused once a card has been used this turn.
void ServerUnit::DropCards(const std::vector<int32_t>* cardsToDrop) {
    if (_usedCardsInCurrentTurn > 0)
        throw korv::InvalidOperationException("Attempt to drop cards after card being used!");
    if (!cardsToDrop) throw korv::ArgumentException("Invalid cardsToDrop array: ");
    if (cardsToDrop->size() != static_cast<size_t>(DROP_CARDS_COUNT))
        throw korv::ArgumentException("Invalid cardsToDrop array: " + ArrayUtils::ToString(*cardsToDrop) +
                                      ", length=" + std::to_string(cardsToDrop->size()));
    // Bad indexes throw here, before effort, actions and flags change, so a refused drop has no
    // partial effect.
    for (const CardData* card : TakeCardsFromHand(*cardsToDrop)) _usedCards.push_back(card);
    AddEffort(DROP_CARDS_EFFORT);
    _actionsCount = 0;
    IsFirstTurnAction = false;
    // EndTurn reads this flag and withholds the effort for a skipped turn, so the unit is not paid
    // for both.
    _droppedCards = true;
    CheckAndApplyBuffs(Buff::EventType::HandChanged);
    CheckAndApplyBuffs(Buff::EventType::DropCards);
}

// DropCards sets _actionsCount to 0, so this turns false after a drop as well as after a used
// card.
bool ServerUnit::CanDropCards() const { return _usedCardsInCurrentTurn == 0 && _hand.size() >= 2 && _actionsCount != 0; }

// Books the use of a card: pile or ammo, effort, action and use counters, then the buffs. The card
// is looked up first, so an index that names no card throws before any state changes.
void ServerUnit::CardUsed(int32_t cardIndex, int32_t action) {
    const CardData* card = nullptr;
    if (cardIndex >= 0 && cardIndex < 6) {
        if (static_cast<size_t>(cardIndex) >= _hand.size())
            throw korv::ArgumentOutOfRangeException("Card index " + std::to_string(cardIndex) +
                                                    " is outside the hand of " + std::to_string(_hand.size()));
        card = _hand[static_cast<size_t>(cardIndex)];
    } else {
        const int32_t slot = ConvertToEquipmentSlot(cardIndex);
        if (slot < 0 || slot >= EQUIPMENT_SIZE || !_equipment[static_cast<size_t>(slot)].card)
            throw korv::ArgumentOutOfRangeException("No card at card index " + std::to_string(cardIndex));
        card = _equipment[static_cast<size_t>(slot)].card;
    }
    // Effort is noted before this card's own effort is added, and the damage total starts from 0
    // for the new action.
    _effortThisAction = _effort;
    _totalDamageThisAction = 0;
    if (cardIndex < 6) {
        _hand.erase(_hand.begin() + cardIndex);
        // An equipped card leaves the hand without entering the used cards, so it cannot be drawn
        // again while worn; a PairHanded card goes there even when equipped.
        if (action != UseCardActionCodes::ACTION_EQUIP || card->handType == CardData::HandType::PairHanded)
            _usedCards.push_back(card);
    } else {
        --_equipment[static_cast<size_t>(ConvertToEquipmentSlot(cardIndex))].ammoCapacity;
    }
    AddEffort(card->effort);
    --_actionsCount;
    ++_usedCardsInCurrentTurn;
    // Runs after the counters have moved but before IsFirstTurnAction is cleared, so these buffs
    // can still tell the first action of the turn from later ones.
    CheckAndApplyCardUsedBuffs(card, action);
    IsFirstTurnAction = false;
}

// Sends the event before the buffs are checked; a unit without a level only checks the buffs.
void ServerUnit::SendUnitUseCard(int32_t cardId, int32_t action) {
    if (_levelData) {
        GameEvents::GameUnitUseCardEvent used(GameEvents::GameEventType::UnitUseCard, this, cardId, action);
        _levelData->SendGameEvent(used);
    }
    CheckAndApplyBuffs(Buff::EventType::HandChanged);
}

// Indexes below 6 must name a card in the hand, or this throws. From 6 up, a lookup that finds
// nothing gives nullptr.
const ServerUnit::CardData* ServerUnit::GetCard(int32_t cardIndex) const {
    if (cardIndex < 6) {
        if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= _hand.size())
            throw korv::ArgumentOutOfRangeException("Card index " + std::to_string(cardIndex) +
                                                    " is outside the hand of " + std::to_string(_hand.size()));
        return _hand[static_cast<size_t>(cardIndex)];
    }
    if (const CardData* card = GetCardFromEquipment(ConvertToEquipmentSlot(cardIndex))) return card;
    // Covers a hand of more than six cards: index 6 gives the seventh card when no equipment card
    // answers to it.
    if (static_cast<size_t>(cardIndex) < _hand.size()) return _hand[static_cast<size_t>(cardIndex)];
    return nullptr;
}

const ServerUnit::CardData* ServerUnit::GetCardFromEquipment(int32_t slot) const {
    if (slot < 0 || slot >= EQUIPMENT_SIZE) return nullptr;
    return _equipment[static_cast<size_t>(slot)].card;
}

}  // namespace KorvaneServer
