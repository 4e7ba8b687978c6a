// Asking for permissions on a scripted phone and off a phone.

#include <gtest/gtest.h>

#include <memory>

#include "core/AndroidBridge.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "services/FacadeEvents.h"
#include "shell/AndroidPermissionsManager.h"
#include "shell/LocalTranslations.h"
#include "shell/ShellWorld.h"

namespace {

using Permission = AndroidPermissionsManager::AndroidPermission;
using Reply = korv::ScriptedAndroidDevice::Reply;
// Plays permission dialogs step by step: a test asks, presses the newest alert, returns to the
// app, and then checks the alerts, system requests, stored state and analytics events. The state
// is stored under the permission's name: 1 after a refusal that may be asked again, 2 after a
// refusal for good. A stored 2 is read when a manager is made with its list and sends the player
// to the settings page instead of a system request. The phone, the preferences and the success
// counter are shared through the fixture.
const std::string kPhoneState = "android.permission.READ_PHONE_STATE";

// Swaps the current preferences and phone bridge for its own during one test. The manager also
// keeps static state, so that is reset on both sides of the test.
class PermissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidPermissionsManager::ResetForTests();
        // SetCurrent() hands back what was current before, which TearDown() needs. The preferences
        // are passed as a raw pointer to a member, so they must be taken out again before the
        // fixture is destroyed.
        previousPrefs_ = korv::Preferences::SetCurrent(&prefs);
        previousBridge_ = korv::AndroidBridge::SetCurrent(device);
    }
    void TearDown() override {
        korv::AndroidBridge::SetCurrent(previousBridge_);
        korv::Preferences::SetCurrent(previousPrefs_);
        AndroidPermissionsManager::ResetForTests();
    }
    AndroidPermissionsManager* Make(std::vector<Permission> list) {
        return shell.world.CreateGameObject("Permissions")->AddComponent<AndroidPermissionsManager>(std::move(list));
    }
    // Counts the calls instead of setting a flag, so a test can tell a callback that ran twice
    // from one that ran once.
    void Ask(AndroidPermissionsManager* manager) {
        manager->AskForNecessaryPermissions([this] { ++successes; });
    }
    // Answers the newest alert. Pressed alerts stay in the list, so its size counts every alert
    // shown so far. A failed ASSERT leaves only this helper, and the test body goes on.
    void PressAlert() {
        ASSERT_FALSE(device->alerts.empty());
        device->alerts.back().onClick(-1);
    }
    // Returning to the app takes both steps: the device resumes first, then the world hears that
    // the pause is over. Until then a request stays pending and nothing is stored for it.
    void ComeBack() {
        device->Resume();
        shell.world.ApplicationPause(false);
    }
    static std::string Text(const std::string& key) { return LocalTranslations::Instance().GetString(key); }

    shell_test::ShellWorld shell;
    korv::MemoryPreferences prefs;
    analytics_test::FacadeRecorder analytics;
    std::shared_ptr<korv::ScriptedAndroidDevice> device = std::make_shared<korv::ScriptedAndroidDevice>();
    int successes = 0;

private:
    korv::Preferences* previousPrefs_ = nullptr;
    std::shared_ptr<korv::IAndroidBridge> previousBridge_;
};

// Before SDK 23 Android grants permissions at install time, so there is nothing to ask. The
// callback runs inside the Ask() call, with no return to the app needed.
TEST_F(PermissionsTest, BelowSdk23EverythingIsPermittedAndSuccessComesAtOnce) {
    device->sdkLevel = 22;
    Ask(Make({Permission::READ_PHONE_STATE, Permission::CAMERA}));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(device->alerts.empty());
    EXPECT_TRUE(device->requests.empty());
}

