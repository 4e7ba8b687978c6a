// The routing of triggered events and game events into the logic queue.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "battle/logic/CallFuncGameAction.h"
#include "battle/logic/GameMessageGameAction.h"
#include "battle/logic/LogicProcessor.h"
#include "core/Log.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/UnitDiedEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "tests/battle/logic/LogicTestSupport.h"

namespace {

using namespace logic_test;
using KorvaneServer::Events::MeleeOverwatchUsedEvent;
using KorvaneServer::Events::OverwatchUsedEvent;
using KorvaneServer::Events::SpawnedUnitEvent;
using KorvaneServer::Events::SpawnEvent;
using KorvaneServer::Events::UnitDiedEvent;
using KorvaneServer::Events::UnitTurnEvent;
namespace GameEvents = KorvaneServer::GameEvents;
using GameEvents::GameEventType;

// Most tests hand the processor a turn event or a game event and then read what it queued, parked
// or logged. Update is called where the queued calls themselves have to run, and the fixture's
// factory then answers with scripted logics that write to the log.
class EventRouting : public LogicQueueFixture {
protected:
    // A turn event whose triggered events are the given ones, routed by the processor.
    std::shared_ptr<UnitTurnEvent> Turn(std::vector<std::unique_ptr<AbstractGameEvent>> triggered) {
        auto turn = std::make_shared<UnitTurnEvent>();
        for (auto& e : triggered) Trigger(*turn, std::move(e));
        // The triggered events must hang on the turn before this call, because Add is what walks
        // through them and routes each one.
        processor->Add(turn);
        return turn;
    }
    static std::unique_ptr<KillUnitsEvent> Kill(int32_t unitId, bool forGameEvent) {
        // With forGameEvent true the event is parked until a kill game event takes it; with false
        // it is queued as a call right away.
        return std::make_unique<KillUnitsEvent>(unitId, forGameEvent);
    }
    const CallFuncGameAction* CallAt(size_t index) const {
        // Null means the action at that place is of another type, while an index past the end
        // throws from at(). The pointer belongs to the queue and should not be kept across Update.
        return dynamic_cast<const CallFuncGameAction*>(processor->GameActions().at(index).get());
    }
    std::string Logics() const {
        std::string text;
        for (const auto& logic : processor->Logics())
            text += (text.empty() ? "" : " ") + static_cast<const ScriptedLogic&>(*logic).name;
        return text;
    }
};

std::vector<std::unique_ptr<AbstractGameEvent>> Events(std::unique_ptr<AbstractGameEvent> a,
                                                       std::unique_ptr<AbstractGameEvent> b = nullptr) {
    // Filled by push_back because a braced list would have to copy the unique pointers. A null
    // second event is left out, so one argument gives a list of one.
    std::vector<std::unique_ptr<AbstractGameEvent>> events;
    events.push_back(std::move(a));
    if (b) events.push_back(std::move(b));
    return events;
}

// ---- card uses ----

TEST_F(EventRouting, TriggeredCardUsesReplayInOrderBehindTheQueue) {
    Queue("L", 5, "l");
    // L was queued with the always-last flag, so both replays go in front of it: [replay 1, replay
    // 2, L].
    Turn(Events(MakeCardUsed(1, USE_CARD, 2), MakeCardUsed(2, USE_CARD, 2, true)));
    ASSERT_EQ(processor->GameActions().size(), 3u);
    ASSERT_NE(CallAt(0), nullptr);
    ASSERT_NE(CallAt(1), nullptr);
    EXPECT_FALSE(CallAt(0)->IsPauser());
    EXPECT_TRUE(CallAt(1)->IsPauser());  // the interruptor
    EXPECT_EQ(processor->GameActions()[2]->alwaysLast(), true);
    EXPECT_FALSE(processor->HasLogic());

    // The first replay makes its logic and queues its step directly behind itself,
    // which runs in the same frame and then blocks the second replay.
    processor->Update();
    EXPECT_EQ(Logics(), "use1");
    EXPECT_EQ(Joined(log), "use1:prepare-event use1:step");
    // Still three, but no longer the same ones: the logic step of use1 has taken the place of the
    // first replay, followed by the second replay and L.
    ASSERT_EQ(processor->GameActions().size(), 3u);
    EXPECT_NE(CallAt(1), nullptr);
    EXPECT_EQ(static_cast<const ScriptedLogic&>(*processor->GetLogic()).replayed->unitId, 1);
}

TEST_F(EventRouting, MainReplayWaitsBehindQueuedActions) {
    Queue("A", 1);
    Queue("L", 1, "l");
    // Something is queued already, so the replay becomes a call instead of starting at once. It
    // goes behind A but in front of the always-last L: [A, replay, L].
    processor->Add(MakeCardUsed(1, USE_CARD, 2, true), true, false);
    EXPECT_FALSE(processor->HasLogic());
    ASSERT_EQ(processor->GameActions().size(), 3u);
    ASSERT_NE(CallAt(1), nullptr);
    EXPECT_TRUE(CallAt(1)->IsPauser());
}

TEST_F(EventRouting, ReplayWithAnEmptyQueueOrFromItsActionPlaysAtOnce) {
    processor->Add(MakeCardUsed(1, USE_CARD, 2), true, false);
    EXPECT_EQ(Logics(), "use1");
    ASSERT_EQ(processor->GameActions().size(), 1u);  // its logic step
    // A non-main replay gets no logic step of its own.
    processor->Add(MakeCardUsed(2, USE_CARD, 2), false, false);
    EXPECT_EQ(Logics(), "use1 use2");
    EXPECT_EQ(processor->GameActions().size(), 1u);
    EXPECT_FALSE(processor->Logics()[1]->IsMainLogic());
}

TEST_F(EventRouting, EmptyActionMakesNoLogicButRoutesItsTriggeredEvents) {
    std::shared_ptr<CardUsedEvent> e = MakeCardUsed(1, USE_CARD, 0);
    // The outer event has action 0 and makes no logic. The use by unit 2 hanging on it must still
    // be routed, and it is the one call found in the queue.
    Trigger(*e, MakeCardUsed(2, USE_CARD, 2));
    processor->Add(e, true, false);
    EXPECT_FALSE(processor->HasLogic());
    ASSERT_EQ(processor->GameActions().size(), 1u);
    EXPECT_NE(CallAt(0), nullptr);
    // An event that no logic fits (an equip of a use card) is refused.
    EXPECT_THROW(processor->Add(MakeCardUsed(1, USE_CARD, 3), true, true),
                 korv::InvalidOperationException);
    // The refusal leaves nothing behind: no half-prepared logic stays in the processor after the
    // throw.
    EXPECT_FALSE(processor->HasLogic());
}

TEST_F(EventRouting, DeathReplaysTheStoredDeathCardBesideTheRunningLogic) {
    // A running main logic is needed first, so that the death replay joins as the second, non-main
    // one.
    processor->Add(MakeCardUsed(1, USE_CARD, 2), true, false);
    auto died = std::make_unique<UnitDiedEvent>(MakeCardUsed(7, USE_CARD, 2));
    Turn(Events(std::move(died)));
    // The key is the unit of the wrapped card use, 7; the event is only stored here and plays when
    // that unit's Death is reported.
    ASSERT_TRUE(processor->DiedUnitsEvents().ContainsKey(7));
    log.clear();
    processor->OnEvent(GameLogicEvents::Death, std::any(int32_t{8}));  // another unit: nothing replayed
    EXPECT_EQ(Logics(), "use1");
    // The stored use is replayed before the event is passed on. The log therefore shows use1 alone
    // for unit 8, then the preparation of use2, then both logics receiving the Death of unit 7.
    processor->OnEvent(GameLogicEvents::Death, std::any(int32_t{7}));
    EXPECT_EQ(Logics(), "use1 use2");
    EXPECT_FALSE(processor->Logics()[1]->IsMainLogic());
    // Taken out when replayed, so another Death of unit 7 would find nothing to play.
    EXPECT_FALSE(processor->DiedUnitsEvents().ContainsKey(7));
    // The new logic gets the same Death event.
    EXPECT_EQ(Joined(log), "use1:event Death use2:prepare-event use1:event Death use2:event Death");
}

// ---- overwatch ----

TEST_F(EventRouting, OverwatchPlaysAfterTheQueueAndMeleeOverwatchBeforeIt) {
    Queue("A", 1);
    Turn(Events(std::make_unique<OverwatchUsedEvent>(MakeCardUsed(3, USE_CARD, 2), 0, 1)));
    // The first turn leaves [A, pop-up, replay]. The melee pair is then put at the front, keeping
    // its own order of pop-up before replay.
    Turn(Events(std::make_unique<MeleeOverwatchUsedEvent>(MakeCardUsed(4, USE_CARD, 2), 1, 0)));
    // [melee pop-up, melee replay, A, pop-up, replay]
    ASSERT_EQ(processor->GameActions().size(), 5u);
    for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_NE(CallAt(i), nullptr) << i;
    // Describe prints a question mark for the calls, which carry no script name, so A's place
    // shows how the two kinds are split around it.
    EXPECT_EQ(Describe(*processor), "? ? A ? ?");
    // The melee replay plays as the main logic when no logic ran at its parsing.
    processor->Update();
    EXPECT_EQ(Logics(), "use1");
    EXPECT_TRUE(processor->GetLogic()->IsMainLogic());
    // Unit 4 is the melee attacker, which tells its replay from the other one by unit 3.
    EXPECT_EQ(static_cast<const ScriptedLogic&>(*processor->GetLogic()).replayed->unitId, 4);
}

TEST_F(EventRouting, MeleeOverwatchDuringAMovePlaysBesideIt) {
    // Starts the move as the main logic before the turn is parsed; this is why the melee replay
    // below becomes a secondary logic.
    processor->Add(nullptr, Card(MOVE_CARD), 0, -1, 1);
    Turn(Events(std::make_unique<MeleeOverwatchUsedEvent>(MakeCardUsed(4, USE_CARD, 2), 1, 0)));
    // Drops the entries of the move's preparation, so the log below holds one frame only.
    log.clear();
    processor->Update();
    EXPECT_EQ(Logics(), "move1 use2");
    EXPECT_FALSE(processor->Logics()[1]->IsMainLogic());
    // Only the move's logic step is queued; it steps both logics.
    EXPECT_EQ(processor->GameActions().size(), 1u);
    EXPECT_EQ(Joined(log), "use2:prepare-event move1:step use2:step");
}

TEST_F(EventRouting, OverwatchWithoutItsShotIsSkipped) {
    // Made before the turn is routed, since the errors are written during routing.
    CapturingLogSink sink;
    Turn(Events(std::make_unique<OverwatchUsedEvent>(nullptr, 0, 1), std::make_unique<UnitDiedEvent>()));
    // Both events lack the card use they should replay; each is reported as an error and queues
    // nothing.
    EXPECT_FALSE(processor->HasGameActions());
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "OverwatchUsed without its card use"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "UnitDied without its card use"));
}

