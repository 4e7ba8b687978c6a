// The start-up scenes: the first scene's permissions and build-version check,
// the alternative chain through the user agreement, and the logo scene's slide
// show with its low-memory apology and the offline build's ways on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/Constants.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionTables.h"
#include "engine/ComponentType.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Graphic.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/EULAManager.h"
#include "protocol/session/ServerRequest.h"
#include "services/FacadeEvents.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "shell/AndroidPermissionsManager.h"
#include "shell/ApplicationWrapper.h"
#include "shell/BundlesLoader.h"
#include "shell/PrelaunchGameLogic.h"
#include "shell/ShellTypes.h"
#include "shell/ShellWorld.h"
#include "shell/ShowLogoLogic.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "support/TempDir.h"
#include "ui/UILocalize.h"

namespace {

namespace engine = korv::engine;
namespace fs = std::filesystem;
using KorvaneServer::ServerRequest;
using Permission = AndroidPermissionsManager::AndroidPermission;

// Drives the start-up controllers frame by frame in a world with empty scenes and checks which
// scene they end in, which files they clear and which events they log. The base fixture points the
// persistent folder at a temporary one and replaces the preferences and the device settings, then
// puts the global state back. Tests add a controller to an object, step the world and read the
// loaded scene's name. The logo tests build the scene's objects by hand and call OnFadeFinished()
// themselves in place of the fade animation. Cases run in loops within one test, so state left by
// one case is reset before the next.
constexpr const char* kUsableId = "0123456789abcdef0123456789abcdef";
// With this id the first scene asks for the phone-state permission and waits; with the id above,
// it logs the permission as skipped and goes on.
constexpr const char* kUnusableId = "cd9e459ea708a948d5c2f5a6ca8838cf";

class StartupScenesTest : public ::testing::Test {
protected:
    // The members, the shell world among them, are built before this body runs. The device
    // settings are copied first, since the lines after that change them for the whole process.
    StartupScenesTest() {
        AndroidPermissionsManager::ResetForTests();
        ServerRequest::ResetForTests();
        settings_ = engine::SystemInfo::settings();
        engine::SystemInfo::settings().deviceUniqueIdentifier = kUsableId;
        // Well above the 768 MB at which the logo scene still shows its apology, so tests that
        // don't set the memory get the normal way on.
        engine::SystemInfo::settings().systemMemorySize = 2048;
    }
    // Runs while the world, the folders and the preferences still exist, as members are destroyed
    // after the body. The statics reset here would otherwise carry over into the next test, for
    // example the offline flag.
    ~StartupScenesTest() override {
        engine::SystemInfo::settings() = settings_;
        AndroidPermissionsManager::ResetForTests();
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
        Constants::IS_OFFLINE_BUILD = false;
        ServerRequest::ResetForTests();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        korv::testing::ClearMissionTables();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) shell.world.Step(1.0f / 60);
    }
    // A file and a sub-folder with a file in the persistent folder.
    void FillPersistentFolder() {
        korv::test::WriteTextFile(persistent.File("account"), "a");
        korv::test::WriteTextFile(persistent.File("GameParameters"), "b");
        fs::create_directories(persistent.Path() / "bundles");
        korv::test::WriteTextFile(persistent.File("bundles/lobby"), "c");
    }
    // True while both top-level files exist; the file in the sub-folder is checked apart, because
    // a clean-up leaves it.
    bool PersistentFilesKept() const {
        return fs::exists(persistent.File("account")) && fs::exists(persistent.File("GameParameters"));
    }
    // The launch events logged so far ("First_AppLaunch", "AppLaunch").
    static std::vector<std::string> AppLaunches() {
        std::vector<std::string> launches = analytics_test::ServerEventNames();
        // Matching on the common part of the names keeps both the first-launch event and the later
        // ones, and drops other server events.
        std::erase_if(launches, [](const std::string& name) { return name.find("AppLaunch") == std::string::npos; });
        return launches;
    }
    // The permission steps the first product-analytics wrapper heard, by event name.
    std::vector<std::string> PermissionEvents() const {
        std::vector<std::string> names;
        // Reads the log file back from the persistent folder and joins event name and permission
        // type, giving for example "Permission_Skipped READ_PHONE_STATE". The rfind at position 0
        // is a test for the prefix.
        for (const auto& line : korv::analytics::AnalyticsEventLog::Read(persistent.File(korv::analytics::AnalyticsEventLog::FILE_NAME)))
            if (line["service"] == "product" && line["call"] == "event" &&
                line["args"]["name"].get<std::string>().rfind("Permission_", 0) == 0)
                names.push_back(line["args"]["name"].get<std::string>() + " " +
                                line["args"]["properties"]["type"].get<std::string>());
        return names;
    }
    template <class T>
    T* StartController(const std::string& name) {
        // The object lands in the current scene, so the scene must be loaded before this call; the
        // tests then run frames to let the controller work.
        return shell.world.CreateGameObject(name)->AddComponent<T>();
    }

