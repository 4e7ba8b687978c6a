/*
 * Forwards alerts, immersive mode, the settings page and permission requests to the Android
 * bridge, with platform and SDK checks ahead of all but the settings call. The permission methods
 * first ask whether the install already granted everything and only then turn to the bridge. One
 * flag is kept between calls: ImmersiveMode sets it and OnFocusChanged reads it.
 */
#include "engine/platform/AndroidNativeFunctions.h"

#include "core/AndroidBridge.h"
#include "core/Log.h"

namespace korv::engine {

namespace {

bool g_immersive = false;

// Asked anew on each call and not kept, so a bridge that becomes current later is the one used.
IAndroidBridge& Bridge() { return AndroidBridge::Current(); }

}  // namespace

bool AndroidNativeFunctions::IsAndroid() { return Bridge().IsAndroid(); }

void AndroidNativeFunctions::ImmersiveMode() {
    // The flag is set only past this check, so on SDK 18 or below a focus change does nothing
    // either.
    if (!IsAndroid() || Bridge().SdkLevel() <= 18) return;
    g_immersive = true;
    Bridge().SetSystemUiVisibility(kImmersiveFlags);
}

void AndroidNativeFunctions::OnFocusChanged(bool focused) {
    if (g_immersive && focused) ImmersiveMode();
}

void AndroidNativeFunctions::ShowAlert(const std::string& message, const std::string& title,
                                       const std::string& positiveButton, const std::string& negativeButton,
                                       const std::string& neutralButton, std::function<void(int which)> action) {
    if (!IsAndroid()) return;
    AndroidAlert alert;
    alert.theme = 5;
    alert.message = message;
    alert.cancelable = false;
    alert.title = title;
    alert.positiveButton = positiveButton;
    alert.negativeButton = negativeButton;
    alert.neutralButton = neutralButton;
    alert.onClick = std::move(action);
    Bridge().ShowAlert(alert);
}

bool AndroidNativeFunctions::GotoSettings() {
    try {
        AndroidIntent intent;
        intent.action = kSettingsAction;
        intent.data = "package:" + Bridge().PackageName();
        intent.categories = {"android.intent.category.DEFAULT"};
        intent.flags = kNewTaskFlag;
        Bridge().StartActivity(intent);
        return true;
    } catch (const std::exception& e) {
        Log::Error(e);
        return false;
    }
}

// Runtime permissions came with SDK 23: on Android, 22 gives true here and 23 gives false.
bool AndroidNativeFunctions::PermissionsGrantedOnInstall() { return IsAndroid() && Bridge().SdkLevel() < 23; }

bool AndroidNativeFunctions::IsPermitted(const std::string& permission) {
    if (!IsAndroid()) return false;
    // The bridge is asked only from SDK 23 on; below it, any permission name reads as permitted.
    return PermissionsGrantedOnInstall() || Bridge().CheckSelfPermission(permission);
}

bool AndroidNativeFunctions::ShouldShowRequestPermissionRationale(const std::string& permission) {
    if (!IsAndroid() || PermissionsGrantedOnInstall()) return false;
    return Bridge().ShouldShowRequestPermissionRationale(permission);
}

void AndroidNativeFunctions::RequestPermission(const std::string& permission) {
    if (!IsAndroid() || PermissionsGrantedOnInstall() || IsPermitted(permission)) return;
    Bridge().RequestPermissions({permission}, 0);
}

void AndroidNativeFunctions::ResetForTests() { g_immersive = false; }

}  // namespace korv::engine
