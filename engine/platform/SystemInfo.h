#pragma once
// The device as the client reads it: SystemInfo (from core's device provider,
// each value overridable by a setting) and the application's facts (platform,
// version, identifier, language, reachability, screen sleep). Opening an
// address is recorded, never run.

#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/platform/DeviceLanguage.h"

namespace korv::engine {

struct SystemInfoSettings {
    std::optional<std::string> deviceModel, deviceName, operatingSystem, processorType, graphicsDeviceName,
        deviceUniqueIdentifier;
    std::optional<int> systemMemorySize;
};

class SystemInfo {
public:
    static std::string deviceModel();
    static std::string deviceName();
    static std::string operatingSystem();
    // In MB.
    static int systemMemorySize();
    static std::string processorType();
    static std::string graphicsDeviceName();
    static std::string deviceUniqueIdentifier();
    static SystemInfoSettings& settings();
};

KORV_ENUM(RuntimePlatform, int, LinuxPlayer, Android, IPhonePlayer, OSXPlayer, WindowsPlayer)
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
// Screen sleep timeouts: never dim, or as the system sets it.
inline constexpr int kSleepTimeoutNeverSleep = -1;
inline constexpr int kSleepTimeoutSystemSetting = -2;

struct ApplicationSettings {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Running inside the editor (with the platform of the editor's machine).
    bool isEditor = false;
    std::string version = "1.4.44";
    std::string identifier = "com.korvane.client";
    std::optional<NetworkReachability> reachability;  // unset: from the network interfaces
};

class ApplicationInfo {
public:
    static RuntimePlatform platform();
    static bool isEditor();
    static std::string version();
    static std::string identifier();
    // From core's system-language provider.
    static DeviceLanguage systemLanguage();
    // The setting, else: no interface up but loopback gives NotReachable; a
    // mobile-data interface (wwan*, rmnet*, ccmni*) alone gives carrier data;
    // any other gives the local network.
    static NetworkReachability internetReachability();
    static void OpenURL(const std::string& url);
    // Every address given to OpenURL, in order.
    static const std::vector<std::string>& openedUrls();
    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
    static ApplicationSettings& settings();
    static void ResetForTests();
};

}  // namespace korv::engine
