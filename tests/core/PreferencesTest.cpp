/*
 * Checks the preferences store in memory and on disk: typed values, saving and reloading, damaged
 * files and failing writes. A FilePreferences reads its file when constructed and writes only on
 * Save, so the tests build a second object on the same path to see what really reached the disk.
 * Preferences::Current() serves the process-wide store, which follows the persistent folder set in
 * Files. Tests that touch this static state reset it at their end, because their temporary folder
 * is deleted with them.
 */
#include "core/Preferences.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "core/Stream.h"
#include "data/tables/Utilites.h"
#include "support/TempDir.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using ScopedFolders = Files::ScopedFolders;
using test::ReadTextFile;
using test::TempDir;
using test::WriteTextFile;

// Values that are easily lost on the way to text and back: the smallest int, a float without a
// short decimal form, and a string with a quote, a backslash, a line break and a two-byte UTF-8
// character. ExpectFilled must be kept in step with it.
void Fill(Preferences& p) {
    p.SetInt("volume", 7);
    // Written as a subtraction because the literal 2147483648 does not fit an int.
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
    // The default differs from the stored value, so an empty string taken for an absent one would
    // show.
    EXPECT_EQ(p.GetString("empty", "default"), "");
}

TEST(PreferencesTest, TypedValuesWithDefaults) {
    MemoryPreferences p;
    Fill(p);
    ExpectFilled(p);
    // Absent keys and keys of another type give the default.
    EXPECT_EQ(p.GetInt("absent", 5), 5);
    // No conversion between types: an int asked of a float key gives the default, not 33.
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
    // Deleting an absent key is allowed and changes nothing.
    p.DeleteKey("never there");
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("a", 9), 9);
    EXPECT_TRUE(p.HasKey("b"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b"));
}

TEST(FilePreferencesTest, SavedValuesComeBack) {
    TempDir dir;
    // The folder "prefs" does not exist yet; saving has to work without the caller making it.
    const std::string path = dir.File("prefs/preferences.json");
    {
        FilePreferences p(path);
        Fill(p);
        p.SetInt("deleted", 1);
        p.DeleteKey("deleted");
        EXPECT_FALSE(fs::exists(path));  // nothing written before Save
        p.Save();
    }
    // A new object has nothing but the file to read from, so these values come from the disk.
    FilePreferences again(path);
    ExpectFilled(again);
    EXPECT_FALSE(again.HasKey("deleted"));

    // Changes without Save stay in memory only.
    again.SetInt("volume", 1);
    FilePreferences third(path);
    EXPECT_EQ(third.GetInt("volume"), 7);
}

TEST(FilePreferencesTest, CorruptFilesAreSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string text;
        const char* problem;
    };
    // The object is level 1 and the first bracket, at column 7, level 2. Level 257 is thus bracket
    // 256, at column 7 + 255 = 262.
    const std::string deep = "{\"a\": " + std::string(300, '[') + std::string(300, ']') + "}";
    const Case cases[] = {
        {"garbage", "{not json", "preferences.json: line 1, column 3: not valid JSON"},
        {"truncated", "{\"volume\": 7, \"spe", "preferences.json: line 1, column 19: not valid JSON"},
        {"a list", "[1, 2]", "preferences.json: the top level is not an object"},
        {"empty", "", "preferences.json: line 1, column 1: not valid JSON"},
        {"a text", "\"text\"", "preferences.json: the top level is not an object"},
        {"nested too deep", deep, "preferences.json: line 1, column 262: nesting deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const ScopedFolders folders(Files::ResourcesRoot(), dir.Path().string());
        const std::string path = dir.File("preferences.json");
        WriteTextFile(path, c.text);
        // Must stand before the store is made, as the constructor reads the file and logs the
        // problem.
        CapturingLogSink log;
        FilePreferences p(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem)) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved aside to '" + path + ".corrupt'")) << c.what;
        EXPECT_EQ(p.Stored(), StoredPreferences::Damaged) << c.what;
        EXPECT_FALSE(p.HasKey("volume")) << c.what << ": nothing read before the damage stays";
        EXPECT_FALSE(fs::exists(path)) << c.what;
        EXPECT_EQ(ReadTextFile(path + ".corrupt"), c.text) << c.what;

        // The store stays usable after the damage: the next save writes a new file at the old
        // path.
        p.SetInt("volume", 3);
        p.Save();
        EXPECT_EQ(FilePreferences(path).GetInt("volume"), 3);
        EXPECT_EQ(ReadTextFile(path + ".corrupt"), c.text);  // the bad file is kept
    }
}

