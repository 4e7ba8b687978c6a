// The client run against faults, each reaching its failure dialog (or its
// exit) within a bound of frames, unpaced: a login server that completes the
// handshake and never answers Login, certificate authorities that cannot be
// read, a bundle server that is down or serves a corrupt bundle, a later scene
// whose file does not load, and the offline start of data without a tutorial.
// A run that ends on a failure dialog it did not wait for exits 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "support/LoopbackServer.h"
#include "tools/testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using app_test::ClientRun;
using app_test::ClosedPort;
using app_test::RunClient;
using app_test::WriteReturningPlayer;
using korv::testserver::TestServer;

constexpr uint8_t kLoginCode = 19;
constexpr const char* kBundlesPath = "/res/games/korvane/bundles";

std::string DeadBundles() { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + kBundlesPath; }

// The build's resources with a copy of the scenes whose file `broken` holds bad JSON.
std::string ResourcesWithBrokenScene(const korv::test::TempDir& dir, const std::string& broken) {
    const fs::path res = dir.Path() / "res";
    fs::create_directories(res);
    for (const auto& entry : fs::directory_iterator(KORVANE_BINARY_DIR))
        if (entry.path().filename() != "Scenes") fs::create_symlink(entry.path(), res / entry.path().filename());
    fs::copy(fs::path(KORVANE_BINARY_DIR) / "Scenes", res / "Scenes", fs::copy_options::recursive);
    korv::test::WriteTextFile((res / "Scenes" / (broken + ".scene.json")).string(), "{\"objects\": [\n  {\"name\": }\n]}");
    return res.string();
}

// Serves the build's bundles with the lobby scene's bundle changed (its hash no
// longer the manifest's); the base address of them.
std::string ServeBundlesWithACorruptOne(korv::test::LoopbackServer& server) {
    const fs::path bundles = fs::path(KORVANE_BINARY_DIR) / "bundles";
    for (const auto& entry : fs::recursive_directory_iterator(bundles)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), bundles).generic_string();
        korv::Bytes bytes = korv::ReadAllBytes(entry.path().string());
        if (relative.ends_with("/scenes/lobby"))
            for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16 && i < bytes.size(); ++i) bytes[i] ^= 0x5A;
        server.Serve(std::string(kBundlesPath) + "/" + relative, std::move(bytes));
    }
    return server.Url(kBundlesPath);
}

struct FaultCase {
    const char* name;
    // The client's arguments (besides --headless, --pace and the size), made in the test's folder.
    std::function<std::vector<std::string>(const korv::test::TempDir&)> args;
    int frames;
    int exitCode;
    std::vector<std::string> lines;  // each written by the run
    // What the run waits for comes in real time (a network thread, a time-out): its frames keep to
    // wall-clock time, so that its frames bound a time. Else they run as fast as they come.
    bool paced = false;
};

struct FaultServers {
    FaultServers() {
        // Login is held: the server finishes the handshake, answers pings, never Login.
        handshakeOnly.Hold(korv::testserver::kLoginRole, kLoginCode);
    }
    TestServer handshakeOnly;
    korv::test::LoopbackServer corrupt;
};

FaultServers& Servers() {
    static FaultServers servers;
    return servers;
}

