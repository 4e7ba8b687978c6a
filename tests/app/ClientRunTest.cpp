// The client from start-up to the lobby, as a process: against the loopback
// server (the scenes in order, Login and Authorize, the lobby's background
// drawn), without a server (the failed-connection dialog), offline from the
// alternative first scene with a local bundle folder, and in a window on SDL's
// offscreen driver drawing what the headless run draws; and the lobby hub's script
// (the news box, the store, the character's lines) against the loopback server.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/Texture.h"
#include "shell/LobbyBackgroundSamples.h"

namespace {

namespace fs = std::filesystem;
namespace engine = korv::engine;
using app_test::ClientRun;
using app_test::ClosedPort;
using app_test::EventLog;
using app_test::GameServer;
using app_test::HasEvent;
using app_test::RunClient;
using app_test::WriteReturningPlayer;
using namespace std::chrono_literals;

const std::vector<std::string> kOnlineScenes = {"PrelaunchGameScene", "ConnectionScene", "LoadingScreen", "Lobby"};
const std::vector<std::string> kOfflineScenes = {"BundlesLoaderScene", "LaunchGameScene", "LoadingScreen", "Lobby"};

// The scenes of the lines that are among the wanted ones, in load order.
std::vector<std::string> ScenesAmong(const ClientRun& run, const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    for (const std::string& scene : run.ScenesLoaded())
        if (std::find(wanted.begin(), wanted.end(), scene) != wanted.end()) out.push_back(scene);
    return out;
}

bool HasRequest(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

engine::PixelFrame ReadPicture(const std::string& path) {
    korv::FileInputStream in(path);
    return engine::DecodePng(in.ReadToEnd());
}

// A few points spread over the picture, as 0xRRGGBB.
std::vector<uint32_t> Samples(const engine::PixelFrame& frame) {
    std::vector<uint32_t> out;
    for (int sy = 1; sy <= 3; ++sy)
        for (int sx = 1; sx <= 3; ++sx) {
            const engine::Color32 c = frame.GetPixel(frame.width * sx / 4, frame.height * sy / 4);
            out.push_back(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
        }
    return out;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ClientRunTest, ReachesTheLobbyThroughTheLoopbackServer) {
    korv::test::TempDir dir;
    GameServer server(dir);
    ASSERT_GT(server.port, 0);
    ASSERT_FALSE(server.bundles.empty());
    // Today's battle-pass season seen: its start poster would cover the lobby.
    app_test::WriteSawTodaysSeason(dir.File("data"));
    const ClientRun run = RunClient(With({"--headless", "--until-scene", "Lobby", "--frames", "3000", "--screenshot",
                                          dir.File("lobby.png")},
                                         server.ClientArgs()),
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_EQ(ScenesAmong(run, kOnlineScenes), kOnlineScenes) << run.Text();
    const std::vector<std::string> requests = server.Requests();
    EXPECT_TRUE(HasRequest(requests, "code 19 Login")) << run.Text();
    EXPECT_TRUE(HasRequest(requests, "code 13 Authorize")) << run.Text();
    const engine::PixelFrame lobby = ReadPicture(dir.File("lobby.png"));
    ASSERT_EQ(lobby.width, 1280);
    ASSERT_EQ(lobby.height, 720);
    shell_test::ExpectLobbyBackground(lobby);
}

// The offline build's save is the file "account" of the persistent folder: an
// online session (Authorize and all) leaves it byte for byte as it was.
TEST(ClientRunTest, AnOnlineSessionLeavesTheOfflineSaveAsItWas) {
    korv::test::TempDir dir;
    GameServer server(dir);
    ASSERT_GT(server.port, 0);
    WriteReturningPlayer(dir.File("data"));
    const korv::Bytes offlineSave = korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data");
    korv::WriteAllBytes(dir.File("data/account"), offlineSave);
    const ClientRun run = RunClient(With({"--headless", "--until-scene", "Lobby", "--frames", "3000"}, server.ClientArgs()),
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(HasRequest(server.Requests(), "code 13 Authorize")) << run.Text();
    EXPECT_EQ(korv::ReadAllBytes(dir.File("data/account")), offlineSave);
}

TEST(ClientRunTest, WithoutAServerShowsTheFailedConnectionDialog) {
    korv::test::TempDir dir;
    const ClientRun run = RunClient({"--headless", "--frames", "480", "--until-dialog", "connectionFailedDialog", "--server",
                                     "127.0.0.1:" + std::to_string(ClosedPort()), "--screenshot", dir.File("failed.png")},
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_EQ(ScenesAmong(run, kOnlineScenes), (std::vector<std::string>{"PrelaunchGameScene", "ConnectionScene"}))
        << run.Text();
    EXPECT_TRUE(run.HasLine("connection dialog shown: connectionFailedDialog")) << run.Text();
    // The dialog's Retry button (left of its label), 90 pixels below the middle of the screen.
    const engine::Color32 retry = ReadPicture(dir.File("failed.png")).GetPixel(540, 270);
    EXPECT_EQ(retry.r, 0x3A);
    EXPECT_EQ(retry.g, 0x6E);
    EXPECT_EQ(retry.b, 0xA5);
}

// A device whose identifier is the one some devices share for all: the phone-state
// permission it then needs is never granted off a phone, so start-up stays.
TEST(ClientRunTest, AnUnusableDeviceIdentifierKeepsTheFirstScene) {
    korv::test::TempDir dir;
    const ClientRun run = RunClient({"--headless", "--frames", "120"}, dir.File("data"),
                                    {"KORVANE_DEVICE_ID=cd9e459ea708a948d5c2f5a6ca8838cf"});
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_EQ(run.ScenesLoaded(), std::vector<std::string>{"PrelaunchGameScene"}) << run.Text();
}

// A returning player's --offline run, from the offline start-up's first scene (the agreement
// already accepted), with a bundle folder given, and without one: offline there is no content
// server, so the client reads the bundles built beside it (a --bundles given still wins: see the
// fault run BundleServerDown, whose dead address fails though the built bundles are there).
TEST(ClientRunTest, OfflineFromTheAgreementSceneGoesPastTheLogosToTheLobby) {
    for (const std::vector<std::string>& bundles :
         {std::vector<std::string>{"--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles"},
          std::vector<std::string>{}}) {
        SCOPED_TRACE(bundles.empty() ? "the built bundles" : "--bundles");
        korv::test::TempDir dir;
        WriteReturningPlayer(dir.File("data"));
        const ClientRun run = RunClient(With({"--headless", "--offline", "--until-scene", "Lobby", "--frames", "3000",
                                              "--screenshot", dir.File("lobby.png")},
                                             bundles),
                                        dir.File("data"));
        ASSERT_EQ(run.exitCode, 0) << run.Text();
        EXPECT_FALSE(run.HasLine("offline: no bundles folder")) << run.Text();
        EXPECT_EQ(ScenesAmong(run, kOfflineScenes), kOfflineScenes) << run.Text();
        shell_test::ExpectLobbyBackground(ReadPicture(dir.File("lobby.png")));
    }
}

// Offline from the bundles' scene to the lobby, the analytics go to the data folder's
// event log and nothing of them to the output.
TEST(ClientRunTest, OfflineTheLobbysAnalyticsGoToTheEventLog) {
    korv::test::TempDir dir;
    WriteReturningPlayer(dir.File("data"));
    const ClientRun run = RunClient({"--headless", "--offline", "--first-scene", "BundlesLoaderScene", "--until-scene",
                                     "Lobby", "--frames", "3000"},
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(HasEvent(EventLog(dir.File("data")), "Lobby_Open")) << EventLog(dir.File("data"));
    EXPECT_FALSE(run.HasLine("analytics:")) << run.Text();
}

// The offline chain stepped the same frames headless and in a window: the same pictures.
TEST(ClientRunTest, AWindowOnTheOffscreenDriverDrawsTheHeadlessFrames) {
    korv::test::TempDir dir;
    for (const char* mode : {"headless", "window"}) {
        const std::string data = dir.File(std::string("data-") + mode);
        WriteReturningPlayer(data);
        std::vector<std::string> args = {"--offline", "--first-scene", "BundlesLoaderScene", "--bundles",
                                         std::string("file://") + KORVANE_BINARY_DIR + "/bundles", "--frames", "90",
                                         "--screenshot", dir.File(std::string(mode) + ".png")};
        if (std::string(mode) == "headless") args.insert(args.begin(), "--headless");
        const ClientRun run = RunClient(args, data, {"SDL_VIDEODRIVER=offscreen"});
        ASSERT_EQ(run.exitCode, 0) << mode << "\n" << run.Text();
    }
    const engine::PixelFrame headless = ReadPicture(dir.File("headless.png"));
    const engine::PixelFrame window = ReadPicture(dir.File("window.png"));
    ASSERT_EQ(headless.width, window.width);
    ASSERT_EQ(headless.height, window.height);
    // A logo on its background, not an empty frame.
    const std::vector<uint32_t> samples = Samples(headless);
    EXPECT_NE(std::count(samples.begin(), samples.end(), samples[4]), static_cast<long>(samples.size()));
    EXPECT_TRUE(headless.argb == window.argb);
}

TEST(ClientRunTest, TheLobbyInAWindowShowsTheHeadlessLobby) {
    korv::test::TempDir dir;
    GameServer server(dir);
    ASSERT_GT(server.port, 0);
    std::vector<std::vector<uint32_t>> samples;
    for (const char* mode : {"headless", "window"}) {
        // The picture once the lobby rests on its main screen with the server's news box open over
        // it: the start-up answers, the news and the fade take their own time, paced to the clock.
        const std::string script = dir.File(std::string(mode) + ".input");
        korv::test::WriteTextFile(script, "0 wait-screen _MainLobbyScreen\n0 wait-object NewEventMessageBox\n60 screenshot " +
                                              dir.File(std::string(mode) + ".png") + "\n");
        std::vector<std::string> args = With({"--frames", "1200", "--input", script}, server.ClientArgs());
        if (std::string(mode) == "headless") args.insert(args.begin(), "--headless");
        app_test::WriteSawTodaysSeason(dir.File(std::string("data-") + mode));
        const ClientRun run = RunClient(args, dir.File(std::string("data-") + mode), {"SDL_VIDEODRIVER=offscreen"});
        ASSERT_EQ(run.exitCode, 0) << mode << "\n" << run.Text();
        const engine::PixelFrame lobby = ReadPicture(dir.File(std::string(mode) + ".png"));
        shell_test::ExpectLobbyBackground(lobby);
        samples.push_back(Samples(lobby));
    }
    EXPECT_EQ(samples[0], samples[1]);
}


// The script's pictures written into the folder: each screenshot line's file named from there.
std::string ScriptWithPicturesIn(const std::string& script, const korv::test::TempDir& dir) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" screenshot ");
        if (at != std::string::npos && line[0] != '#') line = line.substr(0, at + 12) + dir.File(line.substr(at + 12));
        out += line + "\n";
    }
    return out;
}

// The colour at shares of the screen from the lower left, as 0xRRGGBB.
uint32_t ColourAt(const engine::PixelFrame& frame, float x, float y) {
    const engine::Color32 c =
        frame.GetPixel(static_cast<int>(x * static_cast<float>(frame.width)), static_cast<int>(y * static_cast<float>(frame.height)));
    return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

// The lobby hub's script against the test server: the main screen, the server's news box
// and its store link, the store's back key, the character's two lines, then the campaign
// map. Paced: the
// login, the bundles and the news come in their own time.
TEST(ClientRunTest, TheHubScriptGoesThroughTheNewsBoxToTheCharactersLines) {
    korv::test::TempDir dir;
    GameServer server(dir);
    ASSERT_GT(server.port, 0);
    const std::string script = dir.File("hub.input");
    korv::test::WriteTextFile(
        script, ScriptWithPicturesIn(korv::test::ReadTextFile(std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/hub.input"), dir));
    app_test::WriteSawTodaysSeason(dir.File("data"));
    const ClientRun run = RunClient(With({"--headless", "--frames", "1500", "--input", script}, server.ClientArgs()), dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    const std::string log = EventLog(dir.File("data"));
    EXPECT_NE(log.find(R"("screen":"ShopScreen")"), std::string::npos) << "the news box's link opens the store";
    const engine::PixelFrame back = ReadPicture(dir.File("hub-after-back.png"));
    const engine::PixelFrame line = ReadPicture(dir.File("hub-character-line.png"));
    const engine::PixelFrame next = ReadPicture(dir.File("hub-character-next-line.png"));
    shell_test::ExpectLobbyBackground(back);
    // Chapter I's globe stands in the sky at the upper left.
    EXPECT_NE(ColourAt(back, 0.1f, 0.66f), ColourAt(back, 0.5f, 0.95f));
    // The speech box covers the ground below the characters once tapped, and the next tap changes its line.
    EXPECT_EQ(ColourAt(back, 0.625f, 0.2f), 0x6A4C93u);
    EXPECT_NE(ColourAt(line, 0.625f, 0.2f), 0x6A4C93u);
    EXPECT_FALSE(line.argb == next.argb);
    EXPECT_EQ(ColourAt(line, 0.625f, 0.2f), ColourAt(next, 0.625f, 0.2f));
    // The play button and the play dialog lead on to the campaign map.
    EXPECT_NE(log.find(R"("screen":"CampaignMapScreen")"), std::string::npos) << log;
    EXPECT_FALSE(ReadPicture(dir.File("hub-map.png")).argb == next.argb);
    // The sign-in, the screens and the character's taps reached the wrappers and the server.
    for (const char* event : {"User_Info", "Lobby_Open", "Lobby_Character_Click"}) EXPECT_TRUE(HasEvent(log, event)) << event;
    const std::vector<std::string> requests = server.Requests();
    EXPECT_TRUE(HasRequest(requests, "  LogEvent Scene:Lobby"));
    EXPECT_TRUE(HasRequest(requests, "  LogEvent Open_ShopScreen"));
    EXPECT_FALSE(run.HasLine("analytics:")) << run.Text();
}

uint32_t LittleEndian(const korv::Bytes& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | bytes[at + i];
    return v;
}

// Two seconds of frames give two seconds of 16-bit stereo at 48 kHz, the
// header patched to the length, the record beside it, nothing half written.
TEST(ClientRunTest, AudioOutWritesTheRunsSoundAndItsRecord) {
    korv::test::TempDir dir;
    const std::string wav = dir.File("run.wav");
    const ClientRun run = RunClient({"--headless", "--frames", "120", "--audio-out", wav}, dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    const korv::Bytes bytes = korv::ReadAllBytes(wav);
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 2u);
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 48000u);
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(LittleEndian(bytes, 40, 4), bytes.size() - 44);
    EXPECT_NEAR(static_cast<double>(bytes.size() - 44) / 4, 2 * 48000.0, 800);
    EXPECT_TRUE(fs::is_regular_file(dir.File("run.record.txt")));
    EXPECT_FALSE(fs::exists(wav + ".part"));
}

TEST(ClientRunTest, AudioOutIntoAMissingFolderIsRefusedAtStart) {
    korv::test::TempDir dir;
    const std::string wav = dir.File("no-such-folder/run.wav");
    const ClientRun run = RunClient({"--headless", "--frames", "10", "--audio-out", wav}, dir.File("data"));
    EXPECT_EQ(run.exitCode, 2) << run.Text();
    EXPECT_NE(run.Text().find("--audio-out: " + wav + " cannot be written"), std::string::npos) << run.Text();
    EXPECT_FALSE(fs::exists(wav));
}

}  // namespace
