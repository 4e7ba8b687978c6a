// The saved battle: a battle written and restored into a fresh engine writes
// the same bytes again; older versions load by their gates; the engine's own
// fields (current unit, result, start) come back; corrupt battles are refused
// naming what is wrong; a battle resumed at a turn boundary plays on as the
// uninterrupted one.

#include <algorithm>
#include <functional>
#include <regex>

#include "EngineFixture.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/UnitsDB.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "rules/board/GameUtils.h"
#include "rules/cards/Status.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::testing {
namespace {

using KorvaneServer::Buffs::Buff;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;
using KorvaneServer::Statuses::Status;

// SetUp puts a mine under this definition id into the units table, and the tests find the spawned
// mine again through Unit, which searches by definition.
constexpr int32_t SAVED_MINE_DEFINITION = 940;

// An empty mission-script record.
Bytes EmptyScript() {
    // The record is written by the manager's own Save, so Image::Build can embed it in a
    // hand-built battle without spelling out the script's layout.
    QuestEventManager script(nullptr, nullptr);
    MemoryStream out;
    script.Save(out);
    return out.ToArray();
}

// A script with an event that completes at the start and the sample's victory rule: team 1
// has no unit left on the board.
Bytes NotedStartAndVictoryRule() {
    // The bytes serve two uses: StartWithScript plays them as the mission's script, and Restore
    // hands them to the engine beside the saved battle.
    QuestEventManager script(nullptr, nullptr);
    auto noted = std::make_unique<QuestEvent>("noted", 0, nullptr);
    // Completing this event at the start gives the saved battle one completed event, so the tests
    // can expect exactly one after a restore. Two would mean that the victory event had completed
    // as well.
    noted->SetActive(true);
    auto start = std::make_unique<QuestCondition>();
    start->SetType(QuestCondition::Type::MissionStart);
    noted->AddCondition(std::move(start));
    script.AddEvent(std::move(noted));
    auto victory = std::make_unique<QuestEvent>("victory", 1, nullptr);
    victory->SetActive(true);
    auto none = std::make_unique<QuestCondition>();
    none->SetType(QuestCondition::Type::UnitsOnLevelLessOrEqual);
    none->parameters.Set(9, 1);
    none->parameters.Set(1, 0);
    victory->AddCondition(std::move(none));
    auto won = std::make_unique<QuestEffect>();
    won->SetType(QuestEffect::Type::WinMission);
    victory->AddEffect(std::move(won));
    script.AddEvent(std::move(victory));
    MemoryStream out;
    script.Save(out);
    return out.ToArray();
}

// Builds a buff that varies only in its event, use count and value, with the remaining settings
// neutral. The caller owns it until it is moved into a unit by AddBuff or AddArmorTrait.
std::unique_ptr<Buff> MakeBuff(Buff::EventType event, int32_t useCount, int32_t value) {
    auto buff = std::make_unique<Buff>();
    buff->Setup(Buff::ConditionType::None, event, Buff::UseType::None, Buff::SpecialType::Normal, nullptr, useCount,
                value);
    return buff;
}

// Tests here follow one path: start a battle on the fixture's engine, change it, turn it into
// bytes with Save, and load those bytes into a second engine with Restore. Both engines are built
// by NewEngine on the same level, so a difference between them comes from the saved bytes or from
// how they are loaded.
class SavedBattleTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the unit list built below is the one in the table
        // when a test body starts its battle.
        EngineTest::SetUp();
        // The fixture's definitions and a mine.
        using T = ServerUnit::UnitType;
        auto hero = MakeUnitData(heroDefinition, T::Unit);
        hero.playerUnitType = AccountData::PlayerUnits::Hero;
        auto mate = MakeUnitData(MATE_DEFINITION, T::Unit);
        mate.playerUnitType = AccountData::PlayerUnits::Mate1;
        KorvaneServer::GameData::UnitsDB::SetItems({hero, mate, MakeUnitData(ENEMY_DEFINITION, T::UnitWithAI),
                                                    MakeUnitData(1, T::Unit), MakeUnitData(3, T::Barrel),
                                                    MakeUnitData(SAVED_MINE_DEFINITION, T::Mine)});
    }

    // Replaces the fixture's engine, so Run, Play and Current act on the scripted battle from here
    // on. Init has to come before Start, because Init reads the level and the script that Start
    // plays.
    void StartWithScript(const Bytes& script) {
        engine = NewEngine(-1);
        MemoryStream level(BattleLevel(heroDefinition).Build());
        MemoryStream stream(script);
        engine->Init(level, &stream);
        engine->Start();
    }
    // The main user is registered first and so becomes user 0, which the round-trip test relies on
    // when it compares the current player with GetUsers().At(0). Registration must be closed
    // before the engine goes to Init.
    std::unique_ptr<ServerGameLogic> NewEngine(int32_t selectedWave) {
        auto made = std::make_unique<ServerGameLogic>(&mission, KorvaneServer::GameType::PVE_CAMPAIGN, false,
                                                      selectedWave);
        made->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
        made->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
        made->EndRegistration();
        return made;
    }
    // A fresh engine restored from the saved battle on the fixture level.
    std::unique_ptr<ServerGameLogic> Restore(const Bytes& saved, int32_t selectedWave = -1) {
        // The wave given here is only what the engine is built with. A saved battle from version 8
        // on carries its own wave and overrides it: with 5 passed in and 3 saved, the restored
        // engine reports 3.
        auto restored = NewEngine(selectedWave);
        MemoryStream level(BattleLevel(heroDefinition).Build());
        MemoryStream script(NotedStartAndVictoryRule());
        MemoryStream stream(saved);
        // The three streams are locals, so Init must have read what it needs before this function
        // returns. Start is not called here, which lets a test see whether the saved battle itself
        // counts as started.
        restored->Init(level, &script, &stream);
        return restored;
    }
    // Saving can change the battle it is given, hence the non-const reference: a current unit no
    // longer on the board is cleared, and a unit without a cell is put back on its previous one.
    // Two tests below check the original engine for this after the save.
    static Bytes Save(ServerGameLogic& logic) { return GameUtils::CreateSaveGame(logic); }
    // Searches by definition, not by unit id, and returns the first match in board order, or null
    // when there is none. The engine is a parameter because the tests look up the same unit in
    // both the original and the restored battle.
    ServerUnit* Unit(ServerGameLogic& logic, int32_t dataId) const {
        for (ServerUnit* unit : logic.GetLevel()->units)
            if (unit->dataId == dataId) return unit;
        return nullptr;
    }

    // A battle with a status, buffs, a trait, a mine and its owner, a completed quest event,
    // an aggroed group and kills.
    void StartRichBattle() {
        StartWithScript(NotedStartAndVictoryRule());
        ServerUnit* hero = Current();
        // A real command is played first, so the state also holds what an ordinary hit leaves
        // behind and not only the parts added by hand below.
        Run(*Play(hero->id, 2, HIT_CARD, 3, 0));
        auto status = std::make_unique<Status>();
        status->SetData(Status::Type::UnitStartTurn, KorvaneServer::GameData::CardsDB::Get(HIT_CARD), 2, 3, false);
        // The id is drawn from the hero's own counter and the user is set before the status is
        // added, so it enters the save complete.
        status->id = hero->GetNextStatusId();
        status->SetUser(hero->id, hero->team);
        hero->AddStatus(std::move(status));
        auto counted = MakeBuff(Buff::EventType::UnitTurn, 2, 5);
        // One of the two uses is spent before the save. The restored buff must then show a use
        // counter of 1, which tells it from a buff rebuilt with its full count of 2.
        counted->ApplyBuff(true);
        hero->AddBuff(std::move(counted));
        hero->AddArmorTrait(MakeBuff(Buff::EventType::TakeDamage, -1, 7));
        auto* level = engine->GetLevel();
        // The hero is passed as the spawner and becomes the mine's owner. The mine joins the board
        // after the hero, and that order is what lets a restore find the owner again.
        level->SpawnUnit(hero, SAVED_MINE_DEFINITION, 0, level->GetCell(5, 5), KorvaneServer::UnitDirection::Up, 1);
        level->AddAggredGroup(555);
        level->IncreaseEnemyKilledForTeam(0, 2);
        // Drops the events queued by the direct changes above, which no command will send, so the
        // battle is saved in the state it has between commands.
        engine->ClearDelayedEvents(false);
    }
};

