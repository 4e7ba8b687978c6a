// A unit's deck: taken from a deck row or given as cards, shuffled on the
// authoritative side only.

#include <utility>

#include "rules/board/GameUtils.h"
#include "data/tables/CardData.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/LevelData.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer {

using GameData::DecksDB;

// Picks the deck, AI difficulty and mate card upgrades from the row that matches unitLevel. With
// no usable row, only deckId changes and the cards already in _deck stay.
void ServerUnit::TakeDeckFromLevelEntry(const GameData::UnitData& unitData) {
    const int32_t index = unitData.GetLevelEntryIndex(unitLevel);
    if (index < 0 || static_cast<size_t>(index) >= unitData.decks.size()) {
        deckId = PLAYER_DECK_ID;
        return;
    }
    SetDeck(unitData.decks[static_cast<size_t>(index)]);
    if (static_cast<size_t>(index) < unitData.aiDifficulties.size())
        aiDifficulty = unitData.aiDifficulties[static_cast<size_t>(index)];
    if (!IsMate()) return;
    const int32_t coeff = GameParameters::mateCardUpgradeCoeff;
    // Counts whole steps above the row's own level. With a coefficient of 3, a level 10 mate on a
    // level 4 row gets 6 / 3 = 2 steps, and at level 6 it gets 2 / 3 = 0. A zero coefficient means
    // no upgrade and avoids dividing by zero.
    const int32_t steps = coeff == 0 ? 0 : std::max(0, unitLevel - unitData.levels[static_cast<size_t>(index)]) / coeff;
    if (steps < 1) return;
    for (const CardData*& card : _deck)
        if (card) card = &card->GreaterCardBySteps(steps);
}

// Both piles are emptied before the lookup, so an unknown id leaves the unit with no deck.
void ServerUnit::SetDeck(int32_t newDeckId) {
    deckId = newDeckId;
    _deck.clear();
    _usedCards.clear();
    const GameData::DeckData* deck = DecksDB::Get(newDeckId);
    if (!deck) return;
    if (deck->isShuffle) InsertToDeckShuffled(deck->cards);
    else _deck.insert(_deck.end(), deck->cards.begin(), deck->cards.end());
}

void ServerUnit::SetCustomDeck(const std::vector<const CardData*>& cards) {
    deckId = PLAYER_DECK_ID;
    _deck.clear();
    _usedCards.clear();
    InsertToDeckShuffled(cards);
}

void ServerUnit::InsertToDeckShuffled(const std::vector<const CardData*>& cards) {
    // Off the server side nothing is inserted, so a shuffled deck stays empty there, while SetDeck
    // fills an unshuffled one on either side.
    if (!_levelData || !_levelData->isServerSide) return;
    _deck.insert(_deck.end(), cards.begin(), cards.end());
    // Fisher-Yates shuffle over the whole deck, including cards that were there before the insert.
    // Each pass swaps a random card from the first n into position n - 1, so Random(n) must stay
    // within 0 to n - 1. Three cards take two draws, with n = 3 and n = 2.
    for (size_t n = _deck.size(); n >= 2; --n) {
        const auto r = static_cast<size_t>(GameUtils::Random(static_cast<int32_t>(n)));
        std::swap(_deck[r], _deck[n - 1]);
    }
}

}  // namespace KorvaneServer
