// A battle unit: construction from its definition, effort and action points,
// placement, mission-script stats and the listener fan-out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/TextFormat.h"
#include "support/BoardFixtures.h"
#include "rules/units/UnitEventsListener.h"
#include "support/UnitViews.h"

using korv::testing::BoardUnits;
using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using korv::testing::MakeUnitData;
using korv::testing::RecordingView;
using KorvaneServer::ServerUnit;
using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::CellData;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;
using Type = ServerUnit::UnitType;

namespace {

// Tests here run on an 8 by 8 open board. Make hands the unit over to the board and gives each one
// id 1 and team 0, so where a test has two units it tells them apart by address, not by id.
class ServerUnitTest : public ::testing::Test {
protected:
    void SetUp() override { board = LoadBoard(LevelBytes::OpenGrid(8, 8)); }
    ServerUnit& Make(const UnitData& data, int32_t level = 1) {
        return *board->AdoptUnit(std::make_unique<ServerUnit>(0, 1, data, level, board.get(), 0, 0));
    }

    // Constructed before SetUp loads the board, and destroyed after the board because it is
    // declared first.
    BoardUnits definitions;
    std::unique_ptr<LevelData> board;
    std::vector<std::string> log;
};

TEST_F(ServerUnitTest, TheDeckComesFromTheLastLevelEntryReached) {
    UnitData data = MakeUnitData(1, Type::UnitWithAI);
    // The three lists run in parallel: one index picks the level threshold, the deck and the
    // difficulty.
    data.levels = {1, 5, 10};
    data.decks = {101, 102, 103};
    data.aiDifficulties = {50, 60, 70};
    CapturingLogSink quiet;  // the decks are not in the table
    // Level 7 has reached the entries for 1 and 5 but not 10, so index 1 is used: deck 102 and
    // difficulty 60. These two units are locals that are never handed to the board.
    ServerUnit seventh(0, 1, data, 7, board.get(), 1, ServerUnit::DECK_FROM_LIST_ID);
    EXPECT_EQ(seventh.deckId, 102);
    EXPECT_EQ(seventh.aiDifficulty, 60);
    // Level 0 lies below the first threshold, so no entry applies: the deck id is -1, the deck is
    // empty and the difficulty falls back to 100.
    ServerUnit zeroth(0, 2, data, 0, board.get(), 1, ServerUnit::DECK_FROM_LIST_ID);
    EXPECT_EQ(zeroth.deckId, -1);
    EXPECT_TRUE(zeroth.GetDeck().empty());
    EXPECT_EQ(zeroth.aiDifficulty, 100);
}

TEST_F(ServerUnitTest, ConstructionTakesTheDefinition) {
    // The last two arguments are the size and the visibility range, here unequal so that mixing
    // them up would show.
    UnitData data = MakeUnitData(6, Type::Turret, 2, 4);
    data.defencePoints = 2;
    const ServerUnit& turret = Make(data);
    EXPECT_EQ(turret.dataId, 6);
    EXPECT_EQ(turret.size, 2);
    EXPECT_EQ(turret.visibilityRange, 4);
    EXPECT_EQ(turret.defencePoints, 2);
    EXPECT_EQ(turret.health, 10);
    EXPECT_EQ(turret.maxHealth, 10);
    EXPECT_EQ(turret.GetActionsCount(), 1);
    EXPECT_EQ(turret.killedByTeam, -1);
    // A unit made on a board takes its turn index from there; the kinds test below shows -1
    // without one.
    EXPECT_EQ(turret.TurnIndex(), board->CurrentTurnIndex());
    EXPECT_FALSE(turret.IsDead());
    EXPECT_EQ(turret.healthPercent(), 100);
}

TEST_F(ServerUnitTest, CountersNeverGoBelowZeroAndReportTheRequest) {
    ServerUnit& unit = Make(MakeUnitData(1, Type::Unit));
    RecordingView view("A", &log);
    unit.SetListener(&view);
    unit.AddEffort(4);
    // 4 - 10 stops at 0, but the view receives -10. Anyone adding up the reported amounts would
    // therefore not arrive at the stored effort.
    unit.AddEffort(-10);
    EXPECT_EQ(unit.GetEffort(), 0);
    unit.AddEffort(9);
    // A decrease is reported as a negative amount, and the flag reaches the view too, as the "all"
    // in the log.
    unit.DecreaseEffort(5, true);
    EXPECT_EQ(unit.GetEffort(), 4);
    unit.AddActionPoints(-1);
    unit.AddActionPoints(-3);
    EXPECT_EQ(unit.GetActionsCount(), 0);
    // Effort is still 4 at this point, so having no action points is enough to rule out cards.
    EXPECT_FALSE(unit.CanUseCards());
    EXPECT_EQ(log, (std::vector<std::string>{"A:effort 4", "A:effort -10", "A:effort 9", "A:effort -5 all",
                                             "A:actions -1", "A:actions -3"}));
}

TEST_F(ServerUnitTest, MinesDoNotOccupyAndWrecksKeepBlocking) {
    CellData* cell = board->GetCell(2, 2);
    ServerUnit& mine = Make(MakeUnitData(4, Type::Mine));
    // The unit knows its cell, but the cell does not know the mine. That is why the wreck can be
    // placed on the same cell next.
    mine.SetCell(cell);
    EXPECT_EQ(cell->occupant(), nullptr);
    EXPECT_FALSE(cell->isBusy());

    ServerUnit& wreck = Make(MakeUnitData(5, Type::StaticUnit));
    wreck.SetCell(cell);
    EXPECT_EQ(cell->occupant(), &wreck);
    // Moving the wreck clears the occupant of the old cell, yet that cell stays busy. Code looking
    // for a free cell cannot rely on a null occupant alone.
    wreck.SetCell(board->GetCell(3, 3));
    EXPECT_EQ(cell->occupant(), nullptr);
    EXPECT_TRUE(cell->isBusy());
    EXPECT_TRUE(cell->alwaysBusy);
    EXPECT_EQ(wreck.GetCellForTrigger(), board->GetCell(3, 3));
    // Goes back to the cell held before the last move, here (2, 2).
    wreck.RestoreCell();
    EXPECT_EQ(wreck.GetCell(), cell);
}

TEST_F(ServerUnitTest, ABigUnitOccupiesItsBlockAndFacesWithOneSide) {
    ServerUnit& big = Make(MakeUnitData(6, Type::Unit, 2));
    big.SetCell(board->GetCell(3, 4));
    // The cell given to SetCell is the corner with the lowest indices, and the block grows towards
    // higher i and j. The order matters, as whole vectors are compared: j changes fastest.
    const std::vector<CellData*> block{board->GetCell(3, 4), board->GetCell(3, 5), board->GetCell(4, 4),
                                       board->GetCell(4, 5)};
    EXPECT_EQ(big.GetOccupiedCells(), block);
    for (CellData* cell : block) EXPECT_EQ(cell->occupant(), &big);
    // Right is the side with the higher i, so the front is the two cells with i = 4. Up is the
    // side with the higher j, the two cells with j = 5.
    big.SetDirection(UnitDirection::Right);
    EXPECT_EQ(big.GetFrontCells(), (std::vector<CellData*>{board->GetCell(4, 4), board->GetCell(4, 5)}));
    big.SetDirection(UnitDirection::Up);
    EXPECT_EQ(big.GetFrontCells(), (std::vector<CellData*>{board->GetCell(3, 5), board->GetCell(4, 5)}));
    // At the map's edge the missing cells are empty entries.
    EXPECT_EQ(big.GetOccupiedCells(board->GetCell(7, 7)),
              (std::vector<CellData*>{board->GetCell(7, 7), nullptr, nullptr, nullptr}));
}

// The front cells filled into a list kept from call to call are those a new list gets, for a
// one-cell and a larger unit, in every facing, inside the map, at its edge and with no cell.
TEST_F(ServerUnitTest, FrontCellsFilledIntoAKeptListAreThoseOfANewList) {
    ServerUnit& big = Make(MakeUnitData(6, Type::Unit, 2));
    big.SetCell(board->GetCell(3, 4));
    ServerUnit& small = Make(MakeUnitData(7, Type::Unit));
    small.SetCell(board->GetCell(1, 1));
    // Starts with three unrelated cells, more than a front of either unit holds, so a call that
    // appended or left old entries behind would differ from the new list.
    std::vector<CellData*> kept{board->GetCell(0, 0), board->GetCell(0, 1), board->GetCell(0, 2)};
    // Counts what was compared, so that two empty lists agreeing everywhere cannot pass the test.
    size_t entries = 0;
    constexpr UnitDirection FACINGS[] = {UnitDirection::Up, UnitDirection::Down, UnitDirection::Right,
                                         UnitDirection::Left};
    for (ServerUnit* unit : {&big, &small})
        for (UnitDirection facing : FACINGS) {
            unit->SetDirection(facing);
            // The cells cover the inside, the far corner, the low edge of i and no cell at all.
            // The null needs its cast because a braced list must have one element type to be
            // deduced.
            for (const CellData* cell : {board->GetCell(3, 4), board->GetCell(7, 7), board->GetCell(0, 6),
                                         static_cast<CellData*>(nullptr)}) {
                // The cell is packed as i * 10 + j, so (7, 7) reads 77; indices stay below 8 and
                // cannot collide. No cell reads -1.
                SCOPED_TRACE(korv::Format("unit {0} facing {1} cell {2}", unit->id, static_cast<int32_t>(facing),
                                          cell ? cell->i * 10 + cell->j : -1));
                const std::vector<CellData*> fresh = unit->GetFrontCells(cell);
                // The list is deliberately not cleared between calls: what the previous unit,
                // facing or cell left in it must be gone afterwards.
                unit->GetFrontCells(cell, kept);
                EXPECT_EQ(kept, fresh);
                entries += fresh.size();
            }
        }
    // Two units, four facings and four cells make 32 calls, so a total above 32 needs some fronts
    // with more than one entry.
    EXPECT_GT(entries, 32u);  // the larger unit's fronts have two entries
}

TEST_F(ServerUnitTest, SetStatsLeavesOutOfRangeArgumentsAlone) {
    ServerUnit& unit = Make(MakeUnitData(1, Type::Unit));
    RecordingView view("A", &log);
    unit.SetListener(&view);
    unit.AddEffort(3);
    unit.SetStats(-1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(unit.health, 10);
    EXPECT_EQ(unit.GetEffort(), 3);
    // Values above the limit are dropped, not clamped: 11 exceeds the maximum health of 10, 7 the
    // defence limit of 6 and 101 the rage limit of 100. The effort of 8 in the same call is still
    // taken.
    unit.SetStats(11, 8, 7, 101, 1, 0, 0, 0);
    EXPECT_EQ(unit.health, 10);
    EXPECT_EQ(unit.GetEffort(), 8);
    EXPECT_EQ(unit.defencePoints, 0);
    EXPECT_EQ(unit.rage(), 0.0f);
    EXPECT_EQ(unit.GetActionsCount(), 1);
    EXPECT_TRUE(unit.IsBlind());
    // Values exactly on the limits are accepted: health 0, defence 6 and rage 100.
    unit.SetStats(0, -1, 6, 100, -1, -1, -1, -1);
    EXPECT_TRUE(unit.IsDead());
    EXPECT_EQ(unit.defencePoints, 6);
    EXPECT_EQ(unit.rage(), 100.0f);
    // The number in a stats entry follows the change in effort: 8 - 3 gives 5, and the calls that
    // pass -1 for effort give 0. Health reaching 0 adds no death entry.
    EXPECT_EQ(log, (std::vector<std::string>{"A:effort 3", "A:stats 0", "A:stats 5", "A:stats 0"}));
}

TEST_F(ServerUnitTest, ViewsAreCalledInRegistrationOrderOnceEach) {
    ServerUnit& unit = Make(MakeUnitData(1, Type::Unit));
    // The fan-out does not exist until a view is set, so code that asks for it must handle null.
    EXPECT_EQ(unit.UnitEventListeners(), nullptr);
    unit.AddEffort(1);  // without listeners nothing is called
    RecordingView a("A", &log), b("B", &log);
    unit.SetListener(&a);
    unit.SetListener(&b);
    // Setting the same view again, or a null one, changes nothing: the count stays at 2 and the
    // first view keeps its place at the front.
    unit.SetListener(&a);
    unit.SetListener(nullptr);
    unit.AddActionPoints(1);
    EXPECT_EQ(unit.UnitEventListeners()->Count(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"A:actions 1", "B:actions 1"}));
}

// A listener that throws ends the walk; one added during a walk is called from the next callback.
TEST_F(ServerUnitTest, AThrowingViewEndsTheWalk) {
    // Throws before recording anything, so this view leaves no death entry in the log.
    struct Throwing : RecordingView {
        using RecordingView::RecordingView;
        void OnDeath() override { throw std::runtime_error("view failed"); }
    };
    // Both pointers must be set before the callback runs. It fires on each revival, so the second
    // walk adds the same listener again, which still gets one call.
    struct Adding : RecordingView {
        KorvaneServer::UnitEventsListener* fanOut = nullptr;
        ServerUnit::IUnitEventsListener* late = nullptr;
        using RecordingView::RecordingView;
        void OnRevived() override {
            Add("revived");
            fanOut->AddListener(late);
        }
    };
    KorvaneServer::UnitEventsListener fanOut;
    Throwing a("A", &log);
    RecordingView b("B", &log), c("C", &log);
    Adding d("D", &log);
    d.fanOut = &fanOut;
    d.late = &c;
    // Goes in first, so the late listener joins while the rest of the first revival walk is still
    // ahead.
    fanOut.AddListener(&d);
    fanOut.AddListener(&a);
    fanOut.AddListener(&b);
    // The first listener records the death, the second throws, and the third is never reached. The
    // exception goes through to the caller, and the fan-out still serves the next two walks.
    EXPECT_THROW(fanOut.OnDeath(), std::runtime_error);
    fanOut.OnRevived();
    fanOut.OnRevived();
    EXPECT_EQ(log, (std::vector<std::string>{"D:death", "D:revived", "A:revived", "B:revived", "D:revived",
                                             "A:revived", "B:revived", "C:revived"}));
}

// One row of expected answers per unit kind; the last field is the number of actions per turn.
struct KindCase {
    Type type;
    bool movable, targetable, neverMissed, blocking, visitsZones;
    int32_t actions;
};

TEST(ServerUnitKindTest, KindsAnswerTheirPredicates) {
    // The predicates are independent, so none can be derived from another. A chest blocks its cell
    // but does not visit zones, a barrel visits zones without being movable, and TurretAI is
    // movable yet never missed.
    for (const KindCase& c : std::vector<KindCase>{{Type::Unit, true, true, false, true, true, 2},
                                                   {Type::Barrel, false, true, true, true, true, 2},
                                                   {Type::Chest, false, false, true, true, false, 2},
                                                   {Type::Mine, false, false, true, false, false, 2},
                                                   {Type::StaticUnit, false, true, true, true, true, 2},
                                                   {Type::PowerUp, false, false, true, false, false, 2},
                                                   {Type::UnitOneTurn, true, true, false, true, true, 1},
                                                   {Type::Ooze, false, false, true, false, false, 2},
                                                   {Type::TurretAI, true, true, true, true, true, 1}}) {
        SCOPED_TRACE(korv::EnumToString(c.type));
        // Built with a null board, so these answers come from the kind alone and must not need a
        // board.
        ServerUnit unit(0, 1, MakeUnitData(1, c.type), 1, nullptr, 0, 0);
        EXPECT_EQ(unit.IsMovable(), c.movable);
        EXPECT_EQ(unit.IsTargetable(), c.targetable);
        EXPECT_EQ(unit.IsNeverMissTarget(), c.neverMissed);
        EXPECT_EQ(unit.IsBlockingCell(), c.blocking);
        EXPECT_EQ(unit.CanVisitTriggerZone(), c.visitsZones);
        EXPECT_EQ(unit.GetActionsPerTurn(), c.actions);
        EXPECT_EQ(unit.TurnIndex(), -1);  // no board
    }
}

}  // namespace