    // The order of these members matters: the folder override takes its path from the temporary
    // folder, and the scoped preferences refer to the object above them. Destruction in reverse
    // order ends each override before what it uses.
    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{fs::path(KORVANE_EXPORT_DIR).parent_path().string(), persistent.Path().string()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    CapturingLogSink log;
    // The first name is the scene loaded at the start, so a test that loads nothing itself begins
    // in PrelaunchGameScene.
    shell_test::ShellWorld shell{{"PrelaunchGameScene", "ConnectionScene", "LaunchGameScene", "LoadingScreen", "Lobby"}};

private:
    engine::SystemInfoSettings settings_;
};

TEST_F(StartupScenesTest, TheFirstStartAfterAnUpdateClearsThePersistentFilesOnce) {
    struct Case {
        const char* storedVersion;  // null: none stored
        bool cleared;
    };
    // The running build is 1.4.44: no stored version and 1.4.43 both count as another build and
    // clear the files, while an equal version keeps them.
    for (const Case& c : {Case{nullptr, true}, Case{"1.4.43", true}, Case{"1.4.44", false}}) {
        // Clearing the preferences makes every case a first launch again, also the one whose
        // version matches.
        preferences.DeleteAll();
        ServerRequest::ResetForTests();
        if (c.storedVersion) preferences.SetString("build_version", c.storedVersion);
        FillPersistentFolder();
        shell.world.sceneManager().LoadSceneNow("PrelaunchGameScene", engine::LoadSceneMode::Single);
        StartController<PrelaunchGameLogic>("Prelaunch");
        Frames(3);
        const std::string name = c.storedVersion ? c.storedVersion : "none";
        EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene") << name;
        EXPECT_EQ(preferences.GetString("build_version"), "1.4.44") << name;
        EXPECT_EQ(PersistentFilesKept(), !c.cleared) << name;
        EXPECT_TRUE(fs::exists(persistent.File("bundles/lobby"))) << name << ": sub-folders stay";
        EXPECT_EQ(engine::ApplicationInfo::sleepTimeout(), engine::kSleepTimeoutNeverSleep);
        EXPECT_EQ(AppLaunches(), std::vector<std::string>{"First_AppLaunch"}) << name;
    }
    // The product-analytics wrapper, made by the first start, lives on; its log outlives the clean-ups.
    const auto lines = korv::analytics::AnalyticsEventLog::Read(persistent.File(korv::analytics::AnalyticsEventLog::FILE_NAME));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["call"], "start");
    // Three starts have run by now, yet the wrapper was started once, so it was carried over from
    // case to case.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line["call"] == "start"; }), 1);
    EXPECT_EQ(PermissionEvents(), std::vector<std::string>(3, "Permission_Skipped READ_PHONE_STATE"))
        << "the unneeded permission";
    // The start after that keeps the files and is no longer the first launch; the permission is skipped again.
    ServerRequest::ResetForTests();
    // The preferences are left alone this time, so the version and the launch mark stored by the
    // last case still hold, and so do the files it kept.
    shell.world.sceneManager().LoadSceneNow("PrelaunchGameScene", engine::LoadSceneMode::Single);
    StartController<PrelaunchGameLogic>("Prelaunch");
    Frames(3);
    EXPECT_TRUE(PersistentFilesKept());
    EXPECT_EQ(AppLaunches(), std::vector<std::string>{"AppLaunch"});
    // Three skips from the cases above and one from this start.
    EXPECT_EQ(PermissionEvents().size(), 4u);
}

