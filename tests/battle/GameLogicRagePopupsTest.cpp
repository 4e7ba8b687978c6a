// The battle's rage bar and pop-up effects on the sample HUD: the main hero's
// rage reaching the bar (shown for good in our turn, hiding itself outside
// it), the controls and target choice hiding it, the card use waiting while
// it shows, the turn pop-up only when the acting team changes, the rage and
// overwatch effects with their end callbacks, and the reward pop-ups kept out
// of PvE arenas and the battle's end.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudBattleWorld.h"
#include "battle/logic/CameraGameAction.h"
#include "battle/logic/LogicProcessor.h"
#include "battle/logic/LogicTestSupport.h"
#include "battle/logic/QuickTimeEventManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/PopupFxUI.h"
#include "hud/PopupMessageUI.h"
#include "hud/RageBarUI.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "rules/board/LevelData.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/SmoothValue.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "presentation/camera/CameraMovement.h"
#include "core/LocalizationStore.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"

namespace hud_battle_test {
namespace rage_popups_test {

using KorvaneCommon::UI::PopupFxUI;
using KorvaneCommon::UI::PopupRewardMessageUI;
using KorvaneCommon::UI::RageBarUI;
using KorvaneServer::GameData::AccountData;

// Our soldier (the main hero) and an enemy soldier; our turn.
struct RageHud : HudBattleWorld {
    explicit RageHud(bool mainHero = true) : HudBattleWorld({{1, 1, 2, 4}}) {
        if (mainHero) c.Rules(1)->playerUnitType = AccountData::PlayerUnits::Hero;
        c.Rules(1)->AddActionPoints(2);
        c.logic->SetCurrentUnit(1);
        Frames(2);
    }
    RageBarUI* Bar() const { return hud->RageBar(); }
    float Shown() const { return Bar()->_rageSlider->value(); }
};

TEST(GameLogicRagePopups, TheSampleHudHasTheBarAndTheFourEffectsHidden) {
    RageHud w;
    ASSERT_NE(w.Bar(), nullptr);
    EXPECT_EQ(w.c.logic->GetRageBar(), w.Bar());
    ASSERT_NE(w.Bar()->GetSmoothValue(), nullptr);
    for (PopupFxUI* effect : {w.hud->PopupRageFx(), w.hud->PopupOverwatchFx(), w.hud->PopupYourTurnFx(),
                              w.hud->PopupEnemyTurnFx()}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_FALSE(effect->gameObject()->activeSelf()) << effect->gameObject()->name();
        EXPECT_EQ(effect->transform()->parent()->gameObject()->name(), "Dialogs");
    }
    EXPECT_EQ(w.hud->LastTeamPopupFx(), -1);
}

// In our turn the bar shows the hero's rage for good; with the controls hidden
// (a card being played, the enemy's turn) it hides itself after its delay.
TEST(GameLogicRagePopups, TheMainHerosRageEasesOnTheBar) {
    for (bool controlsShown : {true, false}) {
        SCOPED_TRACE(controlsShown ? "our turn" : "controls hidden");
        RageHud w;
        ASSERT_TRUE(w.Bar()->IsVisible()) << "our hero's turn shows its rage";
        if (!controlsShown) {
            w.c.logic->SetUnitControlsVisible(false, false);
            EXPECT_FALSE(w.Bar()->IsVisible());
        }
        w.c.Rules(1)->AddRage(30);
        EXPECT_TRUE(w.Bar()->IsVisible());
        EXPECT_EQ(w.Bar()->IsAutoHideArmed(), !controlsShown);
        w.Frames(5);
        EXPECT_GT(w.Shown(), 0);
        EXPECT_LT(w.Shown(), 30) << "eases";
        w.Frames(50);
        EXPECT_FLOAT_EQ(w.Shown(), 30);
        w.Frames(100);  // 3 s in all
        EXPECT_EQ(w.Bar()->IsVisible(), controlsShown);
    }
}

TEST(GameLogicRagePopups, OnlyOurMainHeroFeedsTheBar) {
    RageHud mate(false);
    mate.c.Rules(1)->AddRage(30);
    EXPECT_FALSE(mate.Bar()->IsVisible()) << "not the main hero: no rage";

    RageHud w;
    w.c.logic->SetUnitControlsVisible(false, false);
    w.c.Rules(2)->playerUnitType = AccountData::PlayerUnits::Hero;
    w.c.Rules(2)->AddRage(30);
    EXPECT_FALSE(w.Bar()->IsVisible()) << "the enemy's hero";
}

TEST(GameLogicRagePopups, TargetChoiceHidesTheBar) {
    RageHud w;
    ASSERT_TRUE(w.Bar()->IsVisible());
    const std::vector<Unit*> targets{w.View(1)};
    w.hud->SetTargets(&targets, nullptr);
    EXPECT_FALSE(w.Bar()->IsVisible());
    w.hud->SetRageProgressVisible(true);
    EXPECT_TRUE(w.Bar()->IsVisible());
    w.hud->SetRageProgressVisible(false);
    EXPECT_FALSE(w.Bar()->IsVisible());
}

// The rage quick-time event fills the bar over its tapping time, then the default easing comes back.
TEST(GameLogicRagePopups, TheQuickTimeEventSetsAndRestoresTheFillTime) {
    RageHud w;
    SmoothValue* smooth = w.Bar()->GetSmoothValue();
    const float easing = smooth->duration;
    w.Bar()->SetCustomFillDuration(7);
    EXPECT_FLOAT_EQ(smooth->duration, 7);
    w.Bar()->RestoreFillDuration();
    EXPECT_FLOAT_EQ(smooth->duration, easing);
}

struct TurnCase {
    std::vector<int> teams;
    // Per call: 'o' ours, 'e' the enemy's, '-' none.
    const char* shown;
};

class TurnPopups : public ::testing::TestWithParam<TurnCase> {};

// A team's pop-up plays only when the acting team changes.
TEST_P(TurnPopups, PlayOnlyWhenTheTeamChanges) {
    RageHud w;
    PopupFxUI* ours = w.hud->PopupYourTurnFx();
    PopupFxUI* theirs = w.hud->PopupEnemyTurnFx();
    std::string shown;
    for (int team : GetParam().teams) {
        ours->gameObject()->SetActive(false);
        theirs->gameObject()->SetActive(false);
        w.hud->ShowPopupTeamTurnFx(team);
        shown += ours->gameObject()->activeSelf() ? 'o' : theirs->gameObject()->activeSelf() ? 'e' : '-';
        EXPECT_EQ(w.hud->LastTeamPopupFx(), team);
    }
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Sequences, TurnPopups,
                         ::testing::Values(TurnCase{{0, 0, 1, 1, 0}, "o-e-o"}, TurnCase{{1, 0, 1}, "eoe"},
                                           TurnCase{{1, 1, 1}, "e--"}));

// Our soldier and an enemy soldier on the HUD's board, with a camera rig.
struct RigHud {
    std::vector<std::unique_ptr<korv::engine::Material>> materials;
    GameUI* hud = nullptr;
    ControllerWorld c;
    RigHud() : c(select_test::Level({{1, 1, 2, 4}}), select_test::ViewNames(2), Setup()) { c.world.Step(0.02f); }
    ControllerWorld::Setup Setup() {
        ControllerWorld::Setup setup;
        setup.beforeController = [this](ControllerWorld& w) {
            select_test::MakeScene(w, materials, false);
            HudBattleWorld::CopySampleResources(w);
            GameObject* pivot = w.world.CreateGameObject("CameraRoot");
            GameObject* rigObject = w.world.CreateGameObject("CameraRig");
            rigObject->SetActive(false);
            auto* rig = rigObject->AddComponent<CameraMovement>();
            rig->mainCamera = korv::engine::Camera::main();
            rig->rootTransform = pivot->transform();
            rigObject->SetActive(true);
            UITypes::Register();
            HudTypes::Register();
            w.world.CreateGameObject("EventSystem")->AddComponent<korv::engine::EventSystem>();
            const GameObject* original = korv::engine::Resources::Load<GameObject>("Prefabs/UI/GameUI");
            ASSERT_NE(original, nullptr);
            hud = w.world.Instantiate(original)->GetComponent<GameUI>();
        };
        return setup;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) c.world.Step(0.02f);
    }
};

// The camera action that brings the turn to a unit shows its side's pop-up at its end.
TEST(GameLogicRagePopups, TheTurnCameraActionShowsTheCurrentSidesPopup) {
    RigHud w;
    ASSERT_NE(w.hud, nullptr);
    ASSERT_NE(w.c.logic->GetCameraMovement(), nullptr);
    w.c.logic->SetCurrentUnit(2);
    w.Frames(2);
    Unit* enemy = w.c.views[1];
    CameraGameAction plain(enemy->gameObject(), false);
    for (int i = 0; i < 300 && plain.Update(); ++i) w.Frames(1);
    EXPECT_EQ(plain.GetState(), CameraGameAction::State::None);
    EXPECT_EQ(w.hud->LastTeamPopupFx(), -1) << "no turn effect asked";
    CameraGameAction turn(enemy->gameObject(), true);
    for (int i = 0; i < 300 && turn.Update(); ++i) w.Frames(1);
    EXPECT_EQ(turn.GetState(), CameraGameAction::State::None);
    EXPECT_EQ(w.hud->LastTeamPopupFx(), enemy->team);
    EXPECT_TRUE(w.hud->PopupEnemyTurnFx()->gameObject()->activeSelf());
    EXPECT_FALSE(w.hud->PopupYourTurnFx()->gameObject()->activeSelf());
}

// The rage and overwatch effects play their clip and run the end callback at its end; shown again, they play again.
TEST(GameLogicRagePopups, EffectsEndWithTheirClipAndRunTheCallback) {
    RageHud w;
    using Show = void (korv::client::GameUI::*)(std::function<void()>);
    for (auto [show, effect] : {std::pair<Show, PopupFxUI*>{&korv::client::GameUI::ShowPopupRageFx, w.hud->PopupRageFx()},
                                {&korv::client::GameUI::ShowPopupOverwatchFx, w.hud->PopupOverwatchFx()}}) {
        SCOPED_TRACE(effect->gameObject()->name());
        for (int round = 0; round < 2; ++round) {
            int ended = 0;
            (w.hud->*show)([&ended] { ++ended; });
            EXPECT_TRUE(effect->gameObject()->activeSelf());
            w.Frames(30);
            EXPECT_EQ(ended, 0) << "mid-clip, round " << round;
            w.Frames(40);
            EXPECT_EQ(ended, 1) << "round " << round;
            EXPECT_FALSE(effect->gameObject()->activeSelf()) << "round " << round;
        }
        (w.hud->*show)(nullptr);  // no callback: nothing to run at the end
        w.Frames(70);
        EXPECT_FALSE(effect->gameObject()->activeSelf());
    }
}

// A HUD made without effect templates: the callbacks run at once and no turn pop-up plays.
TEST(GameLogicRagePopups, WithoutEffectsTheCallbacksRunAtOnce) {
    RageHud w;
    korv::engine::GameObject* o = w.c.world.CreateGameObject("BareHud");
    o->SetActive(false);
    auto* bare = o->AddComponent<korv::client::GameUI>();
    const auto* yours = korv::engine::Resources::Load<korv::engine::GameObject>("Prefabs/UI/PopupYourTurnFx");
    ASSERT_NE(yours, nullptr);
    bare->_popupYourTurnFxPrefab = yours->GetComponent<PopupFxUI>();
    o->SetActive(true);
    int ended = 0;
    bare->ShowPopupRageFx([&ended] { ++ended; });
    bare->ShowPopupOverwatchFx([&ended] { ++ended; });
    bare->ShowPopupOverwatchFx(nullptr);
    EXPECT_EQ(ended, 2);
    ASSERT_NE(bare->PopupYourTurnFx(), nullptr);
    bare->ShowPopupTeamTurnFx(0);
    EXPECT_EQ(bare->LastTeamPopupFx(), -1) << "both turn effects are needed";
    EXPECT_FALSE(bare->PopupYourTurnFx()->gameObject()->activeSelf());
    EXPECT_EQ(bare->RageBar(), nullptr);
    bare->SetRageProgress(50);  // no bar: nothing
    bare->SetRageProgressVisible(true);
    w.c.world.DestroyImmediate(o);
}

// An overwatch played from the queue shows the overwatch pop-up before its shot's replay.
TEST(GameLogicRagePopups, AnOverwatchShowsItsPopup) {
    RageHud w;
    auto turn = std::make_shared<KorvaneServer::Events::UnitTurnEvent>();
    logic_test::Trigger(*turn, std::make_unique<KorvaneServer::Events::OverwatchUsedEvent>(
                                   logic_test::MakeCardUsed(2, logic_test::USE_CARD, 2), 0, 1));
    w.c.logic->GetLogicProcessor().Add(turn);
    PopupFxUI* effect = w.hud->PopupOverwatchFx();
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    w.Frames(3);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
}

struct RewardCase {
    const char* name;
    const char* arenaParameter;  // a global parameter of the mission script, or none
    const char* text;
    bool shows;
    const char* label;
    bool afterTheEnd = false;
};

class RewardPopups : public ::testing::TestWithParam<RewardCase> {};

// Never in a PvE arena or after the battle's end; elsewhere the text or, with none, the default challenge text
// (a skulls arena's reward whose challenge the script lacks comes without a text).
TEST_P(RewardPopups, ShowOutsidePveArenas) {
    const RewardCase& k = GetParam();
    korv::LocalizationStore::Texts texts;
    texts.Set("popup_challenge_complete", "Challenge complete!");
    texts.Set("reward_text", "Wave cleared");
    korv::LocalizationStore::SetCurrent("English", std::move(texts));
    RageHud w;
    if (*k.arenaParameter) w.c.logic->GetLevel()->GetQuestEventManager()->AddGlobalParameter(k.arenaParameter, 3);
    if (k.afterTheEnd) w.hud->OnLevelEnd(true);
    korv::engine::Transform* made = w.hud->transform()->Find("Dialogs/PopupRewardMessage");
    ASSERT_NE(made, nullptr);
    auto* popup = made->GetComponent<PopupRewardMessageUI>();
    ASSERT_NE(popup, nullptr);
    // Made and shown once before (its creation writes the default text).
    popup->gameObject()->SetActive(true);
    popup->gameObject()->SetActive(false);
    w.hud->ShowRewardPopupMessage({}, popup, k.text, false, true, "label_promo_rewards_cash");
    EXPECT_EQ(popup->gameObject()->activeSelf(), k.shows) << k.name;
    if (k.shows) {
        EXPECT_EQ(popup->_textLabel->text(), k.label) << k.name;
    }
    w.hud->ShowChallengeCompletePopupMessage(nullptr, popup, k.text, false, true, "");  // no event: nothing
    korv::LocalizationStore::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardPopups,
                         ::testing::Values(RewardCase{"challenge mission", "", "reward_text", true, "Wave cleared"},
                                           RewardCase{"default text", "", "", true, "Challenge complete!"},
                                           RewardCase{"skulls arena", "Skulls_counter", "", true, "Challenge complete!"},
                                           RewardCase{"PvE arena", "ArenaWave", "reward_text", false, ""},
                                           RewardCase{"after the end", "", "reward_text", false, "", true}));

}  // namespace rage_popups_test
}  // namespace hud_battle_test
