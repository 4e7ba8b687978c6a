// The battle controller's set-up: a restored battle binds the scene's views to
// the saved units (an extra view goes, a saved unit without a view is made
// from the unit pool, or the battle leaves), the start routine waits for a ground scene before it binds anything,
// and in PvP the client-ready message waits out slow frames.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ControllerWorld.h"
#include "account/AccountData.h"
#include "battle/scene/UnitsManager.h"
#include "core/Log.h"
#include "engine/SceneManager.h"
#include "rules/engine/ServerGameLogic.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"
#include "shell/BundleWorld.h"
#include "shell/BundlesData.h"

namespace controller_test {
namespace {

// The session's account and mission of a local battle, dropped again at the end.
struct LocalSession {
    ~LocalSession() {
        ServerRequest::OnGameAborted();
        ServerRequest::missionData.reset();
        ServerRequest::SetAccount(nullptr);
    }
};

inline constexpr const char* kSampleUnits = "units/sample";

// The sample bundles as the asset loader's source, for the start routine and the unit models.
struct SampleBundles {
    SampleBundles() {
        shell_test::ResetBundleState();
        BuildSettings::Install({0, KORVANE_BUILD_TYPE});
        BundlesData data = shell_test::SampleBundlesData();
        data.unitBundles = {BundleInfo(kSampleUnits, {"Warden_Unit", "HiveSentinel_Unit", "FuelBarrel_Unit"})};
        BundlesData::Install(data);
        const std::string bundles = std::string("file://") + KORVANE_SAMPLE_BUNDLES_ROOT;
        AssetsLoader::SetAssetBundlesURLS({bundles, bundles});
    }
    ~SampleBundles() { shell_test::ResetBundleState(); }
};

// Steps frames (the bundles load on their own threads) until done; false after 30 s of trying.
bool StepUntil(ControllerWorld& w, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        w.world.Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// The asset loader initialised and the unit models' bundle loaded.
bool LoadSampleUnits(ControllerWorld& w) {
    AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->Init());
    if (!StepUntil(w, [] { return AssetsLoader::IsInited(); })) return false;
    AssetBundles::AssetBundleManager::LoadAssetBundle(kSampleUnits);
    return StepUntil(w, [] { return AssetBundles::AssetBundleManager::IsAssetBundleLoaded(kSampleUnits); });
}

// Saved: units 1 and 3 of the level's three (unit 2 gone); the scene: views for units 1 and 2.
void SaveWithoutUnitTwo() {
    ServerRequest::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>());
    ServerRequest::isOfflinePlay = true;
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    ServerRequest::LocalGame()->GetLevel()->RemoveUnit(2);
    ServerRequest::SaveGame();
}

TEST(GameLogicStartTest, ARestoredBattleMakesTheViewOfASavedUnitWithoutOneFromTheUnitPool) {
    LocalSession session;
    SampleBundles bundles;
    ControllerWorld::Setup setup;
    setup.beforeController = [](ControllerWorld& w) {
        // The models' materials, animators and effect templates, from the sample resources.
        for (const char* folder : {"Materials", "Animators", "Prefabs"})
            std::filesystem::copy(std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources/" + folder,
                                  w.dir.File(std::string("res/") + folder), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(LoadSampleUnits(w));
        auto* pool = w.world.CreateGameObject("UnitsManager")->AddComponent<UnitsManager>();
        pool->units = {Spawner::SpawnUnit(static_cast<UnitsTypes::DataType>(3), "FuelBarrel_Unit")};
        SaveWithoutUnitTwo();
    };
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}, {3, 1}}), {"Unit_01", "Unit_02"}, setup);
    ASSERT_TRUE(w.logic->IsGameFromSave());
    EXPECT_FALSE(w.logic->ErrorState());
    ASSERT_EQ(w.logic->GetUnits().size(), 2u);
    EXPECT_EQ(w.logic->GetUnitById(1), w.views[0]);
    EXPECT_EQ(w.logic->GetUnitById(2), nullptr) << "the extra view is gone";
    Unit* made = w.logic->GetUnitById(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetServerUnit(), w.Rules(3));
    EXPECT_EQ(made->gameObject()->name(), "FuelBarrel_Unit(Clone)");
    EXPECT_EQ(w.Rules(3)->UnitPrefabId, made->prefabId);
}

