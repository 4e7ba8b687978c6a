// Who acts next: the least effort, ties by turn index, a kept rage turn,
// enraged units jumping the queue, standing enemies that wait, PvP turn time;
// the start of a battle and the guard of the delayed processing.

#include "EngineFixture.h"
#include "core/ThreadName.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "rules/board/CellData.h"

namespace korv::testing {
namespace {

using KorvaneServer::Events::EventId;
using KorvaneServer::UnitDirection;

TEST_F(EngineTest, StartPlacesHeroMateAndEnemiesInIndexOrderAndGivesTheHeroTheTurn) {
    StartBattle();
    const auto& units = engine->GetLevel()->units;
    ASSERT_EQ(units.size(), 4u);
    // The hero acts, so it went to the end of the list; the others keep the start order.
    EXPECT_EQ(units[0]->dataId, MATE_DEFINITION);
    EXPECT_EQ(units[1]->team, 1);
    EXPECT_EQ(units[2]->team, 1);
    EXPECT_EQ(units[3], Current());
    EXPECT_EQ(Current()->dataId, heroDefinition);
    // The account holds no deck, so the hero keeps its definition's.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Current account has no active deck for PowerArmor armor!"));
    EXPECT_LT(units[0]->TurnIndex(), units[1]->TurnIndex());
    EXPECT_LT(units[1]->TurnIndex(), units[2]->TurnIndex());
    // A second start spawns nothing more.
    engine->Start();
    EXPECT_EQ(engine->GetLevel()->units.size(), 4u);
    EXPECT_EQ(engine->UnitTurnIndex(), 1);
}

TEST_F(EngineTest, SpecialParameters) {
    StartBattle();
    using P = KorvaneServer::GameData::LevelData::SpecialParameters;
    EXPECT_EQ(engine->GetLevelSpecialParameter(P::Random, 0), engine->randomNumbers[0]);
    EXPECT_GE(engine->randomNumbers[15], 1);
    EXPECT_LE(engine->randomNumbers[15], 999);
    EXPECT_EQ(engine->GetLevelSpecialParameter(P::Random, 16), 0);
    EXPECT_EQ(engine->GetLevelSpecialParameter(P::Random, -1), 0);
    EXPECT_EQ(engine->GetLevelSpecialParameter(P::SelectedWave, 0), -1);
    EXPECT_EQ(engine->GetLevelSpecialParameter(P::Difficulty, 0), 0);
}

TEST_F(EngineTest, TiesGoToTheLowerTurnIndexAndEveryCandidateLosesTheSameEffort) {
    StartBattle();
    ServerUnit* hero = Current();
    ServerUnit* mate = engine->GetLevel()->units[0];
    ServerUnit* first = engine->GetLevel()->units[1];
    ServerUnit* second = engine->GetLevel()->units[2];
    first->AddEffort(2);
    second->AddEffort(2);
    hero->AddEffort(6);
    engine->PassTurn(false);
    EXPECT_EQ(Current(), mate);
    mate->AddEffort(5);
    engine->PassTurn(false);  // the mate used no card: 5 + 4
    // Both enemies stand at 2: the one whose turn index is lower acts, and both fall by 2.
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(first->GetEffort(), 0);
    EXPECT_EQ(second->GetEffort(), 0);
    EXPECT_EQ(hero->GetEffort(), 8);
    EXPECT_EQ(mate->GetEffort(), 7);
    engine->PassTurn(false);
    EXPECT_EQ(Current(), second);
}

TEST_F(EngineTest, AnEnragedUnitThatCanUseItsRageKeepsTheTurn) {
    StartBattle();
    ServerUnit* hero = Current();
    hero->SetStats(-1, -1, -1, 100, -1, -1, -1, -1);
    hero->isEnraged = true;
    engine->PassTurn(false);
    EXPECT_EQ(Current(), hero);
    EXPECT_EQ(engine->UnitTurnIndex(), 2);
}

TEST_F(EngineTest, AUnitEnragedInItsTurnKeepsItForItsRageThoughItSpentEffortSince) {
    struct Case {
        const char* what;
        bool rageSpent;        // its rage attack was made before the turn ended
        bool enemyJumpsAfter;  // an enemy was enraged later in the turn
        bool keeps;
    };
    for (const Case& c : std::vector<Case>{{"still enraged", false, false, true},
                                           {"its rage spent", true, false, false},
                                           {"an enemy jumped ahead of it", false, true, false}}) {
        SCOPED_TRACE(c.what);
        StartBattle();
        ServerUnit* hero = Current();
        ServerUnit* mate = engine->GetLevel()->units[0];
        ServerUnit* enemy = engine->GetLevel()->units[1];
        // The hero's rage fills during its turn; the processing after the command jumps it ahead.
        hero->SetStats(-1, -1, -1, 100, -1, -1, -1, -1);
        hero->isEnraged = true;
        engine->ProcessDelayedEvents();
        ASSERT_EQ(hero->GetEffort(), 0);
        hero->AddEffort(5);  // it plays on
        if (c.rageSpent) hero->ResetRage();
        if (c.enemyJumpsAfter) {
            enemy->isEnraged = true;
            engine->ProcessDelayedEvents();
        }
        engine->PassTurn(false);
        ServerUnit* next = c.keeps ? hero : (c.enemyJumpsAfter ? enemy : mate);
        EXPECT_EQ(Current(), next);
        // A kept turn starts from no effort, as a jump does; the clock takes none from the others.
        if (c.keeps) {
            EXPECT_EQ(hero->GetEffort(), 0);
        }
        EXPECT_EQ(mate->GetEffort(), 0);
        if (!c.keeps) continue;
        // Kept once: the next pass goes by the clock.
        engine->PassTurn(false);
        EXPECT_EQ(Current(), mate);
    }
}

TEST_F(EngineTest, UnitsEnragedDuringATurnActNextInTheirFormerOrder) {
    StartBattle();
    ServerUnit* hero = Current();
    ServerUnit* first = engine->GetLevel()->units[1];
    ServerUnit* second = engine->GetLevel()->units[2];
    first->AddEffort(9);
    second->AddEffort(9);
    hero->AddEffort(9);
    second->isEnraged = true;
    first->isEnraged = true;
    engine->ProcessDelayedEvents();
    EXPECT_EQ(first->GetEffort(), 0);
    EXPECT_EQ(second->GetEffort(), 0);
    EXPECT_EQ(engine->GetLevel()->units[0], first);
    EXPECT_EQ(engine->GetLevel()->units[1], second);
    EXPECT_LT(first->TurnIndex(), second->TurnIndex());
    for (ServerUnit* unit : engine->GetLevel()->units) {
        if (unit != first) {
            EXPECT_LT(first->TurnIndex(), unit->TurnIndex());
        }
    }
    engine->PassTurn(false);
    EXPECT_EQ(Current(), first);
}

TEST_F(EngineTest, AnUnaggroedStandingEnemyKeepsItsEffort) {
    StartBattle();
    ServerUnit* standing = engine->GetLevel()->CreateUnit(0, ENEMY_DEFINITION, 1, 1);
    standing->SetCell(engine->GetLevel()->GetCell(7, 7));
    engine->GetLevel()->UnitCreated(standing);
    standing->AddEffort(5);
    Current()->AddEffort(3);
    engine->PassTurn(false);
    EXPECT_EQ(standing->GetEffort(), 5);
    EXPECT_NE(Current(), standing);
}

TEST_F(EngineTest, APvpTurnPassedByTheEngineTellsTheTeamItsTimeEnded) {
    StartBattle(KorvaneServer::GameType::PVP_STANDARD, true);
    ASSERT_EQ(Current()->team, 0);
    team0.events.clear();
    engine->PassTurn(true);
    ASSERT_FALSE(team0.events.empty());
    EXPECT_EQ(team0.events[0]->id, EventId::TurnTimeEnded);
}

TEST_F(EngineTest, ABoardWhereNobodyCanActIsAClearError) {
    LevelBytes level = LevelBytes::OpenGrid(3, 3);
    level.units.push_back({0, 1, 1, 0, 0, 3, 0, 0});
    try {
        StartBattleOn(level);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "PassTurn: no unit on the board can take the turn");
    }
}

// A board listener that asks for the delayed processing again while a unit dies inside it.
class ReEntry : public KorvaneServer::GameEvents::IGameEventsListener {
public:
    ServerGameLogic* engine = nullptr;
    int nestedResults = 0;
    bool asked = false;
    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override {
        if (e.id != KorvaneServer::GameEvents::GameEventType::UnitDied) return;
        asked = true;
        if (engine->ProcessDelayedEvents()) ++nestedResults;
    }
};

TEST_F(EngineTest, ANestedDelayedProcessingIsRefusedAndLogged) {
    StartBattle();
    log.Clear();
    ReEntry reEntry;
    reEntry.engine = engine.get();
    engine->GetLevel()->AddGameEventsListener(&reEntry);
    ServerUnit* enemy = engine->GetUnitById(1);
    enemy->SetStats(1, -1, -1, -1, -1, -1, -1, -1);
    engine->AddDelayedUseCardProcessor(UseCardRequest::UseCard(Current(), KorvaneServer::GameData::CardsDB::Get(HIT_CARD),
                                                               -1, enemy->GetCell(), engine.get(), -1, false, false,
                                                               false, nullptr));
    SetCurrentThreadName("battle");
    engine->ProcessDelayedEvents();
    CurrentThreadNameSlot().reset();
    EXPECT_TRUE(reEntry.asked);
    EXPECT_EQ(reEntry.nestedResults, 0);
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << errors.front().substr(0, 300);
    EXPECT_EQ(errors[0].rfind("Attempt to recurcively process delayed events. First thread: battle\n"
                              "Second thread: battle\n\nStack trace:\n\n",
                              0),
              0u);
    EXPECT_GT(errors[0].size(), 120u);
    // The guard is free again.
    engine->ProcessDelayedEvents();
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

TEST_F(EngineTest, OnlyClearingEmptiesTheQueuedEvents) {
    StartBattle();
    engine->AddTriggeredEvent(std::make_unique<KorvaneServer::Events::TurnTimeEndedEvent>());
    auto first = engine->ProcessDelayedEvents();
    auto second = engine->ProcessDelayedEvents();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 1u);
    EXPECT_EQ(second->size(), 1u);
    engine->ClearDelayedEvents(true);
    EXPECT_FALSE(engine->ProcessDelayedEvents().has_value());
}

// The serialized form of each event of a list, in order.
std::vector<std::string> Forms(const std::vector<std::unique_ptr<KorvaneServer::Events::AbstractGameEvent>>& events) {
    std::vector<std::string> forms;
    for (const auto& e : events) forms.push_back(Serializer::SerializableObjectToString(e.get(), 0));
    return forms;
}

// A command's answer takes the queued events themselves, which then leave the queue: the same
// events a copy gives, for none to one to three queued.
TEST_F(EngineTest, AnAnswerTakesTheQueuedEventsAsACopyGivesThem) {
    using KorvaneServer::Events::AbstractGameEvent;
    using KorvaneServer::Events::UnitChangedDirectionEvent;
    const std::vector<std::vector<UnitDirection>> cases = {
        {}, {UnitDirection::Up}, {UnitDirection::Left, UnitDirection::Down, UnitDirection::Right}};
    for (const auto& directions : cases) {
        StartBattle();
        engine->ClearDelayedEvents(false);
        std::vector<const AbstractGameEvent*> queued;
        for (UnitDirection direction : directions)
            queued.push_back(engine->AddTriggeredEvent(std::make_unique<UnitChangedDirectionEvent>(direction)));
        const auto copies = engine->ProcessDelayedEvents();
        const auto answered = engine->AnswerDelayedEvents();
        ASSERT_EQ(answered.has_value(), !directions.empty());
        ASSERT_EQ(copies.has_value(), !directions.empty());
        if (answered) {
            ASSERT_EQ(answered->size(), queued.size());
            for (size_t n = 0; n < queued.size(); ++n) EXPECT_EQ((*answered)[n].get(), queued[n]);
            EXPECT_EQ(Forms(*answered), Forms(*copies));
        }
        EXPECT_FALSE(engine->ProcessDelayedEvents().has_value());
        EXPECT_FALSE(engine->AnswerDelayedEvents().has_value());
    }
}

// The passed turn's event holds copies of the queued events, the next turn's event the queued
// events themselves (the queue is cleared after it); both hold the same events.
TEST_F(EngineTest, TheNextTurnsEventTakesTheQueuedEventsThePassedTurnsEventCopiesThem) {
    using KorvaneServer::Events::UnitChangedDirectionEvent;
    team1 = std::make_shared<RecordingUser>();
    StartBattle();
    engine->ClearDelayedEvents(false);
    team1->events.clear();
    const auto* first = engine->AddTriggeredEvent(std::make_unique<UnitChangedDirectionEvent>(UnitDirection::Up));
    const auto* second = engine->AddTriggeredEvent(std::make_unique<UnitChangedDirectionEvent>(UnitDirection::Down));
    engine->PassTurn(false);
    const KorvaneServer::Events::AbstractGameEvent* passed = nullptr;
    const KorvaneServer::Events::AbstractGameEvent* turn = nullptr;
    for (const auto& e : team1->events) {
        const auto* game = static_cast<const KorvaneServer::Events::AbstractGameEvent*>(e.get());
        if (e->id == EventId::UnitPassedTurn) passed = game;
        if (e->id == EventId::UnitTurn) turn = game;
    }
    ASSERT_NE(passed, nullptr);
    ASSERT_NE(turn, nullptr);
    ASSERT_TRUE(passed->triggeredEvents.has_value());
    ASSERT_TRUE(turn->triggeredEvents.has_value());
    ASSERT_GE(turn->triggeredEvents->size(), 2u);
    EXPECT_EQ((*turn->triggeredEvents)[0].get(), first);
    EXPECT_EQ((*turn->triggeredEvents)[1].get(), second);
    ASSERT_EQ(passed->triggeredEvents->size(), 2u);
    EXPECT_NE((*passed->triggeredEvents)[0].get(), first);
    const std::vector<std::string> turnForms = Forms(*turn->triggeredEvents);
    EXPECT_EQ(Forms(*passed->triggeredEvents), std::vector<std::string>(turnForms.begin(), turnForms.begin() + 2));
    EXPECT_FALSE(engine->ProcessDelayedEvents().has_value());
}

}  // namespace
}  // namespace korv::testing
