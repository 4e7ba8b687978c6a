// The client run headless on a returning player's data folder damaged as disks,
// crashes and editors damage files: each file (the mission's saved battle, the
// account, the preferences, the game service's state) truncated, garbage, empty, with a bit flipped,
// nested too deep or too large. The player gets a message or a clean recovery,
// never a crash or a hang, and nothing stored is lost: the damaged file lies
// beside as "<file>.corrupt", byte for byte, and the account is untouched by
// damaged preferences.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "app/ClientProcess.h"
#include "core/Files.h"
#include "core/LoadedScene.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "protocol/session/ServerRequest.h"

namespace {

namespace fs = std::filesystem;
using app_test::ClientRun;
using app_test::RunClient;
using KorvaneServer::ServerRequest;

constexpr const char* kSaved = "SampleChapter1_Mission1_saved_game";

// The first mission saved as its first turn begins, as the client saves it (made once, in this process).
const korv::Bytes& FirstMissionSavedBattle() {
    static const korv::Bytes bytes = [] {
        korv::test::TempDir dir;
        korv::Bytes saved;
        {
            korv::Files::ScopedFolders folders(KORVANE_BINARY_DIR, dir.Path().string());
            FixedLoadedScene scene("SampleChapter1_Mission1");
            ScopedLoadedScene scopedScene(scene);
            GameDataManager::CheckDataIsLoaded();
            ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
            ServerRequest::SendGameReady();
            ServerRequest::LocalUpdate(0.05f);
            if (ServerRequest::SaveGameAtTurnStart()) saved = korv::ReadAllBytes(dir.File(kSaved));
            ServerRequest::ResetForTests();
            GameDataManager::Unload();
            GameParameters::ResetForTests();
            KorvaneServer::GameData::AccountData::ResetForTests();
            korv::Preferences::ResetForTests();
        }
        return saved;
    }();
    return bytes;
}

korv::Bytes Text(const std::string& text) { return korv::Bytes(text.begin(), text.end()); }

korv::Bytes FlipBit(korv::Bytes bytes, size_t at, int bit) {
    bytes[at] = static_cast<uint8_t>(bytes[at] ^ (1 << bit));
    return bytes;
}

korv::Bytes Truncated(const korv::Bytes& bytes) {
    return korv::Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
}

// Bytes that are nothing the client writes.
korv::Bytes Garbage() {
    korv::Bytes bytes(700);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 151 + 7);
    return bytes;
}

korv::Bytes ShippedAccount() { return korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"); }

constexpr const char* kGoodPreferences =
    R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1})";

// A damaged file of the data folder and what the player gets.
struct DamageCase {
    const char* name;
    const char* file;  // in the data folder
    std::function<korv::Bytes()> damaged;
    // The client's arguments besides --headless and the bundles.
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> lines;  // each written by the run
    // Larger than a file of the data folder may be: made sparse at this size, the bytes above its start.
    bool huge = false;
};

