/*
 * Answers static questions about scenes, screen shape and memory, and starts scene loads. The
 * asynchronous loads first ask BundlesData for the scene's bundle: a name sends the load to
 * AssetsLoader, an empty one to the world's scene manager. LoadLevel goes straight to the scene
 * manager without that lookup. The screen questions are computed afresh from the current size on
 * each call, and the side offsets build on the same aspect; only the scene lists are kept, built
 * on first use.
 */
#include "shell/ApplicationWrapper.h"

#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/UGUISceneLoaderLogic.h"

#include <cmath>

#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace engine = korv::engine;

namespace {

// A 2340 x 1080 screen has an aspect of about 2.167 and counts as wide; 2160 x 1080 gives 2.0 and
// does not.
constexpr float kWideAspect = 2.16f;
// A 2048 x 1536 screen gives about 1.33 and is narrow; 1920 x 1200 gives exactly 1.6 and is not,
// as the test is strict.
constexpr float kNarrowAspect = 1.6f;
constexpr float kSmallDiagonalInches = 6.5f;
// Seven entries, indexed 0 to 6: anchor sides read them directly, dock sides after subtracting
// one. Both callers check the range before indexing.
constexpr std::array<int, 7> kSideOffsets = {100, 100, 100, 0, -100, -100, -100};

// The casts come before the division, since whole numbers would turn 2340 / 1080 into 2 and no
// such screen would pass as wide. The ratio is width over height, so a portrait screen falls below
// 1 and counts as narrow.
float Aspect() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

// The folder brings its own trailing slash, and an empty folder puts the name directly under
// "Scenes/".
std::vector<std::string> UnderScenes(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& name : names) out.push_back("Scenes/" + folder + name);
    return out;
}

}  // namespace

const std::vector<std::string>& ApplicationWrapper::inBuildScenes() {
    static const std::vector<std::string> scenes = {
        "Scenes/PrelaunchGameScene",  "Scenes/LaunchGameScene",          "Scenes/ConnectionScene",
        "Scenes/Lobby",               "Scenes/LoadingScreen",            "Scenes/PvpLoadingScreen",
        "Scenes/Levels/0_01_tutorial_ground", "Scenes/Levels/0_01_tutorial_1", "Scenes/Levels/0_01_tutorial_2",
        "Scenes/BundlesLoaderScene",  "Scenes/Levels/SampleChapter1_Mission1", "Scenes/Levels/SampleChapter1_Mission2",
        "Scenes/Levels/SampleSurvival"};
    return scenes;
}

// The same path also stands in inBuildScenes, so a renamed scene has to change in both places.
const std::string& ApplicationWrapper::inBuildOfflineFirstScene() {
    static const std::string scene = "Scenes/BundlesLoaderScene";
    return scene;
}

const std::vector<std::string>& ApplicationWrapper::Scenes() {
    static const std::vector<std::string> scenes = [] {
        std::vector<std::string> all = UnderScenes("", {"LaunchGameScene", "ConnectionScene", "Lobby", "Lobby_0",
                                                        "LoadingScreen", "PvpLoadingScreen"});
        // Groups are appended in call order, so entries under "Levels/" appear at several places
        // in the result and not as one block.
        auto add = [&all](const std::vector<std::string>& more) { all.insert(all.end(), more.begin(), more.end()); };
        add(UnderScenes("Levels/", {"0_01_jungle",   "1_01_jungle",   "1_02_jungle",   "1_03_jungle",
                                    "1_04_jungle",   "1_05_temple",   "1_06_temple",   "2_01_wasteland",
                                    "2_02_wasteland", "2_03_temple",  "2_04_wasteland", "2_05_wasteland",
                                    "2_06_wasteland", "3_01_volcano", "3_02_volcano",  "3_03_volcano",
                                    "3_04_volcano",  "3_05_volcano",  "3_06_temple",   "3_07_temple",
                                    "4_01_temple",   "4_02_temple",   "4_03_spaceship", "4_04_jungle",
                                    "4_05_wasteland", "4_06_threnn_quorvel_EXTENDED", "4_07_threnn_laboratory",
                                    "4_08_entrance", "4_09_descent",  "4_10_gates"}));
        add(UnderScenes("Levels_Survival/", {"p_arena_5"}));
        add(UnderScenes("Levels_PvP/", {"Level_pvp_02", "level_pvp_03_Ardentis_Outpost", "level_pvp_04_abyss_waterfall",
                                        "level_pvp_05_Desolated_Facility", "level_pvp_06", "level_pvp_07"}));
        add(UnderScenes("Ring of Blood/", {"Ring of Blood_01"}));
        add(UnderScenes("Levels/", {"test_duels_map"}));
        add(UnderScenes("Levels_Junk/", {"Mission_1_3-5_Ground", "Mission_1_6-8_Ground", "Mission_1_9_Ground"}));
        add(UnderScenes("Levels/", {"Mission_1_3_siegewalker", "Mission_1_4_outpost", "Mission_1_5_temple",
                                    "Mission_1_6_cells", "Mission_1_7_roots", "Mission_1_8_cage",
                                    "Mission_1_9_bossfight"}));
        return all;
    }();
    return scenes;
}

