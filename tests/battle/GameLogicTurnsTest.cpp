// The battle controller's turns: the end of a command (passing by itself,
// synchronising), a cancelled command, the mission-start phase of each kind
// of battle, who plays a unit made current, and the commands' card indexes.

#include <gtest/gtest.h>

#include "ControllerWorld.h"
#include "core/SceneLoading.h"
#include "rules/engine/GameEvents.h"

namespace controller_test {
namespace {

using KorvaneServer::GameEvents::GameEvent;
using KorvaneServer::GameEvents::GameEventType;

// The set-up can send synchronisations of its own, so tests compare this count before and after a
// step instead of expecting a total.
int CountSent(OperationCodes code) {
    int count = 0;
    for (const auto& request : ServerRequest::DelayedRequests())
        if (request.request->operationCode() == code) ++count;
    return count;
}

// Own soldier 1 (current, idle, a hand of use cards) against enemy soldier 2.
struct TurnWorld : ControllerWorld {
    TurnWorld() : ControllerWorld(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"}) {
        Rules(1)->AddActionPoints(2);
        views[0]->AddCards({logic_test::USE_CARD, logic_test::USE_CARD});
        logic->SetCurrentUnit(1);
        Frames(1);  // the camera's move to the unit ends a command of its own
    }
    // Plays the first card in the hand and returns the logic the factory made last, so that a test
    // can decide through endAtStep when the command ends.
    logic_test::ScriptedLogic& Use() {
        logic->UseCard(0, false);
        return *factory.otherLogics.back();
    }
};

TEST(GameLogicTurnsTest, ACommandThatLeavesALivingUnitNoActionsPassesTheTurnInTheFrameItEnds) {
    struct Case {
        const char* name;
        bool autoPassTurn;
        int32_t actionsLeft;
        bool dead;
        bool passes;
    };
    // Only the first case passes. Each of the others changes one condition of it: an action left,
    // auto-pass off, or the unit dead.
    for (const Case& c : {Case{"no actions left", true, 0, false, true}, Case{"actions left", true, 1, false, false},
                          Case{"auto-pass off", false, 0, false, false}, Case{"dead unit", true, 0, true, false}}) {
        TurnWorld w;
        w.logic->autoPassTurn = c.autoPassTurn;
        const int syncsBefore = CountSent(OperationCodes::SyncGame);
        logic_test::ScriptedLogic& use = w.Use();
        // Adding the difference sets the count whatever the card cost: with 2 points left and 0
        // wanted, it adds -2. It has to happen before the command ends, as the decision to pass is
        // made then.
        w.Rules(1)->AddActionPoints(c.actionsLeft - w.Rules(1)->GetActionsCount());
        if (c.dead) w.views[0]->OnDeath();
        use.endAtStep = use.steps + 1;
        w.Frames(1);
        EXPECT_EQ(w.logic->IsWaitingEndTurnResponse(), c.passes) << c.name;
        EXPECT_EQ(w.WasSent(OperationCodes::EndTurn), c.passes) << c.name;
        // The end of the turn takes the place of the synchronisation: the passing command sends
        // EndTurn and no SyncGame, the other three cases send one SyncGame and no EndTurn.
        EXPECT_EQ(CountSent(OperationCodes::SyncGame) - syncsBefore, c.passes ? 0 : 1) << c.name;
        EXPECT_EQ(w.logic->IsWaitingForTurn(), c.passes) << c.name;
    }
}

TEST(GameLogicTurnsTest, ACancelledCommandEndsWithoutSynchronisingAndTheNextCommandClearsTheMark) {
    TurnWorld w;
    w.Use();
    // Taken after the card is used and before it is cancelled, so that only the cancellation is
    // measured; the two frames after it must add nothing.
    const int syncsBefore = CountSent(OperationCodes::SyncGame);
    ASSERT_TRUE(w.logic->CancelCurrentLogic());
    EXPECT_EQ(w.logic->CardIndex(), -1);
    EXPECT_TRUE(w.logic->CurrentLogicCanceled());
    w.Frames(2);
    EXPECT_FALSE(w.logic->LogicProcessorIsWorking());
    EXPECT_EQ(CountSent(OperationCodes::SyncGame), syncsBefore);
    w.Use();
    EXPECT_FALSE(w.logic->CurrentLogicCanceled());
    EXPECT_EQ(w.logic->CardIndex(), 0);
}

TEST(GameLogicTurnsTest, TheMissionStartLastsPastASecondWithAUnitCurrentAndInPvpPastSixSeconds) {
    struct Case {
        bool pvp;
        bool unitCurrent;
        int framesStillStarting;  // of 0.25 s
    };
    // Frames of 0.25 s add up exactly: 4 make 1 s and 24 make 6 s, both still starting, and one
    // frame more ends the phase. Without a current unit, 40 frames (10 s) and one more do not end
    // it.
    for (const Case& c : {Case{false, true, 4}, Case{true, true, 24}, Case{false, false, 40}}) {
        ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
        ServerRequest::SetPVP(c.pvp, KorvaneServer::GameType::UNDEFINED);
        GameEvent start(GameEventType::MissionStart);
        w.logic->OnGameEvent(start);
        ASSERT_TRUE(w.logic->IsMissionStarting());
        EXPECT_TRUE(w.logic->IsMissionStarted());
        if (c.unitCurrent) w.logic->SetCurrentUnit(1);
        w.Frames(c.framesStillStarting, 0.25f);
        EXPECT_TRUE(w.logic->IsMissionStarting()) << "pvp " << c.pvp << ", unit current " << c.unitCurrent;
        w.Frames(1, 0.25f);
        EXPECT_EQ(w.logic->IsMissionStarting(), !c.unitCurrent) << "pvp " << c.pvp;
    }
}

TEST(GameLogicTurnsTest, TheAiPlaysEnemiesAndOwnAiControlledUnitsAndThePlayerOwnUnits) {
    struct Case {
        int32_t dataId, team;
        bool aiTurn, waitingForTurn;
    };
    // The unit with data id 2 is ours by team and still played by the AI, so the team alone does
    // not decide.
    for (const Case& c : {Case{1, 0, false, false}, Case{2, 0, true, true}, Case{1, 1, true, true}}) {
        ControllerWorld w(LevelWith({{c.dataId, c.team}}), {"Unit_01"});
        w.logic->SetCurrentUnit(1);
        EXPECT_EQ(w.logic->IsAiTurn(), c.aiTurn) << c.dataId << "/" << c.team;
        EXPECT_EQ(w.logic->IsWaitingForTurn(), c.waitingForTurn) << c.dataId << "/" << c.team;
        EXPECT_EQ(w.PlayLogCount("[SetCurrentUnit](1),before=null,after=1/"), 1);
    }
}

TEST(GameLogicTurnsTest, AnEquippedCardIsUsedAtItsSlotPlusSix) {
    TurnWorld w;
    w.views[0]->GetEquipment()[1].card = KorvaneServer::GameData::CardsDB::Get(logic_test::USE_CARD);
    w.logic->UseEquip(1);
    // Slot 1 gives card index 1 + 6 = 7, in the controller and in the logic made for it, while the
    // play log keeps the plain slot number.
    EXPECT_EQ(w.logic->CardIndex(), 7);
    EXPECT_EQ(w.factory.otherLogics.back()->CardIndex(), 7);
    EXPECT_EQ(w.PlayLogCount("[UseEquip],uid=1,,eqSlot=1/"), 1);
}

TEST(GameLogicTurnsTest, ACommandWithoutACurrentUnitOnlyWritesItsLine) {
    ControllerWorld w(LevelWith({{1, 0}}), {"Unit_01"});
    // No unit was made current here, so both commands log null as their unit and stop before a
    // logic runs or a drop request is sent.
    w.logic->UseCard(0, true);
    w.logic->DropCards({0, 1});
    EXPECT_EQ(w.PlayLogCount("[UseCard],uid=null,,cardIdx=0,move=1/"), 1);
    EXPECT_EQ(w.PlayLogCount("[DropCards],curr.uid=null,crdToDrop=0|1|/"), 1);
    EXPECT_FALSE(w.logic->LogicProcessorIsWorking());
    EXPECT_FALSE(w.WasSent(OperationCodes::DropCards));
}

TEST(GameLogicTurnsTest, ATurnForAnUnknownUnitSendsThePlayLogAndLeavesForTheConnectionScene) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
    korv::RecordingSceneLoader scenes;
    // Leaving loads a scene, so the recording loader has to be in place before the call; the last
    // check reads the scene's name from it.
    korv::ScopedSceneLoader installed(&scenes);
    w.logic->SetCurrentUnit(9);
    EXPECT_EQ(w.logic->GetCurrentUnit(), nullptr);
    EXPECT_TRUE(w.logic->IsWaitingForTurn());
    EXPECT_FALSE(w.logic->IsAiTurn());
    EXPECT_TRUE(w.WasSent(OperationCodes::LogEvent)) << "the play log with its error is sent";
    EXPECT_EQ(Logger::Get(), "") << "and cleared";
    EXPECT_EQ(scenes.loadedLevels, std::vector<std::string>{"ConnectionScene"});
}

}  // namespace
}  // namespace controller_test
