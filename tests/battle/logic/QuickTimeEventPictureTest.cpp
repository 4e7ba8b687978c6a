// The sample rage screen ("Prefabs/UI/QuickTimeEvent") half a second into
// tapping: one value opened at the start and two taps, the bar eased to the
// reached percent, the sector label and the time left; against its reference
// picture. Also the sample level scenes' event, its screen and its look.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "battle/logic/QuickTimeEventManager.h"
#include "battle/logic/UIQuickTimeEvent.h"
#include "battle/units/ViewWorld.h"
#include "core/LocalizationStore.h"
#include "data/tables/RageDB.h"
#include "engine/audio/Audio.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"
#include "support/TempDir.h"
#include "engine/input/Screen.h"
#include "engine/maths/Random.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/ClientTypes.h"
#include "support/TableFiles.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::GameData::RageDB;

// Sets up what the rage screen reads from shared places before a test builds it: the registered
// component types, the English hint text and a rage table of four values with the ids 1 to 4. The
// picture test then instantiates the prefab under a canvas, prepares it, taps two buttons and
// steps to the half second before it compares the frame. The table and the texts are global, so
// the destructor puts them back for the tests that follow.
class QuickTimeEventPicture : public ::testing::Test {
protected:
    QuickTimeEventPicture() {
        // The types have to be known before the prefab is loaded, since its components are made
        // from them.
        RegisterClientTypes();
        // A fixed language and hint keep the picture independent of the texts shipped with the
        // game.
        korv::LocalizationStore::SetCurrent("English", {{"qte_hint", "Tap the buttons: every one raises the attack's power"}});
        RageDB::Instance().Clear();
        int32_t id = 1;
        for (int32_t value : {25, 10, 15, 20})
            RageDB::Instance().AddItem(korv::testing::Row({{"id", id++}, {"value", value}, {"min_rage", 0}}));
    }
    ~QuickTimeEventPicture() override {
        RageDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }
    view_test::ViewWorld w;
};

TEST_F(QuickTimeEventPicture, TheRageScreenHalfASecondIntoTapping) {
    // Set before the canvas is made, so that the layout and the rendered frame use the size of the
    // reference picture.
    engine::Screen::SetResolution(800, 600);
    engine::GameObject* canvas = w.world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    const auto* prefab = engine::Resources::Load<engine::GameObject>("Prefabs/UI/QuickTimeEvent");
    ASSERT_NE(prefab, nullptr);
    // Made as the manager makes it: under the HUD's root, then put away until an event opens it.
    engine::GameObject* made = w.world.Instantiate(prefab, canvas->transform());
    made->SetActive(false);
    auto* screen = made->GetComponent<UIQuickTimeEvent>();
    ASSERT_NE(screen, nullptr);
    // Seeded right before Prepare, so that whatever is drawn at random from here on is the same in
    // each run and the picture can be compared.
    engine::Random::InitState(3);
    // The 3 is the duration in seconds, which the timer text below counts down from, and the 25 is
    // the value opened at the start.
    screen->Prepare(200, 3, 25);
    // There are six buttons against four rows in the table, so the loop below asks whether a
    // button is active before it taps it.
    ASSERT_EQ(screen->rageButtons().size(), 6u);
    w.Frame();
    int taps = 0;
    for (const auto& button : screen->rageButtons())
        if (button->IsActive() && taps < 2) {
            // The first two active buttons in list order are tapped, which together with the seed
            // gives the same two taps in each run.
            button->OnRageButtonClick();
            ++taps;
        }
    // These 29 frames are about 0.483 s. With the frame stepped before the taps they make the half
    // second, so the timer reads 3 - 0.5 = 2.50.
    for (int k = 0; k < 29; ++k) w.Frame(1.0f / 60);
    EXPECT_EQ(screen->attackTimer->text(), "2.50");
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w.world), "qte_screen",
                                             std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/pictures"));
}

struct SampleLevel {
    const char* name;
};