TEST_F(SavedBattleTest, ARestoredBattleWritesTheSameBytesAgain) {
    StartRichBattle();
    const Bytes saved = Save(*engine);
    const size_t eventsBefore = team0.events.size();
    auto restored = Restore(saved);
    // Both engines report to the same team 0 listener, so an event sent during the restore would
    // show up as a higher count here.
    EXPECT_EQ(team0.events.size(), eventsBefore) << "a restored battle sends no game-ready event";
    // Equal bytes cover the values but not the links between objects. The checks that follow make
    // sure that owners, cells, users and the status's unit point at the restored engine's own
    // objects and not at null or at the first battle's.
    EXPECT_EQ(Save(*restored), saved);

    ServerUnit* hero = Unit(*restored, heroDefinition);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(restored->GetCurrentUnit(), hero);
    EXPECT_EQ(restored->GetCurrentPlayer(), restored->GetUsers().At(0).get());
    ASSERT_EQ(hero->GetStatuses().size(), 1u);
    EXPECT_EQ(hero->GetStatuses()[0]->GetUnit(), hero);
    ASSERT_EQ(hero->GetBuffs().size(), 1u);
    EXPECT_EQ(hero->GetBuffs()[0]->GetUseCounter(), 1);
    EXPECT_EQ(hero->GetArmorTraits().size(), 1u);
    ServerUnit* mine = Unit(*restored, SAVED_MINE_DEFINITION);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->owner, hero);
    EXPECT_EQ(restored->GetLevel()->GetCell(5, 5), mine->GetCell());
    EXPECT_EQ(restored->GetLevel()->landMines, std::vector<ServerUnit*>{mine});
    EXPECT_EQ(restored->GetLevel()->GetQuestEventManager()->GetOrderedCompletedEvents().size(), 1u);
    // The probe is never put on the board. It only carries group 555 into the question, since the
    // set of aggroed groups is asked through a unit.
    ServerUnit probe(0, 0, *KorvaneServer::GameData::UnitsDB::Get(ENEMY_DEFINITION), 1, nullptr, 1, -1);
    probe.creepGroup = 555;
    EXPECT_TRUE(restored->GetLevel()->IsUnitAggred(&probe));
    EXPECT_EQ(restored->GetLevel()->GetEnemyKilledForTeam(0), 2);
    EXPECT_TRUE(restored->IsStarted());
    EXPECT_FALSE(restored->IsGameEnded());
}

