#pragma once
// Designer-made decks (the starting and free decks of the hero's armours, the
// decks of mates and enemies), read from the decks file:
//   uint8 version (1), int32 deck count, then per deck: int32 id,
//   bool isShuffle, int32 card count, card count x int32 card id.
// The account rules need a deck as card id -> copies: that form is cached per
// deck under a lock, together with the combined set of free cards.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/CardData.h"
#include "data/tables/IDatabase.h"

namespace KorvaneServer::GameData {

class DeckData {
public:
    int32_t id = 0;
    // A unit that takes the deck gets its cards in shuffled order.
    bool isShuffle = false;
    // The cards in deck order; a card id 0 gives a null entry.
    std::vector<const CardData*> cards;
    // The deck id, for a deck read from the decks file.
    int32_t ArmorType = 0;
    // "armor_type_" + the deck id, for a deck read from the decks file.
    std::string Name;

    // A deck with no cards.
    DeckData() = default;
    // A deck of these cards (CardsDB::Get: 0 gives null, an absent id throws).
    DeckData(int32_t id, const std::vector<int32_t>& cards);
};

class DecksDB : public IDatabase {
public:
    static constexpr uint8_t VERSION = 1;
    // Card id -> copies.
    using AccountDeck = korv::Dictionary<int32_t, int32_t>;

    // One deck record of the decks file, as stored.
    struct DeckRecord {
        int32_t id = 0;
        bool isShuffle = false;
        std::vector<int32_t> cardIds;
    };

    // The deck of an id, or null after logging the error.
    static const DeckData* Get(int32_t id);
    // All decks, in table order.
    static RowsView<DeckData> Iterator() { return RowsView<DeckData>(_decks); }
    // The deck as card id -> copies, converted once and cached per deck. The map
    // is the cached one (callers must not change it); it lives until Clear. A
    // missing deck is logged and throws, caching nothing.
    static const AccountDeck& GetAsAccountDeck(int32_t deckId);
    // Card id -> copies of the deck's cards (null entries are skipped).
    static AccountDeck ConvertToAccountDeck(const DeckData& deckData);
    // Card id -> number of times the id occurs.
    static AccountDeck ConvertToAccountDeck(const std::vector<int32_t>& cards);
    // The free PowerArmor deck merged with the free-cards deck, built once; the
    // map is the cached one.
    static const AccountDeck& GetAccountFreeCards();

    // Reads a decks file without resolving its cards; null (after logging the
    // error) for a file of another version.
    static std::unique_ptr<std::vector<DeckRecord>> ParseFile(korv::Stream& stream);

    // The number of decks in the table.
    static int32_t Count() { return static_cast<int32_t>(_decks.Count()); }

    std::string GetTableName() override { return "decks_view"; }
    // Empties the decks and drops both account-form caches, so that a reload
    // with changed decks converts them again.
    void Clear() override;
    // One card of a deck: the columns "deck_id", "card_id" and "shuffle".
    void AddItem(const ValuesMap& map) override;
    void Save(korv::Stream& stream) override;
    // A file of another version is logged and leaves the table as it was.
    void Load(korv::Stream& stream) override;
    std::string GetFileName() override { return "Decks"; }

private:
    static inline korv::Dictionary<int32_t, std::unique_ptr<DeckData>> _decks;
    // Deck id -> its account form; guarded by _asAccountDecksLock.
    static inline korv::Dictionary<int32_t, std::unique_ptr<AccountDeck>> _asAccountDecks;
    static inline std::mutex _asAccountDecksLock;
    static inline std::unique_ptr<AccountDeck> _accountFreeCards;
};

}  // namespace KorvaneServer::GameData
