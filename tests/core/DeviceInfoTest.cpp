// What the Linux provider adds for the authorisation's device description.

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/DeviceInfo.h"

namespace {

TEST(DeviceInfoTest, LinuxProviderCountsProcessorsAndNamesTheSoftwareRenderer) {
    korv::LocalDeviceInfoProvider local;
    const korv::DeviceFacts facts = local.Facts();
    // Asks the system for the online processors again, so the expectation fits whatever machine
    // runs the test.
    EXPECT_EQ(facts.processorCount, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    // The model differs between machines, so the test asks just for some text.
    EXPECT_FALSE(facts.model.empty());
    EXPECT_EQ(facts.graphicsDevice, "Software renderer");
    EXPECT_EQ(facts.graphicsDeviceVendor, "Korvane");
    EXPECT_EQ(facts.graphicsDeviceVersion, "Software 1.0");
    EXPECT_EQ(facts.maxTextureSize, 8192);
}

TEST(DeviceInfoTest, FixedProviderGivesItsFacts) {
    auto fixed = std::make_shared<korv::FixedDeviceInfoProvider>();
    fixed->facts.model = "Board X";
    fixed->facts.processorCount = 3;
    // The provider is shared by the whole process. SetProvider hands back the one it replaces, and
    // that one is installed again at the end so later tests don't see the fixed facts.
    auto previous = korv::DeviceInfo::SetProvider(fixed);
    EXPECT_EQ(korv::DeviceInfo::Provider().Facts().model, "Board X");
    EXPECT_EQ(korv::DeviceInfo::Provider().Facts().processorCount, 3);
    korv::DeviceInfo::SetProvider(previous);
}

}  // namespace