// Has no shared scene, because the world is built inside the test with the name of the level.
class QuickTimeEventSampleScene : public ::testing::TestWithParam<SampleLevel> {};

// The scene as the build writes it, loaded without its battle controller.
TEST_P(QuickTimeEventSampleScene, CarriesTheEventItsScreenTheRageLookAndItsCamera) {
    view_test::ViewWorld w(GetParam().name);
    RegisterClientTypes();
    w.UseBuildResources();
    const std::string file = std::string(KORVANE_BINARY_DIR) + "/Scenes/Levels/" + GetParam().name + ".scene.json";
    nlohmann::json scene = nlohmann::json::parse(korv::test::ReadTextFile(file));
    // Removes the first component of GameLogic, so this relies on the battle controller being
    // written first in the scene file. If that order changes, a different component would be
    // dropped and the controller would run.
    for (nlohmann::json& object : scene["objects"])
        if (object["name"] == "GameLogic") object["components"].erase(object["components"].begin());
    auto source = std::make_unique<engine::MemorySceneSource>();
    source->Add(GetParam().name, scene, file);
    // The edited scene is offered from memory and must be added before the load, which looks the
    // level up by its name.
    w.world.sceneManager().AddSource(std::move(source));
    ASSERT_NE(w.world.sceneManager().LoadSceneNow(GetParam().name, engine::LoadSceneMode::Single), nullptr);
    w.Frame();
    auto* manager = w.world.FindObjectOfType<QuickTimeEventManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->qteScreenPrefab);
    EXPECT_EQ(manager->qteScreenPrefab->gameObject()->name(), "QuickTimeEvent");
    // The slow motion's fade sounds are the generated sample clips.
    ASSERT_TRUE(manager->fadeInSound);
    ASSERT_TRUE(manager->fadeOutSound);
    EXPECT_EQ(manager->fadeInSound->name(), "qte_fade_in");
    EXPECT_EQ(manager->fadeOutSound->name(), "qte_fade_out");
    // A clip could carry the right name and still hold no sound, so its samples are checked as
    // well.
    EXPECT_FALSE(manager->fadeInSound->samples.empty());
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* effects = camera->gameObject()->GetComponent<QuickTimeEventScreenEffectsController>();
    ASSERT_NE(effects, nullptr);
    // The controller rests switched off in the stored scene, as does the second camera below.
    EXPECT_FALSE(effects->enabled());
    EXPECT_EQ(effects->grayscaleEffect.get(), camera->gameObject()->GetComponent<engine::GrayscaleEffect>());
    EXPECT_NE(effects->colorGrading(), nullptr);
    ASSERT_TRUE(effects->bloodAndFxCamera);
    EXPECT_EQ(effects->bloodAndFxCamera->gameObject()->name(), "BloodAndFX");
    EXPECT_FALSE(effects->bloodAndFxCamera->enabled());
    // The second camera draws this one layer. The main camera has the layer in its mask too, so
    // blood and effects stay visible while the second camera is off.
    EXPECT_EQ(effects->bloodAndFxCamera->cullingMask, w.world.settings().GetMask({"BloodAndFX"}));
    EXPECT_TRUE(camera->cullingMask & w.world.settings().GetMask({"BloodAndFX"}));
    for (const auto* lut : {&effects->grayscaleLut, &effects->qteLut, &effects->whiteLut}) {
        // Stops the test on an empty reference before the size is read through it.
        ASSERT_TRUE(*lut);
        // The size 256 x 16 fits a colour table of 16 steps per channel, laid out as sixteen tiles
        // of 16 x 16 in a row.
        EXPECT_EQ((*lut)->width(), 256);
        EXPECT_EQ((*lut)->height(), 16);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, QuickTimeEventSampleScene,
                         ::testing::Values(SampleLevel{"SampleChapter1_Mission1"}, SampleLevel{"SampleChapter1_Mission2"},
                                           SampleLevel{"SampleSurvival"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