// ---- held spawns ----

TEST_F(EventRouting, SpawnedUnitWaitsForItsGameEventAndKeepsItsMessage) {
    auto answer = std::make_shared<KorvaneServer::Operations::UseCardResponse>();
    auto spawned = std::make_unique<SpawnedUnitEvent>();
    spawned->unitId = 12;
    Trigger(*answer, std::move(spawned));
    // A logic has to be running to receive the server's answer passed in next.
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    processor->OnServerResponse(answer);
    std::weak_ptr<KorvaneServer::Operations::UseCardResponse> received = answer;
    // The test lets go of its own reference, so from here on the answer lives only through the
    // spawn event that the processor holds. The weak pointer watches this without prolonging it.
    answer.reset();
    ASSERT_TRUE(processor->SpawnedUnitsEvents().ContainsKey(12));
    EXPECT_FALSE(received.expired());  // held through the event taken from it

    CapturingLogSink sink;
    GameEvents::GameUnitSpawnEvent other(13);
    // No event is held for unit 13, so an error is logged and the one for unit 12 stays where it
    // is.
    processor->OnGameEvent(other);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "unit with id 13"));
    GameEvents::GameUnitSpawnEvent own(12);
    processor->OnGameEvent(own);
    EXPECT_FALSE(processor->SpawnedUnitsEvents().ContainsKey(12));
    // Releasing the held event gives up the last reference, and the whole answer goes with it.
    EXPECT_TRUE(received.expired());
}