TEST(GameLogicStartTest, ARestoredBattleDestroysAnExtraSceneViewAndLeavesWhenASavedUnitCannotBeMade) {
    LocalSession session;
    CapturingLogSink log;
    ControllerWorld::Setup setup;
    setup.beforeController = [](ControllerWorld&) { SaveWithoutUnitTwo(); };
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}, {3, 1}}), {"Unit_01", "Unit_02"}, setup);
    ASSERT_TRUE(w.logic->IsGameFromSave());
    EXPECT_EQ(w.PlayLogCount("game from local save: ok/"), 1);
    EXPECT_EQ(w.logic->GetUnitById(1), w.views[0]);
    EXPECT_EQ(w.views[0]->GetServerUnit(), w.Rules(1));
    EXPECT_EQ(w.logic->GetUnitById(2), nullptr);
    EXPECT_EQ(korv::engine::FindObjectsOfType<Unit>().size(), 1u) << "the view of the unit not saved is gone";
    // Unit 3 has no view, no spawner and no unit pool to make one: the battle cannot go on.
    EXPECT_EQ(w.logic->GetUnitById(3), nullptr);
    EXPECT_TRUE(w.logic->ErrorState());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant spawn unit with id=3"));
}

TEST(GameLogicStartTest, TheStartRoutineBindsNothingBeforeTheGroundSceneIsLoadedAndActive) {
    SampleBundles bundles;
    ControllerWorld::Setup setup;
    setup.bindNow = false;
    setup.groundScene = "Ground";
    // The ground scene holds the view of the level's second unit.
    setup.scenes = {{"Ground", [](korv::engine::World& world) {
                         return std::vector<GameObject*>{ControllerWorld::MakeViewTemplate(world, "Unit_02")};
                     }}};
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01"}, setup);
    EXPECT_TRUE(w.logic->GetUnits().empty());
    ASSERT_TRUE(StepUntil(w, [&] { return w.logic->IsStarted(); }));
    korv::engine::SceneManager& scenes = w.world.sceneManager();
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Ground");
    ASSERT_EQ(w.logic->GetUnits().size(), 2u) << "the ground scene's view is bound too";
    EXPECT_EQ(w.logic->GetUnitById(1), w.views[0]);
    ASSERT_NE(w.logic->GetUnitById(2), nullptr);
    EXPECT_EQ(w.logic->GetUnitById(2)->gameObject()->scene(), scenes.GetSceneByName("Ground"));
}

TEST(GameLogicStartTest, InPvpTheClientReadyMessageWaitsWhileFramesAreSlowButAboutASecondAtMost) {
    struct Case {
        bool pvp;
        float frameSeconds;
        int fewestFrames, mostFrames;  // stepped after the start routine until the message is sent
    };
    for (const Case& c : {Case{false, 0.1f, 0, 0}, Case{true, 1.0f / 60, 1, 1}, Case{true, 0.1f, 10, 12}}) {
        SCOPED_TRACE(testing::Message() << "pvp " << c.pvp << ", frames of " << c.frameSeconds << " s");
        SampleBundles bundles;
        ControllerWorld::Setup setup;
        setup.bindNow = false;
        setup.beforeController = [&](ControllerWorld&) {
            ServerRequest::SetPVP(c.pvp, KorvaneServer::GameType::UNDEFINED);
        };
        ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"}, setup);
        ASSERT_TRUE(StepUntil(w, [&] { return w.logic->IsStarted(); }));
        int frames = 0;
        while (!w.WasSent(OperationCodes::ClientReady) && frames < 100) {
            w.world.Step(c.frameSeconds);
            ++frames;
        }
        EXPECT_GE(frames, c.fewestFrames);
        EXPECT_LE(frames, c.mostFrames);
    }
}

}  // namespace
}  // namespace controller_test