TEST_F(PermissionsTest, RefusalForGoodIsStoredAndTheNextStartGoesToTheSettingsExplanation) {
    device->replies.Add(kPhoneState, Reply::DenyForGood);
    CapturingLogSink log;
    auto* manager = Make({Permission::READ_PHONE_STATE});
    Ask(manager);
    ASSERT_EQ(device->alerts.size(), 1u);
    // The reference points into the alert list, so it is read before ComeBack() adds a second
    // alert, which could move the element.
    const korv::AndroidAlert& simple = device->alerts[0];
    EXPECT_EQ(simple.message, Text("perm_storage"));
    EXPECT_EQ(simple.positiveButton, Text("perm_ok"));
    EXPECT_EQ(simple.title, "");
    EXPECT_EQ(simple.negativeButton, "");
    EXPECT_FALSE(simple.cancelable);

    PressAlert();
    ASSERT_EQ(device->requests.size(), 1u);
    EXPECT_EQ(device->requests[0], std::vector<std::string>{kPhoneState});
    // The answer is not handled yet: the permission counts as being asked until the player is back
    // in the app.
    EXPECT_EQ(manager->currentAskedPermission(), Permission::READ_PHONE_STATE);
    ComeBack();
    EXPECT_EQ(manager->currentAskedPermission(), Permission::NONE);
    // The default of -1 would show that nothing was stored.
    EXPECT_EQ(prefs.GetInt("READ_PHONE_STATE", -1), 2);
    EXPECT_EQ(successes, 0);
    // The second alert comes from the return itself, without another Ask().
    ASSERT_EQ(device->alerts.size(), 2u);
    EXPECT_EQ(device->alerts[1].message, Text("perm_msg_add"));
    EXPECT_EQ(device->alerts[1].positiveButton, Text("perm_settings"));
    EXPECT_EQ(analytics.EventTexts("progress"), (std::vector<std::string>{"Permission_Request {type=READ_PHONE_STATE}",
                                                                          "Permission_Denied {type=READ_PHONE_STATE}"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Permission Granted: "));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "NotPermit"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Permission Denied: READ_PHONE_STATE"));

    // The next start: the stored refusal sends the player straight to the settings explanation.
    AndroidPermissionsManager::ResetForTests();
    // Loading in Single mode removes the first manager with its scene, and the reset above clears
    // the static state. Only prefs survives, and it carries the 2 over to the new manager.
    shell.world.sceneManager().LoadSceneNow("Other", korv::engine::LoadSceneMode::Single);
    auto* next = Make({Permission::READ_PHONE_STATE});
    // The stored state is already in the entry before anything is asked.
    EXPECT_EQ(next->nesessaryPermissions()[0].state, 2);
    Ask(next);
    ASSERT_EQ(device->alerts.size(), 3u);
    EXPECT_EQ(device->alerts[2].message, Text("perm_msg_add"));
    // Still the one request from the first start: the settings route sends none.
    EXPECT_EQ(device->requests.size(), 1u);
}

TEST_F(PermissionsTest, ARefusalWithRationaleExplainsAgainAndAsksAgain) {
    auto* manager = Make({Permission::READ_PHONE_STATE});
    Ask(manager);
    PressAlert();
    ComeBack();  // no reply scripted: refused once
    // A 1 keeps the permission on the request route, where a 2 would lead to the settings page.
    EXPECT_EQ(prefs.GetInt("READ_PHONE_STATE", -1), 1);
    ASSERT_EQ(device->alerts.size(), 2u);
    EXPECT_EQ(device->alerts[1].message, Text("perm_storage"));
    // Scripted only now, so the first request met the default refusal and this second one is
    // granted.
    device->replies.Add(kPhoneState, Reply::Grant);
    PressAlert();
    ComeBack();
    // The callback passed to the single Ask() has survived the refusal and runs after the second
    // request.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(device->requests.size(), 2u);
    EXPECT_EQ(analytics.EventTexts("progress").back(), "Permission_Granted {type=READ_PHONE_STATE}");
}

TEST_F(PermissionsTest, ReturningFromSettingsWithThePermissionGrantedRunsTheSuccess) {
    // Has to be stored before Make(), because the manager reads the states when it is created.
    prefs.SetInt("READ_PHONE_STATE", 2);
    auto* manager = Make({Permission::READ_PHONE_STATE});
    Ask(manager);
    PressAlert();
    ASSERT_EQ(device->startedActivities.size(), 1u);
    EXPECT_EQ(device->startedActivities[0].action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(device->startedActivities[0].data, "package:" + device->packageName);
    // Grants the permission as the player would on the settings page, without any request from the
    // manager.
    device->granted.Add(kPhoneState);
    ComeBack();
    EXPECT_EQ(successes, 1);
    ComeBack();  // the return handler ran once
    EXPECT_EQ(successes, 1);
}

TEST_F(PermissionsTest, ASettingsPageThatCannotOpenLeavesNoReturnHandler) {
    prefs.SetInt("READ_PHONE_STATE", 2);
    device->startActivityThrows = true;
    CapturingLogSink log;
    auto* manager = Make({Permission::READ_PHONE_STATE});
    Ask(manager);
    PressAlert();
    // With the permission granted, a leftover return handler would raise successes to 1. The 0
    // below therefore proves that none was kept.
    device->granted.Add(kPhoneState);
    ComeBack();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(device->alerts.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No Activity found"));
}

TEST_F(PermissionsTest, AnAlertAnsweredAfterItsSceneWasUnloadedDoesNothing) {
    Ask(Make({Permission::READ_PHONE_STATE}));
    shell.world.sceneManager().LoadSceneNow("Other", korv::engine::LoadSceneMode::Single);
    // The phone still holds the alert although its manager went away with the scene, so the click
    // must find out that its owner is gone before it asks for anything.
    PressAlert();
    EXPECT_TRUE(device->requests.empty());
    EXPECT_EQ(successes, 0);
}

TEST_F(PermissionsTest, AddingIsOnceAndARunTimePermissionStartsAtZeroWhateverIsStored) {
    prefs.SetInt("READ_PHONE_STATE", 2);
    auto* manager = Make({});
    manager->AddNecessaryPermission(Permission::READ_PHONE_STATE);
    manager->AddNecessaryPermission(Permission::READ_PHONE_STATE);
    ASSERT_EQ(manager->nesessaryPermissions().size(), 1u);
    // A list given at creation would show the stored 2 here. An entry added later starts at 0 and
    // so takes the request route.
    EXPECT_EQ(manager->nesessaryPermissions()[0].state, 0);
    EXPECT_FALSE(manager->ShouldGoToSettings());
    EXPECT_EQ(AndroidPermissionsManager::GetPermissionStr(Permission::READ_PHONE_STATE), kPhoneState);
}

TEST_F(PermissionsTest, OffAndroidAnEmptyListSucceedsAndAListedOneShowsNothing) {
    // No bridge means not running on Android. TearDown() still restores the earlier bridge, which
    // was saved in SetUp().
    korv::AndroidBridge::SetCurrent(nullptr);
    Ask(Make({}));
    EXPECT_EQ(successes, 1);
    auto* manager = Make({Permission::CAMERA});
    EXPECT_FALSE(AndroidPermissionsManager::IsPermitted(Permission::CAMERA));
    EXPECT_FALSE(manager->HasNecessaryPermissions());
    manager->AskForNecessaryPermissions([this] { ++successes; });
    // Unchanged: off Android a missing permission ends the call with neither a success nor an
    // alert, so a caller must not wait for the callback.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(device->alerts.empty());
}

TEST_F(PermissionsTest, TheSceneListNamesPermissionsAndABadNameIsRefused) {
    AndroidPermissionsManager::RegisterType();
    const korv::engine::ComponentType* type = korv::engine::ComponentTypes::Find("AndroidPermissionsManager");
    ASSERT_NE(type, nullptr);
    const auto fields = type->AllFields();
    ASSERT_EQ(fields.size(), 1u);
    const korv::engine::FieldInfo& list = *fields[0];
    EXPECT_EQ(list.name, "nesessaryPermissions");
    prefs.SetInt("CAMERA", 2);
    korv::engine::GameObject* holder = shell.world.CreateGameObject("Scene permissions");
    // Keeping the object inactive delays the component's awake until the list is filled. Otherwise
    // it would look up stored states for an empty list.
    holder->SetActive(false);  // as a scene's objects are built
    auto* manager = holder->AddComponent<AndroidPermissionsManager>();
    list.load(*manager, nlohmann::json::array({"CAMERA", "READ_PHONE_STATE"}), {});
    holder->SetActive(true);  // awakes: the stored states
    ASSERT_EQ(manager->nesessaryPermissions().size(), 2u);
    EXPECT_EQ(manager->nesessaryPermissions()[0].id, Permission::CAMERA);
    EXPECT_EQ(manager->nesessaryPermissions()[0].state, 2);
    EXPECT_EQ(list.dump(*manager), nlohmann::json::array({"CAMERA", "READ_PHONE_STATE"}));
    // The bad lists are an unknown name, the name of the empty value NONE, a number instead of a
    // name, and a bare string instead of an array.
    for (const nlohmann::json& bad : {nlohmann::json::array({"NOPE"}), nlohmann::json::array({"NONE"}),
                                      nlohmann::json::array({12}), nlohmann::json("CAMERA")}) {
        EXPECT_ANY_THROW(list.load(*manager, bad, {})) << bad.dump();
        EXPECT_EQ(manager->nesessaryPermissions().size(), 2u) << "a bad list leaves the field as it was";
    }
}

}  // namespace