TEST_F(EventRouting, SpawnIsHeldWhileALogicRuns) {
    // Without a running logic the spawn below would have nothing to be held for.
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    auto spawn = std::make_unique<SpawnEvent>();
    spawn->spawnerId = 2;
    Turn(Events(std::move(spawn)));
    ASSERT_EQ(processor->SpawnedUnits().size(), 1u);
    EXPECT_EQ(processor->SpawnedUnits()[0]->spawnerId, 2);
}

TEST_F(EventRouting, OtherTriggeredEventsAreHandedOnWithAWarning) {
    CapturingLogSink sink;
    Turn(Events(std::make_unique<KorvaneServer::Events::UnitPassedTurnEvent>()));
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "Sending forced triggered event: UnitPassedTurn"));
    // The event type has no route into the queue; it is passed on with the warning and leaves
    // neither a logic nor an action.
    EXPECT_FALSE(processor->IsWorking());
}

// ---- kills ----

TEST_F(EventRouting, KillGameEventsTakeTheWaitingKillEventsFirstInFirstOut) {
    Turn(Events(Kill(1, true), Kill(2, true)));
    ASSERT_EQ(processor->KilledUnitsEvents().size(), 2u);
    // Matching goes by order and not by content: the first game event takes the kill of unit 1 and
    // adds weapon 31, the second takes unit 2 with weapon 32, although their types differ.
    GameEvents::GameQuestObjectEvent first(GameEventType::KillUnitsWithQuestObjectId, 50, 31);
    GameEvents::GameQuestObjectEvent second(GameEventType::KillUnitsInTriggerZoneNoRevive, 51, 32);
    processor->OnGameEvent(first);
    processor->OnGameEvent(second);
    // The parked events are taken when the game events arrive, before any Update; from then on the
    // queued calls hold them.
    EXPECT_TRUE(processor->KilledUnitsEvents().empty());
    processor->Update();
    ASSERT_EQ(factory.kills.size(), 1u);  // the second call waits behind the first kill's logic step
    EXPECT_EQ(factory.kills[0].e->unitIds, std::vector<int32_t>{1});
    EXPECT_EQ(factory.kills[0].weaponId, 31);
    EXPECT_TRUE(factory.kills[0].isMainLogic);
    EXPECT_TRUE(factory.kills[0].needRestoreCameraPosition);
    // Ends the first kill's logic, whose step was blocking the queue. The second call survives
    // this and makes its logic in the next Update.
    processor->Clear();
    processor->Update();
    ASSERT_EQ(factory.kills.size(), 2u);
    EXPECT_EQ(factory.kills[1].e->unitIds, std::vector<int32_t>{2});
    EXPECT_EQ(factory.kills[1].weaponId, 32);

    // A kill game event with nothing waiting queues nothing.
    processor->Clear();
    processor->Update();
    processor->OnGameEvent(first);
    EXPECT_FALSE(processor->HasGameActions());
}