TEST_F(StartupScenesTest, AnUnusableDeviceIdAsksForThePhoneStateAndStaysOffAndroid) {
    engine::SystemInfo::settings().deviceUniqueIdentifier = kUnusableId;
    FillPersistentFolder();
    StartController<PrelaunchGameLogic>("Prelaunch");
    // Ten times the three frames that are enough with a usable id, so still being in the first
    // scene means waiting and not slowness.
    Frames(30);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "PrelaunchGameScene");
    ASSERT_TRUE(AndroidPermissionsManager::IsExists());
    const auto& listed = AndroidPermissionsManager::Instance()->nesessaryPermissions();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].id, Permission::READ_PHONE_STATE);
    EXPECT_TRUE(PersistentFilesKept()) << "the version check waits for the permissions";
    // No version may be stored yet: the check that stores it has not run, and storing it early
    // would make a later start skip the clean-up.
    EXPECT_FALSE(preferences.HasKey("build_version"));
    EXPECT_TRUE(AppLaunches().empty());
    // Other permission events may be logged here; just the skip would be wrong, as the permission
    // is needed.
    for (const std::string& action : PermissionEvents()) EXPECT_NE(action, "Permission_Skipped READ_PHONE_STATE");
}

TEST_F(StartupScenesTest, TheAlternativeChainGoesThroughTheAgreementToTheLogoScene) {
    struct Case {
        bool accepted;
        const char* scene;
    };
    for (const Case& c : {Case{false, "PrelaunchGameScene"}, Case{true, "LaunchGameScene"}}) {
        // The accepted case leaves the first scene, so each case loads it afresh and drops the
        // previous loader with it.
        shell.world.sceneManager().LoadSceneNow("PrelaunchGameScene", engine::LoadSceneMode::Single);
        preferences.DeleteAll();
        if (c.accepted) preferences.SetInt(KorvaneServer::EULAManager::PLAYER_PREF_STRING, 1);
        KorvaneServer::RecordingEulaView view;
        KorvaneServer::EULAManager eula(view);
        // The manager is a local object, so the global pointer to it has to be cleared before the
        // loop body ends, as is done below.
        KorvaneServer::EULAManager::SetInstance(&eula);
        FillPersistentFolder();
        StartController<BundlesLoader>("Loader");
        Frames(3);
        EXPECT_EQ(ApplicationWrapper::loadedLevelName(), c.scene);
        EXPECT_EQ(eula.IsEulaDialogActive(), !c.accepted) << "the agreement is shown until accepted";
        EXPECT_TRUE(PersistentFilesKept()) << "the version check is the logo scene's";
        KorvaneServer::EULAManager::SetInstance(nullptr);
    }
    // The chapters' variant does nothing.
    shell.world.sceneManager().LoadSceneNow("PrelaunchGameScene", engine::LoadSceneMode::Single);
    auto* chapters = StartController<ChaptersLoader>("Chapters");
    int calls = 0;
    // The callback must not run either, so a caller waiting for it gets no answer.
    chapters->LoadChapter(1, [&] { ++calls; });
    Frames(3);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "PrelaunchGameScene");
    EXPECT_EQ(calls, 0);
}

// The logo scene's objects: the fade screen, the logo image, the loading group and the apology.
class ShowLogoTest : public StartupScenesTest {
protected:
    // The base constructor has made the world by now, so the scene can be loaded and filled here.
    ShowLogoTest() { Build(); }
    // A fresh logo scene, its controller not started yet.
    void Build() {
        // The Single load removes the objects of an earlier Build(), which lets a test call it
        // once per case; pointers from before are then stale and are all set again below.
        shell.world.sceneManager().LoadSceneNow("LaunchGameScene", engine::LoadSceneMode::Single);
        root = shell.world.CreateGameObject("Logos");
        // Switched off before the controller is added, so that it does not start while its fields
        // are still empty.
        root->SetActive(false);
        logic = root->AddComponent<ShowLogoLogic>();
        logic->screen = Hidden("Fade");
        logic->texture = Hidden("Logo")->AddComponent<engine::RawImage>();
        group = Hidden("Loading")->AddComponent<engine::CanvasGroup>();
        // Starts at 0 so that the 1 found later shows the controller set it.
        group->alpha = 0;
        logic->_loadingCanvasGroup = group;
        logic->loadingScreen = Hidden("LoadingScreen");
        logic->loadingScreenAnimation = Hidden("LoadingAnimation");
        engine::GameObject* apology = Hidden("Apology");
        localize = shell.world.CreateGameObject("ApologyText")->AddComponent<KorvaneCommon::UI::UILocalize>();
        // The text sits under the inactive apology; its key is expected even on devices where the
        // apology stays hidden.
        localize->gameObject()->transform()->SetParent(apology->transform());
        logic->apologise = apology;
    }
    engine::GameObject* Hidden(const std::string& name) {
        engine::GameObject* object = shell.world.CreateGameObject(name);
        object->SetActive(false);
        return object;
    }
    // The list is set before the object is switched on, because the controller reads it when it
    // starts; one frame lets that start happen.
    void StartLogos(std::vector<std::string> logos) {
        logic->texturesToShow = std::move(logos);
        root->SetActive(true);
        Frames(1);
    }
    // Looks at the object's own switch and ignores its parents, so it answers what the controller
    // set on that object.
    static bool Active(engine::GameObject* object) { return object->activeSelf(); }

