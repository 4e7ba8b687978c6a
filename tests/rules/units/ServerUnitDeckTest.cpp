// A unit's deck: from a deck row, from the player's cards, shuffled only on
// the authoritative side and always the same way for one seed.

#include <gtest/gtest.h>

#include "core/RandomSource.h"
#include "rules/board/GameUtils.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/CardFixtures.h"
#include "support/BoardFixtures.h"

using korv::testing::CardRow;
using korv::testing::DeckRow;
using korv::testing::FillTable;
using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using korv::testing::MakeUnitData;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DecksDB;

namespace {

// The tests fill the card and deck tables, build a unit on a small board, give it a deck and
// compare the card ids it ends up holding. The board's isServerSide flag decides whether a
// shuffled deck gets any cards at all, so it has to be set before the deck is given. The random
// source and the mate upgrade coefficient are global, and the tear-down puts them back for the
// next test.
class ServerUnitDeckTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        FillTable(cards_, {CardRow(101), CardRow(102), CardRow(103), CardRow(104)});
        // Deck 1 keeps the order of its rows, while the rows of deck 2 carry the shuffle flag.
        FillTable(decks_, {DeckRow(1, 101), DeckRow(1, 102), DeckRow(1, 103), DeckRow(2, 101, true),
                           DeckRow(2, 102, true), DeckRow(2, 103, true), DeckRow(2, 104, true)});
        board = LoadBoard(LevelBytes::OpenGrid(2, 2));
    }
    void TearDown() override {
        // The source may point at a script that lived in the test body, so it is let go here even
        // if the test ended early.
        GameUtils::SetRandomSource(nullptr);
        GameParameters::ResetForTests();
        CardTablesTest::TearDown();
    }
    std::vector<int32_t> Ids(const std::vector<const CardData*>& cards) {
        std::vector<int32_t> ids;
        for (const CardData* card : cards) ids.push_back(card->id);
        return ids;
    }
    ServerUnit Unit() { return ServerUnit(0, 1, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, board.get(), 0, 0); }

    CardsDB cards_;
    DecksDB decks_;
    // Units get this as a raw pointer, so the board has to outlive them; the tests keep their
    // units as locals, which are gone before the fixture.
    std::unique_ptr<KorvaneServer::GameData::LevelData> board;
};

TEST_F(ServerUnitDeckTest, AClientCopyHoldsOnlyUnshuffledDecks) {
    ServerUnit unit = Unit();
    unit.SetDeck(1);
    EXPECT_EQ(unit.deckId, 1);
    EXPECT_EQ(Ids(unit.GetDeck()), (std::vector<int32_t>{101, 102, 103}));
    unit.SetDeck(2);
    // The board is not server side here, so the order of a shuffled deck is unknown and the deck
    // stays empty. A custom deck counts as shuffled too, yet its id is still recorded.
    EXPECT_TRUE(unit.GetDeck().empty());
    unit.SetCustomDeck({CardsDB::Get(101), CardsDB::Get(102)});
    EXPECT_EQ(unit.deckId, ServerUnit::PLAYER_DECK_ID);
    EXPECT_TRUE(unit.GetDeck().empty());
}

TEST_F(ServerUnitDeckTest, TheAuthoritativeSideShufflesFromTheBack) {
    board->isServerSide = true;
    // A step draws an index among the first n cards and swaps that card with the one at n - 1.
    // Four cards need three draws, because the last one left has nowhere to go.
    korv::ScriptedRandom draws({0, 0, 1});  // n = 4, 3, 2
    GameUtils::SetRandomSource(&draws);
    ServerUnit unit = Unit();
    unit.SetDeck(2);
    // [101 102 103 104]: swap 0<->3, then 0<->2, then 1<->1.
    EXPECT_EQ(Ids(unit.GetDeck()), (std::vector<int32_t>{103, 102, 104, 101}));
    // The script is used up by now; the shuffles below must come from the seeded generator.
    GameUtils::SetRandomSource(nullptr);

    // Each call seeds again and builds a new unit, so nothing carries over from the call before.
    // Only the equality of the two orders is tested, not the order itself.
    auto shuffled = [&](int32_t seed) {
        GameUtils::Seed(seed);
        ServerUnit other = Unit();
        other.SetCustomDeck({CardsDB::Get(101), CardsDB::Get(102), CardsDB::Get(103), CardsDB::Get(104)});
        return Ids(other.GetDeck());
    };
    EXPECT_EQ(shuffled(42), shuffled(42));
}

// A mate's deck climbs the card chains by (unit level - entry level) / coefficient steps.
TEST_F(ServerUnitDeckTest, AMatesDeckIsUpgradedByItsLevel) {
    // The last two numbers are the previous and the next card, 0 meaning none: 101 leads to 102
    // and 102 to 103, where the chain ends. Card 104 stands outside it.
    FillTable(cards_, {korv::testing::CraftCardRow(101, 0, 0, 0, 102), korv::testing::CraftCardRow(102, 0, 0, 101, 103),
                       korv::testing::CraftCardRow(103, 0, 0, 102, 0), CardRow(104)});
    FillTable(decks_, {DeckRow(1, 101), DeckRow(1, 102), DeckRow(1, 104)});
    GameParameters::mateCardUpgradeCoeff = 3;
    auto data = MakeUnitData(1, ServerUnit::UnitType::Unit);
    data.levels = {1};
    data.decks = {1};
    data.aiDifficulties = {80};
    data.playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Mate1;
    // Level 7 with entry level 1 and coefficient 3 gives (7 - 1) / 3 = 2 steps. 101 climbs to 103,
    // 102 reaches 103 after one step and stops there, and 104 has nothing to climb to. The deck id
    // tells the unit to take its deck from data.decks.
    ServerUnit mate(0, 1, data, 7, board.get(), 0, ServerUnit::DECK_FROM_LIST_ID);
    EXPECT_EQ(Ids(mate.GetDeck()), (std::vector<int32_t>{103, 103, 104}));
    // A coefficient of 0 must turn upgrading off and not end in a division by zero.
    GameParameters::mateCardUpgradeCoeff = 0;
    ServerUnit unchanged(0, 2, data, 7, board.get(), 0, ServerUnit::DECK_FROM_LIST_ID);
    EXPECT_EQ(Ids(unchanged.GetDeck()), (std::vector<int32_t>{101, 102, 104}));
}

}  // namespace