TEST_F(SavedBattleTest, OwnersAreFoundOnlyAmongUnitsReadBeforeTheMine) {
    StartRichBattle();
    auto& units = engine->GetLevel()->units;
    ServerUnit* mine = Unit(*engine, SAVED_MINE_DEFINITION);
    // Moves the mine to the front and shifts the units before it back by one: hero, mate, enemy,
    // mine becomes mine, hero, mate, enemy. The mine is then read while the hero does not exist
    // yet, so its owner comes back null.
    std::rotate(units.begin(), std::find(units.begin(), units.end(), mine), std::find(units.begin(), units.end(), mine) + 1);
    auto restored = Restore(Save(*engine));
    EXPECT_EQ(Unit(*restored, SAVED_MINE_DEFINITION)->owner, nullptr);
}

TEST_F(SavedBattleTest, ACurrentUnitTakenOffTheBoardIsSavedAsNone) {
    StartBattle();
    // The unit leaves the board while the engine still counts it as current. Without the clean-up
    // during the save, the file would name a unit that it does not contain, and loading refuses
    // such a battle.
    engine->GetLevel()->RemoveUnit(Current()->id);
    const Bytes saved = Save(*engine);
    EXPECT_EQ(engine->GetCurrentUnit(), nullptr);
    // The client reads the header into its own board.
    KorvaneServer::GameData::LevelData board(nullptr, &mission, nullptr, -1);
    MemoryStream level(BattleLevel(heroDefinition).Build());
    board.Init(level, true);
    MemoryStream stream(saved);
    // LoadSavedGame is called directly because it returns the header, which an engine does not
    // expose. Four units start the battle and one was removed, so three are read.
    const GameUtils::SavedGameData header = GameUtils::LoadSavedGame(stream, board);
    EXPECT_EQ(header.currentUnitId, 0);
    EXPECT_EQ(header.version, 8);
    EXPECT_EQ(board.units.size(), 3u);
}