    engine::GameObject* root = nullptr;
    ShowLogoLogic* logic = nullptr;
    engine::CanvasGroup* group = nullptr;
    KorvaneCommon::UI::UILocalize* localize = nullptr;
};

// A logo takes two fade ends, one when it is shown and one when it is hidden, so two logos need
// four calls: three in the loop and one after it.
TEST_F(ShowLogoTest, EachLogoIsShownAndHiddenThroughTheFadeAndTheConnectionSceneFollows) {
    FillPersistentFolder();
    StartLogos({"logos/maker", "logos/engine"});
    EXPECT_FALSE(PersistentFilesKept()) << "the version check runs here too";
    EXPECT_EQ(AppLaunches(), std::vector<std::string>{"First_AppLaunch"});
    for (int logo = 0; logo < 2; ++logo) {
        EXPECT_TRUE(logic->isVisible());
        EXPECT_EQ(logic->texture->texture, logic->texturesToShow[logo]);
        EXPECT_TRUE(Active(logic->texture->gameObject()));
        EXPECT_TRUE(Active(logic->screen.get()));
        EXPECT_FALSE(Active(logic->loadingScreen.get()));
        logic->OnFadeFinished();  // shown
        EXPECT_FALSE(logic->isVisible());
        // The index moves on when the logo has been shown, not when it is hidden: 1 after the
        // first logo, 2 after the second.
        EXPECT_EQ(logic->index(), logo + 1);
        EXPECT_FALSE(Active(logic->screen.get()));
        // The last logo's second call is held back, so that the checks between can see the loading
        // group still hidden.
        if (logo == 0) logic->OnFadeFinished();  // hidden: the next logo
    }
    EXPECT_FALSE(Active(group->gameObject()));
    logic->OnFadeFinished();  // the last one hidden
    EXPECT_TRUE(Active(group->gameObject()));
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(Active(logic->loadingScreen.get()));
    EXPECT_TRUE(Active(logic->loadingScreenAnimation.get()));
    EXPECT_FALSE(Active(logic->apologise.get()));
    EXPECT_EQ(localize->Key(), "label_apologise_old_device");
    // The scene change needs frames to take effect; up to here the logo scene's objects are still
    // there to be checked.
    Frames(2);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
}

TEST_F(ShowLogoTest, WithoutLogosTheEndComesAtOnceAndASmallDeviceKeepsTheApology) {
    struct Case {
        int memoryMB;
        bool apology;
    };
    // 768 MB is the last size that gets the apology and 769 the first that does not, so the two
    // cases hold the limit from both sides.
    for (const Case& c : {Case{512, true}, Case{768, true}, Case{769, false}}) {
        engine::SystemInfo::settings().systemMemorySize = c.memoryMB;
        Build();
        // Build() leaves the image hidden; it is switched on here so that the apology case can
        // show it being hidden.
        logic->texture->gameObject()->SetActive(true);
        // The controller's object is still inactive, so this direct call is what drives it; with
        // an empty list there is no logo to show or hide.
        logic->OnFadeFinished();  // no logos: straight to the end
        EXPECT_TRUE(Active(group->gameObject())) << c.memoryMB;
        EXPECT_EQ(group->alpha, 1);
        EXPECT_EQ(localize->Key(), "label_apologise_old_device");
        EXPECT_EQ(Active(logic->apologise.get()), c.apology) << c.memoryMB;
        EXPECT_EQ(Active(logic->texture->gameObject()), !c.apology) << "the logo image gives way to the apology";
        EXPECT_EQ(Active(logic->loadingScreen.get()), !c.apology);
        Frames(3);
        EXPECT_EQ(ApplicationWrapper::loadedLevelName(), c.apology ? "LaunchGameScene" : "ConnectionScene")
            << c.memoryMB << ": nothing loads after the apology";
        // The way to the connection scene does not go through the loading screen, so no target
        // name may be left for it.
        EXPECT_TRUE(UGUISceneLoaderLogic::_sceneNameToLoad.empty());
    }
}

