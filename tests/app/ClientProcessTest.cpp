// The client as a process: its refusals of bad arguments and missing resources.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/ClientProcess.h"

namespace {

using app_test::ClientRun;
using app_test::RunClient;

namespace fs = std::filesystem;

// Resources of one empty first scene, the build's settings and its data.
struct SmallResources {
    // The resources lie under res/, and the tests put the client's data folder beside them, so
    // what a run stores stays out of the resources.
    korv::test::TempDir dir;
    SmallResources() {
        fs::create_directories(dir.Path() / "res/Scenes");
        // The name matters: the copied build settings make this the first scene, so a run without
        // --first-scene opens it. With no objects in it, nothing leads on to another scene.
        korv::test::WriteTextFile(dir.File("res/Scenes/PrelaunchGameScene.scene.json"), R"({"objects": []})");
        fs::copy_file(fs::path(KORVANE_BINARY_DIR) / "BuildSettings.asset.json", dir.Path() / "res/BuildSettings.asset.json");
        // A link, not a copy: anything written below res/Export would change the build's own data.
        fs::create_directory_symlink(fs::path(KORVANE_BINARY_DIR) / "Export", dir.Path() / "res/Export");
    }
    std::string Resources() const { return dir.File("res"); }
};

// No --first-scene is given, so the scene loaded shows that the name was taken from the build
// settings.
TEST(ClientProcessTest, RunsItsFramesFromTheFirstSceneOfTheBuild) {
    SmallResources small;
    const ClientRun run = RunClient({"--headless", "--frames", "3", "--resources", small.Resources()}, small.dir.File("data"));
    EXPECT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_EQ(run.ScenesLoaded(), std::vector<std::string>{"PrelaunchGameScene"}) << run.Text();
}

TEST(ClientProcessTest, ReadsADataFolderApartFromTheResources) {
    // The build's resources without their Export/.
    korv::test::TempDir dir;
    fs::create_directories(dir.Path() / "res");
    fs::create_directories(dir.Path() / "tmp");
    fs::create_directories(dir.Path() / "empty");
    // Everything of the build is linked except Export, so the tables can come only from the folder
    // given with --data.
    for (const auto& entry : fs::directory_iterator(KORVANE_BINARY_DIR))
        if (entry.path().filename() != "Export") fs::create_symlink(entry.path(), dir.Path() / "res" / entry.path().filename());
    // Each run gets its own persistent folder, so the second inherits nothing from the first.
    // TMPDIR points into the test's folder so that whatever a run leaves behind can be seen there
    // at the end.
    auto run = [&](const std::string& data, const std::string& persistent) {
        return RunClient({"--headless", "--frames", "30", "--offline", "--first-scene", "LaunchGameScene", "--resources",
                          dir.File("res"), "--data", data},
                         dir.File(persistent), {"TMPDIR=" + dir.File("tmp")});
    };
    const ClientRun withData = run(std::string(KORVANE_BINARY_DIR) + "/Export", "a");
    EXPECT_EQ(withData.exitCode, 0) << withData.Text();
    EXPECT_FALSE(withData.HasLine("Data file not found")) << withData.Text();
    // The tables are read from the data folder given.
    const ClientRun withoutData = run(dir.File("empty"), "b");
    // Only the complaint is checked, not the exit status: it proves that the empty folder was read
    // and the build's Export was not used in its place.
    EXPECT_TRUE(withoutData.HasLine("Data file not found")) << withoutData.Text();
    // The folder joining the two is gone with each run.
    EXPECT_TRUE(fs::is_empty(dir.Path() / "tmp"));
}

// A data folder signs in as the device it stored on its first run; another
// identifier in the environment is named in a warning, and changes nothing.
TEST(ClientProcessTest, ADataFolderKeepsItsDeviceAndSaysSoWhenTheVariableDiffers) {
    SmallResources small;
    // Made before the run, so that the client finds a stored device at its very start.
    fs::create_directories(small.dir.Path() / "data/prefs");
    korv::test::WriteTextFile(small.dir.File("data/prefs/preferences.json"), R"({"device_id_login": "first-device"})");
    // Naming the variable here also keeps RunClient from adding its usual test identifier.
    const ClientRun run = RunClient({"--headless", "--frames", "3", "--resources", small.Resources()}, small.dir.File("data"),
                                    {"KORVANE_DEVICE_ID=second-device"});
    EXPECT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("warning: KORVANE_DEVICE_ID: this data folder signs in as the device first-device")) << run.Text();
    // Read after the run, when the client may have written the file again: the stored device must
    // have survived.
    EXPECT_NE(korv::test::ReadTextFile(small.dir.File("data/prefs/preferences.json")).find("first-device"), std::string::npos);
}

