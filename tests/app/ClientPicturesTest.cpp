// What a player with German chosen sees, from the first frame on: the
// connection scene's failed-connection dialog and the user agreement (also
// with the whole device id shown), against their reference pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientProcess.h"
#include "core/Stream.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"

namespace {

using app_test::ClientRun;
using app_test::RunClient;

// Each test starts the client headless at 800x600 in German with a fresh data folder, has it write
// a PNG into the temporary folder and compares the decoded picture with a named reference. They
// differ in how the moment is chosen: a dialog to wait for, a short frame count, or an input
// script. Screenshot expects the client to have reported the file before it decodes it, so the
// exit status is asserted first.
korv::engine::PixelFrame Screenshot(const ClientRun& run, const std::string& file) {
    EXPECT_TRUE(run.HasLine("screenshot: " + file)) << run.Text();
    return korv::engine::DecodePng(korv::ReadAllBytes(file));
}

// The 900 frames are only the upper bound: paced at 60 a second they last 15 seconds, well beyond
// the three the dialog needs.
TEST(ClientPictures, TheConnectionSceneInGerman) {
    korv::test::TempDir dir;
    const std::string shot = dir.File("connection.png");
    // Port 1 refuses at once: the retry, then the dialog three seconds later (frames keep to the clock).
    const ClientRun run = RunClient({"--headless", "--pace", "on", "--size", "800x600", "--frames", "900", "--language",
                                     "German", "--server", "127.0.0.1:1", "--until-dialog", "connectionFailedDialog",
                                     "--screenshot", shot},
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_FALSE(run.HasLine("cannot be used")) << run.Text();
    EXPECT_TRUE(korv::engine::test::MatchesPicture(Screenshot(run, shot), "client-connection-failed-german"));
}

// Starts directly in the agreement's scene and offline. At the default step, 20 frames are a third
// of a second of game time, however fast they run.
TEST(ClientPictures, TheUserAgreementInGerman) {
    korv::test::TempDir dir;
    const std::string shot = dir.File("agreement.png");
    const ClientRun run = RunClient({"--headless", "--pace", "off", "--size", "800x600", "--frames", "20", "--language",
                                     "German", "--offline", "--first-scene", "BundlesLoaderScene", "--screenshot", shot},
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(korv::engine::test::MatchesPicture(Screenshot(run, shot), "client-agreement-german"));
}

TEST(ClientPictures, TheUserAgreementShowsTheWholeDeviceId) {
    korv::test::TempDir dir;
    const std::string shot = dir.File("agreement-id.png");
    // The script waits for the dialog before it taps, so the tap cannot come too early. The
    // picture is taken by the script's last step instead of --screenshot, under a full path, and
    // is reported in the same "screenshot: " line that Screenshot looks for.
    korv::test::WriteTextFile(dir.File("id.input"), "0 wait-object EulaDialog\n30 tap-object EulaDialog/Window/ShowDeviceId\n"
                                                    "60 screenshot " + shot + "\n");
    const ClientRun run = RunClient({"--headless", "--pace", "off", "--size", "800x600", "--frames", "400", "--language",
                                     "German", "--offline", "--first-scene", "BundlesLoaderScene", "--input", dir.File("id.input")},
                                    dir.File("data"));
    ASSERT_EQ(run.exitCode, 0) << run.Text();
    EXPECT_TRUE(korv::engine::test::MatchesPicture(Screenshot(run, shot), "client-agreement-german-id"));
}

}  // namespace
