/*
 * Reports failed bundle downloads in a native alert and runs the stored retry action when the
 * alert closes. The callbacks are static, so they last for the process and are shared by all
 * callers.
 */
#include "shell/ConnectionManager.h"

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/net/DeviceConnectionProblem.h"

namespace engine = korv::engine;

void ConnectionManager::ShowDialog() {
    // What lies on the device is named; the rest is the network's.
    std::optional<std::string> cause = korv::net::CertificatesProblem();
    // The data folder is checked only when the certificates show no problem, so the alert names
    // one cause at most.
    if (!cause) cause = korv::net::DataFolderProblem();
    if (cause) Log::Error("Bundle download: " + *cause);
    const std::string message =
        cause ? korv::Format(LocalizationUtils::LocalizeText("label_bundles_download_error_cause"), *cause)
              : LocalizationUtils::LocalizeText("label_bundles_download_error");
    engine::NativeDialogs::ShowAlert(LocalizationUtils::LocalizeText("label_error"), message,
                                     {LocalizationUtils::LocalizeText("button_retry")}, &ConnectionManager::OnDialogEvent);
}

void ConnectionManager::OnDialogEvent(int) {
    if (_errorMessageCallback) {
        // A copy is run because the action may set a new callback, which would otherwise destroy
        // the function while it is executing.
        Action action = _errorMessageCallback;
        action();
    }
}

void ConnectionManager::OnBundleDownloadError(const std::string& bundleName) {
    Log::Error("OnBundleDownloadError: " + bundleName);
    if (_bundleDownloadErrorCallback) _bundleDownloadErrorCallback();
}

bool ConnectionManager::InternetIsReachable() {
    // Any state other than NotReachable counts as reachable; no connection is tried.
    return engine::ApplicationInfo::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ConnectionManager::ResetForTests() {
    _errorMessageCallback = nullptr;
    _bundleDownloadErrorCallback = nullptr;
}