// A data folder without a device of its own takes the variable's identifier as its device.
TEST(ClientProcessTest, AFreshDataFolderSignsInAsTheVariablesDevice) {
    korv::test::TempDir dir;
    // The sign-in need not succeed, as the identifier is stored without a server's answer. With
    // --server even a headless run is paced, so 120 frames take about two seconds.
    const ClientRun run = RunClient({"--headless", "--frames", "120", "--server", "127.0.0.1:1"}, dir.File("data"),
                                    {"KORVANE_DEVICE_ID=abc123"});
    EXPECT_EQ(run.exitCode, 0) << run.Text();
    // Compared as text, so the space after the colon is part of what is expected from the client's
    // JSON.
    EXPECT_NE(korv::test::ReadTextFile(dir.File("data/prefs/preferences.json")).find(R"("device_id_login": "abc123")"),
              std::string::npos)
        << korv::test::ReadTextFile(dir.File("data/prefs/preferences.json"));
}

// The only scene is empty and never leads to the lobby. Status 1 means a run that missed its goal,
// apart from the 2 of a run that was refused.
TEST(ClientProcessTest, UntilASceneThatNeverLoadsExitsOne) {
    SmallResources small;
    const ClientRun run = RunClient({"--headless", "--frames", "5", "--resources", small.Resources(), "--until-scene", "Lobby"},
                                    small.dir.File("data"));
    EXPECT_EQ(run.exitCode, 1) << run.Text();
    EXPECT_TRUE(run.HasLine("the scene Lobby never loaded in 5 frames")) << run.Text();
}

TEST(ClientProcessTest, HelpPrintsTheOptionsAndExitsZero) {
    korv::test::TempDir dir;
    // Neither --headless nor --frames is needed: the help is printed without a run.
    const ClientRun run = RunClient({"--help"}, dir.File("data"));
    EXPECT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("usage: korvane [options]")) << run.Text();
    EXPECT_TRUE(run.HasLine("--until-dialog NAME")) << run.Text();
}

TEST(ClientProcessTest, BadArgumentsAndMissingResourcesExitTwoWithTheReason) {
    SmallResources small;
    korv::test::TempDir& dir = small.dir;
    // Two incomplete resource folders: one without scenes, the other with a Scenes folder but no
    // design data.
    fs::create_directories(dir.Path() / "empty");
    fs::create_directories(dir.Path() / "scenesOnly/Scenes");
    const std::string resources = small.Resources();
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // The resource rows get one step further each: no folder, a folder without scenes, scenes
    // without data, then complete resources with one wrong argument. "../Export" does exist when
    // seen from the Scenes folder, yet is refused as a name, while NoSuchScene is a proper name
    // whose file is missing.
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "x"}, "--frames: \"x\""},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--headless", "--frames", "1", "--resources", dir.File("missing")}, "the resources folder"},
        {{"--headless", "--frames", "1", "--resources", dir.File("empty")}, "the resources have no scenes"},
        {{"--headless", "--frames", "1", "--resources", dir.File("scenesOnly")}, "the design data folder"},
        {{"--headless", "--frames", "1", "--resources", resources, "--data", dir.File("missing")},
         "the design data folder"},
        {{"--headless", "--frames", "1", "--resources", resources, "--first-scene", "NoSuchScene"},
         "the first scene's file"},
        {{"--headless", "--frames", "1", "--resources", resources, "--first-scene", "../Export"}, "is not a scene name"},
        {{"--headless", "--frames", "1", "--resources", resources, "--ca", dir.File("missing.pem")}, "--ca:"},
        {{"--headless", "--frames", "1", "--until-dialog", "statusDialog"}, "--until-dialog: \"statusDialog\" is not a failure dialog"},
    };
    for (const Case& c : cases) {
        const ClientRun run = RunClient(c.args, dir.File("data"));
        // Expectations, not assertions, so one failing row does not hide the rows after it.
        EXPECT_EQ(run.exitCode, 2) << c.reason << "\n" << run.Text();
        EXPECT_TRUE(run.HasLine(c.reason)) << c.reason << "\n" << run.Text();
    }
}

}  // namespace

