#include "core/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "data/tables/Utilites.h"
#include "support/TempDir.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using test::ReadTextFile;
using test::TempDir;
using test::WriteTextFile;

void Fill(Preferences& p) {
    p.SetInt("volume", 7);
    p.SetInt("negative", -2147483647 - 1);
    p.SetFloat("speed", 100.0f / 3.0f);
    p.SetString("device_id_login", "abc\"\\\n\xC3\xA9");
    p.SetString("empty", "");
}

void ExpectFilled(const Preferences& p) {
    EXPECT_EQ(p.GetInt("volume"), 7);
    EXPECT_EQ(p.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(p.GetFloat("speed"), 100.0f / 3.0f);
    EXPECT_EQ(p.GetString("device_id_login"), "abc\"\\\n\xC3\xA9");
    EXPECT_TRUE(p.HasKey("empty"));
    EXPECT_EQ(p.GetString("empty", "default"), "");
}

TEST(PreferencesTest, TypedValuesWithDefaults) {
    MemoryPreferences p;
    Fill(p);
    ExpectFilled(p);
    // Absent keys and keys of another type give the default.
    EXPECT_EQ(p.GetInt("absent", 5), 5);
    EXPECT_EQ(p.GetInt("speed", -1), -1);
    EXPECT_EQ(p.GetFloat("volume", 2.5f), 2.5f);
    EXPECT_EQ(p.GetString("volume", "none"), "none");
    // Setting another type replaces the value.
    p.SetString("volume", "loud");
    EXPECT_EQ(p.GetString("volume"), "loud");
    EXPECT_EQ(p.GetInt("volume", 0), 0);
}

TEST(PreferencesTest, HasKeyDeleteKeyDeleteAll) {
    MemoryPreferences p;
    EXPECT_FALSE(p.HasKey("a"));
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    EXPECT_TRUE(p.HasKey("a"));
    p.DeleteKey("a");
    p.DeleteKey("never there");
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("a", 9), 9);
    EXPECT_TRUE(p.HasKey("b"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b"));
}

TEST(FilePreferencesTest, SavedValuesComeBack) {
    TempDir dir;
    const std::string path = dir.File("prefs/preferences.json");
    {
        FilePreferences p(path);
        Fill(p);
        p.SetInt("deleted", 1);
        p.DeleteKey("deleted");
        EXPECT_FALSE(fs::exists(path));  // nothing written before Save
        p.Save();
    }
    FilePreferences again(path);
    ExpectFilled(again);
    EXPECT_FALSE(again.HasKey("deleted"));

    // Changes without Save stay in memory only.
    again.SetInt("volume", 1);
    FilePreferences third(path);
    EXPECT_EQ(third.GetInt("volume"), 7);
}

TEST(FilePreferencesTest, CorruptFilesAreSetAsideAndTheStoreStartsEmpty) {
    for (const std::string text : {"{not json", "[1, 2]", "", "\"text\""}) {
        TempDir dir;
        const std::string path = dir.File("preferences.json");
        WriteTextFile(path, text);
        CapturingLogSink log;
        FilePreferences p(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Corrupt preferences file")) << text;
        EXPECT_FALSE(p.HasKey("volume"));
        EXPECT_FALSE(fs::exists(path)) << text;
        EXPECT_EQ(ReadTextFile(path + ".corrupt"), text);

        p.SetInt("volume", 3);
        p.Save();
        EXPECT_EQ(FilePreferences(path).GetInt("volume"), 3);
        EXPECT_EQ(ReadTextFile(path + ".corrupt"), text);  // the bad file is kept
    }
}

TEST(FilePreferencesTest, UnsupportedEntriesAreSkipped) {
    TempDir dir;
    const std::string path = dir.File("preferences.json");
    WriteTextFile(path, R"({"ok": 1, "flag": true, "list": [1], "huge": 4294967296, "f": 0.25, "s": "x", "n": null})");
    CapturingLogSink log;
    FilePreferences p(path);
    EXPECT_EQ(p.GetInt("ok"), 1);
    EXPECT_EQ(p.GetFloat("f"), 0.25f);
    EXPECT_EQ(p.GetString("s"), "x");
    for (const char* key : {"flag", "list", "huge", "n"}) {
        EXPECT_FALSE(p.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Preference '") + key + "'")) << key;
    }
    EXPECT_TRUE(fs::exists(path));  // not a corrupt file
}

TEST(CurrentPreferencesTest, DefaultStoreLivesInASubfolderOfThePersistentFolder) {
    TempDir dir;
    Files::SetPersistentDataPath(dir.File("data"));
    Preferences::ResetForTests();
    auto* store = dynamic_cast<FilePreferences*>(&Preferences::Current());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(fs::path(store->Path()), fs::path(dir.File("data/prefs/preferences.json")));
    Preferences::Current().SetString("build_version", "1.2");
    Preferences::Current().Save();
    WriteTextFile(dir.File("data/account"), "x");

    // A build-version change deletes the files directly in the folder: the preferences stay.
    Utilites::DeleteAllPersistentFiles();
    EXPECT_FALSE(fs::exists(dir.File("data/account")));
    Preferences::ResetForTests();
    EXPECT_EQ(Preferences::Current().GetString("build_version"), "1.2");

    Preferences::ResetForTests();
    Files::ResetForTests();
}

TEST(CurrentPreferencesTest, ANumberBeyondTheDoubleRangeIsACorruptFileNotAnEndOfTheProcess) {
    TempDir dir;
    Files::SetPersistentDataPath(dir.File("data"));
    const std::string text = R"({"volume": 7, "speed": 1e400})";
    fs::create_directories(dir.File("data/prefs"));
    WriteTextFile(dir.File("data/prefs/preferences.json"), text);
    Preferences::ResetForTests();
    CapturingLogSink log;
    EXPECT_FALSE(Preferences::Current().HasKey("volume"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Corrupt preferences file"));
    EXPECT_EQ(ReadTextFile(dir.File("data/prefs/preferences.json.corrupt")), text);

    Preferences::ResetForTests();
    Files::ResetForTests();
}

TEST(CurrentPreferencesTest, AnInstalledStoreIsUsedForItsScope) {
    TempDir dir;
    Files::SetPersistentDataPath(dir.Path().string());
    Preferences::ResetForTests();
    MemoryPreferences memory;
    {
        ScopedPreferences scoped(memory);
        EXPECT_EQ(&Preferences::Current(), &memory);
        Preferences::Current().SetInt("k", 4);
    }
    EXPECT_NE(&Preferences::Current(), &memory);
    EXPECT_EQ(memory.GetInt("k"), 4);
    EXPECT_FALSE(Preferences::Current().HasKey("k"));
    Preferences::ResetForTests();
    Files::ResetForTests();
}

}  // namespace
}  // namespace korv