TEST_F(SavedBattleTest, AUnitOffItsCellIsSavedOnItsPreviousCell) {
    StartBattle();
    ServerUnit* enemy = Unit(*engine, ENEMY_DEFINITION);
    KorvaneServer::GameData::CellData* cell = enemy->GetCell();
    // Only the unit loses its cell here. The save has to restore it from the previous cell,
    // because a saved unit is written with cell coordinates and loading refuses a place where no
    // cell is.
    enemy->SetCell(nullptr);
    auto restored = Restore(Save(*engine));
    EXPECT_EQ(enemy->GetCell(), cell);
    ServerUnit* copy = restored->GetUnitById(enemy->id);
    EXPECT_EQ(copy->GetCell(), restored->GetLevel()->GetCell(cell->i, cell->j));
    // The link is checked from both ends: the unit knows its cell, and the cell names the unit as
    // its occupant.
    EXPECT_EQ(copy->GetCell()->occupant(), copy);
}

TEST_F(SavedBattleTest, ABattleSavedAfterItsEndKeepsItsResultAndMakesItsEndEvents) {
    StartBattle();
    engine->GameEnded(0);
    auto restored = Restore(Save(*engine));
    EXPECT_TRUE(restored->IsGameEnded());
    EXPECT_EQ(restored->WinnerTeam(), 0);
    // The restored engine has to raise the end event itself. The original's queue belongs to
    // another object, and without a new event the players of a resumed battle would not be told
    // that it is over.
    auto events = restored->ProcessDelayedEvents();
    ASSERT_TRUE(events.has_value());
    bool ended = false;
    for (const auto& e : *events) ended = ended || dynamic_cast<KorvaneServer::Events::GameEndedEvent*>(e.get());
    EXPECT_TRUE(ended);
}

TEST_F(SavedBattleTest, AStartedBattleIsNotStartedAgainAndAnUnstartedOneStartsOnReady) {
    StartBattle();
    auto started = Restore(Save(*engine));
    const int32_t current = started->GetCurrentUnit()->id;
    const size_t events = team0.events.size();
    // Start on a battle restored as started must do nothing. A second run would place the level's
    // units again on top of the four already there, choose a new current unit and send events.
    started->Start();
    EXPECT_EQ(started->GetLevel()->units.size(), 4u);
    EXPECT_EQ(started->GetCurrentUnit()->id, current);
    EXPECT_EQ(team0.events.size(), events);

    auto fresh = NewEngine(-1);
    MemoryStream level(BattleLevel(heroDefinition).Build());
    // Init without Start leaves the level loaded but no unit placed. The saved battle therefore
    // holds an empty board, and the four units appear only once the restored engine is started.
    fresh->Init(level);
    auto unstarted = Restore(Save(*fresh));
    EXPECT_FALSE(unstarted->IsStarted());
    EXPECT_TRUE(unstarted->GetLevel()->units.empty());
    unstarted->Start();
    EXPECT_EQ(unstarted->GetLevel()->units.size(), 4u);
    EXPECT_NE(unstarted->GetCurrentUnit(), nullptr);
}

TEST_F(SavedBattleTest, ABattleSavedMidFightDoesNotEndOnLoad) {
    // The victory rule would fire if the script saw the hero re-created before any enemy.
    StartWithScript(NotedStartAndVictoryRule());
    Run(*Play(Current()->id, 2, HIT_CARD, 3, 0));
    ASSERT_FALSE(engine->IsGameEnded());
    auto restored = Restore(Save(*engine));
    // The hero comes back first (the start puts team 0 first).
    ASSERT_EQ(restored->GetLevel()->units.front()->team, 0);
    EXPECT_FALSE(restored->GetLevel()->GetQuestEventManager()->IsWonMission());
    EXPECT_EQ(restored->GetLevel()->GetQuestEventManager()->GetOrderedCompletedEvents().size(), 1u);
    EXPECT_FALSE(restored->IsGameEnded());
    // The result is optional and may hold nothing, which is fine here; only a game-ended event
    // among the events would be wrong.
    const auto events = restored->ProcessDelayedEvents();
    if (events) {
        for (const auto& e : *events) {
            EXPECT_EQ(dynamic_cast<KorvaneServer::Events::GameEndedEvent*>(e.get()), nullptr);
        }
    }
}

