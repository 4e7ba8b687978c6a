#include "core/DeviceInfo.h"

#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>
#include <utility>


namespace korv {

namespace {

std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The value of the first "key : value" line of a /proc file with that key.
std::string ProcValue(const std::string& path, const std::string& key) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        if (name != key) continue;
        std::string value = line.substr(colon + 1);
        size_t start = value.find_first_not_of(" \t");
        return start == std::string::npos ? "" : value.substr(start);
    }
    return "";
}

std::string HashedIdentifier(const std::string& machineId) {
    if (machineId.empty()) return "";
    std::string salted = "korvane-device:" + machineId;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest);
    static const char* kDigits = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 20; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 15];
    }
    return text;
}

std::shared_ptr<IDeviceInfoProvider>& Installed() {
    static std::shared_ptr<IDeviceInfoProvider> provider;
    return provider;
}

}  // namespace

DeviceFacts LocalDeviceInfoProvider::Facts() {
    DeviceFacts facts;
    utsname system{};
    if (uname(&system) == 0) {
        facts.system = std::string(system.sysname) + " " + system.release;
        facts.name = system.nodename;
    }
    facts.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (facts.model.empty()) facts.model = system.machine;
    std::string memory = ProcValue("/proc/meminfo", "MemTotal");  // "16315508 kB"
    try {
        facts.memoryMB = memory.empty() ? 0 : static_cast<int>(std::stoll(memory) / 1024);
    } catch (const std::exception&) {
        facts.memoryMB = 0;
    }
    facts.processor = ProcValue("/proc/cpuinfo", "model name");
    facts.graphicsDevice = "Software renderer";
    facts.graphicsDeviceVendor = "Korvane";
    facts.graphicsDeviceVersion = "Software 1.0";
    facts.graphicsMemorySize = 0;
    facts.maxTextureSize = 8192;
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    facts.processorCount = processors > 0 ? static_cast<int>(processors) : 1;
    facts.deviceIdentifier = HashedIdentifier(FirstLine("/etc/machine-id"));
    return facts;
}

std::vector<NetworkInterfaceFacts> LocalDeviceInfoProvider::NetworkInterfaces() {
    std::vector<NetworkInterfaceFacts> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        bool known = false;
        for (const auto& f : out) known = known || f.name == a->ifa_name;
        if (known) continue;
        out.push_back({a->ifa_name, (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_RUNNING) != 0,
                       (a->ifa_flags & IFF_LOOPBACK) != 0});
    }
    freeifaddrs(list);
    return out;
}

IDeviceInfoProvider& DeviceInfo::Provider() {
    static LocalDeviceInfoProvider local;
    return Installed() ? *Installed() : local;
}

std::shared_ptr<IDeviceInfoProvider> DeviceInfo::SetProvider(std::shared_ptr<IDeviceInfoProvider> provider) {
    return std::exchange(Installed(), std::move(provider));
}

}  // namespace korv
