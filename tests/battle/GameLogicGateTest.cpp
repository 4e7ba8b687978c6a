// The battle controller's event gate and answers: what waits while a logic
// plays or an end-turn answer is awaited, the half second of idle frames
// before held events leave, the order they leave in, the repeat filter and
// the answers of the AI's turn.

#include <gtest/gtest.h>

#include "ControllerWorld.h"
#include "core/Log.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"

namespace controller_test {
namespace {

using KorvaneServer::Events::AbstractEvent;
using KorvaneServer::Events::EventId;
using KorvaneServer::Operations::AbstractResponse;

// Exact in binary: four frames make the half second, the fifth passes it.
constexpr float kFrame = 0.125f;

// The kit's maker hands over ownership through release(), and the shared pointer takes it because
// OnServerEvent is given shared events.
std::shared_ptr<KorvaneServer::Events::CardUsedEvent> UseOf(int32_t unitId) {
    return std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(
        logic_test::MakeCardUsed(unitId, logic_test::USE_CARD, 2).release());
}

std::shared_ptr<AbstractEvent> RemoveStatusOf(int32_t unitId) {
    auto e = std::make_shared<KorvaneServer::Events::RemoveStatusEvent>();
    e->unitId = unitId;
    e->statusId = 77;
    return e;
}

// The counter matters to the repeat filter; tests that send a single answer leave it at 0.
std::shared_ptr<AbstractResponse> Answer(OperationCodes code, int64_t counter = 0) {
    auto answer = std::make_shared<AbstractResponse>(code);
    answer->globalPacketCounter = counter;
    return answer;
}

// Own soldier (id 1, current, with actions and cards) against an enemy soldier (id 2).
struct GateWorld : ControllerWorld {
    // The placed units get ids 1 and 2 in the order of the list, and team 0 is ours. Three copies
    // of the use card let a test send several uses for the same unit.
    GateWorld() : ControllerWorld(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"}) {
        Rules(1)->AddActionPoints(2);
        views[0]->AddCards({logic_test::USE_CARD, logic_test::USE_CARD, logic_test::USE_CARD});
        logic->SetCurrentUnit(1);
        Frames(1, kFrame);  // the camera's move to the unit
    }
    // Starts a replay logic that runs until EndLogic.
    logic_test::ScriptedLogic& StartLogic() {
        // Nothing plays yet, so this use passes the gate at once and the factory makes its logic,
        // which is then the last in otherLogics. Called while another logic runs, the event would
        // be held and the reference would be to the older logic.
        logic->OnServerEvent(UseOf(1));
        EXPECT_TRUE(logic->LogicProcessorIsWorking());
        return *factory.otherLogics.back();
    }
    void EndLogic(logic_test::ScriptedLogic& running) {
        // The logic ends at its next step, so one frame is enough: with 3 steps done, endAtStep
        // becomes 4 and the frame below reaches it.
        running.endAtStep = running.steps + 1;
        Frames(1, kFrame);
    }
    // The slash after the id closes the match, so an id that merely begins with the same text is
    // not counted.
    int Handled(const std::string& id) const { return PlayLogCount("[HandleServerEvent],id=" + id + "/"); }
};

TEST(GameLogicGateTest, ACardUseWaitsForTheRunningLogicAndARemovalWaitsBehindItTillHalfASecondOfIdleFrames) {
    GateWorld w;
    logic_test::ScriptedLogic& running = w.StartLogic();
    w.logic->OnServerEvent(UseOf(1));
    w.logic->OnServerEvent(RemoveStatusOf(1));
    // The card use is held because a logic plays. The removal could run beside a logic, but it
    // must not overtake the use held before it.
    ASSERT_EQ(w.logic->DelayedEvents().size(), 2u);
    EXPECT_EQ(w.PlayLogCount("[OnServerEvent],id=CardUsed,delayed/"), 1);
    EXPECT_EQ(w.PlayLogCount("[OnServerEvent],id=RemoveStatus,delayed/"), 1);

    w.EndLogic(running);
    EXPECT_FALSE(w.logic->LogicProcessorIsWorking());
    // The frame that ended the logic does not count as idle. These four add up to 0.5 s, which is
    // not yet past the limit; the next one makes 0.625 s.
    w.Frames(4, kFrame);
    EXPECT_EQ(w.logic->DelayedEvents().size(), 2u) << "released before half a second of idle frames";
    w.Frames(1, kFrame);
    EXPECT_TRUE(w.logic->DelayedEvents().empty());
    // The card use starts its logic; the removal is not delayable and follows at once, in order.
    const std::string& log = Logger::Get();
    // The log holds two handled card uses, the one that started the first logic and the released
    // one. Searching from the end picks the released one; the first would stand before the removal
    // in either case.
    const size_t use = log.rfind("[HandleServerEvent],id=CardUsed/");
    const size_t removal = log.find("[HandleServerEvent],id=RemoveStatus/");
    ASSERT_NE(removal, std::string::npos);
    EXPECT_LT(use, removal);
    EXPECT_EQ(w.factory.otherLogics.size(), 2u);
}

TEST(GameLogicGateTest, TwoHeldCardUsesEachWaitForTheirOwnHalfSecondAfterTheLogicBefore) {
    GateWorld w;
    logic_test::ScriptedLogic& first = w.StartLogic();
    w.logic->OnServerEvent(UseOf(1));
    w.logic->OnServerEvent(UseOf(1));
    w.EndLogic(first);
    // Five idle frames release the first held use. Its logic starts at once, which closes the gate
    // again for the second.
    w.Frames(5, kFrame);
    ASSERT_EQ(w.factory.otherLogics.size(), 2u);
    EXPECT_EQ(w.logic->DelayedEvents().size(), 1u) << "a delayable event waits while the released one plays";

    w.EndLogic(*w.factory.otherLogics.back());
    // The idle time starts again from zero after the second logic, so the last use needs its own
    // five frames.
    w.Frames(4, kFrame);
    EXPECT_EQ(w.logic->DelayedEvents().size(), 1u);
    w.Frames(1, kFrame);
    EXPECT_TRUE(w.logic->DelayedEvents().empty());
    EXPECT_EQ(w.factory.otherLogics.size(), 3u);
}

TEST(GameLogicGateTest, AnAwaitedEndTurnAnswerHoldsEveryEventAndTheFrameUpdateTillItArrives) {
    GateWorld w;
    // The session parks the request, so no answer comes by itself and the controller keeps waiting
    // until the test delivers one.
    w.logic->PassTurn();
    EXPECT_TRUE(w.WasSent(OperationCodes::EndTurn));
    w.logic->OnServerEvent(RemoveStatusOf(1));
    // Ten frames are 1.25 s, well past the half second, so it is the missing answer and not the
    // idle time that holds the event.
    w.Frames(10, kFrame);
    ASSERT_EQ(w.logic->DelayedEvents().size(), 1u) << "the non-delayable removal waits too";

    w.logic->OnServerResponse(Answer(OperationCodes::EndTurn));
    EXPECT_FALSE(w.logic->IsWaitingEndTurnResponse());
    // The frames spent waiting for the answer do not count towards the half second; it is measured
    // from here.
    w.Frames(4, kFrame);
    EXPECT_EQ(w.logic->DelayedEvents().size(), 1u);
    w.Frames(1, kFrame);
    EXPECT_TRUE(w.logic->DelayedEvents().empty());
    EXPECT_EQ(w.Handled("RemoveStatus"), 1);
}

TEST(GameLogicGateTest, AnInterruptionDropsTheHeldEventsAndGoesToTheRunningLogicAtOnce) {
    GateWorld w;
    logic_test::ScriptedLogic& running = w.StartLogic();
    w.logic->OnServerEvent(UseOf(1));
    w.logic->OnServerEvent(RemoveStatusOf(1));
    ASSERT_EQ(w.logic->DelayedEvents().size(), 2u);

    w.logic->OnServerEvent(std::make_shared<AbstractEvent>(EventId::GameInterrupted));
    EXPECT_TRUE(w.logic->DelayedEvents().empty());
    EXPECT_EQ(w.Handled("GameInterrupted"), 1);
    // The newest entry in the call log belongs to the running logic, so the interruption was
    // handed to it and not queued behind it.
    EXPECT_EQ(w.log.back(), running.name + ":server event");
    w.EndLogic(running);
    // These frames would be enough to release the removal if it were still held.
    w.Frames(10, kFrame);
    EXPECT_EQ(w.Handled("RemoveStatus"), 0) << "a dropped event never comes back";
}

TEST(GameLogicGateTest, RepeatedAnswersAreDroppedOnlineWhenTheParameterAsksAndNeverLocally) {
    struct Case {
        bool online;
        int32_t isCheckResponses;
        int expected;
    };
    // Of the four combinations only online with the parameter set drops the repeat, leaving one
    // logged answer; the two others listed here log both.
    for (const Case& c : {Case{true, 1, 1}, Case{true, 0, 2}, Case{false, 1, 2}}) {
        GateWorld w;
        GameParameters::isCheckResponses = c.isCheckResponses;
        // Set after the world is made, because its constructor switches to local play in order to
        // park what the controller sends.
        ServerRequest::isOfflinePlay = !c.online;
        // Both answers carry counter 41, which is what makes the second one a repeat.
        w.logic->OnServerResponse(Answer(OperationCodes::EndTurn, 41));
        w.logic->OnServerResponse(Answer(OperationCodes::EndTurn, 41));
        // Put back before the world goes, so that the destructor's AbortGame runs under the local
        // setting.
        ServerRequest::isOfflinePlay = true;
        EXPECT_EQ(w.PlayLogCount("[OnServerResponse],code=EndTurn/"), c.expected)
            << "online " << c.online << ", parameter " << c.isCheckResponses;
    }
}

TEST(GameLogicGateTest, InTheAisTurnAnAnswerOnlyLetsTheAiThinkAgainAndNeverReachesTheReplay) {
    for (const bool aiTurn : {true, false}) {
        GateWorld w;
        w.views[1]->AddCards({logic_test::USE_CARD});
        if (aiTurn) {
            w.logic->OnServerEvent(std::make_shared<AbstractEvent>(EventId::UnitPassedTurn));
            w.logic->SetCurrentUnit(2);
            ASSERT_TRUE(w.logic->IsAiTurn());
        }
        const int32_t user = aiTurn ? 2 : 1;
        w.logic->OnServerEvent(UseOf(user));
        // Six frames are 0.75 s, enough to release a held use. In our own turn the logic has
        // started already and simply keeps running, as no end step is set.
        w.Frames(6, kFrame);  // held behind the camera's move to the new unit in the AI's turn
        ASSERT_TRUE(w.logic->LogicProcessorIsWorking());
        // Emptied so that an answer entry found below can come only from the response sent next.
        w.log.clear();
        w.logic->OnServerResponse(std::make_shared<KorvaneServer::Operations::UseCardResponse>());
        EXPECT_EQ(w.PlayLogCount("aiTurn,ret/"), aiTurn ? 1 : 0);
        // The search result is compared with the turn's owner: an answer entry must be there in
        // our turn and missing in the AI's.
        EXPECT_EQ(logic_test::Joined(w.log).find(":answer") != std::string::npos, !aiTurn) << logic_test::Joined(w.log);
    }
}

TEST(GameLogicGateTest, ClientReadyIsDroppedSilentlyAndAnAnswerOutsideTheBattleIsAnError) {
    GateWorld w;
    CapturingLogSink sink;
    w.logic->OnServerResponse(Answer(OperationCodes::ClientReady));
    w.logic->OnServerResponse(Answer(OperationCodes::UpgradeCards));
    // No level is given, so the name must not appear in a captured line of whatever level.
    EXPECT_FALSE(sink.Contains("ClientReady"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Invalid operation response while in game: UpgradeCards"));
    EXPECT_EQ(w.PlayLogCount("[OnServerResponse]"), 0);
}

TEST(GameLogicGateTest, ASyncWithoutAUnitRemovesItsViewButOnlyMarksTheDeadMainHero) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}, {1, 1}}), {"Unit_01", "Unit_02", "Unit_03"});
    // Units 1 and 3 are both missing from the snapshot below; this mark is what makes the
    // controller treat them differently.
    w.Rules(1)->playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Hero;
    auto sync = std::make_shared<KorvaneServer::Operations::SyncGameResponse>();
    sync->units.push_back(KorvaneServer::Operations::SyncGameResponse::UnitInfo(*w.Rules(2)));
    // Changed after the copy from the rules, so the view can show 4 only if it takes the value
    // from the snapshot.
    sync->units.back().health = 4;
    w.logic->OnServerResponse(sync);
    ASSERT_EQ(w.logic->GetUnits().size(), 2u);
    EXPECT_EQ(w.logic->GetUnits()[0]->id(), 1);
    EXPECT_EQ(w.logic->DiedHero(), w.views[0]);
    EXPECT_EQ(w.logic->GetUnits()[1]->id(), 2);
    EXPECT_EQ(w.views[1]->GetHealth()->health, 4) << "the snapshot's health is shown";
    EXPECT_EQ(w.Rules(3), nullptr) << "the zombie left the level";
}

}  // namespace
}  // namespace controller_test