namespace {

TEST(ClientProcessTest, ATerminationEndsTheRunAsAQuitKeepingThePreferences) {
    korv::test::TempDir dir;
    // Started directly, because RunClient returns only once the client has ended. Paced at 60 a
    // second, 100000000 frames would last about 19 days, so the run cannot finish before it is
    // stopped.
    korv::test::ToolProcess client(KORVANE_CLIENT_TOOL,
                                   {"--headless", "--frames", "100000000", "--pace", "on", "--offline", "--first-scene",
                                    "LaunchGameScene", "--resources", KORVANE_BINARY_DIR},
                                   {"KORVANE_DATA=" + dir.File("data"), std::string("KORVANE_DEVICE_ID=") + app_test::kDeviceId},
                                   true);
    bool launched = false;
    // Each line may take up to 30 seconds. The assignment inside the condition keeps the result,
    // so if the output ends or falls silent, launched is still false and the assertion below
    // reports it. Stopping any earlier could end the client before it had a first launch to
    // record.
    while (std::optional<std::string> line = client.ReadLine(std::chrono::seconds(30)))
        if ((launched = line->find("instance of AnalyticsHelper") != std::string::npos)) break;
    ASSERT_TRUE(launched);
    const int status = client.Stop();
    // Stop gives a wait status, not an exit code: a client killed by the signal would fail here,
    // before its code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Read only after the process has ended, since the test is about what the closing client
    // leaves on disk.
    EXPECT_NE(korv::test::ReadTextFile(dir.File("data/prefs/preferences.json")).find("\"first_app_launch\": 1"),
              std::string::npos);
}

}  // namespace

namespace {

// The logo scene of the offline build, to its end steps (the build's bundles at hand for what follows).
ClientRun RunLogoScene(const korv::test::TempDir& dir, const std::string& name, std::vector<std::string> more) {
    // The same 400 frames for each caller, so two runs differ only in the options added and in the
    // data folder called `name`.
    std::vector<std::string> args = {"--headless", "--frames", "400", "--offline", "--first-scene", "LaunchGameScene",
                                     "--resources", KORVANE_BINARY_DIR, "--bundles",
                                     std::string("file://") + KORVANE_BINARY_DIR + "/bundles"};
    args.insert(args.end(), more.begin(), more.end());
    return RunClient(args, dir.File(name));
}

TEST(ClientProcessTest, TheDeviceLanguageAndMemoryAreTheOptions) {
    korv::test::TempDir dir;
    const ClientRun german = RunLogoScene(dir, "german", {"--language", "German"});
    ASSERT_EQ(german.exitCode, 0) << german.Text();
    // The folder was fresh, so the language stored as selected can only have come from the option.
    EXPECT_NE(korv::test::ReadTextFile(dir.File("german/prefs/preferences.json")).find("\"selected_language\": \"German\""),
              std::string::npos);
    // The offline build goes on after the logos (to the lobby: the sample data has no tutorial mission)...
    const ClientRun plenty = RunLogoScene(dir, "plenty", {"--memory", "2048"});
    EXPECT_TRUE(plenty.HasLine("Offline start")) << plenty.Text();
    EXPECT_TRUE(plenty.HasLine("scene loaded: LoadingScreen")) << plenty.Text();
    // ...but a device of 768 MB or less keeps the apology up.
    const ClientRun small = RunLogoScene(dir, "small", {"--memory", "768"});
    // Needed for the check below to mean anything: a run that broke off early would lack the
    // "Offline start" line as well. The 768 is the limit itself, which still counts as too little.
    ASSERT_EQ(small.exitCode, 0) << small.Text();
    EXPECT_FALSE(small.HasLine("Offline start")) << small.Text();
}

}  // namespace
