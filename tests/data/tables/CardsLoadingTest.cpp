// The cards and decks files as the loader reads them.

#include <gtest/gtest.h>

#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DataFolderFixture.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameDataManager.h"

using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DecksDB;
using korv::Bytes;
using korv::testing::CardRow;
using korv::testing::DeckRow;

namespace {

// Runs the data loader on shipped files, where CardsDBTest drives the table directly.
class CardsLoadingTest : public korv::testing::DataFolderTest {
protected:
    // The files of these cards and decks, written through the tables' save paths.
    static std::pair<Bytes, Bytes> Files(const std::vector<ValuesMap>& cards, const std::vector<ValuesMap>& decks) {
        CardsDB cardsTable;
        DecksDB decksTable;
        // Cards are filled before decks because deck rows name cards by id.
        Bytes cardsFile = korv::testing::FillTable(cardsTable, cards);
        Bytes decksFile = korv::testing::FillTable(decksTable, decks);
        // Both tables are emptied again, so what a test finds later must come from the loader.
        // Decks go first because they point at cards.
        decksTable.Clear();
        cardsTable.Clear();
        return {cardsFile, decksFile};
    }
};

TEST_F(CardsLoadingTest, LoaderReadsCardsThenTheirDecks) {
    ShipMinimalData();
    // Three rows of deck 1 make one deck that lists cards 5, 6 and 5 in row order, so the entry at
    // index 1 is card 6.
    auto [cards, decks] = Files({CardRow(5), CardRow(6)}, {DeckRow(1, 5), DeckRow(1, 6), DeckRow(1, 5)});
    Ship("Cards", cards);
    Ship("Decks", decks);
    GameDataManager::CheckDataIsLoaded();

    EXPECT_EQ(GameDataManager::LastLoadError(), "");
    EXPECT_EQ(CardsDB::Count(), 2);
    ASSERT_NE(DecksDB::Get(1), nullptr);
    EXPECT_EQ(DecksDB::Get(1)->Name, "armor_type_1");
    // This compares pointers: the deck must refer to the table's own card, which requires the
    // cards to be loaded before the decks.
    EXPECT_EQ(DecksDB::Get(1)->cards[1], CardsDB::Get(6));
}

TEST_F(CardsLoadingTest, ACycleInTheShippedCardsIsTheLoadError) {
    ShipMinimalData();
    ValuesMap looped = CardRow(5);
    // AddItem accepts a card that names itself, which makes it possible to save such a file; the
    // loop is found on load.
    looped.Set("lesser_card_id", int32_t{5});
    CardsDB cards;
    cards.AddItem(looped);
    Ship("Cards", korv::testing::SaveToBytes(cards));
    cards.Clear();
    GameDataManager::CheckDataIsLoaded();

    const std::string cycle =
        "Bad card config #5: detected cycle in lesser_card_id. Check table kv_data.cards for whole card #5 chain";
    // The loader does not let the exception out. It keeps the type name and message as the load
    // error, and the log line adds its own prefix.
    EXPECT_EQ(GameDataManager::LastLoadError(), "InvalidDataException: " + cycle);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Exception on loading data: InvalidDataException: " + cycle));
}

TEST_F(CardsLoadingTest, WrongVersionsAreLoggedAndTheOtherTablesLoad) {
    ShipMinimalData();
    // Each file is a version byte followed by a count of zero, so the version is the one thing
    // wrong with it.
    Ship("Cards", Bytes{2, 0, 0, 0, 0});
    Ship("Decks", Bytes{0, 0, 0, 0, 0});
    GameDataManager::CheckDataIsLoaded();

    // A wrong version is logged but is not a load error, and it leaves that table empty.
    EXPECT_EQ(GameDataManager::LastLoadError(), "");
    EXPECT_EQ(log_->Messages(LogLevel::Error),
              (std::vector<std::string>{"Reimport cards!\nCards data has wrong version: 2, expected: 3",
                                        "Decks data has wrong version: 0, expected: 1"}));
    EXPECT_EQ(CardsDB::Count(), 0);
    EXPECT_EQ(DecksDB::Count(), 0);
}

}  // namespace
