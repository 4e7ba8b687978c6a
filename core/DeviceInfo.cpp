#include "core/DeviceInfo.h"

#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>
#include <utility>

#include "core/TextUtils.h"
#include "core/UtilitesCore.h"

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

// This application's id for the machine's application-specific identifier.
constexpr uint8_t kApplicationId[16] = {0x5c, 0x3a, 0x6a, 0x2e, 0x1f, 0x8b, 0x4d, 0x07,
                                        0xa9, 0xe2, 0xc4, 0x1b, 0x6d, 0x8f, 0x0e, 0x73};

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ApplicationSpecificMachineId(const std::string& machineIdText) {
    uint8_t machineId[16];
    if (machineIdText.size() != 32) return UtilitesCore::BROKEN_DEVICE_ID;
    for (size_t i = 0; i < 16; ++i) {
        int high = HexDigitValue(machineIdText[2 * i]), low = HexDigitValue(machineIdText[2 * i + 1]);
        if (high < 0 || low < 0) return UtilitesCore::BROKEN_DEVICE_ID;
        machineId[i] = static_cast<uint8_t>(high * 16 + low);
    }
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned digestLength = 0;
    if (!HMAC(EVP_sha256(), machineId, sizeof machineId, kApplicationId, sizeof kApplicationId, digest, &digestLength))
        return UtilitesCore::BROKEN_DEVICE_ID;
    // Marked as a random (version 4) UUID, as systemd marks it.
    digest[6] = static_cast<uint8_t>((digest[6] & 0x0F) | 0x40);
    digest[8] = static_cast<uint8_t>((digest[8] & 0x3F) | 0x80);
    return HexText(std::span<const uint8_t>(digest, 16), false);
}

namespace {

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
    facts.deviceIdentifier = ApplicationSpecificMachineId(FirstLine("/etc/machine-id"));
    facts.graphicsDeviceVendor = "Korvane";
    facts.graphicsDeviceVersion = "Software 1.0";
    facts.graphicsMemorySize = 0;
    facts.maxTextureSize = 8192;
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    facts.processorCount = processors > 0 ? static_cast<int>(processors) : 1;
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
