#pragma once
// One card family of a deck editor's collection: every level of one card,
// reached from the card through its rows' lesser and greater level links,
// with the copies kept per level. Outside deck-editor mode a level's count is
// the copies owned; in deck-editor mode the editors keep there the copies NOT
// in the deck being edited, and the deck map holds those in it.

#include <cstdint>
#include <optional>

#include "core/Dictionary.h"
#include "data/tables/CardData.h"

namespace KorvaneCommon::UI {

class CardLevelsContainerData2 {
public:
    using CardData = KorvaneServer::GameData::CardData;

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnDataChanged(CardLevelsContainerData2* data) = 0;
    };

    CardLevelsContainerData2() = default;

    // Clears, then builds the family of the card: the deck limit, the companion
    // mark and a key of 0 copies for every other level of its chain. The card
    // itself becomes a key with AddCard. A level chain that comes back on
    // itself throws the cards table's cycle error.
    void Setup(const CardData& card);
    // The deck limit -1, no counts, deck-editor mode ended, no listener.
    void Clear();
    // Deck-editor mode with a new, empty deck map.
    void PrepareForUseInDeckEditor();
    bool IsDeckEditorMode() const { return _cardsInDeck.has_value(); }
    void SetListener(IListener* listener) { _listener = listener; }

    // The card the family was set up with (null before set-up).
    const CardData* GetInitialCard() const { return _initialCard; }
    int32_t GetFirstLevelCardId() const { return _firstLevelCardId; }
    // The initial card's amountRestriction, or 3 when that is below 1; -1 after a clear.
    int32_t GetMaxCardsNumInDeck() const { return _maxCardsNumInDeck; }
    bool IsSpawnCompanion() const { return _isSpawnCompanion; }
    // Level card id to copies.
    const korv::Dictionary<int32_t, int32_t>& GetCards() const { return _cards; }
    // Level card id to copies in the deck being edited; null outside deck-editor mode.
    const korv::Dictionary<int32_t, int32_t>* GetCardsDeck() const { return _cardsInDeck ? &*_cardsInDeck : nullptr; }

    // The copies of every level together.
    int32_t GetCardsNum() const;
    // The copies of that level; -1 when the id is no key.
    int32_t GetCardsNum(int32_t cardId) const;
    // The copies in the deck map; -1 outside deck-editor mode.
    int32_t GetCardsInDeck() const;
    bool Contains(int32_t cardId) const { return _cards.ContainsKey(cardId); }

    // Nothing for a card off the initial card's chain; a key grows as with
    // IncreaseCardsNum; a new key takes num and the listener is told.
    void AddCard(const CardData& card, int32_t num);
    // Adds num (which may be negative) to a key and tells the listener; nothing for an id that is no key.
    void IncreaseCardsNum(const CardData& card, int32_t num) { IncreaseCardsNum(card.id, num); }
    void IncreaseCardsNum(int32_t cardId, int32_t num);
    // False when the id is no key or its count would drop below 0; else
    // subtracts, tells the listener and gives true.
    bool DecreaseCardsNum(const CardData& card, int32_t num) { return DecreaseCardsNum(card.id, num); }
    bool DecreaseCardsNum(int32_t cardId, int32_t num);
    // Changes the deck map: false outside deck-editor mode or when the family's
    // deck limit is below num plus the copies in the deck; else a key grows by
    // num (or, when initialising or new, is set to num) and true. The listener
    // is not told.
    bool AddCardToDeck(int32_t cardId, int32_t num, bool isInitialize);
    // The highest level with a copy among the counts (any value but 0) or in the
    // deck map (above 0); the initial card when no level has one.
    const CardData* GetMaxLevelOwnedCard() const;
    void NotifyListener();

private:
    const CardData* _initialCard = nullptr;
    const CardData* _maxLevelCard = nullptr;
    int32_t _firstLevelCardId = 0;
    korv::Dictionary<int32_t, int32_t> _cards;
    std::optional<korv::Dictionary<int32_t, int32_t>> _cardsInDeck;
    int32_t _maxCardsNumInDeck = -1;
    bool _isSpawnCompanion = false;
    IListener* _listener = nullptr;
};

}  // namespace KorvaneCommon::UI