// A file larger than a preferences file may be is refused unread (a sparse one here).
TEST(FilePreferencesTest, AHugeFileIsSetAsideUnread) {
    TempDir dir;
    const std::string path = dir.File("preferences.json");
    WriteTextFile(path, "{");
    // One byte above the limit. The file grows by a tail of zero bytes that need not take up disk
    // space.
    fs::resize_file(path, FilePreferences::MAX_FILE_BYTES + 1);
    CapturingLogSink log;
    FilePreferences p(path);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::to_string(FilePreferences::MAX_FILE_BYTES + 1) +
                                                  " bytes, more than the " +
                                                  std::to_string(FilePreferences::MAX_FILE_BYTES)));
    EXPECT_EQ(p.Stored(), StoredPreferences::Damaged);
    EXPECT_EQ(fs::file_size(path + ".corrupt"), FilePreferences::MAX_FILE_BYTES + 1);
}

TEST(FilePreferencesTest, TellsWhatItWasMadeFrom) {
    TempDir dir;
    const std::string path = dir.File("prefs/preferences.json");
    // An absent file is None, not Damaged; an empty but valid object, as below, counts as Read.
    EXPECT_EQ(FilePreferences(path).Stored(), StoredPreferences::None);
    EXPECT_EQ(MemoryPreferences().Stored(), StoredPreferences::None);
    fs::create_directories(dir.File("prefs"));
    WriteTextFile(path, "{}");
    EXPECT_EQ(FilePreferences(path).Stored(), StoredPreferences::Read);
    fs::remove(path);
    fs::create_directories(path);  // a folder where the file should be
    EXPECT_EQ(FilePreferences(path).Stored(), StoredPreferences::Damaged);
    // Unlike a damaged file, a folder at this path is left where it is.
    EXPECT_TRUE(fs::is_directory(path));
}