std::vector<std::string> Mission1(std::vector<std::string> more) {
    std::vector<std::string> args = {"--mission", "1", "--frames", "300"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The saved battle: the mission starts afresh and a toast names what was wrong.
DamageCase SavedBattle(const char* name, std::function<korv::Bytes()> damaged, const char* problem,
                       bool huge = false) {
    return {name,
            kSaved,
            std::move(damaged),
            Mission1({}),
            0,
            {std::string("error: ") + kSaved + ": " + problem,
             std::string("log: toast: ") + kSaved + " could not be read; it was set aside",
             "play log: [Start],Lvl=SampleChapter1_Mission1,fSave=0"},
            huge};
}

// The account: an alert says so before the battle plays with the shipped account (once the player has read it).
DamageCase Account(const char* name, std::function<korv::Bytes()> damaged, const char* problem, bool huge = false) {
    return {name,
            "account",
            std::move(damaged),
            Mission1({"--until-dialog", "alert"}),
            0,
            {std::string("error: account: ") + problem,
             "native dialog shown: Error: Your saved account could not be read. The file is kept as account.corrupt, "
             "and the game goes on with a new account. [OK]"},
            huge};
}

// The preferences: set aside, the agreement asked for again; the build-version check deletes nothing.
DamageCase Preferences(const char* name, std::function<korv::Bytes()> damaged, const char* problem, bool huge = false) {
    return {name,
            "prefs/preferences.json",
            std::move(damaged),
            {"--frames", "120", "--server", "127.0.0.1:1"},
            0,
            {"error: prefs/preferences.json: ", problem, "warning: Build-version check: the preferences name no other build",
             "scene loaded: ConnectionScene"},
            huge};
}

constexpr const char* kGoodServiceState = R"({"version": 1, "pendingRewards": [], "battlePass": {"points": 0}})";

// The game service's state: set aside, named, and the lobby's service starts from the local account.
DamageCase ServiceState(const char* name, std::function<korv::Bytes()> damaged, const char* problem, bool huge = false) {
    return {name,
            "service_state.json",
            std::move(damaged),
            {"--offline", "--first-scene", "BundlesLoaderScene", "--frames", "600"},
            0,
            {"service_state.json: ", problem, "the game service starts without it, the damaged file kept as ",
             "log: _MainLobbyScreen enabled"},
            huge};
}

const DamageCase kDamages[] = {
    SavedBattle("SavedBattleTruncated", [] { return Truncated(FirstMissionSavedBattle()); }, "EndOfStreamException"),
    SavedBattle("SavedBattleGarbage", Garbage, "EndOfStreamException: Count "),
    SavedBattle("SavedBattleEmpty", [] { return korv::Bytes(); }, "EndOfStreamException"),
    // The version byte's high bit: a version this reader does not know.
    SavedBattle("SavedBattleBitFlip", [] { return FlipBit(FirstMissionSavedBattle(), 0, 7); },
                "InvalidDataException: Saved battle: version 136"),
    SavedBattle("SavedBattleHuge", [] { return FirstMissionSavedBattle(); }, "67108865 bytes, more than", true),
    Account("AccountTruncated", [] { return Truncated(ShippedAccount()); }, "EndOfStreamException"),
    Account("AccountGarbage", Garbage, ""),
    Account("AccountEmpty", [] { return korv::Bytes(); }, "empty: no account record"),
    // The high byte of the first count after the name and flags (the cash count): negative.
    Account("AccountBitFlip",
            [] {
                const korv::Bytes good = ShippedAccount();
                return FlipBit(good, 4 + 4 + 1 + good[8] + 1 + 1 + 3, 7);
            },
            "InvalidDataException: Negative count"),
    Account("AccountHuge", ShippedAccount, "67108865 bytes, more than", true),
    Preferences("PreferencesTruncated", [] { return Text(std::string(kGoodPreferences).substr(0, 30)); },
                "line 1, column 31: not valid JSON"),
    Preferences("PreferencesGarbage", Garbage, "line 1, column 1: not valid JSON"),
    Preferences("PreferencesEmpty", [] { return korv::Bytes(); }, "line 1, column 1: not valid JSON"),
    // A quote's bit: no longer JSON.
    Preferences("PreferencesBitFlip", [] { return FlipBit(Text(kGoodPreferences), 1, 2); }, "not valid JSON"),
    Preferences("PreferencesNested100000Deep",
                [] { return Text("{\"build_version\": " + std::string(100000, '[') + std::string(100000, ']') + "}"); },
                "nesting deeper than 256 levels"),
    Preferences("PreferencesHuge", [] { return Text(kGoodPreferences); }, "67108865 bytes, more than", true),
    ServiceState("ServiceStateTruncated", [] { return Text(std::string(kGoodServiceState).substr(0, 30)); },
                 "line 1, column 31: not valid JSON"),
    ServiceState("ServiceStateGarbage", Garbage, "line 1, column 1: not valid JSON"),
    ServiceState("ServiceStateEmpty", [] { return korv::Bytes(); }, "line 1, column 1: not valid JSON"),
    ServiceState("ServiceStateBitFlip", [] { return FlipBit(Text(kGoodServiceState), 1, 2); }, "not valid JSON"),
    ServiceState("ServiceStateNested100000Deep",
                 [] { return Text("{\"version\": 1, \"battlePass\": " + std::string(100000, '[') + std::string(100000, ']') + "}"); },
                 "nesting deeper than 16 levels"),
    ServiceState("ServiceStateHuge", [] { return Text(kGoodServiceState); }, "67108865 bytes, more than", true),
};

class ClientDataDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ClientDataDamage, TheRunRecoversAndKeepsTheDamagedFileAside) {
    const DamageCase& c = GetParam();
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    korv::WriteAllBytes(data + "/account", ShippedAccount());
    const korv::Bytes damaged = c.damaged();
    const std::string file = data + "/" + c.file;
    korv::WriteAllBytes(file, damaged);
    if (c.huge) fs::resize_file(file, UtilitesFiles::MAX_PERSISTENT_FILE_BYTES + 1);
    const korv::Bytes before = c.huge ? korv::Bytes() : korv::ReadAllBytes(file);
    const korv::Bytes account = korv::ReadAllBytes(data + "/account");

    std::vector<std::string> args = {"--headless", "--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ClientRun run = RunClient(args, data);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.Text();
    for (const std::string& line : c.lines) EXPECT_TRUE(run.HasLine(line)) << line << "\n" << run.Text();
    // What lies there now is what the run wrote afresh (a new save, new preferences), never the damaged file.
    if (c.huge) {
        if (fs::exists(file)) {
            EXPECT_LT(fs::file_size(file), UtilitesFiles::MAX_PERSISTENT_FILE_BYTES);
        }
        EXPECT_EQ(fs::file_size(file + ".corrupt"), UtilitesFiles::MAX_PERSISTENT_FILE_BYTES + 1);
    } else {
        if (fs::exists(file)) {
            EXPECT_FALSE(korv::ReadAllBytes(file) == before) << "the damaged file stayed";
        }
        EXPECT_TRUE(korv::ReadAllBytes(file + ".corrupt") == before) << "the damaged file is kept whole";
    }
    if (std::string(c.file) != "account") {
        EXPECT_EQ(korv::ReadAllBytes(data + "/account"), account) << "the account is as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, ClientDataDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// The player reads the alert of the damaged account, and only then the battle or the lobby
// goes on, with the shipped account.
struct AfterTheAlertCase {
    const char* name;
    std::vector<std::string> args;
    const char* wait;   // the script's line that waits for the battle or the lobby (or none)
    const char* after;  // a line of the run once it went on
};

class ClientDamagedAccountAlert : public ::testing::TestWithParam<AfterTheAlertCase> {};

TEST_P(ClientDamagedAccountAlert, TheShippedAccountComesAfterTheAlertIsRead) {
    const AfterTheAlertCase& c = GetParam();
    korv::test::TempDir dir;
    const std::string data = dir.File("data");
    app_test::WriteReturningPlayer(data);
    korv::WriteAllBytes(data + "/account", Garbage());
    korv::test::WriteTextFile(dir.File("ok.input"), std::string("0 wait-object NativeDialog/Panel/Button0\n"
                                                                "5 tap-object NativeDialog/Panel/Button0\n") +
                                                        c.wait);
    std::vector<std::string> args = {"--headless", "--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles",
                                     "--input", dir.File("ok.input"), "--frames", "1500"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ClientRun run = RunClient(args, data);
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    const auto alert = std::find_if(run.lines.begin(), run.lines.end(), [](const std::string& l) {
        return l.rfind("native dialog shown: Error: Your saved account could not be read", 0) == 0;
    });
    const auto after = std::find(run.lines.begin(), run.lines.end(), c.after);
    ASSERT_NE(alert, run.lines.end()) << run.Text();
    ASSERT_NE(after, run.lines.end()) << run.Text();
    EXPECT_LT(alert, after) << "the alert comes first";
    EXPECT_EQ(korv::ReadAllBytes(data + "/account.corrupt"), Garbage());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ClientDamagedAccountAlert,
    ::testing::Values(AfterTheAlertCase{"Mission", {"--mission", "1", "--until-scene", "SampleChapter1_Mission1"}, "",
                                        "scene loaded: SampleChapter1_Mission1"},
                      AfterTheAlertCase{"Lobby", {"--offline", "--first-scene", "BundlesLoaderScene"},
                                        "10 wait-screen _MainLobbyScreen\n", "log: _MainLobbyScreen enabled"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
