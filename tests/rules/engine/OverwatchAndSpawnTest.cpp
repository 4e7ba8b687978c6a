// Overwatch shots at moving units, spawner draws and busy spawn cells, the
// client's rebuilding of spawns, and the script's orders on units.

#include "EngineFixture.h"
#include "data/tables/AmmoDB.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "rules/board/CellData.h"
#include "rules/board/GameLogic.h"

namespace korv::testing {
namespace {

using KorvaneServer::Events::EventId;
using KorvaneServer::GameData::WeaponData;

// Checks three things a board does with units besides card play: overwatch shots at a moving
// target, the choice of units and cells when a spawner fires, and script orders that wait in the
// delayed work. The random draws are scripted where the outcome depends on them, so the order in
// which the code draws is part of what these tests fix. Spawn tests load a bare board without an
// engine, while the overwatch and order tests start a full battle. The client side is covered by
// rebuilding a spawn from plain values, with and without a battle controller.
constexpr int32_t RIFLE_CARD = 502;

TEST_F(EngineTest, AWeaponWithOverwatch150FiresTwiceAtMostBetweenItsOwnersTurns) {
    StartBattle();
    // Static because the card refers to it by pointer, and the card table is emptied only in
    // TearDown, after the locals of this body are gone.
    static WeaponData weapon;
    weapon.attackRange = WeaponData::AttackRange::Ranged;
    weapon.attacks = 1;
    // Starts from the hit card, so the rifle keeps its accuracy of 100 and range of 8.
    CardData rifle = MakeHitCard();
    rifle.id = RIFLE_CARD;
    rifle.type = CardData::Type::Equip;
    rifle.handType = CardData::HandType::OneHanded;
    rifle.actionParameters = {1, 150, 0};
    rifle.ammoCapacity = 5;
    rifle.weapon = &weapon;
    // SetItems replaces the whole table, so the two fixture cards are listed again beside the
    // rifle.
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard(), rifle});
    ServerUnit* enemy = engine->GetUnitById(1);
    enemy->Equip(KorvaneServer::GameData::CardsDB::Get(RIFLE_CARD), 0);
    ASSERT_EQ(enemy->GetEquipment()[0].ammoCapacity, 5);
    ServerUnit* hero = Current();
    ScriptedRandom draws;
    // Many more zeros than the shots are meant to need, so that the script does not run dry.
    for (int n = 0; n < 40; ++n) draws.Enqueue(0);
    ScopedRandomSource scripted(draws);
    EXPECT_TRUE(enemy->CheckAndApplyOverwatch(hero));
    EXPECT_TRUE(enemy->CheckAndApplyOverwatch(hero));
    // Refused with 3 rounds still loaded, so it is the overwatch limit that stops the third shot
    // and not the ammunition.
    EXPECT_FALSE(enemy->CheckAndApplyOverwatch(hero));
    EXPECT_EQ(enemy->GetEquipment()[0].ammoCapacity, 3);
    EXPECT_EQ(hero->health, 8);
    const auto events = engine->ProcessDelayedEvents();
    ASSERT_TRUE(events.has_value());
    // One event for each shot fired; the refused third attempt leaves none.
    ASSERT_EQ(events->size(), 2u);
    auto* shot = dynamic_cast<KorvaneServer::Events::OverwatchUsedEvent*>((*events)[0].get());
    ASSERT_NE(shot, nullptr);
    // The event keeps the count from its own moment: 5 - 1 = 4 after the first shot, though the
    // weapon itself is down to 3 by now.
    EXPECT_EQ(shot->currentAmmoCapacity, 4);
    ASSERT_NE(shot->cardUsedEvent, nullptr);
    EXPECT_EQ(shot->cardUsedEvent->unitId, enemy->id);
    EXPECT_NE(shot->cardUsedEvent->useCardProcessor, nullptr);
    try {
        enemy->CheckAndApplyOverwatch(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const std::exception&) {
    }
}

// A board with one spawner of three cells.
LevelBytes SpawnLevel(std::vector<int32_t> weights, std::vector<LevelBytes::Cell> busy = {}) {
    LevelBytes level = LevelBytes::OpenGrid(5, 5);
    for (const auto& b : busy)
        for (auto& c : level.cells)
            if (c.i == b.i && c.j == b.j) c.isBusy = true;
    LevelBytes::Spawner spawner;
    spawner.questObjectId = 30;
    spawner.team = 1;
    spawner.spawnUnitsCount = 3;
    spawner.cells = {{0, 0, 0}, {2, 2, 0}, {4, 4, 0}};
    // One unit of definition 1 for each weight. The size has to be read before the next line moves
    // the weights away.
    spawner.units = std::vector<int32_t>(weights.size(), 1);
    spawner.weights = std::move(weights);
    level.spawners = {spawner};
    return level;
}

TEST_F(EngineTest, SpawnWeightClassesFollowTheirValues) {
    struct Case {
        int32_t classDraw;
        size_t spawned;
        std::vector<int32_t> indexes;
    };
    // Weights 5, 5, 1: the classes are 5 and 1 (running sums 5 and 6).
    for (const Case& c : std::vector<Case>{{4, 2, {0, 1}}, {5, 1, {2}}}) {
        SCOPED_TRACE(c.classDraw);
        // Each case loads a new board, since the units of the last one would still occupy its
        // cells.
        auto board = LoadBoard(SpawnLevel({5, 5, 1}));
        ScriptedRandom draws{c.classDraw, 0, 0, 0, 0, 0, 0};
        ScopedRandomSource scripted(draws);
        const auto events = board->SpawnUnits(30);
        // Only members of the drawn class are spawned, so fewer than the three requested units can
        // appear.
        ASSERT_EQ(events.size(), c.spawned);
        std::vector<int32_t> indexes;
        for (const auto& e : events) indexes.push_back(e->unitIndex);
        // The order of units within a class is not under test, so the indexes are sorted before
        // they are compared.
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(indexes, c.indexes);
    }
}

// Classes 5, INT32_MAX and -5 sum to INT32_MAX; the running sum passes it on the way (a draw of 10 takes the
// second class, where 32-bit sums would wrap past it to the third).
TEST_F(EngineTest, SpawnWeightSumsNearTheIntLimitDoNotWrap) {
    auto board = LoadBoard(SpawnLevel({5, 2147483647, -5}));
    // The running sums are 5, 2147483652 and 2147483647; the draw of 10 is past the first and
    // below the second, so it takes unit 1.
    ScriptedRandom draws{10, 0, 0};
    ScopedRandomSource scripted(draws);
    const auto events = board->SpawnUnits(30);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->unitIndex, 1);
}

