/*
 * Checks the platform helpers by giving each one text or engine settings and reading back its
 * result. The parsing and language tests are pure calls. The identifier and frame-rate tests go
 * through engine settings shared by the whole process, so they set a known state before calling.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Exceptions.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSettings.h"
#include "shell/UtilitesPlatform.h"

namespace {

using korv::engine::DeviceLanguage;

TEST(UtilitesPlatformTest, VectorsFromText) {
    // A part that is not a number becomes 0 instead of failing, while fewer than three parts
    // throw. Parts after the third are ignored, as the 9 below shows.
    const korv::engine::Vector3 v = UtilitesPlatform::Vector3FromString("(1, 2.5, x)");
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.5f);
    EXPECT_EQ(v.z, 0.0f);
    const korv::engine::Vector3 w = UtilitesPlatform::Vector3FromString("(-3,0.25,7,9)");
    EXPECT_EQ(w.x, -3.0f);
    EXPECT_EQ(w.y, 0.25f);
    EXPECT_EQ(w.z, 7.0f);
    for (const char* bad : {"(1, 2)", "()", "", "x"})
        EXPECT_THROW(UtilitesPlatform::Vector3FromString(bad), korv::FormatException) << bad;
}

TEST(UtilitesPlatformTest, SystemLanguageByName) {
    EXPECT_EQ(UtilitesPlatform::GetSystemLanguageByName("German"), DeviceLanguage::German);
    EXPECT_EQ(UtilitesPlatform::GetSystemLanguageByName("Afrikaans"), DeviceLanguage::Afrikaans);
    EXPECT_EQ(UtilitesPlatform::GetSystemLanguageByName("ChineseTraditional"), DeviceLanguage::ChineseTraditional);
    EXPECT_EQ(UtilitesPlatform::GetSystemLanguageByName("Klingon"), DeviceLanguage::English);
    EXPECT_EQ(UtilitesPlatform::GetSystemLanguageByName("Unknown"), DeviceLanguage::English);
    // Names match by exact case, and whatever does not match falls back to English.
    EXPECT_EQ(UtilitesPlatform::GetSystemLanguageByName("german"), DeviceLanguage::English);
}

TEST(UtilitesPlatformTest, PhoneStatePermissionForTheUnusableIdentifier) {
    auto& settings = korv::engine::SystemInfo::settings();
    // The identifier is process-wide, so it is saved here and restored at the end.
    const auto previous = settings.deviceUniqueIdentifier;
    settings.deviceUniqueIdentifier = "cd9e459ea708a948d5c2f5a6ca8838cf";
    EXPECT_TRUE(UtilitesPlatform::IsReadPhoneStatePermissionNesessary());
    settings.deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    EXPECT_FALSE(UtilitesPlatform::IsReadPhoneStatePermissionNesessary());
    settings.deviceUniqueIdentifier = previous;
}

TEST(UtilitesPlatformTest, TargetFrameRate) {
    korv::engine::World world;
    // Values other than zero are set first, so the zeros read afterwards can only come from the
    // call.
    korv::engine::QualitySettings::SetAntiAliasing(4);
    korv::engine::QualitySettings::SetVSyncCount(1);
    UtilitesPlatform::UpdateTargetFPS();
    EXPECT_EQ(korv::engine::QualitySettings::antiAliasing(), 0);
    EXPECT_EQ(korv::engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(korv::engine::Time::targetFrameRate(), 60);
}

}  // namespace
