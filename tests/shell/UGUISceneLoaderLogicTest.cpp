// The way into a heavy scene: the loading screen's hint, its bundle check and
// preloaded objects, the second tutorial mission started in place of the
// lobby, the piggybank reset, and the three small scene components.

#include <gtest/gtest.h>

#include <set>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionTables.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"
#include "shell/BundleWorld.h"
#include "shell/GroundLoader.h"
#include "shell/PiggybankManager.h"
#include "shell/SceneLoaderWrapper.h"
#include "shell/SceneRenderSettings.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "shell/UGUISceneLoaderLogic.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::ChallengeStatus;

// The static state behind the loading screen is cleaned up here, while each test builds its own
// world. A test can therefore list just the scenes it needs, the first being the one it starts in.
class SceneLoadingTest : public ::testing::Test {
protected:
    // The target scene, parameters, requests, mission tables and texts are static and outlive a
    // test's world. A target left behind, for example, would make the next loading screen start
    // loading.
    ~SceneLoadingTest() override {
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
        GameParameters::ResetForTests();
        ServerRequest::ResetForTests();
        korv::testing::ClearMissionTables();
        korv::LocalizationStore::ResetForTests();
    }
    void Frames(engine::World& world, int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
    }
    // The recorder must be declared before the scoped object that is built from it: members are
    // constructed in this order and destroyed in reverse, so the recorder outlives its user.
    RecordingPiggybankManager piggybanks;
    ScopedPiggybankManager scopedPiggybanks{piggybanks};
};

TEST_F(SceneLoadingTest, LoadSceneOpensTheLoadingScreenAndLeavingTheLobbyResetsPiggybanks) {
    struct Case {
        std::string from;
        int piggybanksOn;
        int resets;
    };
    // A reset needs both conditions, leaving the lobby and an activated system; the second and
    // third cases each take one of them away.
    for (const Case& c : {Case{"Lobby", 1, 1}, Case{"Lobby", 0, 0}, Case{"Other", 1, 0}}) {
        shell_test::ShellWorld shell({c.from, "LoadingScreen", "Other"});
        GameParameters::piggybanksSystemIsActivated = c.piggybanksOn;
        // The recorder is shared by the three cases, so its count has to start at zero each time.
        piggybanks.resets = 0;
        UGUISceneLoaderLogic::LoadScene("Other");
        EXPECT_EQ(piggybanks.resets, c.resets) << c.from << " " << c.piggybanksOn;
        EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "Other");
        // LoadScene records the target at once, but the loading screen itself opens with the next
        // frame.
        Frames(shell.world, 1);
        EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LoadingScreen");
    }
    // The PvP entry opens a different loading screen yet leaves its target in the same static
    // field.
    shell_test::ShellWorld shell({"Lobby", "PvpLoadingScreen"});
    UGUISceneLoaderLogic::LoadPvpScene("mission_7");
    Frames(shell.world, 1);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "PvpLoadingScreen");
    EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "mission_7");
}

TEST_F(SceneLoadingTest, TheLobbyWhileTheSecondTutorialMissionIsLastStartsThatMission) {
    // Mission 1 opens the second tutorial mission through challenge 101.
    const int32_t second = GameParameters::newSecondTutorialMissionId;
    korv::testing::FillChallenges({{101, 1, "m1_Victory"}});
    korv::testing::FillMissions({{1}, {second, 101}});
    auto account = std::make_unique<AccountData>();
    // Completing challenge 101 opens the second tutorial mission, whose own challenges are not
    // completed. That makes it the last open mission, the condition that diverts the lobby.
    account->completedChallengesData.emplace_back(101, ChallengeStatus::Manually, 0);
    ServerRequest::SetAccount(std::move(account));
    shell_test::ShellWorld shell({"Other", "LoadingScreen", "Lobby"});

    UGUISceneLoaderLogic::LoadScene("Lobby");
    Frames(shell.world, 1);
    // The diversion replaces the whole scene change: the current scene stays and no target is
    // recorded, so no loading screen can pick one up later.
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "Other") << "no loading screen";
    EXPECT_TRUE(UGUISceneLoaderLogic::_sceneNameToLoad.empty());
    // The start request is queued among the delayed requests, where the test can inspect it
    // without a server.
    ASSERT_EQ(ServerRequest::DelayedRequests().size(), 1u);
    auto* start = dynamic_cast<KorvaneServer::Operations::StartGameRequest*>(
        ServerRequest::DelayedRequests()[0].request.get());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->missionId, second);
    EXPECT_FALSE(start->isPvp);
    EXPECT_TRUE(start->selectedMates.empty());
    EXPECT_EQ(start->currentWave, -1);
    // The mission is also remembered on the account, not just placed in the request.
    EXPECT_EQ(ServerRequest::account()->savedMissionId, second);

    // Once the player is past it, the lobby goes through the loading screen.
    ServerRequest::account()->completedChallengesData.clear();
    // With the list emptied, challenge 101 no longer opens the second mission, so it stops being
    // the last one and the same call takes the normal path.
    UGUISceneLoaderLogic::LoadScene("Lobby");
    Frames(shell.world, 1);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LoadingScreen");
}

