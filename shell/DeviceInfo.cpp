/*
 * Measures the screen and probes the network, leaving the results in static members.
 * NeedIncreaseUiSize reuses one measurement by IsHighDPI. CheckInternetConnection goes from
 * reachability through a test request to a status, and IsConnectedToInternet reads the last stored
 * status without probing.
 */
#include "shell/DeviceInfo.h"

#include <cmath>
#include <memory>

#include "core/AndroidBridge.h"
#include "core/Log.h"
#include "engine/input/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/SystemInfo.h"

namespace engine = korv::engine;

bool DeviceInfo::NeedIncreaseUiSize() {
    if (firstRunGetDPI) {
        IsHighDPI();
        firstRunGetDPI = false;
    }
    return isHighDPI;
}

bool DeviceInfo::IsHighDPI() {
    isHighDPI = false;
    double width = 0, height = 0, xdpi = 0, ydpi = 0;
    korv::IAndroidBridge& bridge = korv::AndroidBridge::Current();
    if (bridge.IsAndroid()) {
        const korv::AndroidDisplayMetrics metrics = bridge.DisplayMetrics();
        width = metrics.widthPixels;
        height = metrics.heightPixels;
        xdpi = metrics.xdpi;
        ydpi = metrics.ydpi;
    } else {
        width = engine::Screen::width();
        height = engine::Screen::height();
        xdpi = ydpi = engine::Screen::dpi();
    }
    const double widthInches = width / xdpi;
    const double heightInches = height / ydpi;
    // 1920x1080 at 400 dpi is 4.8 by 2.7 inches, a diagonal of about 5.5, so true; at 320 dpi it
    // is about 6.9, so false. The negated comparison also gives true when the diagonal is not a
    // number, as with 0 pixels over 0 dpi.
    isHighDPI = !(std::sqrt(widthInches * widthInches + heightInches * heightInches) >= 6.0);
    return isHighDPI;
}

bool DeviceInfo::NeedShortCardCollection() {
    // The casts avoid integer division: 1920x1080 gives 1.78 and false, 2048x1536 gives 1.33 and
    // true.
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) < 1.72f;
}

bool DeviceInfo::IsConnectedToInternet() {
    return currentInternetStatus == InternetStatus::InternetByWiFi ||
           currentInternetStatus == InternetStatus::InternetByCellular;
}

engine::Routine DeviceInfo::CheckInternetConnection(StatusCallback callback) {
    // Until the probe ends, IsConnectedToInternet answers false, even if an earlier probe had
    // succeeded.
    currentInternetStatus = InternetStatus::CheckingInProgress;
    connectionError.clear();
    std::string error;
    InternetStatus result = InternetStatus::NotConnected;
    const engine::NetworkReachability reachability = engine::ApplicationInfo::internetReachability();
    if (reachability != engine::NetworkReachability::NotReachable) {
        bool success = false;
        // A copy, so a change to the settings during the wait does not affect this probe.
        const DeviceInfoSettings probe = settings();
        if (probe.probeUrl.empty()) {
            error = "no probe address set";
        } else {
            std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(probe.probeUrl);
            request->Send();
            co_await static_cast<const engine::IPolledOperation&>(*request);
            error = request->error();
            const std::string body = request->text();
            success = !body.empty() && body.find(probe.probeExpectedBody) != std::string::npos;
        }
        if (!error.empty()) Log::Debug("ConnectionError: " + error);
        // Relies on the enum's numbers: 5 and 3 are the WiFi results with and without the expected
        // answer, and one more gives the cellular twin, so a failed probe over mobile data is 3 +
        // 1 = 4.
        int base = success ? 5 : 3;
        if (reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork) ++base;
        result = static_cast<InternetStatus>(base);
    }
    // Runs before the static status is updated, so the callback should use its arguments: the
    // getters still report the check in progress.
    if (callback) callback(result, error);
    currentInternetStatus = result;
    connectionError = error;
    Log::Debug("InternetStatus: " + korv::EnumToString(result));
}

DeviceInfoSettings& DeviceInfo::settings() {
    static DeviceInfoSettings value;
    return value;
}

void DeviceInfo::ResetForTests() {
    firstRunGetDPI = true;
    isHighDPI = false;
    currentInternetStatus = InternetStatus::NotChecked;
    connectionError.clear();
    settings() = DeviceInfoSettings{};
}
