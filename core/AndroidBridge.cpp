/*
 * Sends platform calls to the installed bridge, or to a fallback whose calls here all throw. The
 * scripted device settles permissions in two steps: RequestPermissions only queues the names, and
 * Resume later decides them in order from the scripted replies. The outcomes are kept in the sets
 * of granted and refused permissions, which later requests, the rationale check and the device id
 * call read.
 */
#include "core/AndroidBridge.h"

#include <utility>

#include "core/Exceptions.h"

namespace korv {

namespace {

[[noreturn]] void NotOnAndroid() { throw NotSupportedException("not on Android"); }

// The static is local, so it is built on first use, even by code that runs during static
// initialization. Returning a reference lets SetCurrent replace the pointer in place.
std::shared_ptr<IAndroidBridge>& Installed() {
    static std::shared_ptr<IAndroidBridge> bridge;
    return bridge;
}

}  // namespace

int OffPhoneAndroidBridge::SdkLevel() { NotOnAndroid(); }
bool OffPhoneAndroidBridge::CheckSelfPermission(const std::string&) { NotOnAndroid(); }
bool OffPhoneAndroidBridge::ShouldShowRequestPermissionRationale(const std::string&) { NotOnAndroid(); }
void OffPhoneAndroidBridge::RequestPermissions(const std::vector<std::string>&, int) { NotOnAndroid(); }
void OffPhoneAndroidBridge::SetSystemUiVisibility(int) { NotOnAndroid(); }
void OffPhoneAndroidBridge::ShowAlert(const AndroidAlert&) { NotOnAndroid(); }
void OffPhoneAndroidBridge::StartActivity(const AndroidIntent&) { NotOnAndroid(); }
std::string OffPhoneAndroidBridge::PackageName() { NotOnAndroid(); }
std::optional<std::string> OffPhoneAndroidBridge::GetInstallerPackageName(const std::string&) { NotOnAndroid(); }
AndroidDisplayMetrics OffPhoneAndroidBridge::DisplayMetrics() { NotOnAndroid(); }
std::optional<std::string> OffPhoneAndroidBridge::TelephonyDeviceId() { NotOnAndroid(); }
std::optional<std::string> OffPhoneAndroidBridge::SecureAndroidId() { NotOnAndroid(); }

std::optional<std::string> ScriptedAndroidDevice::TelephonyDeviceId() {
    // Recorded before the permission check, so a refused attempt shows up in the list too.
    identityCalls.push_back("getDeviceId");
    if (!granted.Contains("android.permission.READ_PHONE_STATE"))
        throw SecurityException("getDeviceId: the caller lacks android.permission.READ_PHONE_STATE");
    return telephonyDeviceId;
}

bool ScriptedAndroidDevice::ShouldShowRequestPermissionRationale(const std::string& permission) {
    // After one refusal the system suggests explaining; after a refusal for good it does not.
    return deniedOnce_.Contains(permission) && !deniedForGood_.Contains(permission) && !granted.Contains(permission);
}

void ScriptedAndroidDevice::RequestPermissions(const std::vector<std::string>& permissions, int) {
    requests.push_back(permissions);
    for (const std::string& p : permissions) pending_.push_back(p);
}

void ScriptedAndroidDevice::Resume() {
    // The queue is emptied before the replies go out, so a request made from inside the callback
    // waits for the next Resume instead of changing the list being walked.
    auto pending = std::exchange(pending_, {});
    for (const std::string& permission : pending) {
        bool ok = granted.Contains(permission);
        // A permission already granted or refused for good is not looked up again: a scripted
        // Grant cannot undo a DenyForGood. The callback still hears the result.
        if (!ok && !deniedForGood_.Contains(permission)) {
            Reply reply = Reply::Deny;
            replies.TryGetValue(permission, reply);
            if (reply == Reply::Grant) {
                granted.Add(permission);
                ok = true;
            } else {
                deniedOnce_.Add(permission);
                if (reply == Reply::DenyForGood) deniedForGood_.Add(permission);
            }
        }
        if (onRequestResult) onRequestResult(permission, ok);
    }
}

void ScriptedAndroidDevice::StartActivity(const AndroidIntent& intent) {
    // A start that throws is not recorded among the started activities.
    if (startActivityThrows) throw InvalidOperationException("No Activity found to handle Intent { act=" + intent.action + " }");
    startedActivities.push_back(intent);
}

IAndroidBridge& AndroidBridge::Current() {
    static OffPhoneAndroidBridge offPhone;
    // The reference does not keep an installed bridge alive, so it should not be held across a
    // SetCurrent.
    return Installed() ? *Installed() : offPhone;
}

std::shared_ptr<IAndroidBridge> AndroidBridge::SetCurrent(std::shared_ptr<IAndroidBridge> bridge) {
    // The caller receives the old bridge's ownership; dropping the result destroys that bridge if
    // nothing else holds it.
    return std::exchange(Installed(), std::move(bridge));
}

}  // namespace korv
