/*
 * Holds the decks by id and derives from them the card id to copies form. Load parses the whole
 * file into plain records first and then resolves the card ids through CardsDB, so the cards table
 * must be filled before this one; AddItem builds the same decks one card at a time. The derived
 * maps are made on first request and kept until Clear, so a deck changed after its conversion
 * shows its old counts until then.
 */
#include "data/tables/DecksDB.h"

#include <utility>

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/RowColumn.h"

namespace KorvaneServer::GameData {

namespace {
// A deck record takes at least its id, shuffle flag and card count.
constexpr size_t MIN_DECK_RECORD_SIZE = 4 + 1 + 4;
}  // namespace

DeckData::DeckData(int32_t id_, const std::vector<int32_t>& cardIds) : id(id_), ArmorType(id_) {
    cards.reserve(cardIds.size());
    for (int32_t cardId : cardIds) cards.push_back(CardsDB::Get(cardId));
    Name = "armor_type_" + std::to_string(id);
}

const DeckData* DecksDB::Get(int32_t id) {
    if (const auto* deck = _decks.Find(id)) return deck->get();
    Log::Error("Requested deck data not found: " + std::to_string(id));
    return nullptr;
}

const DecksDB::AccountDeck& DecksDB::GetAsAccountDeck(int32_t deckId) {
    // Held across lookup, conversion and insertion, so two threads asking for the same deck cannot
    // both convert and add it.
    std::lock_guard<std::mutex> lock(_asAccountDecksLock);
    if (const auto* cached = _asAccountDecks.Find(deckId)) return **cached;
    const DeckData* deck = Get(deckId);
    if (!deck)
        throw korv::KeyNotFoundException("Deck " + std::to_string(deckId) +
                                         " is not in the decks table: it has no account form");
    auto converted = std::make_unique<AccountDeck>(ConvertToAccountDeck(*deck));
    // The map lives on the heap, so this reference stays good when the owning pointer moves into
    // the cache.
    const AccountDeck& result = *converted;
    _asAccountDecks.Add(deckId, std::move(converted));
    return result;
}

DecksDB::AccountDeck DecksDB::ConvertToAccountDeck(const DeckData& deckData) {
    AccountDeck result;
    for (const CardData* card : deckData.cards)
        if (card) ++result[card->id];
    return result;
}

// Counts ids as given, 0 included: 0, 5, 5 gives 0 -> 1 and 5 -> 2, while the DeckData overload
// drops the null entry and gives only 5 -> 2.
DecksDB::AccountDeck DecksDB::ConvertToAccountDeck(const std::vector<int32_t>& cards) {
    AccountDeck result;
    for (int32_t cardId : cards) ++result[cardId];
    return result;
}

const DecksDB::AccountDeck& DecksDB::GetAccountFreeCards() {
    if (!_accountFreeCards) {
        // Starts from a copy, because the cached map of the first deck must keep its own counts. A
        // card with 2 copies there and 1 in the free-cards deck ends with 3. The member is set
        // last, so a missing deck that throws leaves it empty and the next call tries again.
        auto freeCards = std::make_unique<AccountDeck>(GetAsAccountDeck(GameParameters::freeDeckPowerArmor));
        for (const auto& [cardId, count] : GetAsAccountDeck(GameParameters::freeCardsDeckId)) (*freeCards)[cardId] += count;
        _accountFreeCards = std::move(freeCards);
    }
    return *_accountFreeCards;
}

std::unique_ptr<std::vector<DecksDB::DeckRecord>> DecksDB::ParseFile(korv::Stream& stream) {
    korv::BinaryReader reader(stream);
    uint8_t version = reader.ReadByte();
    if (version != VERSION) {
        Log::Error("Decks data has wrong version: " + std::to_string(version) + ", expected: " + std::to_string(VERSION));
        return nullptr;
    }
    auto records = std::make_unique<std::vector<DeckRecord>>();
    int32_t count = reader.ReadCount("Decks deck count", MIN_DECK_RECORD_SIZE);
    records->reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        DeckRecord& record = records->emplace_back();
        record.id = reader.ReadInt32();
        record.isShuffle = reader.ReadBoolean();
        int32_t cards = reader.ReadCount("Decks deck #" + std::to_string(record.id) + " card count", 4);
        record.cardIds.resize(static_cast<size_t>(cards));
        for (int32_t& cardId : record.cardIds) cardId = reader.ReadInt32();
    }
    return records;
}

void DecksDB::Clear() {
    _decks.Clear();
    _accountFreeCards.reset();
    std::lock_guard<std::mutex> lock(_asAccountDecksLock);
    _asAccountDecks.Clear();
}

void DecksDB::AddItem(const ValuesMap& map) {
    const std::string table = GetTableName();
    int32_t deckId = korv::GetColumn<int32_t>(map, "deck_id", table);
    int32_t cardId = korv::GetColumn<int32_t>(map, "card_id", table);
    bool shuffle = korv::GetColumn<bool>(map, "shuffle", table);
    // Looked up before the deck is created, so an unknown card id throws without leaving an empty
    // deck behind.
    const CardData* card = CardsDB::Get(cardId);
    auto* slot = _decks.Find(deckId);
    if (!slot) {
        auto deck = std::make_unique<DeckData>();
        deck->id = deckId;
        // The deck's first row decides the flag; later rows of the same deck do not change it.
        deck->isShuffle = shuffle;
        _decks.Add(deckId, std::move(deck));
        slot = _decks.Find(deckId);
    }
    GameUtilsCore::AddToArray(card, (*slot)->cards);
}

// Must write the fields in the order and widths ParseFile reads. A deck with 2 cards takes 4 + 1 +
// 4 + 2 x 4 = 17 bytes.
void DecksDB::Save(korv::Stream& stream) {
    korv::BinaryWriter writer(stream);
    writer.Write(VERSION);
    writer.Write(static_cast<int32_t>(_decks.Count()));
    for (const DeckData* deck : Iterator()) {
        writer.Write(deck->id);
        writer.Write(deck->isShuffle);
        writer.Write(static_cast<int32_t>(deck->cards.size()));
        // A null entry is the card id 0 it was read from.
        for (const CardData* card : deck->cards) writer.Write(card ? card->id : int32_t{0});
    }
}

void DecksDB::Load(korv::Stream& stream) {
    // Nothing in the table changes until the whole file has parsed.
    std::unique_ptr<std::vector<DeckRecord>> records = ParseFile(stream);
    if (!records) return;
    for (const DeckRecord& record : *records) {
        auto deck = std::make_unique<DeckData>(record.id, record.cardIds);
        deck->isShuffle = record.isShuffle;
        // Set lets a later record with the same id replace the earlier one.
        _decks.Set(record.id, std::move(deck));
    }
}

}  // namespace KorvaneServer::GameData
