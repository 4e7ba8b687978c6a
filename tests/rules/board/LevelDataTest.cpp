// The board: event delivery and round counting, kills, aggro, removing units
// and the turn-index sequence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Exceptions.h"
#include "data/tables/Constants.h"
#include "data/tables/MissionsDB.h"
#include "support/BoardFixtures.h"

using korv::testing::BoardUnits;
using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::LevelData;
using namespace KorvaneServer::GameEvents;

namespace {

// Records what it is handed; may raise one more event the first time it sees a kind.
struct RecordingListener : IGameEventsListener {
    std::string name;
    std::vector<std::string>* log;
    LevelData* board = nullptr;
    GameEventType raiseOn = GameEventType::Empty;
    RecordingListener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void OnGameEvent(GameEvent& e) override {
        std::string entry = name + ":" + korv::EnumToString(e.id);
        if (e.id == GameEventType::NewTurn) entry += " " + std::to_string(static_cast<GameTurnEvent&>(e).currentTurn);
        log->push_back(entry);
        if (board && e.id == raiseOn) {
            raiseOn = GameEventType::Empty;
            GameEvent nested(GameEventType::MissionLose);
            board->SendGameEvent(nested);
        }
    }
};

class LevelDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelBytes level = LevelBytes::OpenGrid(6, 6);
        // Two soldiers of team 0, an AI soldier of team 1 (sight 3, far away),
        // a barrel of team 2 and a soldier of team 1.
        level.units = {{0, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}, {0, 5, 5, 1, 0, 2, 100003}, {0, 3, 3, 2, 0, 3},
                       {0, 5, 0, 1, 0, 1}};
        board = LoadBoard(level);
        board->SetTeamsHumanity({{1, false}, {0, true}});
    }
    ServerUnit& Unit(int32_t id) { return *board->GetUnitById(id); }
    void Prepared(ServerUnit& unit) {
        GameUnitEvent e(GameEventType::UnitPreparedForTurn, &unit);
        board->SendGameEvent(e);
    }

    BoardUnits definitions;
    std::unique_ptr<LevelData> board;
    std::vector<std::string> log;
};

TEST_F(LevelDataTest, ListenersGetEventsInOrderAndNestedOnesFinishFirst) {
    RecordingListener a("A", &log), b("B", &log);
    a.board = board.get();
    a.raiseOn = GameEventType::MissionStart;
    board->AddGameEventsListener(&a);
    board->AddGameEventsListener(&b);
    board->AddGameEventsListener(&a);
    board->AddGameEventsListener(nullptr);
    GameEvent start(GameEventType::MissionStart);
    board->SendGameEvent(start);
    EXPECT_EQ(log, (std::vector<std::string>{"A:MissionStart", "A:MissionLose", "B:MissionLose", "B:MissionStart"}));
}

TEST_F(LevelDataTest, AThirdPreparationStartsRoundTwoAfterItReachedEveryListener) {
    RecordingListener a("A", &log), b("B", &log);
    board->AddGameEventsListener(&a);
    board->AddGameEventsListener(&b);
    board->StartMission();  // team 0 counts rounds: units 1 and 2
    log.clear();
    Prepared(Unit(1));
    Prepared(Unit(2));
    EXPECT_EQ(board->currentTurn(), 1);
    Prepared(Unit(1));
    EXPECT_EQ(board->currentTurn(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"A:UnitPreparedForTurn", "B:UnitPreparedForTurn", "A:UnitPreparedForTurn",
                                             "B:UnitPreparedForTurn", "A:UnitPreparedForTurn", "B:UnitPreparedForTurn",
                                             "A:NewTurn 2", "B:NewTurn 2"}));
    // An untracked unit does not count; a removed one stops counting.
    Prepared(Unit(3));
    board->RemoveUnit(2);
    Prepared(Unit(1));
    EXPECT_EQ(board->currentTurn(), 3);
}

TEST_F(LevelDataTest, StartingTheMissionVisitsZonesThenAnnouncesTheStart) {
    LevelBytes level = LevelBytes::OpenGrid(3, 1);
    level.zones = {{42, false, {{1, 0}}}};
    level.units = {{0, 1, 0, 1, 0, 1}, {0, 2, 0, 0, 0, 1}};
    auto started = LoadBoard(level);  // zones come after the placed units in the file
    RecordingListener a("A", &log);
    started->AddGameEventsListener(&a);
    started->SetTeamsHumanity({{3, true}, {1, false}});
    started->StartMission();
    EXPECT_EQ(log, (std::vector<std::string>{"A:EnterTriggerZone", "A:MissionStart"}));
    EXPECT_EQ(started->currentTurn(), 1);
    // Team 1 counts rounds: its one movable unit starts round 2 with its second turn.
    GameUnitEvent prepared(GameEventType::UnitPreparedForTurn, started->units[0]);
    started->SendGameEvent(prepared);
    EXPECT_EQ(started->currentTurn(), 1);
    started->SendGameEvent(prepared);
    EXPECT_EQ(started->currentTurn(), 2);
}

