#pragma once
// The connection error dialog of bundle downloads (the platform's native
// alert) with its retry action, and the report of a bundle error met by an
// asset load.

#include <functional>
#include <string>

class ConnectionManager {
public:
    using Action = std::function<void()>;

    static void SetErrorMessageCallback(Action action) { _errorMessageCallback = std::move(action); }
    // "label_error" / "label_bundles_download_error" with one "button_retry", all localised;
    // for a cause on the device (protocol/net/DeviceConnectionProblem.h) the message is
    // "label_bundles_download_error_cause" with it, and the cause is logged.
    static void ShowDialog();
    // The dialog's close handler: runs the action set last.
    static void OnDialogEvent(int button);
    static void OnBundleDownloadError(const std::string& bundleName);
    // True unless the platform reports no reachability.
    static bool InternetIsReachable();
    static void SetBundleDownloadErrorCallback(Action) {}
    static void OnRetryButtonClick() {}
    static void OnAssetSyncLoadError(const std::string&) {}
    static void ResetForTests();

private:
    static inline Action _errorMessageCallback;
    static inline Action _bundleDownloadErrorCallback;
};