TEST_F(ShowLogoTest, TheOfflineBuildGoesToTheLobbyOrToTheFirstTutorialMission) {
    Constants::IS_OFFLINE_BUILD = true;
    // The tables are loaded before the tutorial mission and the mission list are set, so that
    // loading cannot write over the test's values.
    GameDataManager::CheckDataIsLoaded();
    ASSERT_TRUE(GameDataManager::LastLoadError().empty()) << GameDataManager::LastLoadError();
    GameParameters::tutorialMissionId = 9;
    korv::testing::FillMissions({{9}});
    struct Case {
        bool tutorialPassed;
        const char* target;
    };
    // The mission's scene name is made from its id: 9 gives "mission_9".
    for (const Case& c : {Case{true, "Lobby"}, Case{false, "mission_9"}}) {
        ServerRequest::ResetForTests();
        preferences.SetInt("tutorial_finished_", c.tutorialPassed ? 1 : 0);
        // Checks the set-up itself: if the preference were not read as expected, the results below
        // would mean nothing.
        ASSERT_EQ(KorvaneServer::ConnectionLogic::IsTutorialPassed(), c.tutorialPassed);
        Build();
        StartLogos({});
        // The target is noted for the loading screen, which is the scene loaded next; the lobby or
        // the mission is not entered within these frames.
        EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, c.target);
        Frames(2);
        EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LoadingScreen") << c.target;
        EXPECT_EQ(ServerRequest::isTutorial, !c.tutorialPassed);
        EXPECT_EQ(ServerRequest::account() != nullptr, !c.tutorialPassed) << "the local account for the tutorial";
        // Cleared so that the next case cannot pass on a name left by this one.
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    }
    EXPECT_TRUE(ServerRequest::isOfflinePlay);

    // A tutorial mission the tables lack is named in the log, and the player goes on to the lobby.
    ServerRequest::ResetForTests();
    preferences.SetInt("tutorial_finished_", 0);
    // The mission list holds just 9, so 77 cannot be found.
    GameParameters::tutorialMissionId = 77;
    Build();
    StartLogos({});
    EXPECT_EQ(UGUISceneLoaderLogic::_sceneNameToLoad, "Lobby");
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no tutorial mission 77"));
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LoadingScreen");
    // Unlike the case with the tutorial passed, where no account was made, this way to the lobby
    // has one, though isTutorial stays false.
    EXPECT_NE(ServerRequest::account(), nullptr) << "the local account for the lobby";
    EXPECT_FALSE(ServerRequest::isTutorial);
}

TEST(StartupScenesTypesTest, TheLogoListIsSceneData) {
    // Find() goes by registered name, so the registration has to come first.
    ShellTypes::Register();
    for (const char* name : {"PrelaunchGameLogic", "BundlesLoader", "ChaptersLoader", "ShowLogoLogic"})
        EXPECT_NE(engine::ComponentTypes::Find(name), nullptr) << name;
    const engine::ComponentType* type = engine::ComponentTypes::Find("ShowLogoLogic");
    ASSERT_NE(type, nullptr);
    const engine::FieldInfo* field = nullptr;
    for (const engine::FieldInfo* f : type->AllFields())
        if (f->name == "texturesToShow") field = f;
    ASSERT_NE(field, nullptr);
    EXPECT_NE(type->FindMessage("OnFadeFinished"), nullptr);
    // A bare component without a game object is enough, as loading and dumping a field touch just
    // its value.
    ShowLogoLogic logic;
    field->load(logic, nlohmann::json::array({"logos/a", "logos/b"}), {});
    EXPECT_EQ(logic.texturesToShow, (std::vector<std::string>{"logos/a", "logos/b"}));
    EXPECT_EQ(field->dump(logic), nlohmann::json::array({"logos/a", "logos/b"}));
    // The second list goes wrong at its second element, after a valid first one. Filling the field
    // while reading would leave one entry, so the size of 2 shows that the list is read whole
    // before it is stored.
    for (const nlohmann::json& bad : {nlohmann::json("logos/a"), nlohmann::json::array({"a", 3})}) {
        EXPECT_ANY_THROW(field->load(logic, bad, {})) << bad.dump();
        EXPECT_EQ(logic.texturesToShow.size(), 2u) << "a bad list leaves the field as it was";
    }
}

}  // namespace
