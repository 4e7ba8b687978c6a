#include "shell/ConnectionManager.h"

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/SystemInfo.h"

namespace engine = korv::engine;

void ConnectionManager::ShowDialog() {
    engine::NativeDialogs::ShowAlert(LocalizationUtils::LocalizeText("label_error"),
                                     LocalizationUtils::LocalizeText("label_bundles_download_error"),
                                     {LocalizationUtils::LocalizeText("button_retry")}, &ConnectionManager::OnDialogEvent);
}

void ConnectionManager::OnDialogEvent(int) {
    if (_errorMessageCallback) {
        Action action = _errorMessageCallback;
        action();
    }
}

void ConnectionManager::OnBundleDownloadError(const std::string& bundleName) {
    Log::Error("OnBundleDownloadError: " + bundleName);
    if (_bundleDownloadErrorCallback) _bundleDownloadErrorCallback();
}

bool ConnectionManager::InternetIsReachable() {
    return engine::ApplicationInfo::internetReachability() != engine::NetworkReachability::NotReachable;
}

void ConnectionManager::ResetForTests() {
    _errorMessageCallback = nullptr;
    _bundleDownloadErrorCallback = nullptr;
}
