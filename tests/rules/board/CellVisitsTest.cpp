// What a unit entering a cell sets off: mines on a step, power-ups on the last
// step, chests beside a human unit; and grenades on their owner's turn.

#include <gtest/gtest.h>

#include "data/tables/UnitsDB.h"
#include "support/BoardFixtures.h"

using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using korv::testing::MakeUnitData;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitsDB;
using Type = ServerUnit::UnitType;

namespace {

// Plays unit visits on an open 4 by 4 board where team 0 is human and team 1 is not. The fixture
// fills the shared unit table, loads the board and empties the table again afterwards. Tests place
// units, then call VisitCell for a single step, or CheckMines and CheckGrenades for a sweep, and
// read the outcome from the target's death and the team credited with it. The third argument of
// VisitCell marks the last step.
enum Definition : int32_t { Walker = 1, AiWalker = 2, Mine = 4, PowerUp = 7, Chest = 8, Grenade = 9 };

class CellVisitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UnitsDB::SetItems({MakeUnitData(Walker, Type::Unit), MakeUnitData(AiWalker, Type::UnitWithAI),
                           MakeUnitData(Mine, Type::Mine), MakeUnitData(PowerUp, Type::PowerUp),
                           MakeUnitData(Chest, Type::Chest), MakeUnitData(Grenade, Type::Grenade)});
        board = LoadBoard(LevelBytes::OpenGrid(4, 4));
        korv::Dictionary<int32_t, bool> humanity;
        humanity.Add(0, true);
        humanity.Add(1, false);
        board->SetTeamsHumanity(std::move(humanity));
    }
    void TearDown() override { UnitsDB::SetItems({}); }
    // Placing counts as a spawn, so a walker placed on a power-up sets it off at once. Whatever
    // should react must be placed before the walker.
    ServerUnit& Place(int32_t definition, int32_t team, int32_t i, int32_t j) {
        ServerUnit* unit = board->CreateUnit(0, definition, team, 1);
        unit->SetCell(board->GetCell(i, j));
        board->UnitCreated(unit);
        return *unit;
    }

    std::unique_ptr<LevelData> board;
};

TEST_F(CellVisitsTest, AStepOnAMineSetsItOffCreditedToTheMover) {
    ServerUnit& mine = Place(Mine, 1, 1, 0);
    ServerUnit& walker = Place(Walker, 0, 0, 0);
    EXPECT_FALSE(board->VisitCell(&walker, board->GetCell(0, 1), false, false));
    EXPECT_FALSE(mine.IsDead());
    EXPECT_TRUE(board->VisitCell(&walker, board->GetCell(1, 0), false, false));
    EXPECT_TRUE(mine.IsDead());
    // The credit goes to the walker's team 0, not to the mine's own team 1.
    EXPECT_EQ(mine.killedByTeam, 0);
}

TEST_F(CellVisitsTest, APowerUpReactsOnlyToTheLastStep) {
    ServerUnit& powerUp = Place(PowerUp, 1, 1, 0);
    ServerUnit& walker = Place(Walker, 1, 0, 0);
    EXPECT_FALSE(board->VisitCell(&walker, board->GetCell(1, 0), false, false));
    EXPECT_FALSE(powerUp.IsDead());
    // The power-up goes off yet the call returns false, whereas a step on a mine returns true.
    EXPECT_FALSE(board->VisitCell(&walker, board->GetCell(1, 0), true, false));
    EXPECT_TRUE(powerUp.IsDead());
}

TEST_F(CellVisitsTest, ASpawnSetsOffOnlyLastStepReactions) {
    ServerUnit& mine = Place(Mine, 1, 2, 2);
    ServerUnit& powerUp = Place(PowerUp, 1, 3, 3);
    Place(Walker, 0, 2, 2);
    Place(Walker, 0, 3, 3);
    EXPECT_FALSE(mine.IsDead());
    EXPECT_TRUE(powerUp.IsDead());
    // The walker already standing on the mine sets it off only in this sweep.
    board->CheckMines();
    EXPECT_TRUE(mine.IsDead());
}

