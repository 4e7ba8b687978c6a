/*
 * Checks the answers about device, language and network against a scripted device, so that
 * expected values are fixed here and not by the host. The fixture installs the fake provider
 * before each test, then puts the earlier one back and clears the application and language
 * overrides, since all of these are static and outlive a test. Tests change the fake or the
 * settings between calls and read again, so a stale answer would show. The last test leaves the
 * fixture aside and asks the real machine.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "core/DeviceInfo.h"
#include "core/LocalizationUtils.h"
#include "engine/platform/SystemInfo.h"

namespace korv::engine::test {
namespace {

class FakeDevice : public IDeviceInfoProvider {
public:
    // The lambda fills the facts in place; fields it does not name keep the defaults of
    // DeviceFacts.
    DeviceFacts facts = [] {
        DeviceFacts f;
        f.model = "Board X";
        f.name = "desk";
        f.system = "Linux 6.1";
        f.memoryMB = 2048;
        f.processor = "CPU";
        f.graphicsDevice = "GPU";
        f.deviceIdentifier = "abc";
        return f;
    }();
    std::vector<NetworkInterfaceFacts> interfaces;
    DeviceFacts Facts() override { return facts; }
    std::vector<NetworkInterfaceFacts> NetworkInterfaces() override { return interfaces; }
};

class SystemInfoTest : public ::testing::Test {
protected:
    // SetProvider hands back the provider it replaces, which TearDown needs to restore it.
    void SetUp() override { previous_ = DeviceInfo::SetProvider(device); }
    void TearDown() override {
        DeviceInfo::SetProvider(previous_);
        ApplicationInfo::ResetForTests();
        // The locale test leaves behind a lambda that refers to its loop variable, so it must not
        // outlive the test.
        LocalizationUtils::SetSystemLanguageProvider(nullptr);
    }
    // Kept under its concrete type so that a test can change the fake's fields after it is
    // installed.
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();

private:
    std::shared_ptr<IDeviceInfoProvider> previous_;
};

TEST_F(SystemInfoTest, SettingsOverrideTheDevicesValues) {
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::deviceModel(), "Board X");
    SystemInfo::settings().systemMemorySize = 512;
    SystemInfo::settings().deviceModel = "Phone 7";
    EXPECT_EQ(SystemInfo::systemMemorySize(), 512);
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone 7");
    // Not overridden, so it still comes from the device: each setting replaces its own value only.
    EXPECT_EQ(SystemInfo::operatingSystem(), "Linux 6.1");
}

TEST_F(SystemInfoTest, LocalesGiveDeviceLanguages) {
    struct Row {
        const char* locale;
        DeviceLanguage language;
    } rows[] = {
        {"de_DE.UTF-8", DeviceLanguage::German}, {"en_GB", DeviceLanguage::English},
        {"zh_TW.UTF-8", DeviceLanguage::Chinese}, {"ru", DeviceLanguage::Russian},
        {"pt_BR.UTF-8", DeviceLanguage::Unknown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        // Replaced on each pass and asked while the row is still alive. The encoding suffix is
        // optional, and zh_TW gives plain Chinese.
        LocalizationUtils::SetSystemLanguageProvider(
            [&] { return LocalizationUtils::LanguageNameOfLocale(row.locale); });
        EXPECT_EQ(ApplicationInfo::systemLanguage(), row.language);
    }
    EXPECT_EQ(static_cast<int>(DeviceLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(DeviceLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(DeviceLanguage::ChineseTraditional), 41);
    // Converts each value from 0 to 42 to its name and back, which fails if two languages share a
    // name.
    for (int value = 0; value <= 42; ++value)
        EXPECT_EQ(static_cast<int>(DeviceLanguageOfName(DeviceLanguageName(static_cast<DeviceLanguage>(value)))), value);
}

TEST_F(SystemInfoTest, ReachabilityFromInterfacesOrTheSetting) {
    // Loopback never counts, nor does an interface that is down. With both kinds up, wlan0 wins
    // over wwan0 although it is listed second.
    struct Row {
        std::vector<NetworkInterfaceFacts> interfaces;
        NetworkReachability reachability;
    } rows[] = {
        {{{"lo", true, true}}, NetworkReachability::NotReachable},
        {{{"lo", true, true}, {"eth0", false, false}}, NetworkReachability::NotReachable},
        {{{"lo", true, true}, {"wwan0", true, false}}, NetworkReachability::ReachableViaCarrierDataNetwork},
        {{{"wwan0", true, false}, {"wlan0", true, false}}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Row& row : rows) {
        device->interfaces = row.interfaces;
        EXPECT_EQ(ApplicationInfo::internetReachability(), row.reachability);
    }
    // The eth0 supplied next is up, so NotReachable can only come from the setting.
    ApplicationInfo::settings().reachability = NetworkReachability::NotReachable;
    device->interfaces = {{"eth0", true, false}};
    EXPECT_EQ(ApplicationInfo::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(SystemInfoTest, OpenUrlIsRecordedOnly) {
    ApplicationInfo::OpenURL("https://example.invalid/rate");
    EXPECT_EQ(ApplicationInfo::openedUrls(), std::vector<std::string>{"https://example.invalid/rate"});
    ApplicationInfo::setSleepTimeout(kSleepTimeoutNeverSleep);
    EXPECT_EQ(ApplicationInfo::sleepTimeout(), kSleepTimeoutNeverSleep);
}

TEST(LocalDeviceInfoTest, ThisMachineHasMemoryAndAHiddenIdentifier) {
    LocalDeviceInfoProvider local;
    DeviceFacts facts = local.Facts();
    EXPECT_GT(facts.memoryMB, 0);
    EXPECT_FALSE(facts.system.empty());
    // If the file is missing or empty, id stays empty and the identifier checks are skipped.
    std::ifstream machine("/etc/machine-id");
    std::string id;
    std::getline(machine, id);
    if (!id.empty()) {
        EXPECT_EQ(facts.deviceIdentifier, ApplicationSpecificMachineId(id));
        EXPECT_EQ(facts.deviceIdentifier.size(), 32u);
        // The raw id must not appear even as part of the identifier.
        EXPECT_EQ(facts.deviceIdentifier.find(id), std::string::npos) << "the machine id is not shown";
    }
}

}  // namespace
}  // namespace korv::engine::test
