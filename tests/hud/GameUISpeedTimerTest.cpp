// The battle HUD's speed button with the stored speed choice, the PvP turn
// timer (its AFK and bonus rules, the alarm colour, the stop at the turn's
// last second) and the PvP start countdown with its waiting dialog, on the
// sample HUD over the battle kit's board. The device clock is a manual one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/HudBattleWorld.h"
#include "battle/scene/GameSpeed.h"
#include "core/Clock.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/PvpTimerLabel.h"
#include "progression/DailyRewardDialog.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/responses/PlayerReadyForTurnResponse.h"
#include "ui/HighlightSwappers.h"

namespace hud_battle_test {
namespace speed_timer_test {

using KorvaneServer::ServerRequest;
using SpeedState = GameSpeed::GameSpeedState;

constexpr int64_t NOW = 63'900'000'000'000;  // some day of the year 2026, in milliseconds

// The stores and the clock a HUD reads from its first frame on.
struct Stores {
    korv::MemoryPreferences prefs;
    korv::ManualClock clock{NOW * 10000};
    const korv::IClock* oldClock = nullptr;
    korv::Preferences* oldPrefs = nullptr;
    int32_t oldTurn = GameParameters::pvpTurnTime;
    int32_t oldAfk = GameParameters::pvpAfkTurnTime;
    int32_t oldOverwatch = GameParameters::overwatchAdditionalTime;
    explicit Stores(int32_t storedSpeed) {
        if (storedSpeed != 0) prefs.SetInt("game_speed", storedSpeed);
        oldPrefs = korv::Preferences::SetCurrent(&prefs);
        oldClock = korv::Clock::SetDevice(&clock);
        GameParameters::pvpTurnTime = 60000;
        GameParameters::pvpAfkTurnTime = 20000;
        GameParameters::overwatchAdditionalTime = 4000;
        korv::LocalizationStore::Texts texts;
        texts.Set("label_pvp_waiting_opponent", "Waiting");
        texts.Set("label_pvp_start_timer", "Starts in {0}");
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
        ::GameUI::timerStartTime = 0;
    }
    ~Stores() {
        korv::Preferences::SetCurrent(oldPrefs);
        korv::Clock::SetDevice(oldClock);
        GameParameters::pvpTurnTime = oldTurn;
        GameParameters::pvpAfkTurnTime = oldAfk;
        GameParameters::overwatchAdditionalTime = oldOverwatch;
        korv::LocalizationStore::ResetForTests();
        ::GameUI::timerStartTime = 0;
    }
};

// Our soldier (current, with the given actions left) against an enemy soldier, the
// HUD past its first frame.
struct SpeedHud : Stores, HudBattleWorld {
    explicit SpeedHud(int32_t storedSpeed = 0, int32_t actions = 2)
        : Stores(storedSpeed), HudBattleWorld({{1, 1, 2, 4}}) {
        c.Rules(1)->AddActionPoints(actions - c.Rules(1)->GetActionsCount());
        c.logic->SetCurrentUnit(1);
        Frames(2);
    }
    GameSpeed* Speed() const { return hud->_gameSpeedController.get(); }
    bool GlowShown() const { return hud->_gameSpeedButtonGlow && hud->_gameSpeedButtonGlow->gameObject()->activeSelf(); }
    korv::engine::Text* Label() const { return hud->_gameSpeedLabel.get(); }
    bool LabelShown() const { return Label() && Label()->gameObject()->activeSelf(); }
    bool ButtonShown() const { return hud->GameSpeedButton() && hud->GameSpeedButton()->activeSelf(); }
    void TapSpeedButton() {
        korv::engine::Button* button = hud->GameSpeedButton()->GetComponent<korv::engine::Button>();
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    void Wait(int64_t ms) { clock.AdvanceMillis(ms); }
    bool TimerShown() const { return hud->timerPanel && hud->timerPanel->activeSelf(); }
    std::string TimerText() const { return hud->_timerLabel->_timerText->text(); }
    bool Alarm() const { return hud->_timerLabel->_timerText->color == hud->_timerLabel->_alarmColor; }
    bool WaitingShown() const { return hud->_waitingOpponentAndTimerDialog->activeSelf(); }
    std::string WaitingText() const { return hud->_waitingOpponentAndTimerLabel->text(); }
};

TEST(GameUISpeed, TheSampleHudHoldsTheSpeedButtonTimerPanelAndWaitingDialog) {
    SpeedHud w;
    ASSERT_NE(w.Speed(), nullptr);
    ASSERT_NE(w.hud->GameSpeedButton(), nullptr);
    ASSERT_NE(w.hud->_gameSpeedButtonGlow.get(), nullptr);
    ASSERT_NE(w.Label(), nullptr);
    ASSERT_NE(w.hud->timerPanel.get(), nullptr);
    ASSERT_NE(w.hud->_timerLabel.get(), nullptr);
    ASSERT_NE(w.hud->_waitingOpponentAndTimerDialog.get(), nullptr);
    ASSERT_NE(w.hud->_waitingOpponentAndTimerLabel.get(), nullptr);
    EXPECT_FALSE(w.TimerShown()) << "the timer is off until a start";
    EXPECT_FALSE(w.WaitingShown());
}

// The stored choice at the first frame: 2 raises the speed (glow on, "x 2"),
// 1 or nothing keeps it normal; the label's clip ends by itself.
TEST(GameUISpeed, TheStoredChoiceSetsTheSpeedAtTheFirstFrame) {
    struct Case {
        int32_t stored;
        SpeedState state;
        bool glow;
        const char* label;
    };
    for (const Case& k : {Case{2, SpeedState::Increased, true, "x 2"}, Case{1, SpeedState::Normal, false, "x 1"},
                          Case{0, SpeedState::Normal, false, "x 1"}}) {
        SpeedHud w(k.stored);
        EXPECT_EQ(w.Speed()->state(), k.state) << k.stored;
        EXPECT_EQ(w.hud->UserDefinedGameSpeed(), k.stored == 2 ? SpeedState::Increased : SpeedState::Normal);
        EXPECT_EQ(w.GlowShown(), k.glow) << k.stored;
        EXPECT_EQ(w.Label()->text(), k.label) << k.stored;
        // The hidden controls at the start reset a normal speed without effect.
        EXPECT_EQ(w.LabelShown(), k.stored == 2) << k.stored;
        w.Frames(80);
        EXPECT_FALSE(w.LabelShown()) << "the label's clip ends in OnGameSpeedLabelAnimationEnd";
        EXPECT_FLOAT_EQ(korv::engine::Time::timeScale(), k.stored == 2 ? 2.0f : 1.0f);
    }
}

// Each tap switches the speed, stores the choice and shows the new speed.
TEST(GameUISpeed, TheButtonSwitchesTheSpeedAndStoresTheChoice) {
    SpeedHud w(1);
    w.hud->SetControlsVisible(true, false);
    EXPECT_TRUE(w.ButtonShown());
    w.TapSpeedButton();
    EXPECT_EQ(w.Speed()->state(), SpeedState::Increased);
    EXPECT_EQ(w.prefs.GetInt("game_speed"), 2);
    EXPECT_TRUE(w.GlowShown());
    EXPECT_EQ(w.Label()->text(), "x 2");
    EXPECT_TRUE(w.LabelShown());
    w.Frames(60);
    EXPECT_FLOAT_EQ(korv::engine::Time::timeScale(), 2.0f) << "eased to the increased speed";
    w.TapSpeedButton();
    EXPECT_EQ(w.Speed()->state(), SpeedState::Normal);
    EXPECT_EQ(w.prefs.GetInt("game_speed"), 1);
    EXPECT_FALSE(w.GlowShown());
    EXPECT_EQ(w.Label()->text(), "x 1");
    w.hud->OnGameSpeedLabelAnimationEnd();
    EXPECT_FALSE(w.LabelShown());
}

// Whenever the controls show the button, a stored 2 raises a speed that was
// reset; a hidden button (asked for, after the end, or in PvP) leaves it normal.
TEST(GameUISpeed, TheControlsApplyTheChoiceWhileTheButtonShows) {
    struct Case {
        int32_t stored;
        bool hideButton, pvp;
        bool shown;
        SpeedState state;
    };
    for (const Case& k : {Case{2, false, false, true, SpeedState::Increased}, Case{1, false, false, true, SpeedState::Normal},
                          Case{2, true, false, false, SpeedState::Normal}, Case{2, false, true, false, SpeedState::Normal}}) {
        SpeedHud w(k.stored);
        w.c.logic->ResetGameSpeed(true, true);  // a camera track's reset
        EXPECT_EQ(w.Speed()->state(), SpeedState::Normal);
        EXPECT_FLOAT_EQ(korv::engine::Time::timeScale(), 1.0f);
        if (k.pvp) ServerRequest::SetPVP(true, KorvaneServer::GameType::PVP_DUEL);
        w.hud->SetControlsVisible(true, k.hideButton);
        EXPECT_EQ(w.ButtonShown(), k.shown) << k.stored << k.hideButton << k.pvp;
        EXPECT_EQ(w.Speed()->state(), k.state) << k.stored << k.hideButton << k.pvp;
        EXPECT_EQ(w.GlowShown(), k.state == SpeedState::Increased);
        ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    }
}

// Resets: with toOne the time scale is exactly 1, else the normal speed;
// without effect the glow goes off and the label hides at once.
TEST(GameUISpeed, AResetGoesBackToNormalWithOrWithoutItsEffect) {
    SpeedHud w(2);
    w.Frames(60);
    w.Speed()->normalSpeed = 0.75f;
    w.hud->ResetSpeed(false, false);
    EXPECT_FLOAT_EQ(korv::engine::Time::timeScale(), 0.75f);
    EXPECT_FALSE(w.GlowShown());
    EXPECT_FALSE(w.LabelShown());
    w.TapSpeedButton();
    w.hud->ResetSpeed(true, true);
    EXPECT_FLOAT_EQ(korv::engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(w.GlowShown());
    EXPECT_TRUE(w.LabelShown()) << "with effect the button is refreshed";
    EXPECT_EQ(w.Label()->text(), "x 1");
}

TEST(GameUISpeed, InPvpTheStoredChoiceIsNotLoaded) {
    Stores stores(2);
    HudBattleWorld w({{1, 1, 2, 4}});
    ServerRequest::SetPVP(true, KorvaneServer::GameType::PVP_DUEL);
    GameUI* hud = w.hud;
    hud->Start();  // the first frame again, now in PvP
    EXPECT_EQ(hud->_gameSpeedController->state(), SpeedState::Normal);
    EXPECT_FLOAT_EQ(korv::engine::Time::timeScale(), 1.0f);
    ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
}

// The first frame resets the daily-reward dialog's timers unless the game
// parameters hide it in battle: with the feature off the reset hides the
// daily-reward button, left alone it stays as laid out.
TEST(GameUIFirstFrame, ResetsTheDailyRewardTimersUnlessHiddenInBattle) {
    for (const int32_t hidden : {0, 1}) {
        SCOPED_TRACE(hidden);
        SpeedHud w;
        korv::engine::GameObject* buttonObject = w.c.world.CreateGameObject("DailyButton");
        auto* dialog = w.c.world.CreateGameObject("DailyRewardDialog")->AddComponent<KorvaneCommon::UI::DailyRewardDialog>();
        dialog->_dailyRewardButton = buttonObject->AddComponent<korv::engine::Button>();
        w.hud->_dailyRewardDialog = dialog;
        GameParameters::dailyRewardIsHiddenInBattle = hidden;
        GameParameters::isDailyRewardAvailable = 0;
        w.hud->Start();
        EXPECT_EQ(buttonObject->activeSelf(), hidden == 1);
        GameParameters::dailyRewardIsHiddenInBattle = 0;
    }
}

// ---- the PvP turn timer (pvpTurnTime 60000, pvpAfkTurnTime 20000) ----

// The turn's length at its start: actions beyond two add half a turn each
// (32-bit, the division last), an AFK turn is short, elapsed time counts.
TEST(GameUITimer, AStartGivesTheTurnItsLength) {
    struct Case {
        int32_t turn;
        int32_t actions;
        bool afk;
        int64_t elapsed;
        int64_t remaining;
    };
    for (const Case& k : {Case{60000, 4, false, 0, 120000}, Case{60000, 2, false, 0, 60000},
                          Case{60000, 3, false, 0, 90000}, Case{60000, 4, true, 0, 20000},
                          Case{60000, 4, false, 5000, 115000}, Case{60001, 5, false, 0, 60001 + 90001},
                          Case{1'500'000'000, 4, false, 0, 1'500'000'000 - 647'483'648}}) {
        SpeedHud w(0, k.actions);
        GameParameters::pvpTurnTime = k.turn;
        w.hud->PrepareTimer(k.afk);
        w.hud->StartTimer(k.elapsed);
        EXPECT_TRUE(w.TimerShown());
        EXPECT_EQ(w.hud->TimerRemaining(), k.remaining) << k.turn << " " << k.actions << " " << k.afk;
    }
}

TEST(GameUITimer, TheLabelCountsDownAndTurnsToTheAlarmColourBelowAThird) {
    SpeedHud w(0, 4);
    w.hud->StartTimer(0);
    w.Frames(1);
    EXPECT_EQ(w.TimerText(), "02:00");
    EXPECT_FALSE(w.Alarm());
    w.Wait(100000);  // 20000 left: not below the third
    w.Frames(1);
    EXPECT_EQ(w.TimerText(), "00:20");
    EXPECT_FALSE(w.Alarm());
    w.Wait(1);
    w.Frames(1);
    EXPECT_TRUE(w.Alarm()) << "19999 left";
    EXPECT_TRUE(w.hud->IsTimerAlarm());
    w.hud->UnitReceivedActionPoints(1);  // + 60000 / 2
    EXPECT_FALSE(w.Alarm()) << "the points take the alarm off at once";
    EXPECT_EQ(w.hud->TimerRemaining(), 49999);
    w.Frames(1);
    EXPECT_FALSE(w.Alarm());
    EXPECT_EQ(w.TimerText(), "00:49");
    w.Wait(60000);
    w.Frames(1);
    EXPECT_EQ(w.TimerText(), "00:00") << "shown clamped at 0";
}

// Extra time only while the timer runs and the turn is not an AFK one:
// action points n x (turn / 2, halved first), overwatch n x its bonus.
TEST(GameUITimer, ActionPointsAndOverwatchLengthenARunningTurn) {
    struct Case {
        bool start, afk;
        int32_t points, overwatches;
        int64_t added;
    };
    for (const Case& k : {Case{true, false, 3, 0, 90000}, Case{true, false, 0, 2, 8000}, Case{true, true, 3, 2, 0},
                          Case{false, false, 3, 2, 0}}) {
        SpeedHud w;
        GameParameters::pvpTurnTime = 60001;
        w.hud->PrepareTimer(k.afk);
        w.hud->StartTimer(0);
        if (!k.start) w.hud->StopTimer();
        const int64_t before = w.hud->TimerRemaining();
        w.hud->UnitReceivedActionPoints(k.points);
        w.hud->UnitReceivedOverwatchTime(k.overwatches);
        EXPECT_EQ(w.hud->TimerRemaining() - before, k.added) << k.start << k.afk << k.points << k.overwatches;
    }
}

TEST(GameUITimer, AReconnectsTurnStartIsUsedOnce) {
    SpeedHud w(0, 4);
    ::GameUI::timerStartTime = NOW - 10000;
    w.hud->StartTimer(500);
    EXPECT_EQ(w.hud->TimerRemaining(), 60000 - 10500) << "no bonus on a restored start";
    EXPECT_EQ(::GameUI::timerStartTime, 0);
    w.hud->StartTimer(0);
    EXPECT_EQ(w.hud->TimerRemaining(), 120000);
}

// Moves need more than 3000 ms, turning more than 1000; at 1000 or less the
// running action is stopped on every frame.
TEST(GameUITimer, TheTurnsLastSecondsForbidMovesAndStopTheRunningAction) {
    SpeedHud w;
    ServerRequest::SetPVP(true, KorvaneServer::GameType::PVP_DUEL);
    w.Us()->AddCards({logic_test::USE_CARD});
    w.c.logic->UseCard(0, false);  // a scripted logic that runs until stopped
    ASSERT_FALSE(w.c.factory.otherLogics.empty());
    w.hud->StartTimer(0);
    struct Case {
        int64_t remaining;
        bool move, rotate;
    };
    for (const Case& k : {Case{3001, true, true}, Case{3000, false, true}, Case{1001, false, true},
                          Case{1000, false, false}}) {
        w.clock.SetUtcMillis(w.hud->TimerStart() + 60000 - k.remaining);
        EXPECT_EQ(w.hud->IsUnitAbleToMove(), k.move) << k.remaining;
        EXPECT_EQ(w.c.logic->IsUnitAbleToMove(), k.move) << k.remaining;
        EXPECT_EQ(w.hud->IsUnitAbleToRotate(), k.rotate) << k.remaining;
    }
    auto stops = [&w] {
        int n = 0;
        for (const std::string& line : w.c.log) n += line.find(":stop") != std::string::npos;
        return n;
    };
    w.clock.SetUtcMillis(w.hud->TimerStart() + 60000 - 1001);
    w.Frames(1);
    EXPECT_EQ(stops(), 0);
    w.clock.SetUtcMillis(w.hud->TimerStart() + 60000 - 1000);
    w.Frames(1);
    EXPECT_EQ(stops(), 1);
    w.Frames(1);
    EXPECT_EQ(stops(), 2) << "started again on every such frame";
    ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    EXPECT_TRUE(w.c.logic->IsUnitAbleToMove()) << "outside PvP always";
}

// ---- the PvP start ----

// A start asked for while the waiting dialog shows waits for the countdown
// (5 s, whole seconds rounded up), then 0.1 s, then starts with nothing gone.
TEST(GameUIPvpStart, AStartDuringTheWaitingDialogWaitsForTheCountdown) {
    SpeedHud w;
    w.hud->ShowWaitingOpponentDialog();
    EXPECT_TRUE(w.WaitingShown());
    EXPECT_EQ(w.WaitingText(), "Waiting");
    w.hud->StartTimer(0);
    EXPECT_FALSE(w.TimerShown());
    EXPECT_TRUE(w.hud->NeedEnableTimer());
    w.hud->ShowPvpStartTimer(5);
    EXPECT_TRUE(w.hud->IsPvpStartTimerWasActivated());
    EXPECT_EQ(w.WaitingText(), "Starts in 5");
    w.Frames(50);  // 1 s of 0.02 s frames
    EXPECT_EQ(w.WaitingText(), "Starts in 4");
    w.Frames(198);
    EXPECT_TRUE(w.WaitingShown());
    EXPECT_EQ(w.WaitingText(), "Starts in 1");
    w.Frames(3);
    EXPECT_FALSE(w.WaitingShown()) << "hidden on the first frame that finds the countdown over";
    EXPECT_FALSE(w.TimerShown());
    w.Wait(7000);  // the device clock moved on meanwhile
    w.Frames(6);
    EXPECT_TRUE(w.TimerShown()) << "0.1 s later";
    EXPECT_FALSE(w.hud->NeedEnableTimer());
    EXPECT_EQ(w.hud->TimerRemaining(), 60000);
    w.hud->ShowWaitingOpponentDialog();
    w.hud->ShowPvpStartTimer(5);
    EXPECT_EQ(w.WaitingText(), "Waiting") << "the countdown runs once per battle";
    w.hud->HidePvpStartTimer();
    EXPECT_FALSE(w.WaitingShown());
}

TEST(GameUIPvpStart, ACountdownWithoutADeferredStartStartsNoTimer) {
    SpeedHud w;
    w.hud->ShowPvpStartTimer(1);
    EXPECT_TRUE(w.WaitingShown());
    w.Frames(60);
    EXPECT_FALSE(w.WaitingShown());
    EXPECT_FALSE(w.TimerShown());
}

// ---- the battle controller's calls ----

TEST(GameUITimer, TheBattleControllerStartsExtendsAndStopsTheTimerInPvp) {
    SpeedHud w;
    ServerRequest::SetPVP(true, KorvaneServer::GameType::PVP_DUEL);
    using KorvaneServer::Events::AbstractGameEvent;
    using KorvaneServer::Events::EventId;
    w.c.logic->OnServerEvent(std::make_shared<AbstractGameEvent>(EventId::TurnTimerStarted), true);
    EXPECT_TRUE(w.TimerShown());
    EXPECT_EQ(w.hud->TimerRemaining(), 60000);
    auto ready = std::make_shared<KorvaneServer::Operations::PlayerReadyForTurnResponse>();
    ready->currentTimerValueMs = 5000;
    ready->clientTime = NOW - 300;
    w.c.logic->OnServerResponse(ready);
    EXPECT_EQ(w.hud->TimerRemaining(), 60000 - 5150) << "the time gone plus half the round trip";
    w.c.Rules(1)->AddActionPoints(1);  // the rules' UnitActionPointsAdded for the current unit
    EXPECT_EQ(w.hud->TimerRemaining(), 60000 - 5150 + 30000);
    w.c.logic->OnEndTurn();
    EXPECT_FALSE(w.TimerShown());
    ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    w.hud->StopTimer();
    w.c.logic->OnServerEvent(std::make_shared<AbstractGameEvent>(EventId::TurnTimerStarted), true);
    EXPECT_FALSE(w.TimerShown()) << "outside PvP the event starts nothing";
}

// A fresh PvP battle: the mission-start phase shows the 5 s countdown once a
// unit is current and 1 s has passed, and hides it when the phase ends.
TEST(GameUIPvpStart, TheMissionStartShowsTheCountdownAndHidesItAtItsEnd) {
    SpeedHud w;
    ServerRequest::SetPVP(true, KorvaneServer::GameType::PVP_DUEL);
    w.hud->ShowWaitingOpponentDialog();
    KorvaneServer::GameEvents::GameEvent start(KorvaneServer::GameEvents::GameEventType::MissionStart);
    w.c.logic->OnGameEvent(start);
    w.c.Frames(9);  // 0.9 s of the controller's 0.1 s frames
    EXPECT_FALSE(w.hud->IsPvpStartTimerWasActivated());
    w.c.Frames(2);
    EXPECT_TRUE(w.hud->IsPvpStartTimerWasActivated());
    EXPECT_TRUE(w.WaitingShown());
    w.c.Frames(47);
    EXPECT_TRUE(w.c.logic->IsMissionStarting()) << "5.8 s";
    w.c.Frames(3);
    EXPECT_FALSE(w.c.logic->IsMissionStarting());
    EXPECT_FALSE(w.WaitingShown()) << "the phase's end hides the dialog";
    ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
}

TEST(GameUITimer, AnAfkTurnEventMakesTheNextTurnShortInPvpOnly) {
    for (bool pvp : {true, false}) {
        SpeedHud w(0, 4);
        ServerRequest::SetPVP(pvp, pvp ? KorvaneServer::GameType::PVP_DUEL : KorvaneServer::GameType::UNDEFINED);
        auto turn = std::make_shared<KorvaneServer::Events::UnitTurnEvent>();
        turn->unitId = 1;
        turn->isAFK = true;
        w.c.logic->OnServerEvent(turn, true);
        EXPECT_EQ(w.hud->_isAfk, pvp);
        ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    }
}

}  // namespace speed_timer_test
}  // namespace hud_battle_test