TEST_F(EventRouting, DelayedKillRunsBesideTheQueueAsASecondaryLogic) {
    Turn(Events(Kill(1, true)));
    GameEvents::GameQuestObjectEvent kill(GameEventType::KillUnitsInTriggerZone, 50, -1);
    // The delay changes how the kill is routed even though loading skips the wait itself: the
    // action is parallel, and its logic is a secondary one instead of the main one.
    kill.SetDelay(2.0f);
    processor->SetIsLoading(true);  // handled at once, whatever its delay
    processor->OnGameEvent(kill);
    // Switched back before Update, so only the arrival of the game event is handled as during
    // loading.
    processor->SetIsLoading(false);
    ASSERT_EQ(processor->GameActions().size(), 1u);
    EXPECT_TRUE(processor->GameActions()[0]->isParallel());
    processor->Update();
    ASSERT_EQ(factory.kills.size(), 1u);
    EXPECT_FALSE(factory.kills[0].isMainLogic);
    ASSERT_EQ(processor->GameActions().size(), 1u);
    EXPECT_TRUE(processor->GameActions()[0]->isParallel());  // its logic step
}

TEST_F(EventRouting, InstantKillNeedsNoLogic) {
    Turn(Events(Kill(1, true)));
    GameEvents::GameQuestObjectEvent kill(GameEventType::KillUnitsWithQuestObjectIdInstantly, 50, -1);
    processor->OnGameEvent(kill);
    // The instant kind uses up the parked event as the others do, so a later kill game event
    // cannot take it, but it makes neither a call nor a logic.
    EXPECT_TRUE(processor->KilledUnitsEvents().empty());
    EXPECT_FALSE(processor->IsWorking());
}

