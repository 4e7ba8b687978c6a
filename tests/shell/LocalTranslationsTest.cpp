#include <gtest/gtest.h>

#include <string>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "shell/LocalTranslations.h"
#include "support/TempDir.h"

namespace {

using korv::engine::DeviceLanguage;

class LocalTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override { LocalTranslations::ResetForTests(); }
    void TearDown() override {
        LocalTranslations::ResetForTests();
        LocalizationUtils::SetSystemLanguageProvider(nullptr);
    }
    static void DeviceSpeaks(const std::string& language) {
        LocalizationUtils::SetSystemLanguageProvider([language] { return language; });
    }
    static std::unique_ptr<LocalTranslations> Asset(const std::string& languages) {
        return LocalTranslations::Parse(R"({"type": "LocalTranslations", "fields": {"localizations": [)" + languages + "]}}",
                                        "test");
    }
};

TEST_F(LocalTranslationsTest, TheSampleAssetFollowsTheDeviceLanguage) {
    korv::test::TempDir data;
    korv::Files::ScopedFolders folders(std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources",
                                       data.Path().string());
    DeviceSpeaks("German");
    LocalTranslations& german = LocalTranslations::Instance();
    EXPECT_EQ(german.GetCurrentLanguageName(), "Deutsch");
    EXPECT_EQ(german.GetString("perm_settings"), "Einstellungen");
    EXPECT_EQ(german.GetString("missing"), "");
    german.SetLanguage(DeviceLanguage::English);
    EXPECT_EQ(german.GetString("perm_settings"), "Settings");
    EXPECT_EQ(&LocalTranslations::Instance(), &german);  // one instance; its choice stays

    LocalTranslations::ResetForTests();
    DeviceSpeaks("Japanese");  // no Japanese set: English
    EXPECT_EQ(LocalTranslations::Instance().GetCurrentLanguageName(), "English");
    for (const char* key : {"perm_msg_add", "perm_settings", "perm_storage", "perm_ok", "privacy_title", "privacy_text"})
        EXPECT_FALSE(LocalTranslations::Instance().GetString(key).empty()) << key;
}

TEST_F(LocalTranslationsTest, EnglishFillsWhatTheCurrentSetLacks) {
    auto asset = Asset(R"({"langName": "English", "lang": 10, "strings": [{"key": "a", "value": "A"}, {"key": "b", "value": "B"}]},
                          {"langName": "Deutsch", "lang": 15, "strings": [{"key": "a", "value": "Ä"}, {"key": "b", "value": ""}, {"key": "a", "value": "second"}]},
                          {"langName": "Deutsch 2", "lang": 15, "strings": [{"key": "a", "value": "Ä2"}]})");
    asset->SetLanguage(DeviceLanguage::German);
    EXPECT_EQ(asset->GetCurrentLanguageName(), "Deutsch 2");  // a later set for the language wins
    EXPECT_EQ(asset->GetString("a"), "Ä2");
    EXPECT_EQ(asset->GetString("b"), "B");
    EXPECT_EQ(LocalTranslations::GetStringByLocalization("a", asset->localizations[1]), "Ä");  // first entry wins
    EXPECT_EQ(LocalTranslations::GetStringByLocalization("A", asset->localizations[0]), "");
}

TEST_F(LocalTranslationsTest, BadOrMissingAssets) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "test: line 1, column 2: not valid JSON: syntax error while parsing object key - unexpected end of input; expected string literal"},
        {R"({"type": "Other", "fields": {}})", "test: not a LocalTranslations asset"},
        {R"({"type": "LocalTranslations", "fields": {"localizations": [{"langName": "X", "lang": 99, "strings": []}]}})",
         "test.fields.localizations[0].lang: not a device language"},
        {R"({"type": "LocalTranslations", "fields": {"localizations": [{"langName": "X", "lang": 1, "strings": [{"key": 3}]}]}})",
         "test.fields.localizations[0].strings[0].key: not a text"},
    };
    for (const auto& [json, message] : cases) {
        try {
            LocalTranslations::Parse(json, "test");
            ADD_FAILURE() << json;
        } catch (const korv::InvalidDataException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    korv::test::TempDir empty;
    korv::Files::ScopedFolders folders(empty.Path().string(), empty.Path().string());
    CapturingLogSink log;
    EXPECT_EQ(LocalTranslations::Instance().GetString("perm_ok"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LocalTranslations is missing"));
}

}  // namespace
