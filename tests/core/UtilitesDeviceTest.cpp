/*
 * These tests follow how a device identifier is obtained, replaced when unusable and stored for
 * login. Generation asks the phone for its telephony id or Android id, falls back to the network
 * address file, and returns the MD5 of what it found. The fixture redirects that file into a
 * temporary folder, while a scripted phone and a fixed identifier provider stand in for the
 * device. The bridge, the provider and the file path are process-wide, so the fixture restores
 * them after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AndroidBridge.h"
#include "core/DeviceInfo.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/UtilitesCore.h"
#include "support/TempDir.h"

namespace {

using korv::AndroidBridge;
using korv::ScriptedAndroidDevice;

const std::string kPhoneState = "android.permission.READ_PHONE_STATE";
const std::string kZerosDigest = "cd9e459ea708a948d5c2f5a6ca8838cf";  // MD5 of 32 zeros

// Reports one chosen identifier and no network interfaces, so a test decides exactly what the
// device claims to be.
class FixedIdentifier : public korv::IDeviceInfoProvider {
public:
    explicit FixedIdentifier(std::string id) : id_(std::move(id)) {}
    korv::DeviceFacts Facts() override {
        korv::DeviceFacts facts;
        facts.deviceIdentifier = id_;
        return facts;
    }
    std::vector<korv::NetworkInterfaceFacts> NetworkInterfaces() override { return {}; }

private:
    std::string id_;
};

class UtilitesDeviceTest : public ::testing::Test {
protected:
    // The old path is saved in the initializer list, before the body overwrites the static one.
    UtilitesDeviceTest() : scoped(preferences), previousFile(UtilitesCore::NETWORK_ADDRESS_FILE) {
        UtilitesCore::NETWORK_ADDRESS_FILE = folder.File("address");
    }
    ~UtilitesDeviceTest() override {
        UtilitesCore::NETWORK_ADDRESS_FILE = previousFile;
        AndroidBridge::SetCurrent(nullptr);
        korv::DeviceInfo::SetProvider(nullptr);
    }
    // Installs a new phone as the current one and returns it, so the caller can go on scripting it
    // and read its recorded calls.
    std::shared_ptr<ScriptedAndroidDevice> Phone() {
        auto phone = std::make_shared<ScriptedAndroidDevice>();
        AndroidBridge::SetCurrent(phone);
        return phone;
    }

    // Declaration order matters here: scoped is constructed from preferences, so it must come
    // after it, and it is then destroyed first.
    korv::test::TempDir folder;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped;
    std::string previousFile;
};

TEST_F(UtilitesDeviceTest, Md5IsLowerCaseHexAndEmptyForEmpty) {
    EXPECT_EQ(UtilitesCore::getMd5Hash(""), "");
    EXPECT_EQ(UtilitesCore::getMd5Hash("00000000000000000000000000000000"), kZerosDigest);
    EXPECT_EQ(UtilitesCore::getMd5Hash("a1b2c3d4e5f6"), "025d43b1978d96e4d40d2316c90e3caa");
    EXPECT_TRUE(UtilitesCore::IsBrokenDeviceUniqueIdentifier(kZerosDigest));
}

// The two behaviours differ in which failure leads to the Android id. The old one asks for it when
// telephony is permitted but has no id, the new one when the permission is refused. In the
// opposite case each goes straight to the address file. In the last row the Android id is missing
// too, so the old behaviour also ends at the address.
TEST_F(UtilitesDeviceTest, GeneratedIdentifierTakesTheFirstIdTheDeviceGives) {
    struct Case {
        const char* name;
        bool permitted;
        std::optional<std::string> telephony, androidId;
        bool oldBehavior;
        std::string expectedSource;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"telephony id", true, "358240051111110", "9774d56d682e549c", true, "358240051111110", {"getDeviceId"}},
        {"no telephony id, old", true, std::nullopt, "9774d56d682e549c", true, "9774d56d682e549c",
         {"getDeviceId", "ANDROID_ID"}},
        {"no telephony id, new", true, std::nullopt, "9774d56d682e549c", false, "a1b2c3d4e5f6", {"getDeviceId"}},
        {"refused, old", false, "358240051111110", "9774d56d682e549c", true, "a1b2c3d4e5f6", {"getDeviceId"}},
        {"refused, new", false, "358240051111110", "9774d56d682e549c", false, "9774d56d682e549c",
         {"getDeviceId", "ANDROID_ID"}},
        {"nothing but the address", true, std::nullopt, std::nullopt, true, "a1b2c3d4e5f6",
         {"getDeviceId", "ANDROID_ID"}},
    };
    // Just the first line counts, with its colons removed: a1:b2:c3:d4:e5:f6 becomes a1b2c3d4e5f6
    // before hashing.
    korv::test::WriteTextFile(UtilitesCore::NETWORK_ADDRESS_FILE, "a1:b2:c3:d4:e5:f6\nsecond line\n");
    for (const Case& c : cases) {
        // A new phone for each row keeps permissions and recorded calls from carrying over.
        auto phone = Phone();
        if (c.permitted) phone->granted.Add(kPhoneState);
        phone->telephonyDeviceId = c.telephony;
        phone->androidId = c.androidId;
        CapturingLogSink log;
        EXPECT_EQ(UtilitesCore::generateDeviceUniqueIdentifier(c.oldBehavior),
                  UtilitesCore::getMd5Hash(c.expectedSource))
            << c.name;
        EXPECT_EQ(phone->identityCalls, c.calls) << c.name;
        // The error must appear exactly when the permission was refused, so permitted rows also
        // prove its absence.
        EXPECT_EQ(log.Contains(LogLevel::Error, "NoPermission!"), !c.permitted) << c.name;
    }
}

TEST_F(UtilitesDeviceTest, RefusedTelephonyAndNoAddressFileGiveTheDigestOfZeros) {
    auto phone = Phone();
    // Set although it must not be used: with the old behaviour a refused permission skips the
    // Android id.
    phone->androidId = "9774d56d682e549c";
    CapturingLogSink log;
    EXPECT_EQ(UtilitesCore::generateDeviceUniqueIdentifier(true), kZerosDigest);
    // An empty address file counts the same as a missing one, and both lead to the digest of 32
    // zeros.
    korv::test::WriteTextFile(UtilitesCore::NETWORK_ADDRESS_FILE, "");
    EXPECT_EQ(UtilitesCore::generateDeviceUniqueIdentifier(true), kZerosDigest);
    AndroidBridge::SetCurrent(nullptr);  // off the phone: only the address file
    korv::test::WriteTextFile(UtilitesCore::NETWORK_ADDRESS_FILE, "a1:b2:c3:d4:e5:f6");
    EXPECT_EQ(UtilitesCore::generateDeviceUniqueIdentifier(true), UtilitesCore::getMd5Hash("a1b2c3d4e5f6"));
}

// The first call finds nothing stored, so it takes the provider's id and saves it. A stored id
// then wins over the provider, even one as unlike a digest as kept-id. The digest of zeros is the
// exception: it is treated as broken, and the provider's id overwrites it.
TEST_F(UtilitesDeviceTest, LoginDeviceIdIsStoredOnceAndAnUnusableOneReplaced) {
    korv::DeviceInfo::SetProvider(std::make_shared<FixedIdentifier>("b5e78ece6f1d48c8a58e3d525cfa9d4a"));
    EXPECT_EQ(UtilitesCore::GenerateAndStoreDeviceId(), "b5e78ece6f1d48c8a58e3d525cfa9d4a");
    EXPECT_EQ(preferences.GetString("device_id_login"), "b5e78ece6f1d48c8a58e3d525cfa9d4a");

    preferences.SetString("device_id_login", "kept-id");
    EXPECT_EQ(UtilitesCore::GenerateAndStoreDeviceId(), "kept-id");

    preferences.SetString("device_id_login", kZerosDigest);
    EXPECT_EQ(UtilitesCore::GenerateAndStoreDeviceId(), "b5e78ece6f1d48c8a58e3d525cfa9d4a");
    EXPECT_EQ(preferences.GetString("device_id_login"), "b5e78ece6f1d48c8a58e3d525cfa9d4a");
}

TEST_F(UtilitesDeviceTest, AnUnusableDeviceIdentifierIsReplacedByTheGeneratedOne) {
    korv::DeviceInfo::SetProvider(std::make_shared<FixedIdentifier>(UtilitesCore::BROKEN_DEVICE_ID));
    korv::test::WriteTextFile(UtilitesCore::NETWORK_ADDRESS_FILE, "a1:b2:c3:d4:e5:f6");
    EXPECT_EQ(UtilitesCore::GetDeviceUniqueIdentifier(), UtilitesCore::getMd5Hash("a1b2c3d4e5f6"));
    // An identifier is replaced for being a known broken one, not for its shape, so the short 0123
    // is returned unchanged.
    korv::DeviceInfo::SetProvider(std::make_shared<FixedIdentifier>("0123"));
    EXPECT_EQ(UtilitesCore::GetDeviceUniqueIdentifier(), "0123");
}

// Upper and lower case digits give the same id, so letter case does not affect the result.
TEST(MachineIdTest, ApplicationSpecificIdFollowsTheHmacRule) {
    EXPECT_EQ(korv::ApplicationSpecificMachineId("0123456789abcdef0123456789abcdef"),
              "b5e78ece6f1d48c8a58e3d525cfa9d4a");
    EXPECT_EQ(korv::ApplicationSpecificMachineId("0123456789ABCDEF0123456789ABCDEF"),
              "b5e78ece6f1d48c8a58e3d525cfa9d4a");
    // The input must be exactly 32 hexadecimal digits. These are empty, too short with 16, ending
    // in the non-digit g, and one too long with 33.
    for (const std::string bad : {"", "0123456789abcdef", "0123456789abcdef0123456789abcdeg",
                                  "0123456789abcdef0123456789abcdef0"})
        EXPECT_EQ(korv::ApplicationSpecificMachineId(bad), UtilitesCore::BROKEN_DEVICE_ID) << bad;
}

}  // namespace
