// The unit unlock screen's queue: one unit per next control, the close and
// its single callback, the scene objects it hides and brings back, and the
// hero armours told from the mates by the game parameters; an armour and a
// mate shown from the lobby's model cache with their texts.

#include <gtest/gtest.h>

#include <vector>

#include "account/AccountData.h"
#include "battle/scene/Spawner.h"
#include "battle/scene/UnitBundleWorld.h"
#include "core/LocalizationStore.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/ArmorIconData.h"
#include "lobby/CharactersModelsManager.h"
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
    // The armours' unit ids are read from the game parameters once: forgotten with them.
    ~ScreenWorld() {
        GameParameters::ResetForTests();
        KorvaneServer::GameData::AccountData::ResetForTests();
    }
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

// The lobby's model cache makes the sample Warden (an armour here) and Hive Sentinel (a mate):
// each is shown in turn under the anchor without its shadow, with its own texts, and hidden
// when the next comes or the screen closes.
TEST(UnitRewardScreenUI, ShowsAnArmourAndAMateFromTheModelCacheWithTheirTexts) {
    view_test::UnitBundleWorld units;
    ASSERT_TRUE(units.LoadUnits());
    engine::World& w = units.world;
    engine::GameObject* spawnerObject = w.CreateGameObject("PlayerSpawner");
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<Spawner>();
    spawner->spawnUnits = {{static_cast<UnitsTypes::DataType>(1), "Warden_Unit"},
                           {static_cast<UnitsTypes::DataType>(24), "HiveSentinel_Unit"}};
    w.CreateGameObject("CharactersModelsManager")->AddComponent<CharactersModelsManager>()->playerSpawnerPrefab = spawner;
    GameParameters::prefabPowerArmor = 1;
    korv::LocalizationStore::SetCurrent("English", {{"new_armor", "New armour"}, {"armor_type_2", "Warden"},
                                                    {"new_mate", "New mate"}, {"mate_name_3", "Sentinel"},
                                                    {"label_victory_level", "level {0}"}});
    KorvaneCommon::ArmorIconData icons;
    icons._icons = {{2, "icon_warden", "icon_warden_broken"}};

    engine::GameObject* root = w.CreateGameObject("UnitRewardScreen");
    root->SetActive(false);
    auto* screen = root->AddComponent<UnitRewardScreenUI>();
    screen->_armorIconData = &icons;
    screen->_modelAnchor = ui_test::Child(w, root, "Anchor");
    screen->_unitHeaderLabel = ui_test::Child(w, root, "HeaderLabel")->AddComponent<engine::Text>();
    screen->_unitNamePanel = ui_test::Child(w, root, "NamePanel");
    screen->_unitNameLabel = ui_test::Child(w, screen->_unitNamePanel.get(), "Name")->AddComponent<engine::Text>();
    screen->_heroDescriptionPanel = ui_test::Child(w, root, "HeroPanel");
    screen->_heroDescriptionHeader = ui_test::Child(w, screen->_heroDescriptionPanel.get(), "Type")->AddComponent<engine::Text>();
    screen->_heroDecriptionIcon = ui_test::Child(w, screen->_heroDescriptionPanel.get(), "Icon")->AddComponent<engine::Image>();
    int ends = 0;

    screen->ShowReward({{1, 2}, {24, 3}}, [&] { ++ends; }, true);
    engine::GameObject* armour = screen->Model();
    ASSERT_NE(armour, nullptr);
    EXPECT_TRUE(armour->activeSelf());
    EXPECT_EQ(armour->transform()->parent(), screen->_modelAnchor->transform());
    ASSERT_NE(armour->transform()->Find("Shadow"), nullptr);
    EXPECT_FALSE(armour->transform()->Find("Shadow")->gameObject()->activeSelf());
    EXPECT_EQ(screen->_unitHeaderLabel->text(), "New armour");
    EXPECT_EQ(screen->_heroDescriptionHeader->text(), "Warden");
    EXPECT_EQ(screen->_heroDecriptionIcon->sprite, "icon_warden");
    EXPECT_TRUE(screen->_heroDescriptionPanel->activeSelf());
    EXPECT_FALSE(screen->_unitNamePanel->activeSelf());

    screen->ShowNextUnit();
    engine::GameObject* mate = screen->Model();
    ASSERT_NE(mate, nullptr);
    EXPECT_NE(mate, armour);
    EXPECT_FALSE(armour->activeSelf()) << "the armour goes when the mate comes";
    EXPECT_TRUE(mate->activeSelf());
    EXPECT_EQ(screen->_unitHeaderLabel->text(), "New mate");
    EXPECT_EQ(screen->_unitNameLabel->text(), "Sentinel, level 1");
    EXPECT_TRUE(screen->_unitNamePanel->activeSelf());
    EXPECT_FALSE(screen->_heroDescriptionPanel->activeSelf());
    EXPECT_EQ(ends, 0);

    screen->ShowNextUnit();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(mate->activeSelf());
    EXPECT_EQ(ends, 1);
    GameParameters::ResetForTests();
    korv::LocalizationStore::ResetForTests();
}

}  // namespace
