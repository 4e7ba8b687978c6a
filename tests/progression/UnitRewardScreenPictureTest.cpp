// The sample lobby's unit unlock screen as the player sees it: a won
// Juggernaut armour (its model, type, description, hints and icon), then a
// won squad mate with its name, health, weapons and starting deck; its close
// brings the lobby back.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "battle/scene/UnitBundleWorld.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "progression/DeckPreviewPanelUI.h"
#include "progression/UnitRewardScreenUI.h"
#include "shell/BundlesData.h"
#include "shell/ClientTypes.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::UnitRewardScreenUI;
using KorvaneServer::GameData::AccountData;

// The path starts from the source directory the build defines, so the stored pictures are found
// whatever directory the test runs in.
const std::string kUnitRewardPictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pictures";

TEST(UnitRewardScreenPictures, TheWonArmourAndTheWonMateWithItsDeck) {
    view_test::UnitBundleWorld units;
    engine::World& w = units.world;
    RegisterClientTypes();
    BundlesData data = shell_test::SampleBundlesData();
    // The sample's unit bundles are replaced by a single bundle with three prefabs, and the result
    // is installed before LoadUnits and the scene load.
    data.unitBundles = {BundleInfo(view_test::kSampleUnits, {"Warden_Unit", "Bulwark_Unit", "CorporalVask_Unit"})};
    BundlesData::Install(data);
    ASSERT_TRUE(units.LoadUnits());
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");
    // The armours' unit ids and the armour icons come from the sample's parameters and the build.
    AccountData::ResetForTests();
    korv::Files::SetResourceFallbacks({std::string(KORVANE_BINARY_DIR)});
    AccountData account;
    // The provider points at the account and the scope refers to the provider. Locals are
    // destroyed in reverse order, so the scope ends while both still exist; keep these
    // declarations in this order.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::test::UseSampleEnglishTexts();
    // The stored pictures need one fixed frame size, so the resolution is set before the scene is
    // loaded and rendered.
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(w.sceneManager()));
    // The lobby's own controllers are switched off before the first world step. One that the scene
    // lacks is passed over without failing the test.
    for (const char* controller : {"LobbyLogic", "LobbyUI"})
        if (engine::GameObject* o = engine::GameObject::Find(controller)) o->SetActive(false);
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Transform* place = canvas->transform()->Find("UnitRewardScreen");
    ASSERT_NE(place, nullptr);
    auto* screen = place->gameObject()->GetComponent<UnitRewardScreenUI>();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* screens = canvas->transform()->Find("Screens")->gameObject();
    ASSERT_TRUE(screens->activeSelf());

    const int32_t mateUnit = account.GetPlayerUnitDataId(AccountData::PlayerUnits::Mate1);
    int ends = 0;
    // Each pair is a unit id and its number within its kind: 1 is the armour type whose text is
    // Juggernaut, and 0 is the mate shown as Mate 1. The callback only counts closes.
    screen->ShowReward({{AccountData::GetArmorUnitDataId(1), 1}, {mateUnit, 0}}, [&] { ++ends; }, true);
    ASSERT_NE(screen->Model(), nullptr) << "the Juggernaut's model";
    EXPECT_FALSE(screens->activeSelf()) << "the lobby's screens wait hidden";
    EXPECT_EQ(screen->_heroDescriptionHeader->text(), "Juggernaut");
    // Three fixed steps of 1/60 s advance the scene by 0.05 s, independent of real time, before
    // the frame is compared.
    for (int i = 0; i < 3; ++i) w.Step(1.0f / 60);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "unit_unlock_armor", kUnitRewardPictures));

    screen->ShowNextUnit();
    ASSERT_NE(screen->Model(), nullptr) << "the mate's model";
    EXPECT_EQ(screen->_unitNameLabel->text(), "Mate 1, level 1");
    ASSERT_NE(screen->_deckPreviewPanel.get(), nullptr);
    EXPECT_TRUE(screen->_deckPreviewPanel->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_deckPreviewPanel->Containers().empty()) << "the mate's starting deck";
    for (int i = 0; i < 3; ++i) w.Step(1.0f / 60);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "unit_unlock_mate", kUnitRewardPictures));

    // Both pairs have been shown, so this call finds no further unit: it closes the screen and
    // makes the one callback.
    screen->ShowNextUnit();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(place->gameObject()->activeSelf());
    EXPECT_TRUE(screens->activeSelf()) << "the lobby's screens are back";
    // The texts, resource folders and cached account data are process-wide and have no scope
    // object here, so they are put back by hand for the tests that follow.
    korv::LocalizationStore::ResetForTests();
    korv::Files::SetResourceFallbacks({});
    AccountData::ResetForTests();
}

}  // namespace
