#pragma once
// The client's calls into Android over core's bridge. Off a phone (our Linux
// player) nothing is shown or started and no permission reads as permitted.

#include <functional>
#include <string>

namespace korv::engine {

class AndroidNativeFunctions {
public:
    // The platform's view flags of the immersive full screen.
    static constexpr int kImmersiveFlags = 0x100 | 0x200 | 0x400 | 0x2 | 0x4 | 0x1000;
    static constexpr const char* kSettingsAction = "android.settings.APPLICATION_DETAILS_SETTINGS";
    static constexpr int kNewTaskFlag = 0x10000000;

    static bool IsAndroid();
    // On Android above SDK 18: hides the system bars, and again whenever focus comes back.
    static void ImmersiveMode();
    static void OnFocusChanged(bool focused);
    // A non-cancelable alert (theme 5); each button only when its text is not empty.
    static void ShowAlert(const std::string& message, const std::string& title, const std::string& positiveButton,
                          const std::string& negativeButton, const std::string& neutralButton,
                          std::function<void(int which)> action);
    // Opens the application's settings page; false (logged) when that throws or off a phone.
    static bool GotoSettings();
    static bool PermissionsGrantedOnInstall();
    static bool IsPermitted(const std::string& permission);
    static bool ShouldShowRequestPermissionRationale(const std::string& permission);
    // Nothing when granted on install or already permitted; answered on resume.
    static void RequestPermission(const std::string& permission);
    static void ResetForTests();
};

}  // namespace korv::engine
