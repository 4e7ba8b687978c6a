/*
 * Tests the decks table: import from rows, the binary file, the account form that maps a card id
 * to its number of copies, and the caches of that form. Decks point at rows of the cards table, so
 * the fixture fills cards 101 to 103 before a deck is loaded. DecksFile writes the binary format
 * by hand, which keeps the expected bytes independent of the table's own Save. Where caching
 * matters, the tests compare addresses as well as contents.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/Exceptions.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameParameters.h"

using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DeckData;
using KorvaneServer::GameData::DecksDB;
using korv::Bytes;
using korv::testing::CardRow;
using korv::testing::DeckRow;
using korv::testing::FillTable;
using korv::testing::LoadTable;
using korv::testing::SaveToBytes;

namespace {

using AccountDeck = DecksDB::AccountDeck;

// Lowest byte first, so 258 becomes 02 01 00 00 and -2 becomes FE FF FF FF.
Bytes Int32(int32_t v) {
    return Bytes{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                 static_cast<uint8_t>(v >> 24)};
}

// A decks file: version, count, then each deck as (id, shuffle, card ids).
struct DeckFileEntry {
    int32_t id;
    bool shuffle;
    std::vector<int32_t> cards;
};
// The version takes one byte and the shuffle flag another, while the other numbers take four. A
// file with one deck of one card is therefore 1 + 4 + 4 + 1 + 4 + 4 = 18 bytes long.
Bytes DecksFile(const std::vector<DeckFileEntry>& decks, uint8_t version = 1) {
    Bytes file{version};
    auto append = [&file](const Bytes& b) { file.insert(file.end(), b.begin(), b.end()); };
    append(Int32(static_cast<int32_t>(decks.size())));
    for (const DeckFileEntry& deck : decks) {
        append(Int32(deck.id));
        file.push_back(deck.shuffle ? 1 : 0);
        append(Int32(static_cast<int32_t>(deck.cards.size())));
        for (int32_t card : deck.cards) append(Int32(card));
    }
    return file;
}

// Keeps the map's own iteration order, so comparing the result checks the order of the cards as
// well as their counts.
std::vector<std::pair<int32_t, int32_t>> Entries(const AccountDeck& deck) {
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& [card, count] : deck) entries.emplace_back(card, count);
    return entries;
}

class DecksDBTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // Loading a deck looks its cards up, and an id that is not in the cards table makes the
        // load fail, as the 555 case below shows.
        FillTable(cards_, {CardRow(101), CardRow(102), CardRow(103)});
    }
    // Gives the message of the exception, or an empty text when the load succeeds, so a case that
    // wrongly loads fails the comparison too.
    std::string LoadError(const Bytes& file) {
        try {
            LoadTable(decks_, file);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    // What is loaded into these members is what the static calls such as DecksDB::Get and
    // CardsDB::Get return in the tests.
    CardsDB cards_;
    DecksDB decks_;
};

TEST_F(DecksDBTest, ImportedDecksLoadBackByteIdentical) {
    // Five rows make three decks. The rows of deck 1 are not adjacent but are gathered in row
    // order as 101, 102, 101, with the repeated card kept. Deck 3 holds card id 0, which must
    // survive the save as a zero.
    Bytes saved = FillTable(decks_, {DeckRow(1, 101, true), DeckRow(1, 102, false), DeckRow(2, 103), DeckRow(1, 101),
                                     DeckRow(3, 0)});
    EXPECT_EQ(saved, DecksFile({{1, true, {101, 102, 101}}, {2, false, {103}}, {3, false, {0}}}));
    EXPECT_EQ(SaveToBytes(decks_), saved);
}

TEST_F(DecksDBTest, ImportKeepsTheFirstRowsShuffleAndNoArmourName) {
    // These rows are added without a save and load, so the deck has no armour type or name yet;
    // the next test shows that loading sets both.
    decks_.AddItem(DeckRow(4, 101, true));
    decks_.AddItem(DeckRow(4, 102, false));
    const DeckData* deck = DecksDB::Get(4);
    EXPECT_TRUE(deck->isShuffle);
    EXPECT_EQ(deck->cards, (std::vector<const KorvaneServer::GameData::CardData*>{CardsDB::Get(101), CardsDB::Get(102)}));
    EXPECT_EQ(deck->ArmorType, 0);
    EXPECT_EQ(deck->Name, "");
}

TEST_F(DecksDBTest, LoadedDeckIsNamedAfterItsId) {
    // Deck 2 comes twice, so three entries in the file leave two decks. Its first entry also holds
    // a 0 among the cards.
    LoadTable(decks_, DecksFile({{2, true, {101, 0}}, {5, false, {}}, {2, false, {103}}}));
    ASSERT_EQ(DecksDB::Count(), 2);
    const DeckData* deck = DecksDB::Get(2);
    EXPECT_EQ(deck->ArmorType, 2);
    EXPECT_EQ(deck->Name, "armor_type_2");
    // A repeated id replaces the earlier deck.
    EXPECT_FALSE(deck->isShuffle);
    EXPECT_EQ(deck->cards, (std::vector<const KorvaneServer::GameData::CardData*>{CardsDB::Get(103)}));
    EXPECT_TRUE(DecksDB::Get(5)->cards.empty());
}

TEST_F(DecksDBTest, AccountForms) {
    LoadTable(decks_, DecksFile({{1, false, {101, 102, 101, 101}}, {2, false, {}}, {3, false, {0, 103, 0}}}));
    struct Case {
        int32_t deck;
        std::vector<std::pair<int32_t, int32_t>> entries;
    };
    // Deck 1 holds card 101 three times and 102 once. In deck 3 the two zeros are empty places and
    // are left out, so only 103 remains.
    for (const Case& c : std::vector<Case>{{1, {{101, 3}, {102, 1}}}, {2, {}}, {3, {{103, 1}}}})
        EXPECT_EQ(Entries(DecksDB::GetAsAccountDeck(c.deck)), c.entries) << c.deck;
    // Equal addresses show that the second call returns the cached map instead of converting
    // again.
    EXPECT_EQ(&DecksDB::GetAsAccountDeck(1), &DecksDB::GetAsAccountDeck(1));
    // A plain list of ids is treated differently from a deck: here the zero is counted like any
    // other id, and the entries stand in order of first appearance.
    EXPECT_EQ(Entries(DecksDB::ConvertToAccountDeck(std::vector<int32_t>{5, 0, 5})),
              (std::vector<std::pair<int32_t, int32_t>>{{5, 2}, {0, 1}}));
}

TEST_F(DecksDBTest, ThreadsConvertingTheSameDeckShareOneCachedMap) {
    LoadTable(decks_, DecksFile({{1, false, {101, 102}}, {2, false, {103}}}));
    // Sized before the threads start and never resized, so each thread can write its own element
    // without a lock.
    std::vector<const AccountDeck*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Even indexes ask for deck 1 and odd ones for deck 2, so four threads compete for each cached
    // map.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &DecksDB::GetAsAccountDeck(1 + static_cast<int32_t>(i % 2)); });
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], &DecksDB::GetAsAccountDeck(1 + static_cast<int32_t>(i % 2)));
    EXPECT_EQ(Entries(*seen[1]), (std::vector<std::pair<int32_t, int32_t>>{{103, 1}}));
}

TEST_F(DecksDBTest, MissingDeckIsLoggedThrowsAndCachesNothing) {
    LoadTable(decks_, DecksFile({{1, false, {101}}}));
    // The second attempt matters: had the first left an empty map in the cache, this one would
    // return it without a log line or an exception.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            DecksDB::GetAsAccountDeck(7);
            FAIL() << "no exception";
        } catch (const korv::KeyNotFoundException& e) {
            EXPECT_STREQ(e.what(), "Deck 7 is not in the decks table: it has no account form");
        }
    }
    // Nothing was cached: both calls looked the deck up.
    EXPECT_EQ(log_->Messages(LogLevel::Error),
              (std::vector<std::string>{"Requested deck data not found: 7", "Requested deck data not found: 7"}));
    // Get answers a missing id with null, whereas GetAsAccountDeck throws.
    EXPECT_EQ(DecksDB::Get(8), nullptr);
}

TEST_F(DecksDBTest, FreeCardsSumBothFreeDecks) {
    GameParameters::freeDeckPowerArmor = 1;
    GameParameters::freeCardsDeckId = 3;
    // Deck 1 gives 101 twice and 102 once, and deck 3 adds 102 and 103, so the sum is 101 twice,
    // 102 twice and 103 once.
    LoadTable(decks_, DecksFile({{1, false, {101, 102, 101}}, {3, false, {102, 103}}}));
    const AccountDeck& free = DecksDB::GetAccountFreeCards();
    EXPECT_EQ(Entries(free), (std::vector<std::pair<int32_t, int32_t>>{{101, 2}, {102, 2}, {103, 1}}));
    EXPECT_EQ(&DecksDB::GetAccountFreeCards(), &free);
    // The deck's own account form is not changed by the merge.
    EXPECT_EQ(Entries(DecksDB::GetAsAccountDeck(1)), (std::vector<std::pair<int32_t, int32_t>>{{101, 2}, {102, 1}}));
}

TEST_F(DecksDBTest, ClearDropsBothCaches) {
    // Both parameters name the same deck, so its cards count twice: one copy of 101 gives 2 free
    // ones, and after the update two copies of 103 give 4.
    GameParameters::freeDeckPowerArmor = 1;
    GameParameters::freeCardsDeckId = 1;
    LoadTable(decks_, DecksFile({{1, false, {101}}}));
    EXPECT_EQ(Entries(DecksDB::GetAsAccountDeck(1)), (std::vector<std::pair<int32_t, int32_t>>{{101, 1}}));
    EXPECT_EQ(Entries(DecksDB::GetAccountFreeCards()), (std::vector<std::pair<int32_t, int32_t>>{{101, 2}}));

    // A data update changes the deck: the next calls convert the new deck.
    LoadTable(decks_, DecksFile({{1, false, {103, 103}}}));
    EXPECT_EQ(Entries(DecksDB::GetAsAccountDeck(1)), (std::vector<std::pair<int32_t, int32_t>>{{103, 2}}));
    EXPECT_EQ(Entries(DecksDB::GetAccountFreeCards()), (std::vector<std::pair<int32_t, int32_t>>{{103, 4}}));
}

TEST_F(DecksDBTest, WrongVersionIsLoggedAndLeavesTheTableAsItWas) {
    LoadTable(decks_, DecksFile({{1, false, {101}}}));
    korv::MemoryStream other(DecksFile({{2, false, {102}}}, 3));
    // Load does not throw on a wrong version. The check has to come before the old decks are
    // dropped, or deck 1 would be gone below.
    decks_.Load(other);
    EXPECT_EQ(log_->Messages(LogLevel::Error),
              (std::vector<std::string>{"Decks data has wrong version: 3, expected: 1"}));
    EXPECT_EQ(DecksDB::Count(), 1);
    EXPECT_NE(DecksDB::Get(1), nullptr);
}

TEST_F(DecksDBTest, MalformedFilesGiveErrorsNamingTableAndField) {
    Bytes negativeCards = DecksFile({{4, false, {}}});
    // A deck without cards ends with its card count, so the last four bytes of the file are that
    // count.
    std::copy_n(Int32(-2).begin(), 4, negativeCards.end() - 4);
    Bytes tooManyCards = DecksFile({{4, false, {101}}});
    // Byte 10 is the low byte of the card count, after the version (1), deck count (4), deck id
    // (4) and shuffle flag (1).
    tooManyCards[10] = 9;  // nine cards, one present
    struct Case {
        const char* what;
        Bytes file;
        std::string message;
    };
    // Counts are checked against the remaining bytes before the elements are read. In the second
    // case the count 5 is followed by three bytes, and the message names both numbers.
    std::vector<Case> cases = {
        {"negative deck count", Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF}, "Negative count -1 for Decks deck count"},
        {"deck count beyond the bytes", Bytes{1, 5, 0, 0, 0, 1, 2, 3}, "Count 5 for Decks deck count exceeds the 3 bytes left"},
        {"negative card count", negativeCards, "Negative count -2 for Decks deck #4 card count"},
        {"card count beyond the bytes", tooManyCards, "Count 9 for Decks deck #4 card count exceeds the 4 bytes left"},
        {"card not in the cards table", DecksFile({{4, false, {101, 555}}}), "Requested card does not exits: 555"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadError(c.file), c.message) << c.what;
}

}  // namespace