// The sample bundles, read as file:// addresses, with a loading scene and an empty target scene.
class LoadingScreenTest : public SceneLoadingTest {
protected:
    LoadingScreenTest() {
        auto source = std::make_unique<engine::MemorySceneSource>();
        // The builder runs each time the loading scene is opened and appends its controller to
        // `loaders`. The tests use the list's size as the number of openings, so the pointers need
        // not stay valid after the scene is left.
        source->AddBuilder(UGUISceneLoaderLogic::SCENE_NAME, [this](engine::World& world) {
            engine::GameObject* root = world.CreateTemplate("LoadingScreen");
            engine::GameObject* hint = world.CreateTemplate("Hint");
            hint->transform()->SetParent(root->transform());
            auto* loader = root->AddComponent<UGUISceneLoaderLogic>();
            loader->_hintLabel = hint->AddComponent<engine::Text>();
            root->AddComponent<UGUIAssetBundlesDownloader>();
            loaders.push_back(loader);
            // Returning the root is enough, since the hint is its child and comes along with it.
            return std::vector<engine::GameObject*>{root};
        });
        source->AddBuilder("Other", [](engine::World&) { return std::vector<engine::GameObject*>{}; });
        w.shell.world.sceneManager().AddSource(std::move(source));
        AssetsLoader::SetAssetBundlesURLS({w.FileBase(), w.FileBase()});
    }
    // A loading screen object in the current scene, its target as given.
    UGUISceneLoaderLogic* LoaderHere(const std::string& target) {
        // The target is set before the component exists, so the controller finds it however early
        // it first looks.
        UGUISceneLoaderLogic::_sceneNameToLoad = target;
        engine::GameObject* root = w.shell.world.CreateGameObject("Loader");
        engine::GameObject* hint = w.shell.world.CreateGameObject("Hint");
        hint->transform()->SetParent(root->transform());
        auto* loader = root->AddComponent<UGUISceneLoaderLogic>();
        // The label can be assigned only after AddComponent has returned, so the hint must be
        // chosen in a later step; callers step frames before they look at it.
        loader->_hintLabel = hint->AddComponent<engine::Text>();
        return loader;
    }
    // Copies made from a prefab carry "(Clone)" after the name, so counting by exact name tells
    // how often a preloaded object was created.
    int Clones(const std::string& name) {
        int count = 0;
        w.shell.world.ForEachSceneObject([&](engine::GameObject& o) {
            count += o.name() == name ? 1 : 0;
            return true;
        });
        return count;
    }
    shell_test::BundleWorld w;
    std::vector<UGUISceneLoaderLogic*> loaders;
};

TEST_F(LoadingScreenTest, TheHintIsOneBelowTheHighestOrTheOnlyOneOrHidden) {
    struct Case {
        int keys;
        int maxHint;
        std::set<std::string> allowed;  // empty: the label is hidden
    };
    // With five texts the highest id is 4 and the pick runs from 0 to 3, so "hint 4" must never
    // show. A single text gives highest id 0 and is shown itself. Without texts the id is -1 and
    // the label is hidden.
    const std::vector<Case> cases = {
        {5, 4, {"hint 0", "hint 1", "hint 2", "hint 3"}},
        {1, 0, {"hint 0"}},
        {0, -1, {}},
    };
    ASSERT_TRUE(w.InitLoader());
    for (const Case& c : cases) {
        korv::LocalizationStore::Texts texts;
        for (int i = 0; i < c.keys; ++i) texts["loading_hint_" + std::to_string(i)] = "hint " + std::to_string(i);
        korv::LocalizationStore::SetCurrent("English", texts);
        // The pick varies, so one round proves little. If "hint 4" were one of five equally likely
        // picks, a single round would miss it 80% of the time, twelve rounds about 7%.
        for (int round = 0; round < 12; ++round) {
            UGUISceneLoaderLogic* loader = LoaderHere("");
            w.Frames(2);
            EXPECT_EQ(loader->maxHintId(), c.maxHint);
            engine::GameObject* label = loader->_hintLabel->gameObject();
            if (c.allowed.empty()) {
                EXPECT_FALSE(label->activeSelf()) << c.keys;
            } else {
                EXPECT_TRUE(label->activeSelf());
                EXPECT_TRUE(c.allowed.contains(loader->_hintLabel->text())) << loader->_hintLabel->text();
            }
            // An empty target keeps the loading screen up: the controller is off and loads nothing.
            EXPECT_FALSE(loader->enabled());
            EXPECT_FALSE(loader->isLoadingStarted());
            // The loader is removed at once, so the next round starts without an old controller
            // beside the new one.
            w.shell.world.DestroyImmediate(loader->gameObject());
        }
    }
    // After all the rounds the first scene is still current, so an empty target never led to a
    // scene change.
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "Start");
}

