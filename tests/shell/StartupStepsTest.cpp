// The build-version check against the preferences file as disks, crashes and
// editors leave it: only a readable file naming another build, or none at all,
// clears the persistent folder; a damaged one leaves the account as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "data/tables/Constants.h"
#include "shell/StartupSteps.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using korv::test::ReadTextFile;
using korv::test::WriteTextFile;

// Runs the build-version check on real files in a temporary folder and looks at its result, the
// account file and the stored version. A helper writes the account and a preferences text, then
// runs the check, which returns true when it cleared the folder. The preferences object is
// process-wide and keeps what it has read, so the tests reset it wherever a new start of the
// program is meant; without that, a later check would not see the file on disk.
constexpr const char* kGood = R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1})";

// Works on its own copy of the text. Flipping bit 0 of 'o' (0x6F) gives 'n' (0x6E).
std::string WithBitFlipped(std::string text, size_t at, int bit) {
    text[at] = static_cast<char>(text[at] ^ (1 << bit));
    return text;
}

class StartupStepsTest : public ::testing::Test {
protected:
    // The temporary folder is already in place here and still exists in the destructor, so
    // preferences read from it do not pass to or from other tests.
    StartupStepsTest() { korv::Preferences::ResetForTests(); }
    ~StartupStepsTest() override { korv::Preferences::ResetForTests(); }

    // Runs the check on a data folder holding an account and these preferences (none: no file).
    bool CheckWithPreferences(const std::optional<std::string>& text) {
        korv::WriteAllBytes(dir.File("account"), account);
        if (text) {
            fs::create_directories(dir.File("prefs"));
            WriteTextFile(dir.File("prefs/preferences.json"), *text);
        }
        return StartupSteps::CheckBuildVersion();
    }

    korv::test::TempDir dir;
    // Replaces the persistent folder and keeps the resources folder as it was.
    korv::Files::ScopedFolders folders{korv::Files::ResourcesRoot(), dir.Path().string()};
    const korv::Bytes account = korv::Bytes{13, 0, 0, 0, 5, 'p', 'l', 'a', 'y', 'r'};
    CapturingLogSink log;
};

TEST_F(StartupStepsTest, DamagedPreferencesLeaveTheAccountAsItWas) {
    const std::string good = kGood;
    struct Case {
        const char* damage;
        std::string text;
    };
    // Bit 2 of the first character turns '{' (0x7B) into 0x7F, so that text no longer opens an
    // object. The deep nesting would use up the stack of a parser that calls itself for each
    // level.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", "\x7F\x45\x4C\x46\x02\x01 not preferences"},
        {"empty", ""},
        // "build_version" becomes "build_versinn": the file reads, and names no build.
        {"bit flip in the key", WithBitFlipped(good, good.find("version") + 5, 0)},
        {"bit flip in a quote", WithBitFlipped(good, 0, 2)},
        {"deep nesting", "{\"build_version\": " + std::string(100000, '[')},
        {"huge", ""},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        // Its text in the table is a placeholder: the file is written as one character and then
        // stretched to one byte over the limit, without holding the whole text in memory.
        if (std::string(c.damage) == "huge") {
            fs::create_directories(dir.File("prefs"));
            WriteTextFile(dir.File("prefs/preferences.json"), "{");
            fs::resize_file(dir.File("prefs/preferences.json"), korv::FilePreferences::MAX_FILE_BYTES + 1);
            korv::WriteAllBytes(dir.File("account"), account);
            EXPECT_FALSE(StartupSteps::CheckBuildVersion()) << c.damage;
        } else {
            EXPECT_FALSE(CheckWithPreferences(c.text)) << c.damage;
        }
        EXPECT_EQ(korv::ReadAllBytes(dir.File("account")), account) << c.damage;
        // The build's version is stored, so that the next start reads a good file.
        korv::Preferences::ResetForTests();
        // Read after a reset, so the value comes from the file the check wrote and not from
        // memory.
        EXPECT_EQ(korv::Preferences::Current().GetString(StartupSteps::BUILD_VERSION_KEY), Constants::BUILD_VERSION)
            << c.damage;
        // The next case wipes the folder, so preferences read from this one must not stay loaded.
        korv::Preferences::ResetForTests();
    }
}

TEST_F(StartupStepsTest, AnotherBuildOrNoPreferencesAtAllClearTheFolderOnce) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
        bool cleared;
    };
    const Case cases[] = {
        {"no preferences file", std::nullopt, true},
        {"another build", R"({"build_version": "1.4.43"})", true},
        {"this build", kGood, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        // The returned value and the missing account file have to agree, so both are checked
        // against the same flag.
        EXPECT_EQ(CheckWithPreferences(c.text), c.cleared) << c.what;
        EXPECT_EQ(fs::exists(dir.File("account")), !c.cleared) << c.what;
        EXPECT_TRUE(fs::exists(dir.File("prefs/preferences.json"))) << c.what << ": the preferences stay";
        // Stands for a second start: the preferences are read again from disk, and a new account
        // shows whether the folder is cleared once more. The version stored by the first check is
        // what keeps it.
        korv::Preferences::ResetForTests();
        korv::WriteAllBytes(dir.File("account"), account);
        EXPECT_FALSE(StartupSteps::CheckBuildVersion()) << c.what << ": a second start keeps the files";
        EXPECT_TRUE(fs::exists(dir.File("account"))) << c.what;
        korv::Preferences::ResetForTests();
    }
}

}  // namespace