// The file as the JSON library writes an object with an indent of 2, entry by entry.
TEST(FilePreferencesTest, SavesTheJsonLibrarysTextOfTheValues) {
    TempDir dir;
    const std::string path = dir.File("preferences.json");
    {
        FilePreferences p(path);
        // An empty store is saved too, as an empty object with a line break at its end.
        p.Save();
    }
    EXPECT_EQ(ReadTextFile(path), "{}\n");
    FilePreferences p(path);
    Fill(p);
    p.SetString("bad utf-8", "\xC3");
    p.Save();
    // The ordered type keeps the order of insertion, as the store does; the library's plain json
    // type would sort the keys and give another text.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["volume"] = 7;
    json["negative"] = -2147483647 - 1;
    // Widening a float to double is exact, so the value read back and narrowed is the same float.
    json["speed"] = static_cast<double>(100.0f / 3.0f);
    json["device_id_login"] = "abc\"\\\n\xC3\xA9";
    json["empty"] = "";
    json["bad utf-8"] = "\xC3";
    // The lone byte C3 is not valid UTF-8, on which dump() throws by default; with "replace" it
    // becomes the replacement character, and one bad string cannot stop a save.
    EXPECT_EQ(ReadTextFile(path), json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

// A save the disk refuses is told to the player once, and the file keeps what it held.
TEST(FilePreferencesTest, AFailedSaveIsToldAndKeepsTheFile) {
    TempDir dir;
    // With the temporary folder as the persistent one, the notice below names the file relative to
    // it, as "prefs/preferences.json".
    const ScopedFolders folders(Files::ResourcesRoot(), dir.Path().string());
    // Notices pile up in static state, and the count below must hold only those of this test.
    PlayerNotices::ResetForTests();
    const std::string path = dir.File("prefs/preferences.json");
    FilePreferences p(path);
    p.SetInt("volume", 1);
    p.Save();
    const std::string saved = ReadTextFile(path);
    p.SetInt("volume", 2);
    {
        // While it lives, writes under this folder fail as on a full disk. Two saves fail, yet
        // only one notice may result.
        ScopedWriteFault full(dir.Path().string(), ENOSPC);
        p.Save();
        p.Save();
    }
    EXPECT_EQ(ReadTextFile(path), saved);
    const std::vector<PlayerNotice> notices = PlayerNotices::Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, PlayerNotice::Kind::FailedSave);
    EXPECT_EQ(notices[0].problem.rfind("prefs/preferences.json: Could not write file", 0), 0u) << notices[0].problem;
    EXPECT_NE(notices[0].problem.find("No space left on device"), std::string::npos) << notices[0].problem;
    PlayerNotices::ResetForTests();
}

TEST(FilePreferencesTest, UnsupportedEntriesAreSkipped) {
    TempDir dir;
    const std::string path = dir.File("preferences.json");
    // 4294967296 is 2^32, too large for an int; true, a list and null have no matching type in the
    // store. Each such entry is logged and dropped by itself, and the others are still read.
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
    // Drops the store in use, so that the next Current() builds one from the folder set just
    // before.
    Preferences::ResetForTests();
    auto* store = dynamic_cast<FilePreferences*>(&Preferences::Current());
    // The cast gives null if the current store is of another type; the test must then end before
    // store->Path().
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(fs::path(store->Path()), fs::path(dir.File("data/prefs/preferences.json")));
    Preferences::Current().SetString("build_version", "1.2");
    Preferences::Current().Save();
    WriteTextFile(dir.File("data/account"), "x");

    // A build-version change deletes the files directly in the folder: the preferences stay.
    Utilites::DeleteAllPersistentFiles();
    EXPECT_FALSE(fs::exists(dir.File("data/account")));
    // Without this the value could come from memory; now it has to be read from the file that
    // survived.
    Preferences::ResetForTests();
    EXPECT_EQ(Preferences::Current().GetString("build_version"), "1.2");

    Preferences::ResetForTests();
    Files::ResetForTests();
}

TEST(CurrentPreferencesTest, ANumberBeyondTheDoubleRangeIsACorruptFileNotAnEndOfTheProcess) {
    TempDir dir;
    Files::SetPersistentDataPath(dir.File("data"));
    // 1e400 is well-formed JSON but beyond the largest double, about 1.8e308. The library reports
    // this with another exception type than a syntax error, and it must be caught as well. The
    // volume read before it is dropped too.
    const std::string text = R"({"volume": 7, "speed": 1e400})";
    fs::create_directories(dir.File("data/prefs"));
    WriteTextFile(dir.File("data/prefs/preferences.json"), text);
    Preferences::ResetForTests();
    CapturingLogSink log;
    EXPECT_FALSE(Preferences::Current().HasKey("volume"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs/preferences.json: not valid JSON: number overflow"));
    EXPECT_EQ(ReadTextFile(dir.File("data/prefs/preferences.json.corrupt")), text);

    Preferences::ResetForTests();
    Files::ResetForTests();
}

TEST(CurrentPreferencesTest, AnInstalledStoreIsUsedForItsScope) {
    TempDir dir;
    Files::SetPersistentDataPath(dir.Path().string());
    Preferences::ResetForTests();
    // Declared before the scope that installs it, since it must outlive its time as the current
    // store.
    MemoryPreferences memory;
    {
        ScopedPreferences scoped(memory);
        EXPECT_EQ(&Preferences::Current(), &memory);
        Preferences::Current().SetInt("k", 4);
    }
    // The earlier store is back; the value set in the scope went to the installed store alone.
    EXPECT_NE(&Preferences::Current(), &memory);
    EXPECT_EQ(memory.GetInt("k"), 4);
    EXPECT_FALSE(Preferences::Current().HasKey("k"));
    Preferences::ResetForTests();
    Files::ResetForTests();
}

}  // namespace
}  // namespace korv