const std::vector<std::string> kOffline = {"--offline", "--first-scene", "BundlesLoaderScene"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const FaultCase kCases[] = {
    {"LoginNeverAnswered",
     [](const korv::test::TempDir&) {
         TestServer& server = Servers().handshakeOnly;
         return std::vector<std::string>{"--server", server.Address(), "--ca", server.CaFile().string(), "--until-dialog",
                                         "disconnectedFromServerDialog"};
     },
     // The dialog follows the closed connection, which the network thread reports in real time (the run ends
     // 60 frames after the dialog).
     6000, 0, {"No response from the server to Login in 3000 ms", "connection dialog shown: disconnectedFromServerDialog"},
     true},
    {"BundleServerDown",
     [](const korv::test::TempDir&) { return With(kOffline, {"--bundles", DeadBundles(), "--until-dialog", "alert"}); },
     900, 0, {"Failed downloading bundle", "native dialog shown: Error: The game's content could not be downloaded"}, true},
    {"CorruptBundle",
     [](const korv::test::TempDir&) {
         return With(kOffline, {"--bundles", ServeBundlesWithACorruptOne(Servers().corrupt), "--until-dialog", "alert"});
     },
     1500, 0, {"Failed downloading bundle scenes/lobby from http://127.0.0.1:", "content hash mismatch", "native dialog shown: Error: The game's content could not be downloaded"},
     true},
    {"LaterSceneDoesNotLoad",
     [](const korv::test::TempDir& dir) {
         return std::vector<std::string>{"--resources", ResourcesWithBrokenScene(dir, "ConnectionScene"), "--until-scene",
                                         "ConnectionScene", "--server", "127.0.0.1:" + std::to_string(ClosedPort())};
     },
     300, 1,
     {"Scenes/ConnectionScene.scene.json: line 2, column 12: not valid JSON",
      "native dialog shown: Error: The game's files are damaged", "the scene ConnectionScene never loaded"}},
    {"LaterSceneFailsOnAFailureDialog",
     [](const korv::test::TempDir& dir) {
         return std::vector<std::string>{"--resources", ResourcesWithBrokenScene(dir, "ConnectionScene"), "--server",
                                         "127.0.0.1:" + std::to_string(ClosedPort())};
     },
     120, 1, {"error: the scene ConnectionScene could not be loaded"}},
    {"OfflineStartWithoutATutorial",
     [](const korv::test::TempDir&) {
         return With(kOffline, {"--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles", "--until-scene", "Lobby"});
     },
     3000, 0, {"Offline start: no tutorial mission 0 in the missions table; going on to the lobby", "scene loaded: Lobby"}},
};

class ClientFaultRun : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ClientFaultRun, ReachesItsDialogOrExitWithinItsFrames) {
    const FaultCase& c = GetParam();
    korv::test::TempDir dir;
    // A returning player whose tutorial is still to come (the offline start then looks for it).
    WriteReturningPlayer(dir.File("data"), std::string(c.name) != "OfflineStartWithoutATutorial");
    std::vector<std::string> args = {"--headless", "--pace", c.paced ? "on" : "off", "--size", "640x360",
                                     "--frames", std::to_string(c.frames)};
    const std::vector<std::string> more = c.args(dir);
    args.insert(args.end(), more.begin(), more.end());
    const ClientRun run = RunClient(args, dir.File("data"));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.Text();
    for (const std::string& line : c.lines) EXPECT_TRUE(run.HasLine(line)) << line << "\n" << run.Text();
}

INSTANTIATE_TEST_SUITE_P(Faults, ClientFaultRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Certificate authorities that cannot be read: the failed-connection dialog naming them (not the
// network), and the reason logged once as the error of the connection.
TEST(ClientFaultRun, UnreadableCertificateAuthoritiesEndInTheDialogLoggedOnce) {
    korv::test::TempDir dir;
    korv::test::WriteTextFile(dir.File("not.pem"), "not a certificate\n");
    // The connection's retry waits in real time: frames keep to the clock.
    const ClientRun run = RunClient({"--headless", "--pace", "on", "--size", "320x180", "--frames", "600", "--until-dialog",
                                     "connectionFailedDialog", "--server", "127.0.0.1:" + std::to_string(ClosedPort()),
                                     "--ca", dir.File("not.pem")},
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    long errors = 0;
    for (const std::string& line : run.lines)
        errors += line.find("cannot be read") != std::string::npos && line.find("warning: ") != 0;
    EXPECT_EQ(errors, 1) << run.Text();
    EXPECT_TRUE(run.HasLine("warning: The connection failed on this device: the certificate file '" + dir.File("not.pem") +
                            "' cannot be read: "))
        << run.Text();
}

// A data folder that cannot be written (here it would lie inside a file) fails the content's download:
// its dialog names the folder, not the network.
TEST(ClientFaultRun, ADataFolderThatCannotBeWrittenIsNamedByTheDownloadsDialog) {
    korv::test::TempDir dir;
    korv::test::WriteTextFile(dir.File("home"), "a file where the folders should be\n");
    const ClientRun run = RunClient({"--headless", "--pace", "off", "--size", "320x180", "--frames", "600", "--until-dialog",
                                     "alert", "--mission", "1", "--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles"},
                                    dir.File("home/data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(run.HasLine("native dialog shown: Error: The game's content could not be downloaded: the data folder '" +
                            dir.File("home/data") + "' cannot be written: "))
        << run.Text();
}

}  // namespace
