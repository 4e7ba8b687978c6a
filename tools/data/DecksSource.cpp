/*
 * Turns the decks source into the decks file and back. Building flattens each deck into one row
 * per card, passes the rows to DecksDB::AddItem in source order and lets the table write itself
 * with Save. Dumping takes another path: it parses the bytes into plain records and lists those,
 * with no table filled. Source errors name the deck by its position, counted from 1.
 */
#include "tools/data/DecksSource.h"

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "data/tables/DecksDB.h"
#include "tools/data/RowJson.h"

namespace korv::dataexport {

using KorvaneServer::GameData::DecksDB;

namespace {

// Empties the decks when the tool is done with them, also on an error.
class DecksInUse {
public:
    DecksInUse() { table_.Clear(); }
    ~DecksInUse() { table_.Clear(); }
    DecksInUse(const DecksInUse&) = delete;
    DecksInUse& operator=(const DecksInUse&) = delete;
    DecksDB* operator->() { return &table_; }

private:
    DecksDB table_;
};

// The reference points into the deck, which must outlive it. A key that is present with a null
// value passes here and is left to ValueFromJson.
const Json& Member(const Json& deck, const char* key, const std::string& where) {
    auto it = deck.find(key);
    if (it == deck.end()) throw InvalidDataException(where + ": missing key \"" + key + "\"");
    return *it;
}

}  // namespace

Bytes BuildDecks(const DataTableEntry*, std::span<const uint8_t> source, const std::string& sourceName) {
    Json decks = ParseJsonSource(source, sourceName);
    if (!decks.is_array())
        throw InvalidDataException(sourceName + ": expected an array of decks, found " + JsonKindName(decks));
    DecksInUse table;
    // Maps each id to the position of the deck that used it first, for the message about a repeat.
    Dictionary<int32_t, size_t> deckOfId;
    for (size_t i = 0; i < decks.size(); ++i) {
        const std::string where = sourceName + ": deck " + std::to_string(i + 1);
        const Json& deck = decks[i];
        if (!deck.is_object()) throw InvalidDataException(where + ": expected an object, found " + JsonKindName(deck));
        for (const auto& [key, value] : deck.items())
            if (key != "id" && key != "shuffle" && key != "cards")
                throw InvalidDataException(where + ": unknown key \"" + key + "\"");
        // The second argument gives the type wanted; the std::get calls below rely on the id
        // coming back as int32_t and the cards as a vector of int32_t.
        RowValue id = ValueFromJson(Member(deck, "id", where), int32_t{0}, where + ", key \"id\"");
        RowValue shuffle = ValueFromJson(Member(deck, "shuffle", where), false, where + ", key \"shuffle\"");
        RowValue cards = ValueFromJson(Member(deck, "cards", where), std::vector<int32_t>{}, where + ", key \"cards\"");
        const int32_t deckId = std::get<int32_t>(id);
        // The rows carry nothing but deck_id to tell decks apart, so a second deck of the same id
        // must stop here. With id 7 in decks 1 and 3 the error reads "deck 3: id 7 repeats deck
        // 1".
        if (const size_t* first = deckOfId.Find(deckId))
            throw InvalidDataException(where + ": id " + std::to_string(deckId) + " repeats deck " + std::to_string(*first));
        deckOfId.Add(deckId, i + 1);
        const auto& cardIds = std::get<std::vector<int32_t>>(cards);
        // Without this check the loop below would add no row, and the deck would be missing from
        // the file without an error.
        if (cardIds.empty())
            throw InvalidDataException(where + ", key \"cards\": a deck needs at least one card (the design table "
                                               "has one row per card)");
        // Id 7, shuffle true and cards [3, 3, 5] become the rows (7, 3, true), (7, 3, true) and
        // (7, 5, true). The shuffle value is repeated on each row, and a card listed twice gives
        // two rows.
        for (size_t c = 0; c < cardIds.size(); ++c) {
            ValuesMap row;
            row.Set("deck_id", deckId);
            row.Set("card_id", cardIds[c]);
            row.Set("shuffle", shuffle);
            try {
                table->AddItem(row);
            } catch (const std::exception& e) {
                throw InvalidDataException(where + ", key \"cards\", element " + std::to_string(c + 1) + ": " + e.what());
            }
        }
    }
    MemoryStream out;
    table->Save(out);
    return out.ToArray();
}

Json DumpDecks(const DataTableEntry*, std::span<const uint8_t> bytes, const std::string& fileName) {
    // Must come before the version check, which reads the first byte.
    if (bytes.empty()) throw InvalidDataException(fileName + ": empty file");
    if (bytes[0] != DecksDB::VERSION)
        throw InvalidDataException(fileName + ": decks data has wrong version: " + std::to_string(bytes[0]) +
                                   ", expected: " + std::to_string(DecksDB::VERSION));
    // The stream starts at the version byte again: the check above looked at it without consuming
    // it.
    MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
    std::unique_ptr<std::vector<DecksDB::DeckRecord>> records = DecksDB::ParseFile(stream);
    Json decks = Json::array();
    for (const DecksDB::DeckRecord& record : *records) {
        Json deck = Json::object();
        deck["id"] = record.id;
        deck["shuffle"] = record.isShuffle;
        deck["cards"] = record.cardIds;
        decks.push_back(deck);
    }
    return decks;
}

// Saves a table to which nothing was added, so the empty file has the same layout as a built one.
Bytes EmptyDecks(const DataTableEntry&) {
    DecksInUse table;
    MemoryStream out;
    table->Save(out);
    return out.ToArray();
}

}  // namespace korv::dataexport