// A hand-built saved battle of a version: one hero with a status (and, from version 7, a
// trait) or no unit, and the fields each version holds.
struct Image {
    int32_t version = 8;
    bool withUnit = true;
    // Must be set to a definition in the units table whenever withUnit is true. The image without
    // a unit may leave it at 0, since no hero is written.
    int32_t heroDefinition = 0;
    uint8_t direction = 2;
    int32_t health = 5;
    uint8_t cellI = 2, cellJ = 3;
    // This count and deckCount change only the number written, not the entries after it: one
    // status and the same card entries follow whatever they say. A value other than 1 therefore
    // makes the image inconsistent on purpose.
    int32_t statusCount = 1;
    int32_t deckCount = 1;
    int32_t grenadeId = 0;
    int32_t currentUnitId = 1;
    // The number of bytes taken off the end, after the trailing ones are added. It must not exceed
    // the size of the image.
    size_t cut = 0;
    Bytes trailing;

    // The format has no field names or markers, so the order and width of the writes must match
    // what the loader reads. One field too many or too few for a version shifts everything after
    // it. The version tests here and in WriteHero are therefore the gates the loader is held to.
    Bytes Build() const {
        MemoryStream s;
        BinaryWriter w(s);
        w.Write(static_cast<uint8_t>(version));
        w.Write(int32_t{3});
        w.Write(int32_t{withUnit ? 2 : 1});
        w.Write(int32_t{0});
        if (version > 2) {
            w.Write(int32_t{1});
            w.Write(int32_t{1});
            w.Write(true);
        }
        w.Write(int32_t{withUnit ? 1 : 0});
        if (withUnit) WriteHero(w);
        w.Write(int32_t{grenadeId != 0 ? 1 : 0});
        if (grenadeId != 0) w.Write(grenadeId);
        w.Write(int32_t{0});
        w.Write(int32_t{0});
        w.Write(int32_t{2});
        w.Write(int32_t{0});
        w.Write(true);
        w.Write(int32_t{1});
        w.Write(false);
        if (version > 1) w.Write(int32_t{10});
        if (version > 5) {
            w.Write(int64_t{40});
            w.Write(int32_t{1});
            w.Write(int32_t{0});
            w.Write(int32_t{4});
        }
        w.WriteBytes(EmptyScript());
        // Without a unit the current unit is written as 0, the value for none, because loading
        // refuses an id that is not on the board.
        w.Write(withUnit ? currentUnitId : 0);
        if (version > 3) w.Write(true);
        w.Write(int32_t{0});
        w.Write(false);
        w.Write(false);
        w.Write(int32_t{-1});
        w.Write(false);
        w.Write(true);
        w.Write(int32_t{1});
        w.Write(int32_t{7});
        // In version 8 this is the last field unless trailing bytes are set. A cut of 3 leaves one
        // of its four bytes, so the loader runs out of data in the middle of the number.
        if (version > 7) w.Write(int32_t{3});
        w.WriteBytes(trailing);
        Bytes bytes = s.ToArray();
        bytes.resize(bytes.size() - cut);
        return bytes;
    }
    // Writes unit 1. The gated values are chosen to differ from what a newly made unit has, such
    // as a visibility range of 4 against 3 and a turn index of 9 against 1, so a test can tell a
    // value that was read from a default.
    void WriteHero(BinaryWriter& w) const {
        for (int32_t v : {0, 1, 1, 0, -1, heroDefinition, 2}) w.Write(v);
        w.Write(direction);
        w.Write(health);
        w.Write(int32_t{2});
        w.Write(uint8_t{0});
        w.Write(int32_t{0});
        w.Write(int32_t{3});
        w.Write(false);
        w.Write(false);
        w.Write(false);
        w.Write(10.0f);
        w.Write(int32_t{1});
        for (int32_t v : {0, 0, 0, -1, 0, 0}) w.Write(v);
        w.Write(cellI);
        w.Write(cellJ);
        w.Write(deckCount);
        w.Write(MOVE_CARD);
        w.Write(int32_t{0});
        w.Write(int32_t{1});
        w.Write(HIT_CARD);
        w.Write(int32_t{0});
        w.Write(int32_t{0});
        w.Write(statusCount);
        for (int32_t v : {0}) w.Write(v);
        w.Write(uint8_t{0});
        for (int32_t v : {HIT_CARD, 2, 3, 1, 0}) w.Write(v);
        if (version > 5) w.Write(true);
        w.Write(int32_t{0});
        if (version >= 5) w.Write(int32_t{4});
        if (version >= 6) w.Write(int64_t{9});
        if (version >= 7) {
            w.Write(false);
            w.Write(int32_t{1});
            for (uint8_t b : {0, 5, 0, 0}) w.Write(b);
            for (int32_t v : {0, -1, 7, 0}) w.Write(v);
        }
    }
};

