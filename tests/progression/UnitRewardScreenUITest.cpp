// The unit unlock screen's queue: one unit per next control, the close and
// its single callback, the scene objects it hides and brings back, and the
// hero armours told from the mates by the game parameters.

#include <gtest/gtest.h>

#include <vector>

#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "progression/RewardDetailsUI.h"
#include "progression/UnitRewardScreenUI.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::RewardDetailsView;
using KorvaneCommon::UI::UnitRewardScreenUI;
using KorvaneServer::GameData::RewardType;

struct ScreenWorld {
    shell_test::ShellWorld shell;
    UnitRewardScreenUI* screen = nullptr;
    engine::GameObject* shownBefore = nullptr;
    engine::GameObject* hiddenBefore = nullptr;
    int ends = 0;

    ScreenWorld() {
        engine::World& w = shell.world;
        engine::GameObject* root = w.CreateGameObject("UnitRewardScreen");
        root->SetActive(false);
        screen = root->AddComponent<UnitRewardScreenUI>();
        screen->_unitCamera = w.CreateGameObject("UnitCamera");
        screen->_unitCamera->SetActive(false);
        screen->_unitHeader = ui_test::Child(w, root, "Header");
        shownBefore = w.CreateGameObject("Hud");
        hiddenBefore = w.CreateGameObject("Popup");
        hiddenBefore->SetActive(false);
        screen->_objectsToHide = {shownBefore, hiddenBefore};
    }
    ~ScreenWorld() { GameParameters::ResetForTests(); }
    bool Up() const { return screen->gameObject()->activeSelf(); }
};

// Two units take two controls; the third closes the screen, calls back once and brings back only
// what was visible. No pairs change nothing.
TEST(UnitRewardScreenUI, ShowsTheUnitsInTurnAndCallsBackOnce) {
    ScreenWorld w;
    w.screen->ShowReward({}, [&] { ++w.ends; }, true);
    EXPECT_FALSE(w.Up());
    w.screen->ShowReward({{101, 0}, {102, 1}}, [&] { ++w.ends; }, false);
    EXPECT_TRUE(w.Up());
    EXPECT_TRUE(w.screen->_unitCamera->activeSelf());
    EXPECT_FALSE(w.screen->_unitHeader->activeSelf());
    EXPECT_FALSE(w.shownBefore->activeSelf());
    w.screen->ShowNextUnit();
    EXPECT_TRUE(w.Up());
    EXPECT_EQ(w.ends, 0);
    w.screen->ShowNextUnit();
    EXPECT_FALSE(w.Up());
    EXPECT_FALSE(w.screen->_unitCamera->activeSelf());
    EXPECT_EQ(w.ends, 1);
    EXPECT_TRUE(w.shownBefore->activeSelf());
    EXPECT_FALSE(w.hiddenBefore->activeSelf());
    EXPECT_EQ(w.screen->Model(), nullptr) << "no model cache in the scene: no model";
}

TEST(UnitRewardScreenUI, TellsTheHeroArmoursByTheGameParameters) {
    ScreenWorld w;
    GameParameters::prefabPowerArmor = 11;
    GameParameters::prefabJuggernaut = 12;
    GameParameters::prefabScout = 13;
    GameParameters::prefabSkyleader = 14;
    for (int32_t id : {11, 12, 13, 14}) EXPECT_TRUE(w.screen->IsHeroUnit(id)) << id;
    EXPECT_FALSE(w.screen->IsHeroUnit(15));
}

// The details of an armour open the unit screen without its header and close through its end; a
// card's details close a unit screen that is up without its end callback.
TEST(UnitRewardScreenUI, TheRewardDetailsOpenAndCloseIt) {
    ScreenWorld w;
    KorvaneServer::GameData::CardsDB::SetItems({});
    auto* details = w.shell.world.CreateGameObject("Details")->AddComponent<RewardDetailsView>();
    details->_unitRewardScreen = w.screen;
    w.screen->_unitHeader->SetActive(true);
    EXPECT_TRUE(details->ShowRewardDetails(RewardType::Armor, 1, 1, [&] { ++w.ends; }));
    EXPECT_TRUE(w.Up());
    EXPECT_FALSE(w.screen->_unitHeader->activeSelf());
    w.screen->ShowNextUnit();
    EXPECT_FALSE(w.Up());
    EXPECT_EQ(w.ends, 1);
    EXPECT_TRUE(details->ShowRewardDetails(RewardType::Armor, 2, 1, [&] { ++w.ends; }));
    EXPECT_FALSE(details->ShowRewardDetails(RewardType::SpecificCard, 999, 1, nullptr)) << "no such card";
    EXPECT_FALSE(w.Up());
    EXPECT_EQ(w.ends, 1);
}

}  // namespace