TEST_F(EngineTest, BusySpawnCellsAreReplacedByFreeNeighboursNotYetUsed) {
    // (2,2) and (4,4) are busy; the free (0,0) goes first.
    auto board = LoadBoard(SpawnLevel({1, 1, 1}, {{2, 2}, {4, 4}}));
    ScriptedRandom draws{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ScopedRandomSource scripted(draws);
    const auto events = board->SpawnUnits(30);
    ASSERT_EQ(events.size(), 3u);
    // cellIndex still names the configured spawn cell, while cellI and cellJ tell where the unit
    // really stands: (2,2) becomes (1,2) and (4,4) becomes (3,4).
    EXPECT_EQ(events[0]->cellIndex, 0);
    EXPECT_EQ(std::make_pair(events[0]->cellI, events[0]->cellJ), std::make_pair(0, 0));
    EXPECT_EQ(events[1]->cellIndex, 1);
    EXPECT_EQ(std::make_pair(events[1]->cellI, events[1]->cellJ), std::make_pair(1, 2));
    EXPECT_EQ(events[2]->cellIndex, 2);
    EXPECT_EQ(std::make_pair(events[2]->cellI, events[2]->cellJ), std::make_pair(3, 4));
    try {
        // No spawner carries the id 31, and that is an error rather than an empty list of events.
        board->SpawnUnits(31);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Can't spawn units from questObjectId: 31. Spawner is null");
    }
}

TEST_F(EngineTest, ALargeUnitIsSpawnedOnlyWhereItsWholeBlockIsFree) {
    using T = ServerUnit::UnitType;
    constexpr int32_t SOLDIER = 1, SENTINEL = 24;
    // The last argument makes the sentinel two cells wide, while the soldier takes one cell.
    KorvaneServer::GameData::UnitsDB::SetItems({MakeUnitData(SOLDIER, T::Unit), MakeUnitData(SENTINEL, T::Unit, 2)});
    // Two spawn cells side by side: the soldier lands on (1, 0) first, and a sentinel of
    // 2 x 2 on (0, 0) would cover it.
    LevelBytes level = LevelBytes::OpenGrid(4, 4);
    LevelBytes::Spawner spawner;
    spawner.questObjectId = 30;
    spawner.team = 1;
    spawner.spawnUnitsCount = 2;
    spawner.cells = {{0, 0, 0}, {1, 0, 0}};
    spawner.units = {SOLDIER, SENTINEL};
    level.spawners = {spawner};
    auto board = LoadBoard(level);
    // The weight class, then per unit a cell and a candidate: (1, 0) and the soldier, (0, 0) and the sentinel.
    ScriptedRandom draws{0, 1, 0, 0, 0};
    ScopedRandomSource scripted(draws);
    const auto events = board->SpawnUnits(30);
    ASSERT_EQ(events.size(), 2u);
    ServerUnit* soldier = board->GetUnitById(events[0]->unitId);
    ServerUnit* sentinel = board->GetUnitById(events[1]->unitId);
    EXPECT_EQ(soldier->GetCell(), board->GetCell(1, 0));
    // The sentinel takes the first neighbour of its spawn cell where it fits, and says so.
    EXPECT_EQ(events[1]->cellIndex, 0);
    // A block at (0,0) would include the soldier's cell (1,0). From (0,1) it covers (0,1), (1,1),
    // (0,2) and (1,2), which are all free.
    EXPECT_EQ(std::make_pair(events[1]->cellI, events[1]->cellJ), std::make_pair(0, 1));
    EXPECT_EQ(sentinel->GetCell(), board->GetCell(0, 1));
    EXPECT_EQ(board->GetCell(1, 0)->occupant(), soldier);
    for (auto [i, j] : {std::pair{0, 1}, {1, 1}, {0, 2}, {1, 2}}) EXPECT_EQ(board->GetCell(i, j)->occupant(), sentinel);
    // All five draws are used up, and moving the sentinel to a neighbour took none of its own.
    EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(EngineTest, FindEmptyCellNeverGivesTheStartOrATriedCell) {
    auto board = LoadBoard(LevelBytes::OpenGrid(3, 3));
    KorvaneServer::GameData::CellData* centre = board->GetCell(1, 1);
    std::vector<KorvaneServer::GameData::CellData*> tried;
    // The centre of a 3 x 3 grid has eight neighbours, so eight searches succeed if each found
    // cell is added to the tried ones.
    for (int n = 0; n < 8; ++n) {
        KorvaneServer::GameData::CellData* found = board->FindEmptyCell(centre, centre, 0, 1, tried);
        ASSERT_NE(found, nullptr);
        EXPECT_NE(found, centre);
        for (auto* t : tried) EXPECT_FALSE(t->Equals(found));
        tried.push_back(found);
    }
    // With every neighbour tried the search gives null instead of repeating a cell or falling back
    // to the centre.
    EXPECT_EQ(board->FindEmptyCell(centre, centre, 0, 1, tried), nullptr);
}

// Acts as the battle controller and as its own initiative bar. The constructor registers it as the
// current instance, so the board's lookup finds it, and each id added to the bar is kept, so a
// unit added twice would show up twice.
class RecordingController : public GameLogic, public GameLogic::IInitiativeBarService {
public:
    std::vector<int32_t> onBar;
    RecordingController() { SetInstance(this); }
    GameLogic::IInitiativeBarService* InitiativeBarService() override { return this; }
    void AddUnitToBar(ServerUnit* unit) override { onBar.push_back(unit->id); }
};

TEST_F(EngineTest, TheClientRebuildsASpawnAndPutsAnActingUnitOnTheBarOnce) {
    LevelBytes level = SpawnLevel({1, 1, 1});
    // Gives the spawner a behaviour, which is what brings its rebuilt unit onto the bar; the later
    // test leaves the default and no controller is looked up.
    level.spawners[0].aiBehavior = 1;
    auto board = LoadBoard(level);
    {
        RecordingController controller;
        // The two -1 at the end give no position of their own, so the unit goes to spawn cell 1,
        // which is (2,2). The 77 and 9 return as its turn index and prefab id.
        ServerUnit* unit = board->OnSpawnUnit(40, 0, 1, 0, 0, 2, nullptr, KorvaneServer::GameData::AccountData::ArmorType::PowerArmor, {}, nullptr, 77, 9, -1, -1);
        EXPECT_EQ(unit->GetCell(), board->GetCell(2, 2));
        EXPECT_EQ(unit->TurnIndex(), 77);
        EXPECT_EQ(unit->UnitPrefabId, 9);
        EXPECT_EQ(controller.onBar, std::vector<int32_t>{40});
        EXPECT_EQ(board->GetUnitById(40), unit);
    }
    // Without a battle controller the lookup logs its line and the unit is still built.
    board->OnSpawnUnit(41, 0, 0, 1, 0, 2, nullptr, KorvaneServer::GameData::AccountData::ArmorType::PowerArmor, {}, nullptr, 78, 9, 1, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Singleton: Can't find object GameLogic"));
    // Here the last two arguments are 1 and 0, and they win over spawn cell 0 at (0,0).
    EXPECT_EQ(board->GetUnitById(41)->GetCell(), board->GetCell(1, 0));
}

TEST_F(EngineTest, AStandingUnaggroedSpawnLooksNoControllerUp) {
    auto board = LoadBoard(SpawnLevel({1, 1, 1}));
    board->OnSpawnUnit(42, 0, 2, 0, 0, 2, nullptr, KorvaneServer::GameData::AccountData::ArmorType::PowerArmor, {}, nullptr, 79, 9, -1, -1);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Singleton"));
}

// An order of the mission script on the units of a quest object waits for the next processing of
// the delayed work, though nothing else is queued.
TEST_F(EngineTest, AScriptOrderOnUnitsWaitsForTheNextProcessing) {
    using KorvaneServer::GameEvents::GameEventType;
    using KorvaneServer::GameEvents::GameQuestObjectEvent;
    struct Case {
        const char* what;
        GameEventType order;
        int32_t value;
    };
    for (const Case& c : std::vector<Case>{{"damage", GameEventType::DamageUnitsWithQuestObjectId, 2},
                                           {"a card", GameEventType::InsertCardInDeckWithObjectId, HIT_CARD}}) {
        StartBattle();
        // Drops the work queued by the start, so the order is the only thing waiting.
        engine->ClearDelayedEvents(false);
        ServerUnit* enemy = engine->GetUnitById(1);
        // 77 is the id the fixture's enemy spawner gives its units, and the order below is
        // addressed to it.
        ASSERT_EQ(enemy->questObjectId, 77) << c.what;
        const int32_t health = enemy->health;
        const size_t deck = enemy->GetDeck().size();
        GameQuestObjectEvent order(c.order, 77, c.value);
        engine->OnGameEvent(order);
        // Taking the order changes neither health nor deck yet; both orders are checked for both
        // values.
        EXPECT_EQ(enemy->health, health) << c.what;
        EXPECT_EQ(enemy->GetDeck().size(), deck) << c.what;
        engine->ProcessDelayedEvents();
        if (c.order == GameEventType::DamageUnitsWithQuestObjectId) {
            EXPECT_LT(enemy->health, health) << c.what;
        } else {
            ASSERT_EQ(enemy->GetDeck().size(), deck + 1) << c.what;
            // The card goes to the front of the deck, not to its end.
            EXPECT_EQ(enemy->GetDeck().front()->id, HIT_CARD) << c.what;
        }
        // Done once: the next processing finds nothing left to do.
        const int32_t after = enemy->health;
        engine->ProcessDelayedEvents();
        EXPECT_EQ(enemy->health, after) << c.what;
        EXPECT_EQ(enemy->GetDeck().size(), deck + (c.order == GameEventType::DamageUnitsWithQuestObjectId ? 0 : 1))
            << c.what;
    }
}

}  // namespace
}  // namespace korv::testing
