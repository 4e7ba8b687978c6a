/*
 * Tests how the game picks its language at start from the system language, the stored choice and
 * the translation files present. Each test ships files into a data folder, sets preferences and
 * system language, and then lets CheckDataIsLoaded do the choosing. The result is read from
 * LocalizationStore and from the preferences, which the start itself writes. English serves as the
 * fallback for whole languages and for single texts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "data/tables/DataFolderFixture.h"
#include "data/tables/GameDataManager.h"

using korv::LocalizationStore;
using korv::testing::LanguagesFile;
using korv::testing::ToBytes;

namespace {

class LanguageChoiceTest : public korv::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ShipMinimalData();
        // Spanish is listed here but gets no file, while Klingon, used by the tests, is in neither
        // place. That gives two different ways for a language to be unusable.
        Ship("LanguagesDB", LanguagesFile({{1, "English", "English"},
                                           {2, "German", "Deutsch"},
                                           {3, "Russian", "Russkij"},
                                           {4, "French", "Francais"},
                                           {5, "Spanish", "Espanol"}}));
        Ship("Russian", ToBytes("hello = Privet\n"));
        Ship("French", ToBytes("hello = Bonjour\n"));
        // Spanish has no translation file.
    }
};

struct ChoiceCase {
    const char* what;
    std::string systemLanguage;
    std::string storedChoice;  // empty: none stored
    int autoLanguage;          // -1: not stored
    std::string expectedLanguage;
    std::string expectedHello;
    int expectedAutoLanguage;  // -1: still not stored
};

TEST_F(LanguageChoiceTest, ChoosesTheLanguage) {
    // With system German and stored French, a missing auto_language lets German win and stores 1;
    // once 1 is stored, French stays. Spanish also stores 1 although it ends in English, so the
    // one replacement is used up even without a file.
    const std::vector<ChoiceCase> cases = {
        {"first start, system language of the old set", "Russian", "", -1, "Russian", "Privet", -1},
        {"first start, system language of the new set", "German", "", -1, "German", "Hallo", 1},
        {"system language without a translation", "Portuguese", "", -1, "English", "Hello", -1},
        {"stored choice wins over an old-set system language", "Russian", "French", -1, "French", "Bonjour", -1},
        {"new-set system language replaces the stored choice once", "German", "French", -1, "German", "Hallo", 1},
        {"afterwards the stored choice wins", "German", "French", 1, "French", "Bonjour", 1},
        {"a stored language without file falls back to English", "English", "Spanish", -1, "English", "Hello", -1},
        {"a stored language not in the table falls back to English", "English", "Klingon", -1, "English", "Hello", -1},
        {"new-set system language without file falls back to English", "Spanish", "", -1, "English", "Hello", 1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A start writes preferences, so what the previous case left has to go before this one is
        // set up.
        Prefs().DeleteAll();
        if (!c.storedChoice.empty()) Prefs().SetString("selected_language", c.storedChoice);
        if (c.autoLanguage >= 0) Prefs().SetInt("auto_language", c.autoLanguage);
        SetSystemLanguage(c.systemLanguage);
        // Makes the next CheckDataIsLoaded act as a new start under the preferences just set.
        GameDataManager::ResetForTests();

        GameDataManager::CheckDataIsLoaded();

        EXPECT_EQ(LocalizationStore::Language(), c.expectedLanguage);
        EXPECT_EQ(LocalizationStore::CurrentTexts().GetValueOrDefault("hello"), c.expectedHello);
        // The language in use is stored and not the one asked for: a stored Spanish or Klingon is
        // overwritten with English.
        EXPECT_EQ(Prefs().GetString("selected_language", ""), c.expectedLanguage);
        if (c.expectedAutoLanguage < 0) EXPECT_FALSE(Prefs().HasKey("auto_language"));
        else EXPECT_EQ(Prefs().GetInt("auto_language", 0), c.expectedAutoLanguage);
    }
}

TEST_F(LanguageChoiceTest, MissingTextsComeFromTheDefaultLanguage) {
    SetSystemLanguage("German");
    GameDataManager::CheckDataIsLoaded();
    const auto& texts = LocalizationStore::CurrentTexts();
    EXPECT_EQ(texts.Keys(), (std::vector<std::string>{"hello", "bye"}));
    EXPECT_EQ(texts.At("hello"), "Hallo");
    // The German texts have no bye, so the English one fills the gap, while hello keeps its German
    // text.
    EXPECT_EQ(texts.At("bye"), "Goodbye");
}

TEST_F(LanguageChoiceTest, EveryTranslationFileIsDigested) {
    GameDataManager::CheckDataIsLoaded();
    const auto& digests = GameDataManager::GetDataHashes();
    for (const char* name : {"English", "German", "Russian", "French"}) EXPECT_TRUE(digests.ContainsKey(name)) << name;
    EXPECT_FALSE(digests.ContainsKey("Spanish"));
}

TEST_F(LanguageChoiceTest, SetCurrentLanguageFailsWithoutBothDictionaries) {
    GameDataManager::CheckDataIsLoaded();
    EXPECT_FALSE(GameDataManager::SetCurrentLanguage(""));
    EXPECT_FALSE(GameDataManager::SetCurrentLanguage("Spanish"));
    EXPECT_FALSE(GameDataManager::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(LocalizationStore::Language(), "English");

    std::filesystem::remove(resources_ / "Export/English");
    // The French file is still there; the switch fails because the English texts that would fill
    // its gaps are gone. A failed switch changes neither the store nor the stored choice.
    EXPECT_FALSE(GameDataManager::SetCurrentLanguage("French"));
    EXPECT_EQ(LocalizationStore::Language(), "English");
    EXPECT_EQ(Prefs().GetString("selected_language", ""), "English");
}

TEST_F(LanguageChoiceTest, GetLanguageDictionaryParsesTheFile) {
    GameDataManager::CheckDataIsLoaded();
    auto texts = GameDataManager::GetLanguageDictionary("French");
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->At("hello"), "Bonjour");
    // The dictionary holds the file's own texts without the English ones filled in, so bye is
    // absent.
    EXPECT_FALSE(texts->ContainsKey("bye"));
    EXPECT_FALSE(GameDataManager::GetLanguageDictionary("Spanish").has_value());
    EXPECT_FALSE(GameDataManager::GetLanguageDictionary("Klingon").has_value());
}

// A translation file that is missing, or that is not one, is said once, naming
// the file (otherwise its texts would show as their keys without a word).
TEST_F(LanguageChoiceTest, AFileThatCannotBeUsedIsLoggedOnceNamingIt) {
    struct Case {
        const char* what;
        std::string system;
        std::string garbledFile;  // shipped garbled (empty: none)
        std::string message;
        std::string language;  // the store's afterwards
    };
    const std::vector<Case> cases = {
        {"the chosen language without a file", "Spanish", "", "Export/Spanish cannot be used: not found", "English"},
        {"the chosen language garbled", "French", "French", "Export/French cannot be used: not UTF-8 text at byte 2",
         "English"},
        {"the default language garbled", "English", "English",
         "Export/English cannot be used: not UTF-8 text at byte 2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path shipped = resources_ / "Export" / c.garbledFile;
        // The good bytes are read before Ship overwrites them and are put back at the end of the
        // case, so that the next case finds the file whole.
        const korv::Bytes original = c.garbledFile.empty() ? korv::Bytes{} : korv::ReadAllBytes(shipped.string());
        // 0xFF cannot occur in UTF-8 and stands at index 2, the position the message has to name.
        if (!c.garbledFile.empty()) Ship(c.garbledFile, korv::Bytes{'h', 'i', 0xFF, 0xFE, '=', 'x'});
        Prefs().DeleteAll();
        Prefs().SetString("selected_language", c.system);
        SetSystemLanguage(c.system);
        // Without this the store would still hold English from the case before, whereas the last
        // case expects no language at all.
        LocalizationStore::ResetForTests();
        GameDataManager::ResetForTests();
        CapturingLogSink log;
        GameDataManager::CheckDataIsLoaded();
        const auto errors = log.Messages(LogLevel::Error);
        // Other errors may be logged too, so only those about this file are counted. In the last
        // case English is both the choice and the fallback, yet it is to be reported once.
        const long naming = std::count_if(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find("The translation file " + c.message) != std::string::npos;
        });
        EXPECT_EQ(naming, 1) << ::testing::PrintToString(errors);
        EXPECT_EQ(LocalizationStore::Language(), c.language);
        if (!c.garbledFile.empty()) Ship(c.garbledFile, original);
    }
}

}  // namespace