TEST_F(LoadingScreenTest, TheLobbyFromItsBundleWithThePreloadedObjectCreatedOnce) {
    UGUISceneLoaderLogic::LoadScene("Lobby");
    // The path runs through several waits: loading screen, resource check, preloaded object, scene
    // bundle. The test therefore steps until the scene name changes instead of counting frames.
    ASSERT_TRUE(w.StepUntil([] { return ApplicationWrapper::loadedLevelName() == "Lobby"; }));
    ASSERT_EQ(loaders.size(), 1u);
    EXPECT_TRUE(w.log.Contains("SCENE_LOADER: Check for scene resources"));
    EXPECT_TRUE(w.log.Contains("SCENE_LOADER: Loading LobbyBackground"));
    EXPECT_TRUE(w.log.Contains("SCENE_LOADER: Loading LobbyBackground complete in "));
    EXPECT_TRUE(AssetBundles::AssetBundleManager::IsAssetBundleLoaded("scenes/lobby"));
    // The object is created while the loading screen is current and must survive that scene's
    // replacement, otherwise the lobby would open without it.
    EXPECT_EQ(Clones("LobbyBackground(Clone)"), 1) << "created once, kept across the scene load";
    EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "Lobby") << "the target stays";

    // The first trip logged the same lines, so the log is emptied before the second trip is
    // checked for their absence.
    w.log.Clear();
    UGUISceneLoaderLogic::LoadScene("Other");
    ASSERT_TRUE(w.StepUntil([] { return ApplicationWrapper::loadedLevelName() == "Other"; }));
    EXPECT_EQ(loaders.size(), 2u);
    EXPECT_FALSE(w.log.Contains("SCENE_LOADER: Loading LobbyBackground")) << "already present";
    // Skipping the load must not mean losing the object: the copy from the first trip is still the
    // only one after another scene change.
    EXPECT_EQ(Clones("LobbyBackground(Clone)"), 1);
}

TEST_F(LoadingScreenTest, TheWorkWaitsForASettledFrameRate) {
    // Bringing the loader up beforehand keeps its start-up frames out of the timing measured
    // below.
    ASSERT_TRUE(w.InitLoader());
    UGUISceneLoaderLogic* loader = LoaderHere("Other");
    for (int i = 0; i < 4; ++i) w.shell.world.Step(0.2f);  // slow frames, 0.8 s in all
    // Started means that the controller has taken up the target, not that work is under way: the
    // resource check, the first logged step, is still held back by the slow frames.
    EXPECT_TRUE(loader->isLoadingStarted());
    EXPECT_FALSE(w.log.Contains("SCENE_LOADER: Check for scene resources"));
    w.shell.world.Step(1.0f / 60);  // a settled frame
    w.shell.world.Step(1.0f / 60);
    // Two frames of 1/60 s are enough to release the work, and the rest of the load then runs to
    // the target scene.
    EXPECT_TRUE(w.log.Contains("SCENE_LOADER: Check for scene resources"));
    ASSERT_TRUE(w.StepUntil([] { return ApplicationWrapper::loadedLevelName() == "Other"; }));
}

