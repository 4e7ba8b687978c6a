/*
 * Keeps the copy counts of one card family, keyed by the card id of each level, with an optional
 * second map for the deck being edited. Setup walks the level links to make the keys; after that
 * AddCard, IncreaseCardsNum and DecreaseCardsNum change the counts and tell the listener. The deck
 * map exists only after PrepareForUseInDeckEditor, and AddCardToDeck changes it without touching
 * the counts, so a caller that moves a copy has to update both.
 */
#include "decks/CardLevelsContainerData2.h"

#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"

namespace KorvaneCommon::UI {

using KorvaneServer::GameData::CardsDB;

namespace {

// The next row of a level chain. A chain holds at most as many links as the
// cards table has cards, so a longer walk has come round a cycle.
const KorvaneServer::GameData::CardData& NextLevel(int32_t id, int32_t& steps, int32_t startId, const char* column) {
    if (++steps > CardsDB::Count()) throw korv::InvalidDataException(CardsDB::CycleMessage(startId, column));
    return *CardsDB::Get(id);
}

}  // namespace

void CardLevelsContainerData2::Setup(const CardData& card) {
    // Clear also drops the listener and the deck map, so SetListener and PrepareForUseInDeckEditor
    // have to come after this call.
    Clear();
    _initialCard = &card;
    _maxLevelCard = &card;
    _maxCardsNumInDeck = card.amountRestriction > 0 ? card.amountRestriction : 3;
    _isSpawnCompanion = card.IsSpawnCompanion();
    int32_t steps = 0;
    // Set up with the middle card of a chain 10, 11, 12, the two walks leave keys 12 and 10 at 0,
    // _maxLevelCard at 12 and _firstLevelCardId at 10. Card 11 has no key yet, so its count reads
    // as -1.
    for (const CardData* c = &card; c->greaterCardId > 0;) {
        _cards.Set(c->greaterCardId, 0);
        c = &NextLevel(c->greaterCardId, steps, card.id, "greater_card_id");
        _maxLevelCard = c;
    }
    bool lowerFound = false;
    steps = 0;
    for (const CardData* c = &card; c->lesserCardId > 0;) {
        _cards.Set(c->lesserCardId, 0);
        _firstLevelCardId = c->lesserCardId;
        lowerFound = true;
        c = &NextLevel(c->lesserCardId, steps, card.id, "lesser_card_id");
    }
    if (!lowerFound) _firstLevelCardId = card.id;
}

void CardLevelsContainerData2::Clear() {
    _maxCardsNumInDeck = -1;
    _cards.Clear();
    _cardsInDeck.reset();
    _listener = nullptr;
}

void CardLevelsContainerData2::PrepareForUseInDeckEditor() { _cardsInDeck.emplace(); }

int32_t CardLevelsContainerData2::GetCardsNum() const {
    int32_t sum = 0;
    for (const auto& [id, count] : _cards) sum += count;
    return sum;
}

int32_t CardLevelsContainerData2::GetCardsNum(int32_t cardId) const {
    const int32_t* count = _cards.Find(cardId);
    return count ? *count : -1;
}

int32_t CardLevelsContainerData2::GetCardsInDeck() const {
    if (!_cardsInDeck) return -1;
    int32_t sum = 0;
    for (const auto& [id, count] : *_cardsInDeck) sum += count;
    return sum;
}

void CardLevelsContainerData2::AddCard(const CardData& card, int32_t num) {
    if (!_initialCard || !_initialCard->IsOneOfLevelUpgrade(card)) return;
    if (_cards.ContainsKey(card.id)) {
        IncreaseCardsNum(card.id, num);
        return;
    }
    _cards.Add(card.id, num);
    NotifyListener();
}

void CardLevelsContainerData2::IncreaseCardsNum(int32_t cardId, int32_t num) {
    int32_t* count = _cards.Find(cardId);
    if (!count) return;
    *count += num;
    NotifyListener();
}

bool CardLevelsContainerData2::DecreaseCardsNum(int32_t cardId, int32_t num) {
    int32_t* count = _cards.Find(cardId);
    if (!count || *count - num < 0) return false;
    *count -= num;
    NotifyListener();
    return true;
}

bool CardLevelsContainerData2::AddCardToDeck(int32_t cardId, int32_t num, bool isInitialize) {
    if (!_cardsInDeck) return false;
    // The limit covers the levels together: with a limit of 3 and 2 copies of one level in the
    // deck, 1 copy of another level fits and 2 do not.
    if (_maxCardsNumInDeck < num + GetCardsInDeck()) return false;
    int32_t* count = _cardsInDeck->Find(cardId);
    if (count && !isInitialize)
        *count += num;
    else
        _cardsInDeck->Set(cardId, num);
    return true;
}

const KorvaneServer::GameData::CardData* CardLevelsContainerData2::GetMaxLevelOwnedCard() const {
    int32_t steps = 0;
    for (const CardData* c = _maxLevelCard; c;) {
        const int32_t* deck = _cardsInDeck ? _cardsInDeck->Find(c->id) : nullptr;
        // A level whose copies are all in the deck has a count of 0, so the deck map is checked as
        // well.
        if (_cards.GetValueOrDefault(c->id) != 0 || (deck && *deck > 0)) return c;
        if (c->lesserCardId <= 0) break;
        c = &NextLevel(c->lesserCardId, steps, _maxLevelCard->id, "lesser_card_id");
    }
    return _initialCard;
}

void CardLevelsContainerData2::NotifyListener() {
    if (_listener) _listener->OnDataChanged(this);
}

}  // namespace KorvaneCommon::UI
