#include "engine/platform/SystemInfo.h"

#include "core/DeviceInfo.h"
#include "core/LocalizationUtils.h"

namespace korv::engine {

namespace {

struct ApplicationState {
    ApplicationSettings settings;
    std::vector<std::string> openedUrls;
    int sleepTimeout = kSleepTimeoutSystemSetting;
};
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

bool IsMobileData(const std::string& name) {
    for (const char* prefix : {"wwan", "rmnet", "ccmni"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

SystemInfoSettings& SystemInfo::settings() {
    static SystemInfoSettings settings;
    return settings;
}

#define KORV_SYSTEM_INFO(type, getter, field)                          \
    type SystemInfo::getter() {                                        \
        if (settings().getter) return *settings().getter;              \
        return DeviceInfo::Provider().Facts().field;                   \
    }
KORV_SYSTEM_INFO(std::string, deviceModel, model)
KORV_SYSTEM_INFO(std::string, deviceName, name)
KORV_SYSTEM_INFO(std::string, operatingSystem, system)
KORV_SYSTEM_INFO(int, systemMemorySize, memoryMB)
KORV_SYSTEM_INFO(std::string, processorType, processor)
KORV_SYSTEM_INFO(std::string, graphicsDeviceName, graphicsDevice)
KORV_SYSTEM_INFO(std::string, deviceUniqueIdentifier, deviceIdentifier)
#undef KORV_SYSTEM_INFO

ApplicationSettings& ApplicationInfo::settings() { return State().settings; }
RuntimePlatform ApplicationInfo::platform() { return State().settings.platform; }
bool ApplicationInfo::isEditor() { return State().settings.isEditor; }
std::string ApplicationInfo::version() { return State().settings.version; }
std::string ApplicationInfo::identifier() { return State().settings.identifier; }

DeviceLanguage ApplicationInfo::systemLanguage() {
    // Core keeps the provider private: take it out, ask it, and put it back.
    auto previous = LocalizationUtils::SetSystemLanguageProvider(nullptr);
    std::string name = previous ? previous() : LocalizationUtils::SystemLanguageFromEnvironment();
    LocalizationUtils::SetSystemLanguageProvider(std::move(previous));
    return DeviceLanguageOfName(name);
}

NetworkReachability ApplicationInfo::internetReachability() {
    if (State().settings.reachability) return *State().settings.reachability;
    bool carrier = false;
    for (const NetworkInterfaceFacts& f : DeviceInfo::Provider().NetworkInterfaces()) {
        if (!f.up || f.loopback) continue;
        if (!IsMobileData(f.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

void ApplicationInfo::OpenURL(const std::string& url) { State().openedUrls.push_back(url); }
const std::vector<std::string>& ApplicationInfo::openedUrls() { return State().openedUrls; }
int ApplicationInfo::sleepTimeout() { return State().sleepTimeout; }
void ApplicationInfo::setSleepTimeout(int timeout) { State().sleepTimeout = timeout; }
void ApplicationInfo::ResetForTests() {
    State() = ApplicationState();
    SystemInfo::settings() = SystemInfoSettings();
}

}  // namespace korv::engine
