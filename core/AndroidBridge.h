#pragma once
// The calls the client makes into Android, as an interface: off a phone every
// call but IsAndroid throws NotSupportedException "not on Android"; a scripted
// device stands in for a phone in tests.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/Exceptions.h"

namespace korv {

// A platform call refused for lack of a permission.
class SecurityException : public Exception {
public:
    explicit SecurityException(const std::string& message) : Exception(message) {}
    const char* TypeName() const override { return "SecurityException"; }
};

struct AndroidDisplayMetrics {
    int widthPixels = 0;
    int heightPixels = 0;
    float density = 1;
    int densityDpi = 160;
    // The physical pixels per inch across and down.
    float xdpi = 160;
    float ydpi = 160;
};

// An alert built through the platform's alert builder.
struct AndroidAlert {
    int theme = 0;
    std::string title;  // empty: none set
    std::string message;
    bool cancelable = true;
    // Empty texts: the button is not set. `which` is -1 positive, -2 negative, -3 neutral.
    std::string positiveButton, negativeButton, neutralButton;
    std::function<void(int which)> onClick;
};

struct AndroidIntent {
    std::string action;
    std::string data;  // the address ("package:com.example")
    std::vector<std::string> categories;
    int flags = 0;
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    virtual bool IsAndroid() const = 0;
    virtual int SdkLevel() = 0;
    virtual bool CheckSelfPermission(const std::string& permission) = 0;
    virtual bool ShouldShowRequestPermissionRationale(const std::string& permission) = 0;
    // Answered when the application resumes.
    virtual void RequestPermissions(const std::vector<std::string>& permissions, int requestCode) = 0;
    virtual void SetSystemUiVisibility(int flags) = 0;
    virtual void ShowAlert(const AndroidAlert& alert) = 0;
    // Throws what the platform throws.
    virtual void StartActivity(const AndroidIntent& intent) = 0;
    virtual std::string PackageName() = 0;
    virtual AndroidDisplayMetrics DisplayMetrics() = 0;
    // The telephony service's device id (nullopt: the platform gave none);
    // SecurityException without the phone-state permission.
    virtual std::optional<std::string> TelephonyDeviceId() = 0;
    // Settings.Secure's ANDROID_ID (nullopt: none).
    virtual std::optional<std::string> SecureAndroidId() = 0;
    // The package manager's installer package of an application; nullopt: none recorded.
    virtual std::optional<std::string> GetInstallerPackageName(const std::string& packageName) = 0;
};

class OffPhoneAndroidBridge : public IAndroidBridge {
public:
    bool IsAndroid() const override { return false; }
    int SdkLevel() override;
    bool CheckSelfPermission(const std::string&) override;
    bool ShouldShowRequestPermissionRationale(const std::string&) override;
    void RequestPermissions(const std::vector<std::string>&, int) override;
    void SetSystemUiVisibility(int) override;
    void ShowAlert(const AndroidAlert&) override;
    void StartActivity(const AndroidIntent&) override;
    std::string PackageName() override;
    AndroidDisplayMetrics DisplayMetrics() override;
    std::optional<std::string> TelephonyDeviceId() override;
    std::optional<std::string> SecureAndroidId() override;
    std::optional<std::string> GetInstallerPackageName(const std::string&) override;
};

// A phone for tests: its SDK level, permissions granted, the reply the user
// gives to each permission's next request, a settings page that may throw.
class ScriptedAndroidDevice : public IAndroidBridge {
public:
    enum class Reply { Grant, Deny, DenyForGood };

    int sdkLevel = 30;
    std::string packageName = "com.korvane.client";
    AndroidDisplayMetrics metrics{1080, 1920, 2.625f, 420, 420, 420};
    bool startActivityThrows = false;
    std::optional<std::string> telephonyDeviceId;
    std::optional<std::string> androidId;
    std::optional<std::string> installerPackageName;  // none: installed by no store
    korv::HashSet<std::string> granted;
    korv::Dictionary<std::string, Reply> replies;  // no reply scripted: Deny

    // What the client did.
    std::vector<std::vector<std::string>> requests;
    std::vector<AndroidAlert> alerts;
    std::vector<AndroidIntent> startedActivities;
    int systemUiVisibility = 0;
    // The identity calls, in order: "getDeviceId", "ANDROID_ID".
    std::vector<std::string> identityCalls;
    std::vector<std::string> installerQueries;  // the package names asked about

    // The application comes back: pending requests get their replies; the
    // callback (when set) hears each permission and whether it was granted.
    void Resume();
    std::function<void(const std::string& permission, bool granted)> onRequestResult;

    bool IsAndroid() const override { return true; }
    int SdkLevel() override { return sdkLevel; }
    bool CheckSelfPermission(const std::string& permission) override { return granted.Contains(permission); }
    bool ShouldShowRequestPermissionRationale(const std::string& permission) override;
    void RequestPermissions(const std::vector<std::string>& permissions, int requestCode) override;
    void SetSystemUiVisibility(int flags) override { systemUiVisibility = flags; }
    void ShowAlert(const AndroidAlert& alert) override { alerts.push_back(alert); }
    void StartActivity(const AndroidIntent& intent) override;
    std::string PackageName() override { return packageName; }
    AndroidDisplayMetrics DisplayMetrics() override { return metrics; }
    // Throws SecurityException unless READ_PHONE_STATE is granted.
    std::optional<std::string> TelephonyDeviceId() override;
    std::optional<std::string> SecureAndroidId() override {
        identityCalls.push_back("ANDROID_ID");
        return androidId;
    }
    std::optional<std::string> GetInstallerPackageName(const std::string& packageName) override {
        installerQueries.push_back(packageName);
        return installerPackageName;
    }

private:
    std::vector<std::string> pending_;
    korv::HashSet<std::string> deniedOnce_;
    korv::HashSet<std::string> deniedForGood_;
};

class AndroidBridge {
public:
    // The installed bridge (off the phone unless set).
    static IAndroidBridge& Current();
    // Installs a bridge (null restores the off-phone one); returns the previous one.
    static std::shared_ptr<IAndroidBridge> SetCurrent(std::shared_ptr<IAndroidBridge> bridge);
};

}  // namespace korv
