#pragma once
// What the client knows of the device it runs on, from a provider: the
// default one reads this machine (uname, /proc, the network interfaces);
// tests and settings install their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korv {

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string system;
    int memoryMB = 0;
    std::string processor;
    std::string graphicsDevice;
    // A stable identifier of this machine that does not reveal it: the
    // application-specific id of its machine id (ApplicationSpecificMachineId).
    std::string deviceIdentifier;
    int processorCount = 0;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    // In MB.
    int graphicsMemorySize = 0;
    int maxTextureSize = 0;
};

struct NetworkInterfaceFacts {
    std::string name;
    bool up = false;
    bool loopback = false;
};

class IDeviceInfoProvider {
public:
    virtual ~IDeviceInfoProvider() = default;
    virtual DeviceFacts Facts() = 0;
    virtual std::vector<NetworkInterfaceFacts> NetworkInterfaces() = 0;
};

// This Linux machine: the system from uname, the model where the firmware
// names it (else the machine type), memory and processor from /proc, the
// processors online; the graphics fields are those of the headless build's
// software renderer.
class LocalDeviceInfoProvider : public IDeviceInfoProvider {
public:
    DeviceFacts Facts() override;
    std::vector<NetworkInterfaceFacts> NetworkInterfaces() override;
};

// The application-specific id of a machine id (32 hexadecimal digits, as in
// /etc/machine-id): HMAC-SHA256 of this application's 128-bit id keyed by the
// machine id, its first 16 bytes marked as a version-4 UUID, in 32 lower-case
// hexadecimal digits (systemd's rule). The unusable device id for a text that
// is no machine id (the file missing or unreadable).
std::string ApplicationSpecificMachineId(const std::string& machineIdText);
// Facts given in advance (tests, tools).
class FixedDeviceInfoProvider : public IDeviceInfoProvider {
public:
    DeviceFacts facts;
    std::vector<NetworkInterfaceFacts> interfaces;
    DeviceFacts Facts() override { return facts; }
    std::vector<NetworkInterfaceFacts> NetworkInterfaces() override { return interfaces; }
};

// Another provider's facts (this machine's when none) with the device
// identifier given, as a device id set for a run names the device.
class DeviceIdProvider : public IDeviceInfoProvider {
public:
    DeviceIdProvider(std::shared_ptr<IDeviceInfoProvider> facts, std::string deviceIdentifier)
        : facts_(facts ? std::move(facts) : std::make_shared<LocalDeviceInfoProvider>()),
          deviceIdentifier_(std::move(deviceIdentifier)) {}
    DeviceFacts Facts() override {
        DeviceFacts facts = facts_->Facts();
        facts.deviceIdentifier = deviceIdentifier_;
        return facts;
    }
    std::vector<NetworkInterfaceFacts> NetworkInterfaces() override { return facts_->NetworkInterfaces(); }

private:
    std::shared_ptr<IDeviceInfoProvider> facts_;
    std::string deviceIdentifier_;
};

class DeviceInfo {
public:
    // The installed provider (the local one unless set).
    static IDeviceInfoProvider& Provider();
    // Installs a provider (null restores the local one); returns the previous one.
    static std::shared_ptr<IDeviceInfoProvider> SetProvider(std::shared_ptr<IDeviceInfoProvider> provider);

    // True while the application is paused and for 5 seconds of frames after it
    // resumes; the session writes it, the connection-lost report reads it.
    static inline bool deviceWakeupFromSleep = false;
};

}  // namespace korv