TEST_F(LevelDataTest, KillsAreCountedForTheKillerOrTheOtherSide) {
    std::vector<std::pair<int32_t, int32_t>> raised;
    board->SubscribeEnemyKillingAmountChange([&](int32_t team, int32_t total) { raised.push_back({team, total}); });
    ASSERT_EQ(Unit(5).killedByTeam, -1);
    board->RemoveUnit(5);  // team 1 with no killer: counts for team 0
    Unit(1).killedByTeam = 1;
    board->RemoveUnit(1);
    board->RemoveUnit(4);  // a barrel counts for nobody
    board->RemoveUnit(3);  // nor does an AI-kind soldier
    board->RemoveUnit(99);
    EXPECT_EQ(raised, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(board->GetEnemyKilledForTeam(0), 1);
    EXPECT_EQ(board->GetEnemyKilledForTeam(5), 0);
    EXPECT_EQ(board->units.size(), 1u);
    EXPECT_EQ(board->GetCell(0, 0)->occupant(), nullptr);
}

TEST_F(LevelDataTest, MovingNearAnEnemyAggroesBothButNotTheDead) {
    ServerUnit& hero = Unit(1);
    ServerUnit& enemy = Unit(3);
    EXPECT_FALSE(board->IsUnitAggred(&enemy));
    enemy.health = 0;
    board->VisitTriggers(&hero, board->GetCell(4, 4), true);
    EXPECT_FALSE(board->IsUnitAggred(&enemy));
    EXPECT_FALSE(board->IsUnitAggred(&hero));
    enemy.health = 10;
    board->VisitTriggers(&hero, board->GetCell(4, 4), true);
    EXPECT_TRUE(board->IsUnitAggred(&enemy));
    EXPECT_TRUE(board->IsUnitAggred(&hero));
    // Its creep group went in with it.
    enemy.creepGroup = 100003;
    board->RemoveUnit(3);
    EXPECT_TRUE(board->IsUnitAggred(&enemy));
}

// A unit of the moved unit's own team is no enemy: however near, neither notices the other.
TEST_F(LevelDataTest, MovingBesideATeammateAggroesNeither) {
    ServerUnit& hero = Unit(1);
    ServerUnit& mate = Unit(2);
    mate.visibilityRange = 3;  // it would see the hero, 1 away
    hero.visibilityRange = 3;
    board->VisitTriggers(&hero, board->GetCell(1, 1), true);
    EXPECT_FALSE(board->IsUnitAggred(&mate));
    EXPECT_FALSE(board->IsUnitAggred(&hero));
    // An enemy as near is noticed.
    mate.team = 1;
    board->VisitTriggers(&hero, board->GetCell(1, 1), true);
    EXPECT_TRUE(board->IsUnitAggred(&mate));
    EXPECT_TRUE(board->IsUnitAggred(&hero));
}

// A moved unit of the creep group that an enemy's aggro brings in is aggred through the group from
// then on: it is not marked by itself as well.
TEST_F(LevelDataTest, AMovedUnitAggredThroughTheEnemysGroupIsNotMarkedItself) {
    ServerUnit& hero = Unit(1);
    hero.creepGroup = 100003;  // the enemy's group
    hero.visibilityRange = 3;  // it would see the enemy, 2 away
    board->VisitTriggers(&hero, board->GetCell(4, 4), true);
    EXPECT_TRUE(board->IsUnitAggred(&Unit(3)));
    EXPECT_TRUE(board->IsUnitAggred(&hero));
    hero.creepGroup = 0;
    EXPECT_FALSE(board->IsUnitAggred(&hero));
    // Out of the group it is marked by itself on its next move.
    board->VisitTriggers(&hero, board->GetCell(4, 4), true);
    EXPECT_TRUE(board->IsUnitAggred(&hero));
}

// A unit of several cells is as near an enemy as the nearest cell of its block.
TEST_F(LevelDataTest, ALargeUnitAggroesFromTheNearestCellOfItsBlock) {
    struct Case {
        const char* what;
        int32_t size;
        bool aggroed;
    };
    for (const Case& c : std::vector<Case>{{"the one cell is 5 away, beyond the sight of 3", 1, false},
                                          {"the block's far corner is 3 away", 2, true}}) {
        SetUp();
        ServerUnit& hero = Unit(1);
        hero.size = c.size;
        board->VisitTriggers(&hero, board->GetCell(3, 2), true);
        EXPECT_EQ(board->IsUnitAggred(&Unit(3)), c.aggroed) << c.what;
    }
}

// A zone holds a unit when any cell of the unit's block lies in it; a block of no cells lies nowhere.
TEST_F(LevelDataTest, AZoneHoldsAUnitByAnyCellOfItsBlock) {
    struct Case {
        const char* what;
        int32_t size, i, j;
        bool inside;
    };
    for (const Case& c : std::vector<Case>{{"one cell on the zone", 1, 1, 1, true},
                                          {"one cell beside it", 1, 0, 0, false},
                                          {"a 2 x 2 block whose last cell is on it", 2, 0, 0, true},
                                          {"a 2 x 2 block past it", 2, 2, 2, false},
                                          {"no block", 0, 1, 1, false}}) {
        LevelBytes level = LevelBytes::OpenGrid(4, 4);
        level.zones = {{42, false, {{1, 1}}}};
        level.units = {{0, 3, 3, 0, 0, 1}};
        auto zoneBoard = LoadBoard(level);
        ServerUnit& unit = *zoneBoard->units[0];
        unit.size = c.size;
        zoneBoard->VisitTriggers(&unit, zoneBoard->GetCell(c.i, c.j), true);
        EXPECT_EQ(zoneBoard->triggerZones[0].GetUnitsInZone().size(), c.inside ? 1u : 0u) << c.what;
    }
}

TEST_F(LevelDataTest, TurnIndexes) {
    EXPECT_EQ(board->CurrentTurnIndex(), 5);  // one per created unit
    EXPECT_EQ(board->GetTurnIndexForBecomingCurrentUnit(), 0);
    Unit(2).SetTurnIndex(40);
    EXPECT_EQ(board->CurrentTurnIndex(), 40);
    Unit(2).SetTurnIndex(7);
    EXPECT_EQ(board->CurrentTurnIndex(), 40);
    EXPECT_EQ(board->GetNextTurnIndex(), 41);
    LevelData empty(nullptr, nullptr, nullptr, -1);
    EXPECT_THROW(empty.GetTurnIndexForBecomingCurrentUnit(), korv::InvalidOperationException);
}

TEST(LevelDataCreepsTest, TheCreepLevelComesFromTheArmourWithinTheMissionsBounds) {
    using KorvaneServer::GameData::AccountData;
    using KorvaneServer::GameData::MissionData;
    AccountData account;
    account.armorLevels = {3, 9, 1, 0};
    account.ratings[static_cast<size_t>(AccountData::PlayerRating::SkullsDifficulty)] = 4;
    MissionData bounded;
    bounded.id = 10;
    bounded.minCreepsLevel = 10;
    MissionData capped;
    capped.id = 11;
    capped.maxCreepsLevel = 5;
    MissionData skulls;
    skulls.id = Constants::SKULLS_ARENA_ID;
    skulls.minCreepsLevel = 2;
    skulls.maxCreepsLevel = 1;
    EXPECT_EQ(LevelData(&account, nullptr, nullptr, -1).creepsLevel(), 9);
    EXPECT_EQ(LevelData(&account, &bounded, nullptr, -1).creepsLevel(), 10);
    EXPECT_EQ(LevelData(&account, &capped, nullptr, -1).creepsLevel(), 5);
    EXPECT_EQ(LevelData(&account, &skulls, nullptr, -1).creepsLevel(), 6);
}

TEST_F(LevelDataTest, TeamsAndUnitsAreFound) {
    EXPECT_EQ(board->GetHumanTeam(), 0);
    EXPECT_TRUE(board->IsPlayerUnit(&Unit(1)));
    EXPECT_FALSE(board->IsPlayerUnit(nullptr));
    EXPECT_FALSE(board->IsHuman(7));
    EXPECT_EQ(board->FindUnit(board->GetCell(5, 5)), &Unit(3));
    EXPECT_EQ(board->FindUnit(nullptr), nullptr);
}

TEST_F(LevelDataTest, AZoneReportsAMovableUnitOnceOnEntry) {
    LevelBytes level = LevelBytes::OpenGrid(4, 1);
    level.zones = {{42, false, {{2, 0}}}, {43, true, {{2, 0}}}};
    level.units = {{0, 0, 0, 0, 0, 1}};
    auto zoneBoard = LoadBoard(level);
    RecordingListener a("A", &log);
    zoneBoard->AddGameEventsListener(&a);
    ServerUnit& unit = *zoneBoard->units[0];
    auto step = [&](int32_t i, bool last) {
        unit.SetCell(zoneBoard->GetCell(i, 0));
        zoneBoard->VisitTriggers(&unit, unit.GetCell(), last);
    };
    step(2, false);  // the ordinary zone reports the entry; the last-step zone waits
    step(2, true);   // the last-step zone reports the move's end
    step(3, true);
    step(2, true);   // entering again: both report
    EXPECT_EQ(log, (std::vector<std::string>{"A:EnterTriggerZone", "A:EnterTriggerZone", "A:EnterTriggerZone",
                                             "A:EnterTriggerZone"}));
    EXPECT_EQ(zoneBoard->triggerZones[0].GetUnitsInZone().size(), 1u);
    zoneBoard->RemoveUnit(unit.id);
    EXPECT_TRUE(zoneBoard->triggerZones[0].GetUnitsInZone().empty());
}

}  // namespace