TEST_F(EventRouting, KillForNoGameEventWaitsUntilItsUnitsAreThere) {
    // The fixture's factory counts ids from this value up as missing: 5 is missing now, and is
    // there once the value is raised to 1000.
    factory.firstMissingUnitId = 5;
    Turn(Events(Kill(5, false)));
    processor->Update();  // the call finds the unit missing
    EXPECT_TRUE(factory.kills.empty());
    EXPECT_EQ(processor->InvalidKilledUnitsEvents().size(), 1u);
    // Every Update tries the held kill again. It stays in the list once and is not added a second
    // time while its unit is missing.
    processor->Update();
    EXPECT_EQ(processor->InvalidKilledUnitsEvents().size(), 1u);
    factory.firstMissingUnitId = 1000;  // the unit has come
    processor->Update();
    EXPECT_TRUE(processor->InvalidKilledUnitsEvents().empty());
    ASSERT_EQ(factory.kills.size(), 1u);
    EXPECT_TRUE(factory.kills[0].isMainLogic);
    // A kill of this kind does not ask for the camera to be put back and has no weapon, unlike one
    // started by a game event.
    EXPECT_FALSE(factory.kills[0].needRestoreCameraPosition);
    EXPECT_EQ(factory.kills[0].weaponId, -1);
}

// ---- game events ----

