// Screen and memory classes, the side offsets, and core's scene services through the wrapper.

#include <gtest/gtest.h>

#include "core/LoadedScene.h"
#include "core/SceneLoading.h"
#include "engine/input/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "shell/ApplicationWrapper.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "shell/BundlesData.h"
#include "shell/ShellWorld.h"

namespace {

namespace engine = korv::engine;

// Checks how the wrapper sorts devices by screen and memory, how far it shifts side anchors, and
// how core's scene calls reach it. Screen and memory settings are process-wide, so the screen
// tests set their own values first and the memory test puts the old one back. In the scene test a
// load takes effect only when the world is stepped, so every request is followed by steps before
// the scene name is read.
void SetScreen(int width, int height, float dpi) {
    engine::Screen::SetResolution(width, height);
    engine::Screen::SetDpi(dpi);
}

TEST(ApplicationWrapperTest, ScreenClasses) {
    engine::World world;
    // The diagonal in pixels divided by the dpi gives the inches: 1920x1080 has a diagonal of
    // about 2203 pixels, so 13.8 inches at 160 dpi and 5.5 at 400. Those two rows differ in dpi
    // alone, so the density decides between them.
    struct Row {
        int width, height;
        float dpi;
        bool small, iphoneX, narrow;
    } rows[] = {
        {2200, 1000, 330, true, true, false},   // a 7-inch screen at aspect 2.2: the aspect decides
        {1920, 1080, 160, false, false, false}, // 13.8 inches at 16:9
        {1920, 1080, 400, true, false, false},  // 5.5 inches
        {1024, 768, 132, false, false, true},   // 4:3
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        SetScreen(row.width, row.height, row.dpi);
        EXPECT_EQ(ApplicationWrapper::IsSmallScreen(), row.small);
        EXPECT_EQ(ApplicationWrapper::IsIphoneX(), row.iphoneX);
        EXPECT_EQ(ApplicationWrapper::IsNarrowScreen(), row.narrow);
    }
}

TEST(ApplicationWrapperTest, AnchorAndDockOffsetsAtWideAndNormalAspects) {
    engine::World world;
    SetScreen(2200, 1000, 330);
    // The index is the side. For sides 0 to 7 the dock row is the anchor row moved on by one
    // place, wrapping round: dock[1] is anchor[0] and dock[0] is anchor[7]. Side 8 has no offset
    // in either.
    const int anchor[] = {100, 100, 100, 0, -100, -100, -100, 0, 0};
    const int dock[] = {0, 100, 100, 100, 0, -100, -100, -100, 0};
    for (int side = 0; side <= 8; ++side) {
        EXPECT_EQ(ApplicationWrapper::GetAnchorPixelOffsetX(side), anchor[side]) << side;
        EXPECT_EQ(ApplicationWrapper::GetDockPixelOffsetX(side), dock[side]) << side;
    }
    // At 16:9 no side is shifted, whatever its offset on the wide screen.
    SetScreen(1920, 1080, 160);
    for (int side = 0; side <= 8; ++side) {
        EXPECT_EQ(ApplicationWrapper::GetAnchorPixelOffsetX(side), 0) << side;
        EXPECT_EQ(ApplicationWrapper::GetDockPixelOffsetX(side), 0) << side;
    }
}

TEST(ApplicationWrapperTest, MemoryClasses) {
    auto& settings = engine::SystemInfo::settings();
    const auto before = settings.systemMemorySize;
    // Each row holds the memory size, then whether HD is possible and whether it is the default.
    // HD is possible from 1024 up, but is the default only above 1536, so 1536 gives yes and no
    // while 1537 gives yes twice.
    const int sizes[][3] = {{1023, 0, 0}, {1024, 1, 0}, {1536, 1, 0}, {1537, 1, 1}};
    for (const auto& row : sizes) {
        settings.systemMemorySize = row[0];
        EXPECT_EQ(ApplicationWrapper::IsDeviceHDCompatible(), row[1] == 1) << row[0];
        EXPECT_EQ(ApplicationWrapper::IsDeviceHDDefault(), row[2] == 1) << row[0];
    }
    // The checks above are EXPECTs, which do not leave the test, so this line is reached even when
    // a row fails.
    settings.systemMemorySize = before;
}

TEST(ApplicationWrapperTest, SceneLists) {
    // An ASSERT, since the indexed reads below need the full length. The positions are pinned too:
    // a scene inserted in the middle shifts those after it.
    ASSERT_EQ(ApplicationWrapper::inBuildScenes().size(), 13u);
    EXPECT_EQ(ApplicationWrapper::inBuildScenes().front(), "Scenes/PrelaunchGameScene");
    EXPECT_EQ(ApplicationWrapper::inBuildScenes()[2], "Scenes/ConnectionScene");
    EXPECT_EQ(ApplicationWrapper::inBuildScenes()[9], "Scenes/BundlesLoaderScene");
    // The sample battles' level scenes, written by the build.
    EXPECT_EQ(ApplicationWrapper::inBuildScenes()[10], "Scenes/Levels/SampleChapter1_Mission1");
    EXPECT_EQ(ApplicationWrapper::inBuildScenes().back(), "Scenes/Levels/SampleSurvival");
    ASSERT_EQ(ApplicationWrapper::Scenes().size(), 55u);
    EXPECT_EQ(ApplicationWrapper::Scenes()[36], "Scenes/Levels_Survival/p_arena_5");
    EXPECT_EQ(ApplicationWrapper::Scenes().back(), "Scenes/Levels/Mission_1_9_bossfight");
}

// Being both a component and a GameLogic, it can be added to an object and then be found by
// GameLogic's search through the scene.
class BattleController : public engine::Behaviour, public GameLogic {
public:
    IInitiativeBarService* InitiativeBarService() override { return nullptr; }
};

TEST(ApplicationWrapperTest, CoreSceneServicesGoThroughTheWrapper) {
    shell_test::ShellWorld shell({"Lobby", "ConnectionScene", "Other", "LoadingScreen"});
    BundlesData::Install(BundlesData());  // no scene lies in a content bundle here
    ShellCoreServices services;
    EXPECT_EQ(LoadedScene::Name(), "Lobby");
    EXPECT_FALSE(GameLogic::IsExists());
    auto* battle = shell.world.CreateGameObject("Battle")->AddComponent<BattleController>();
    EXPECT_EQ(GameLogic::Instance(), battle) << "the battle controller found by the scene search";
    korv::SceneLoading::LoadConnectionScene();
    shell.world.Step(0.02f);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
    EXPECT_EQ(LoadedScene::Name(), "ConnectionScene");
    EXPECT_FALSE(GameLogic::IsExists()) << "the battle scene is gone";
    korv::SceneLoading::LoadScene("Other");  // a heavy scene: through the loading screen
    for (int i = 0; i < 4; ++i) shell.world.Step(0.02f);
    EXPECT_EQ(LoadedScene::Name(), "LoadingScreen");
    // The wanted scene waits in this static field while the loading screen is up. It is cleared
    // next so that the name does not linger.
    EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "Other");
    UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    // Unlike SceneLoading::LoadScene() above, this goes straight to the scene, so one step is
    // enough.
    ApplicationWrapper::LoadLevel("Other");
    shell.world.Step(0.02f);
    EXPECT_EQ(LoadedScene::Name(), "Other");

    engine::AsyncOperation* additive = ApplicationWrapper::LoadLevelAdditiveAsync("Lobby");
    ASSERT_NE(additive, nullptr);
    // The wait is bounded, so a load that never finishes fails the checks below instead of
    // hanging.
    for (int i = 0; i < 4 && !additive->isDone(); ++i) shell.world.Step(0.02f);
    EXPECT_EQ(shell.world.sceneManager().sceneCount(), 2);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "Other") << "the first loaded scene";
}

}  // namespace