TEST_F(CellVisitsTest, CheckMinesSetsOffEveryMineAWalkerStandsOn) {
    // Walkers in board order, row by row; true: a mine lies under that walker.
    const std::vector<std::vector<bool>> cases = {
        {false, false, false}, {true, false, false}, {false, false, true}, {false, true, true}, {true, true, true}};
    for (const std::vector<bool>& onMine : cases) {
        // Loads a new board for each case, so no mine or walker is left from the one before.
        SetUp();
        std::vector<ServerUnit*> mines;
        for (int32_t row = 0; row < static_cast<int32_t>(onMine.size()); ++row)
            mines.push_back(&Place(Mine, 1, row, 0));
        // A walker stands in column 0 on its row's mine, or in column 2 away from it. For false,
        // true, true they stand at (0, 2), (1, 0) and (2, 0), so the mines of rows 1 and 2 go off
        // in one sweep and that of row 0 stays.
        for (int32_t row = 0; row < static_cast<int32_t>(onMine.size()); ++row)
            Place(Walker, 0, row, onMine[static_cast<size_t>(row)] ? 0 : 2);
        board->CheckMines();
        for (size_t row = 0; row < onMine.size(); ++row)
            EXPECT_EQ(mines[row]->IsDead(), onMine[row]) << "case " << &onMine - cases.data() << ", row " << row;
    }
}

TEST_F(CellVisitsTest, OnlyAHumanUnitOpensAChestBesideIt) {
    ServerUnit& chest = Place(Chest, 1, 1, 1);
    ServerUnit& enemy = Place(Walker, 1, 0, 0);
    ServerUnit& ai = Place(AiWalker, 0, 3, 3);
    ServerUnit& walker = Place(Walker, 0, 3, 0);
    // The cell (1, 0) is beside the chest at (1, 1). The first visitor fails by its team, which is
    // not human, and the second by its type, though its team is human.
    board->VisitCell(&enemy, board->GetCell(1, 0), true, false);
    board->VisitCell(&ai, board->GetCell(1, 0), true, false);
    board->VisitCell(&walker, board->GetCell(1, 0), false, false);  // not the last step
    EXPECT_FALSE(chest.IsDead());
    board->VisitCell(&walker, board->GetCell(1, 0), true, false);
    EXPECT_TRUE(chest.IsDead());
    EXPECT_EQ(chest.killedByTeam, 0);
}

TEST_F(CellVisitsTest, GrenadesGoOffOnTheirOwnersTurnOrOnceTheOwnerLeft) {
    ServerUnit& thrower = Place(Walker, 0, 0, 0);
    ServerUnit& other = Place(Walker, 1, 3, 3);
    ServerUnit& first = Place(Grenade, 0, 1, 1);
    ServerUnit& second = Place(Grenade, 0, 2, 2);
    board->UnitSpawnedSomeone(&thrower, &first);
    // The owner is of team 1 while the grenade itself is of team 0, so ownership here does not
    // follow the team.
    board->UnitSpawnedSomeone(&other, &second);
    EXPECT_EQ(first.owner, &thrower);
    EXPECT_EQ(board->Grenades().size(), 2u);

    board->CheckGrenades(&thrower);
    EXPECT_TRUE(first.IsDead());
    EXPECT_FALSE(second.IsDead());
    // A grenade that went off leaves the list, and the one whose owner is still on the board
    // waits.
    EXPECT_EQ(board->Grenades(), std::vector<ServerUnit*>{&second});

    board->RemoveUnit(other.id);
    // The same call that spared the second grenade now sets it off, since its owner is gone.
    board->CheckGrenades(&thrower);
    EXPECT_TRUE(second.IsDead());
    EXPECT_EQ(second.killedByTeam, 0);
    EXPECT_TRUE(board->Grenades().empty());
}

}  // namespace