// Strictly above 1023, so a device that reports 1024 passes. From 1024 to 1536 a device is
// compatible, but IsDeviceHDDefault still says no.
bool ApplicationWrapper::IsDeviceHDCompatible() { return engine::SystemInfo::systemMemorySize() > 1023; }

bool ApplicationWrapper::IsDeviceHDDefault() { return engine::SystemInfo::systemMemorySize() > 1536; }

bool ApplicationWrapper::IsSmallScreen() {
    const double width = engine::Screen::width(), height = engine::Screen::height();
    // Pixels divided by dots per inch give inches. 1920 x 1080 at 400 dpi is about 2203 / 400 =
    // 5.5, so small; 2048 x 1536 at 264 dpi is 2560 / 264 = 9.7 with an aspect of 1.33, so not
    // small. A dpi of 0 makes the diagonal infinite and leaves the answer to the aspect.
    const double diagonal = std::sqrt(width * width + height * height) / engine::Screen::dpi();
    return diagonal <= kSmallDiagonalInches || Aspect() > kWideAspect;
}

bool ApplicationWrapper::IsIphoneX() { return Aspect() > kWideAspect; }

bool ApplicationWrapper::IsNarrowScreen() { return Aspect() < kNarrowAspect; }

void ApplicationWrapper::LoadLevel(const std::string& name) {
    engine::World::Current().sceneManager().LoadScene(name, engine::LoadSceneMode::Single);
}

engine::AsyncOperation* ApplicationWrapper::LoadLevelAsync(const std::string& sceneName) {
    const std::string bundle = BundlesData::Instance().GetSceneBundleName(sceneName);
    // The last argument is the additive flag, and it has to agree with the LoadSceneMode of the
    // fallback below: false with Single here, true with Additive in LoadLevelAdditiveAsync.
    if (!bundle.empty()) return AssetsLoader::Instance()->LoadLevelAsync(bundle, sceneName, false);
    return engine::World::Current().sceneManager().LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}

engine::AsyncOperation* ApplicationWrapper::LoadLevelAdditiveAsync(const std::string& sceneName) {
    const std::string bundle = BundlesData::Instance().GetSceneBundleName(sceneName);
    if (!bundle.empty()) return AssetsLoader::Instance()->LoadLevelAsync(bundle, sceneName, true);
    return engine::World::Current().sceneManager().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
}

std::string ApplicationWrapper::loadedLevelName() {
    engine::World* world = engine::World::CurrentOrNull();
    // Can be asked before a world exists. The count is checked because index 0 needs at least one
    // scene.
    if (!world || world->sceneManager().sceneCount() == 0) return {};
    return world->sceneManager().GetSceneAt(0)->name();
}

int ApplicationWrapper::GetAnchorPixelOffsetX(int side) {
    // On a wide screen side 1 gives 100, side 3 gives 0 and side 5 gives -100. Sides 7 and 8 have
    // no entry and give 0, as every side does on a screen that is not wide.
    if (Aspect() > kWideAspect && side >= 0 && side <= 6) return kSideOffsets[static_cast<size_t>(side)];
    return 0;
}

int ApplicationWrapper::GetDockPixelOffsetX(int side) {
    // Dock side 1 reads entry 0 and gives 100, side 4 reads entry 3 and gives 0, side 7 reads
    // entry 6 and gives -100. Sides 0 and 8 lie outside the table and give 0.
    if (Aspect() > kWideAspect && side >= 1 && side <= 7) return kSideOffsets[static_cast<size_t>(side - 1)];
    return 0;
}

void ApplicationSceneLoader::LoadScene(const std::string& sceneName) { UGUISceneLoaderLogic::LoadScene(sceneName); }
