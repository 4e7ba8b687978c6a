/*
 * Checks how the game's default language is chosen from the system's language, and how that
 * language is read from locale names and environment variables. A test either installs a provider
 * that returns a fixed name or leaves none, in which case the environment decides. The provider is
 * static state shared between tests, so TearDown removes it.
 */
#include <gtest/gtest.h>

#include "core/LocalizationUtils.h"
#include "support/ScopedEnv.h"

#include <cstdlib>
#include <optional>

namespace {

class LocalizationUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { LocalizationUtils::SetSystemLanguageProvider(nullptr); }
    // The provider keeps its own copy of the name, because it stays installed after this call
    // returns and the reference may then be dangling.
    static std::string DefaultFor(const std::string& system) {
        LocalizationUtils::SetSystemLanguageProvider([system] { return system; });
        return LocalizationUtils::GetDefaultLanguageName();
    }
};

TEST_F(LocalizationUtilsTest, DefaultLanguageIsTheSystemLanguageWhenTheGameHasIt) {
    EXPECT_EQ(LocalizationUtils::DEFAULT_LANGUAGE, "English");
    for (const char* name : {"Chinese", "French", "German", "Italian", "Japanese", "Korean", "Russian", "Spanish"})
        EXPECT_EQ(DefaultFor(name), name);
    // Names are compared exactly: "german" in lower case is not German and falls back to English,
    // as unknown and empty names do.
    for (const char* name : {"English", "Portuguese", "Unknown", "", "german"}) EXPECT_EQ(DefaultFor(name), "English") << name;
}

TEST_F(LocalizationUtilsTest, NewLanguagesAreTheLaterAddedSet) {
    for (const char* name : {"German", "Spanish", "Italian", "French", "Chinese", "Korean", "Japanese"})
        EXPECT_TRUE(LocalizationUtils::IsNewLang(name)) << name;
    for (const char* name : {"English", "Russian", "Portuguese", "german"})
        EXPECT_FALSE(LocalizationUtils::IsNewLang(name)) << name;
}

TEST_F(LocalizationUtilsTest, LocaleTextsNameTheirLanguage) {
    // Only the language part counts: region and encoding are ignored, so fr_CA is French, and case
    // does not matter, so RU_ru is Russian. Locales without a known language, such as C, give
    // "Unknown".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de_DE.UTF-8", "German"}, {"fr_CA", "French"}, {"ja", "Japanese"}, {"zh_TW.UTF-8", "Chinese"},
        {"en_US.UTF-8", "English"}, {"pt_BR.UTF-8", "Unknown"}, {"C", "Unknown"}, {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"}, {"", "Unknown"}, {"RU_ru", "Russian"}};
    for (const auto& [locale, name] : cases) EXPECT_EQ(LocalizationUtils::LanguageNameOfLocale(locale), name) << locale;
}

using korv::test::ScopedEnv;

TEST_F(LocalizationUtilsTest, EnvironmentNamesTheSystemLanguage) {
    // Hides the values of the machine running the test, which would otherwise decide the result.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(LocalizationUtils::SystemLanguageFromEnvironment(), "Unknown");
    EXPECT_EQ(LocalizationUtils::GetDefaultLanguageName(), "English");
    {
        // The guards pile up, with the earlier variables still set: LC_MESSAGES wins over LANG,
        // and LC_ALL wins over both.
        ScopedEnv l("LANG", "it_IT.UTF-8");
        EXPECT_EQ(LocalizationUtils::GetDefaultLanguageName(), "Italian");
        ScopedEnv m("LC_MESSAGES", "ko_KR.UTF-8");
        EXPECT_EQ(LocalizationUtils::GetDefaultLanguageName(), "Korean");
        ScopedEnv a("LC_ALL", "es_ES.UTF-8");
        EXPECT_EQ(LocalizationUtils::GetDefaultLanguageName(), "Spanish");
    }
}

}  // namespace
