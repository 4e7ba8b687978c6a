/*
 * Checks the static Android helpers for permissions, alerts, settings and immersive mode against a
 * scripted device instead of a phone. The helpers work through the current AndroidBridge, so a
 * test first sets up the device, then calls Install, and reads back what the device recorded. The
 * off-phone test leaves Install out to see the fallback results. Permission answers arrive only
 * when the device resumes, which is why requests are followed by Resume before their effect is
 * checked.
 */
#include <gtest/gtest.h>

#include "core/AndroidBridge.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/platform/AndroidNativeFunctions.h"

namespace korv::engine::test {
namespace {

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

class AndroidNativeFunctionsTest : public ::testing::Test {
protected:
    // Keeps the bridge that was current so that TearDown can put it back. Call it once per test,
    // as a second call would overwrite previous_.
    void Install() { previous_ = AndroidBridge::SetCurrent(device); }
    // Runs after a failed assertion too, so neither the scripted device nor the helpers' static
    // state reaches the next test.
    void TearDown() override {
        AndroidBridge::SetCurrent(previous_);
        AndroidNativeFunctions::ResetForTests();
    }
    std::shared_ptr<ScriptedAndroidDevice> device = std::make_shared<ScriptedAndroidDevice>();

private:
    std::shared_ptr<IAndroidBridge> previous_;
};

TEST_F(AndroidNativeFunctionsTest, OffThePhoneNothingShowsAndNothingIsPermitted) {
    // This bridge is never made current. It is called directly to show that it throws, while the
    // helpers below must turn the same situation into false or no effect.
    OffPhoneAndroidBridge offPhone;
    EXPECT_THROW(offPhone.SdkLevel(), NotSupportedException);
    try {
        offPhone.PackageName();
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "not on Android");
    }
    EXPECT_FALSE(AndroidNativeFunctions::IsPermitted(kStorage));
    EXPECT_FALSE(AndroidNativeFunctions::PermissionsGrantedOnInstall());
    EXPECT_FALSE(AndroidNativeFunctions::ShouldShowRequestPermissionRationale(kStorage));
    AndroidNativeFunctions::ShowAlert("m", "t", "OK", "", "", [](int) {});
    AndroidNativeFunctions::RequestPermission(kStorage);
    AndroidNativeFunctions::ImmersiveMode();
    CapturingLogSink sink;
    EXPECT_FALSE(AndroidNativeFunctions::GotoSettings());
}

TEST_F(AndroidNativeFunctionsTest, Sdk22GrantsOnInstall) {
    // Android asks for permissions at run time from level 23 on, so 22 is the highest level where
    // installing the app grants them.
    device->sdkLevel = 22;
    Install();
    EXPECT_TRUE(AndroidNativeFunctions::PermissionsGrantedOnInstall());
    EXPECT_TRUE(AndroidNativeFunctions::IsPermitted(kStorage));
    EXPECT_FALSE(AndroidNativeFunctions::ShouldShowRequestPermissionRationale(kStorage));
    AndroidNativeFunctions::RequestPermission(kStorage);
    // The permission is already held, so the call must not reach the device as a request.
    EXPECT_TRUE(device->requests.empty());
    AndroidNativeFunctions::ImmersiveMode();
    EXPECT_EQ(device->systemUiVisibility, AndroidNativeFunctions::kImmersiveFlags);
}

TEST_F(AndroidNativeFunctionsTest, Sdk30RefusedForGoodAnsweredOnResume) {
    Install();
    device->replies.Set(kStorage, ScriptedAndroidDevice::Reply::Deny);
    std::vector<bool> answers;
    // Collects the answers in order. The lambda refers to a local of this test, so the device must
    // not resume after the test body ends.
    device->onRequestResult = [&](const std::string&, bool granted) { answers.push_back(granted); };
    AndroidNativeFunctions::RequestPermission(kStorage);
    EXPECT_TRUE(answers.empty()) << "answered on resume";
    device->Resume();
    // After a plain refusal the user may still be asked again, so an explanation is due. After a
    // refusal for good, further down, it no longer is.
    EXPECT_TRUE(AndroidNativeFunctions::ShouldShowRequestPermissionRationale(kStorage));
    device->replies.Set(kStorage, ScriptedAndroidDevice::Reply::DenyForGood);
    AndroidNativeFunctions::RequestPermission(kStorage);
    device->Resume();
    EXPECT_FALSE(AndroidNativeFunctions::ShouldShowRequestPermissionRationale(kStorage));
    // The script would grant now, but the earlier refusal for good wins: the third answer is still
    // false.
    device->replies.Set(kStorage, ScriptedAndroidDevice::Reply::Grant);
    AndroidNativeFunctions::RequestPermission(kStorage);
    device->Resume();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false})) << "refused for good stays refused";
    EXPECT_FALSE(AndroidNativeFunctions::IsPermitted(kStorage));
    // Requests made after the final refusal are still passed to the device, which answers them
    // itself.
    EXPECT_EQ(device->requests.size(), 3u);
}

TEST_F(AndroidNativeFunctionsTest, SettingsIntentAndAlert) {
    Install();
    EXPECT_TRUE(AndroidNativeFunctions::GotoSettings());
    ASSERT_EQ(device->startedActivities.size(), 1u);
    EXPECT_EQ(device->startedActivities[0].action, AndroidNativeFunctions::kSettingsAction);
    EXPECT_EQ(device->startedActivities[0].data, "package:com.korvane.client");
    EXPECT_EQ(device->startedActivities[0].flags, AndroidNativeFunctions::kNewTaskFlag);

    // From here on starting an activity fails. GotoSettings has to catch that, log the text and
    // return false, and the sink must exist before the call to receive the log line.
    device->startActivityThrows = true;
    CapturingLogSink sink;
    EXPECT_FALSE(AndroidNativeFunctions::GotoSettings());
    EXPECT_TRUE(sink.Contains("No Activity found"));

    // Starts at 0, a value the click below does not send, so the -1 can only have come through the
    // callback.
    int which = 0;
    AndroidNativeFunctions::ShowAlert("Allow storage", "", "OK", "", "", [&](int w) { which = w; });
    ASSERT_EQ(device->alerts.size(), 1u);
    EXPECT_FALSE(device->alerts[0].cancelable);
    EXPECT_EQ(device->alerts[0].theme, 5);
    device->alerts[0].onClick(-1);
    EXPECT_EQ(which, -1);
}

}  // namespace
}  // namespace korv::engine::test