TEST_F(SavedBattleTest, OlderVersionsLoadByTheirGates) {
    struct Case {
        int32_t version;
        bool flagRead, canTurn, hidden, turnIndex, traits, visibility, killsAndIndex, wave;
    };
    // The flags in a row say which saved values must come back. In version 5, for example,
    // canUnitTurn and the visibility range are read, while the hidden status, the turn index, the
    // traits, the kills and the wave are not yet in the file.
    const std::vector<Case> cases = {
        {2, false, false, false, false, false, false, false, false},
        {3, true, false, false, false, false, false, false, false},
        {5, true, true, false, false, false, true, false, false},
        {7, true, true, true, true, true, true, true, false},
        {8, true, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        Image image;
        image.version = c.version;
        image.heroDefinition = heroDefinition;
        auto restored = Restore(image.Build(), 5);
        auto* level = restored->GetLevel();
        ServerUnit* hero = restored->GetUnitById(1);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(restored->GetCurrentUnit(), hero);
        // Without the saved flags, the flag is the one the re-creation enters.
        EXPECT_EQ(level->GetUnitTurnFlags().At(1), c.flagRead);
        EXPECT_EQ(restored->canUnitTurn, c.canTurn);
        EXPECT_EQ(hero->GetStatuses()[0]->IsHidden(), c.hidden);
        // A unit takes the next turn index when it is made: 1 on a fresh board.
        EXPECT_EQ(hero->TurnIndex(), c.turnIndex ? 9 : 1);
        EXPECT_EQ(hero->GetArmorTraits().size(), c.traits ? 1u : 0u);
        EXPECT_EQ(hero->IsFirstTurnAction, !c.traits);
        EXPECT_EQ(hero->visibilityRange, c.visibility ? 4 : 3);
        // A version that saves no turn index leaves the board's counter where making the hero put
        // it, at 1. The image without a unit further down makes nobody and so stays at 0.
        EXPECT_EQ(level->CurrentTurnIndex(), c.killsAndIndex ? 40 : 1);
        EXPECT_EQ(level->GetEnemyKilledForTeam(0), c.killsAndIndex ? 4 : 0);
        EXPECT_EQ(level->mainPlayerSpawnerQuestId(), 10);
        EXPECT_EQ(level->currentTurn(), 3);
        EXPECT_EQ(restored->SelectedWave(), c.wave ? 3 : 5);
        EXPECT_EQ(level->SelectedWave, restored->SelectedWave());
        EXPECT_EQ(hero->GetCell(), level->GetCell(2, 3));
        EXPECT_EQ(hero->direction, KorvaneServer::UnitDirection::Right);
    }
    Image empty;
    empty.version = 5;
    empty.withUnit = false;
    auto restored = Restore(empty.Build());
    EXPECT_EQ(restored->GetLevel()->CurrentTurnIndex(), 0);
    EXPECT_EQ(restored->GetLevel()->GetEnemyKilledForTeam(0), 0);
    EXPECT_EQ(restored->GetCurrentUnit(), nullptr);
}

TEST_F(SavedBattleTest, HealthIsClampedTrailingBytesAreIgnoredAndUnknownGrenadesSkipped) {
    Image image;
    image.heroDefinition = heroDefinition;
    // Health is brought into the range from 1 to the unit's maximum: 0 becomes 1, so the unit
    // returns alive, and 999 becomes maxHealth. The unknown grenade's id is still consumed from
    // the stream, or the fields after it would be read out of place.
    image.health = 0;
    image.grenadeId = 42;
    image.trailing = {1, 2, 3, 4, 5};
    auto restored = Restore(image.Build());
    EXPECT_EQ(restored->GetUnitById(1)->health, 1);
    EXPECT_TRUE(restored->GetLevel()->Grenades().empty());
    image.health = 999;
    restored = Restore(image.Build());
    EXPECT_EQ(restored->GetUnitById(1)->health, restored->GetUnitById(1)->maxHealth);
}

TEST_F(SavedBattleTest, CorruptBattlesAreRefusedNamingWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void(Image&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"direction", [](Image& i) { i.direction = 4; }, "Saved battle: unit 1 has direction 4, not 0 to 3"},
        {"cell", [](Image& i) { i.cellI = 9; }, "Saved battle: unit 1 stands at (9, 3), where no cell is"},
        {"negative", [](Image& i) { i.statusCount = -1; }, "Negative count -1 for unit 1 statuses"},
        {"beyond", [](Image& i) { i.deckCount = 1000000; }, "Count 1000000 for unit 1 deck exceeds the"},
        {"current", [](Image& i) { i.currentUnitId = 99; }, "Saved battle: current unit 99 is not on the board"},
        {"cut", [](Image& i) { i.cut = 3; }, "Unable to read beyond the end of the stream."},
    };
    // Each case starts from a fresh, valid image and spoils one field, so the message can be
    // traced to that field. Messages are matched as substrings, which lets the deck case leave off
    // its tail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        image.heroDefinition = heroDefinition;
        c.spoil(image);
        try {
            Restore(image.Build());
            // Reached only when the load did not throw. The failure is recorded without leaving
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Team 0's events with the unit-turn index left out (it is not saved; only PvP reads it).
std::string WithoutTurnIndexes(const std::string& text) {
    // Replaces only the number, minus sign included, so "unitTurnIndex=12" becomes
    // "unitTurnIndex=?" and the rest of the event text is still compared.
    return std::regex_replace(text, std::regex("unitTurnIndex=[0-9-]+"), "unitTurnIndex=?");
}

TEST_F(SavedBattleTest, ABattleResumedAtATurnBoundaryPlaysOnAsTheUninterruptedOne) {
    StartBattle();
    const int32_t hero = Current()->id;
    Run(*Play(hero, 1, MOVE_CARD, 1, 0));
    KorvaneServer::GameOperations::EndTurnRequest end;
    Run(end);
    // The mate's turn has begun: the boundary.
    const Bytes saved = Save(*engine);
    // The generator's state is kept beside the saved bytes, at the same moment. Playing on draws
    // from the generator, so the resumed battle needs this state back to get the same rolls.
    const uint64_t state = random.State();

    // Run and Current go through the fixture's engine at the time of the call, so the same lambda
    // plays the original battle first and the restored one after the swap. An ASSERT inside it
    // leaves the lambda only; the comparisons at the end still run.
    auto playOn = [&]() {
        KorvaneServer::GameOperations::EndTurnRequest mateEnd;
        Run(mateEnd);
        ServerUnit* enemy = Current();
        ASSERT_EQ(enemy->team, 1);
        Run(*Play(enemy->id, 2, HIT_CARD, 1, 0));
        for (int n = 0; n < 3; ++n) {
            KorvaneServer::GameOperations::EndTurnRequest next;
            Run(next);
        }
    };
    team0.text.clear();
    playOn();
    const std::string uninterrupted = team0.text;
    const Bytes endOfUninterrupted = Save(*engine);

    engine = Restore(saved);
    // The state is set and the text cleared after the restore, so nothing drawn or recorded during
    // loading counts towards the resumed run.
    random.SetState(state);
    team0.text.clear();
    playOn();
    EXPECT_EQ(WithoutTurnIndexes(team0.text), WithoutTurnIndexes(uninterrupted));
    // The event text shows what the players were sent, while the bytes also compare state that no
    // event mentions. The battle has to match in both.
    EXPECT_EQ(Save(*engine), endOfUninterrupted);
}

}  // namespace
}  // namespace korv::testing
