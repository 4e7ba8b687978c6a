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
    // A stable identifier of this machine that does not reveal it (a hash of its machine id).
    std::string deviceIdentifier;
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

// This Linux machine.
class LocalDeviceInfoProvider : public IDeviceInfoProvider {
public:
    DeviceFacts Facts() override;
    std::vector<NetworkInterfaceFacts> NetworkInterfaces() override;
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