TEST_F(EventRouting, DelayedGameEventIsAParallelPassableCall) {
    GameEvents::GamePopupMessageEvent popup("later");
    popup.SetDelay(0.5f);
    // Frames of 0.2 s against a delay of 0.5 s: 0.2 and 0.4 are too short, and the third Update
    // reaches 0.6.
    SetFrameTime(0.2f);
    processor->OnGameEvent(popup);
    Queue("S", 10);  // waits while the call runs; then keeps the message queued behind it
    ASSERT_EQ(processor->GameActions().size(), 2u);
    const auto& call = *processor->GameActions()[0];
    EXPECT_TRUE(call.isParallel());
    EXPECT_TRUE(call.isPassable());
    processor->Update();
    processor->Update();
    EXPECT_EQ(Joined(log), "");
    processor->Update();  // the delay is over: the message action joins the queue
    // The finished call has left the queue, which now holds S with the message action behind it.
    ASSERT_EQ(processor->GameActions().size(), 2u);
    auto* message = dynamic_cast<const GameMessageGameAction*>(processor->GameActions()[1].get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(static_cast<const GameEvents::GamePopupMessageEvent&>(*message->Messages()[0]).text, "later");

    processor->SetIsLoading(true);
    processor->OnGameEvent(popup);  // while loading: at once
    // The delay of 0.5 s is still set on the event, but while loading the message is queued
    // directly instead of through a waiting call.
    EXPECT_EQ(processor->GameActions().size(), 3u);
    EXPECT_NE(dynamic_cast<const GameMessageGameAction*>(processor->GameActions()[2].get()), nullptr);
}

TEST_F(EventRouting, GameMessageJoinsTheLastMessageAction) {
    GameEvents::GameMessageEvent first(1, "one");
    GameEvents::GameMessageEvent second(1, "two");
    processor->OnGameEvent(first);
    processor->OnGameEvent(second);
    // Two messages but one action: the second is added to the message action at the end of the
    // queue.
    ASSERT_EQ(processor->GameActions().size(), 1u);
    EXPECT_EQ(static_cast<const GameMessageGameAction&>(*processor->GameActions()[0]).Messages().size(), 2u);
    Queue("A", 1);
    processor->OnGameEvent(second);
    // A now stands last, so the message cannot join the earlier action and gets a new one:
    // [messages, A, message].
    EXPECT_EQ(processor->GameActions().size(), 3u);
}

TEST_F(EventRouting, RewardMessageIsShownNext) {
    Queue("A", 1);
    GameEvents::GameRewardEvent reward(GameEventType::ChallengeComplete, 40, 41, {});
    processor->OnGameEvent(reward);
    // The message goes in front of A, where an ordinary message would be queued behind it.
    ASSERT_EQ(processor->GameActions().size(), 2u);
    auto* message = dynamic_cast<const GameMessageGameAction*>(processor->GameActions()[0].get());
    ASSERT_NE(message, nullptr);
    const auto& shown = static_cast<const GameEvents::GameRewardMessageEvent&>(*message->Messages()[0]);
    // The reward event is not shown as it came: it is turned into a message event with its own id
    // that carries over reward 40 and challenge 41.
    EXPECT_EQ(shown.id, GameEventType::GameRewardMessage);
    EXPECT_EQ(shown.rewardId, 40);
    EXPECT_EQ(shown.challengeId, 41);
}

TEST_F(EventRouting, MissionEndReachesEveryLogic) {
    processor->Add(nullptr, Card(USE_CARD), 0, -1, 2);
    // A second, non-main logic, so the loop below shows that the mission's end is not sent to the
    // main logic alone.
    processor->Add(MakeCardUsed(2, USE_CARD, 2), false, false);
    GameEvents::GameEvent won(GameEventType::MissionWon);
    processor->OnGameEvent(won);
    for (const auto& logic : processor->Logics())
        EXPECT_TRUE(static_cast<const ScriptedLogic&>(*logic).ReceivedGameEndedEvent());
    // Clear also resets the received flag, so a logic used again does not start out as already
    // ended.
    processor->GetLogic()->Clear();
    EXPECT_FALSE(static_cast<const ScriptedLogic&>(*processor->GetLogic()).ReceivedGameEndedEvent());
}

TEST_F(EventRouting, DamageByQuestObjectIsAParallelPassableCall) {
    GameEvents::GameQuestObjectEvent damage(GameEventType::DamageUnitsInTriggerZone, 3, 10);
    processor->OnGameEvent(damage);
    ASSERT_EQ(processor->GameActions().size(), 1u);
    // Parallel and passable even without a delay, so the damage does not hold up the actions
    // queued after it.
    EXPECT_TRUE(processor->GameActions()[0]->isParallel());
    EXPECT_TRUE(processor->GameActions()[0]->isPassable());
}

TEST_F(EventRouting, RatingChangeGoesToTheAccount) {
    using KorvaneServer::GameData::AccountData;
    auto account = std::make_unique<AccountData>();
    // The session takes ownership of the account below, so this plain pointer is good only until
    // the account is replaced.
    AccountData* held = account.get();
    KorvaneServer::BattleSession::SetAccount(std::move(account));
    // The check compares with the value read here, so it does not depend on what a new account
    // starts with.
    const int32_t before = held->ratings[static_cast<int>(AccountData::PlayerRating::Skulls)];
    GameEvents::GameChangeRatingEvent rating(GameEventType::ChangeAccountRating,
                                             static_cast<int32_t>(AccountData::PlayerRating::Skulls), 3);
    processor->OnGameEvent(rating);
    EXPECT_EQ(held->ratings[static_cast<int>(AccountData::PlayerRating::Skulls)], before + 3);
    // Destroys the account, so held must not be used after this, and leaves the shared session
    // without one for the tests that follow.
    KorvaneServer::BattleSession::SetAccount(nullptr);
    processor->OnGameEvent(rating);  // no account: nothing
}

}  // namespace