TEST_F(SceneLoadingTest, SceneLoaderWrapperForwardsANonEmptyTarget) {
    shell_test::ShellWorld shell({"Other", "LoadingScreen"});
    // The wrapper starts here with its target left empty and must do nothing, so the world stays
    // in its first scene.
    shell.world.CreateGameObject("Empty")->AddComponent<SceneLoaderWrapper>();
    Frames(shell.world, 1);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "Other");
    engine::GameObject* forward = shell.world.CreateGameObject("Forward");
    // The wrapper acts when it is created on an active object. Keeping the object inactive leaves
    // time to set its target first.
    forward->SetActive(false);
    forward->AddComponent<SceneLoaderWrapper>()->sceneToLoad = "Lobby";
    forward->SetActive(true);  // created now
    Frames(shell.world, 1);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LoadingScreen");
    // The wrapper goes through LoadScene, so the named scene becomes the target and the loading
    // screen opens in between.
    EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "Lobby");
}

TEST_F(SceneLoadingTest, RenderSettingsApplyThenGrabLeavesTheLightProbes) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Render");
    // The component applies its values on creation, so the object stays inactive until they are
    // all filled in.
    object->SetActive(false);
    auto* scene = object->AddComponent<SceneRenderSettings>();
    scene->fog = true;
    scene->fogColor = {1, 0, 0, 1};
    scene->fogMode = engine::FogMode::Linear;
    scene->fogDensity = 0.2f;
    scene->fogStartDistance = 5;
    scene->fogEndDistance = 50;
    scene->ambientLight = {0, 1, 0, 1};
    scene->haloStrength = 0.25f;
    scene->flareStrength = 0.75f;
    scene->lightProbes = {"baked"};
    object->SetActive(true);  // created: applied
    // This is a reference to the live settings: later writes through it change the engine state
    // that the components apply and grab.
    engine::RenderSettingsState& settings = engine::RenderSettings::Current();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogMode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(settings.fogDensity, 0.2f);
    EXPECT_FLOAT_EQ(settings.fogEndDistance, 50);
    EXPECT_FLOAT_EQ(settings.ambientLight.g, 1);
    EXPECT_FLOAT_EQ(settings.flareStrength, 0.75f);

    engine::GameObject* tool = world.CreateGameObject("Grab");
    tool->SetActive(false);  // not created: its own values are not applied
    auto* grabbed = tool->AddComponent<SceneRenderSettings>();
    grabbed->lightProbes = {"own"};
    // The value now differs from the 5 the first component applied, so reading 7 back proves that
    // Grab takes the live settings and not another component's fields.
    settings.fogStartDistance = 7;
    grabbed->Grab();
    EXPECT_TRUE(grabbed->fog);
    EXPECT_FLOAT_EQ(grabbed->fogStartDistance, 7);
    EXPECT_FLOAT_EQ(grabbed->fogColor.r, 1);
    EXPECT_FLOAT_EQ(grabbed->haloStrength, 0.25f);
    EXPECT_EQ(grabbed->lightProbes, std::vector<std::string>{"own"}) << "never read from the engine";

    // The live value is spoiled on purpose; seeing 0.2 again shows that enabling applies the
    // fields anew and not just on first creation.
    settings.fogDensity = 0.9f;
    scene->SetEnabled(false);
    scene->SetEnabled(true);  // enabled again: applied again
    EXPECT_FLOAT_EQ(settings.fogDensity, 0.2f);
}

TEST_F(SceneLoadingTest, AGroundSceneCallsBackOnce) {
    shell_test::ShellWorld shell({"Battle", "Ground"});
    // Installing replaces static data, which the last line of the test resets. The checks between
    // use EXPECT, so a failing one does not skip that reset.
    BundlesData::Install(BundlesData());
    auto* ground = shell.world.CreateGameObject("Ground")->AddComponent<GroundLoader>();
    int calls = 0;
    ground->LoadGround([&] { ++calls; });  // no ground scene set: nothing
    Frames(shell.world, 3);
    // One scene means that nothing was loaded. The callback is not called either, which the shared
    // counter shows at the end: it would reach 2 if the first request had answered.
    EXPECT_EQ(shell.world.sceneManager().sceneCount(), 1);
    ground->groundScene = "Ground";
    ground->LoadGround([&] { ++calls; });
    Frames(shell.world, 5);
    EXPECT_EQ(calls, 1);
    // The ground is added beside the battle scene instead of replacing it, hence two scenes.
    EXPECT_EQ(shell.world.sceneManager().sceneCount(), 2);
    EXPECT_NE(shell.world.sceneManager().GetSceneByName("Ground"), nullptr);
    BundlesData::ResetForTests();
}

}  // namespace
