// The screen questions and the internet probe (on the loopback server).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "core/AndroidBridge.h"
#include "core/HttpSettings.h"
#include "core/Log.h"
#include "engine/input/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "shell/DeviceInfo.h"
#include "shell/ShellWorld.h"
#include "support/LoopbackServer.h"

namespace {

namespace engine = korv::engine;
using Status = DeviceInfo::InternetStatus;

// Checks how screen size and aspect ratio turn into layout answers, and how an internet probe
// turns reachability, an HTTP reply and its body into a status. The screen tests feed in metrics
// and read the answer at once. The probe tests start a coroutine on a behaviour in the shell's
// world, then step that world until the callback reports, while a local server plays the remote
// side. Settings, status and the remembered screen answer are static, so they are reset around
// each test.
class DeviceInfoTest : public ::testing::Test {
protected:
    // Without this reset, a screen size remembered from an earlier test could be returned instead
    // of a new measurement.
    void SetUp() override { DeviceInfo::ResetForTests(); }
    // Reachability, the Android bridge and the HTTP timeout are changed by single tests but
    // outlive the fixture, so they are put back here along with the probe's own state.
    void TearDown() override {
        DeviceInfo::ResetForTests();
        engine::ApplicationInfo::ResetForTests();
        korv::AndroidBridge::SetCurrent(nullptr);
        korv::HttpSettings::ResetForTests();
    }
    shell_test::ShellWorld shell;
};

// The last field is the answer expected from IsHighDPI, which despite its name is true for a
// physically small screen rather than a dense one.
struct DisplayRow {
    const char* name;
    int width, height;
    float xdpi, ydpi;
    bool small;
};

// The diagonal in inches decides: 1080 x 1920 has about 2203 pixels corner to corner, which gives
// 4.59 at 480 dpi and 6.88 at 320. The last row is 1800 / 300 = 6.0 and pins the boundary, where a
// screen of exactly six inches is not small.
TEST_F(DeviceInfoTest, SmallScreensFromTheDisplayMetrics) {
    const DisplayRow rows[] = {
        {"480 dpi: diagonal 4.59", 1080, 1920, 480, 480, true},
        {"320 dpi: diagonal 6.88", 1080, 1920, 320, 320, false},
        {"exactly 6.0", 1080, 1440, 300, 300, false},
    };
    auto device = std::make_shared<korv::ScriptedAndroidDevice>();
    korv::AndroidBridge::SetCurrent(device);
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The bridge shares this device object, so editing its metrics is enough for the next row.
        // IsHighDPI measures on every call, which is why no reset is needed between rows.
        device->metrics.widthPixels = row.width;
        device->metrics.heightPixels = row.height;
        device->metrics.xdpi = row.xdpi;
        device->metrics.ydpi = row.ydpi;
        EXPECT_EQ(DeviceInfo::IsHighDPI(), row.small);
    }
}

TEST_F(DeviceInfoTest, TheFirstAnswerIsKeptUnlessMeasuredAgainDirectly) {
    // Off Android the engine's screen is measured: 1080 x 1920 at 480 dpi is small.
    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(480);
    EXPECT_TRUE(DeviceInfo::NeedIncreaseUiSize());
    engine::Screen::SetDpi(320);
    EXPECT_TRUE(DeviceInfo::NeedIncreaseUiSize()) << "measured once";
    // The direct call measures the 320 dpi screen (6.88 inches) and also replaces the remembered
    // answer, so NeedIncreaseUiSize changes on the next line.
    EXPECT_FALSE(DeviceInfo::IsHighDPI());
    EXPECT_FALSE(DeviceInfo::NeedIncreaseUiSize());
}

// The two sizes lie on either side of the limit, and the second answer differs without a reset, so
// this one follows the current resolution instead of being remembered.
TEST_F(DeviceInfoTest, ShortCardCollectionBelowAspect172) {
    engine::Screen::SetResolution(1920, 1080);  // 1.78
    EXPECT_FALSE(DeviceInfo::NeedShortCardCollection());
    engine::Screen::SetResolution(1500, 1000);  // 1.5
    EXPECT_TRUE(DeviceInfo::NeedShortCardCollection());
}

// Adds nothing to the base class; it exists because a coroutine needs a behaviour to run on.
class Prober : public engine::Behaviour {};

struct ProbeRow {
    const char* name;
    engine::NetworkReachability reachability;
    const char* path;
    Status status;
    const char* error;  // a part of the error text; "" for none
};

TEST_F(DeviceInfoTest, ProbeClassifiesTheConnection) {
    korv::test::LoopbackServer server;
    // The served body is taken from the probe's own settings, so the success rows match whatever
    // text the probe compares against.
    const std::string success = DeviceInfo::settings().probeExpectedBody;
    server.Serve("/probe", korv::Bytes(success.begin(), success.end()));
    const std::string portal = "<html><body>Sign in to the hotel network</body></html>";
    server.Serve("/portal", korv::Bytes(portal.begin(), portal.end()));
    // A reply with the wrong body, as from a captive page, counts as server unavailable but leaves
    // no error text; only the failed request for /gone, a path never served, has one. Reachability
    // then picks the WiFi or the cellular form of the status.
    const ProbeRow rows[] = {
        {"no network", engine::NetworkReachability::NotReachable, "/probe", Status::NotConnected, ""},
        {"captive page on WiFi", engine::NetworkReachability::ReachableViaLocalAreaNetwork, "/portal",
         Status::HasWiFiButServerUnavailable, ""},
        {"missing page over cellular", engine::NetworkReachability::ReachableViaCarrierDataNetwork, "/gone",
         Status::HasCellularButServerUnavailable, "HTTP error 404"},
        {"success over cellular", engine::NetworkReachability::ReachableViaCarrierDataNetwork, "/probe",
         Status::InternetByCellular, ""},
        {"success on WiFi", engine::NetworkReachability::ReachableViaLocalAreaNetwork, "/probe",
         Status::InternetByWiFi, ""},
    };
    auto* prober = shell.world.CreateGameObject("Prober")->AddComponent<Prober>();
    for (const ProbeRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new sink for each row, so the log checks below cannot be met by lines from an earlier
        // probe.
        CapturingLogSink log;
        engine::ApplicationInfo::settings().reachability = row.reachability;
        DeviceInfo::settings().probeUrl = server.Url(row.path);
        int calls = 0;
        Status heard = Status::NotChecked;
        prober->StartCoroutine(DeviceInfo::CheckInternetConnection([&](Status status, const std::string&) {
            ++calls;
            heard = status;
        }));
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The request takes real time, so the loop both steps the world to advance the coroutine
        // and sleeps briefly; the five-second limit turns a lost callback into a failure instead
        // of a hang.
        while (calls == 0 && std::chrono::steady_clock::now() < until) {
            // Checked before the first step too, so the status has to change as soon as the
            // coroutine is started.
            EXPECT_EQ(DeviceInfo::GetCurrentInternetStatus(), Status::CheckingInProgress);
            shell.world.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(calls, 1);
        EXPECT_EQ(heard, row.status);
        EXPECT_EQ(DeviceInfo::GetCurrentInternetStatus(), row.status);
        EXPECT_EQ(DeviceInfo::IsConnectedToInternet(),
                  row.status == Status::InternetByCellular || row.status == Status::InternetByWiFi);
        if (*row.error) {
            EXPECT_NE(DeviceInfo::GetConnectionError().find(row.error), std::string::npos);
            EXPECT_TRUE(log.Contains(LogLevel::Info, "ConnectionError: "));
        } else {
            EXPECT_EQ(DeviceInfo::GetConnectionError(), "");
        }
        EXPECT_TRUE(log.Contains(LogLevel::Info, "InternetStatus: " + korv::EnumToString(row.status)));
    }
    // Three rows name /probe, but the one without a network must stop before sending, which leaves
    // the two success rows.
    EXPECT_EQ(server.RequestCount("/probe"), 2) << "no request without a network";
}

TEST_F(DeviceInfoTest, TwoProbesAtOnceTheLastToFinishSetsTheStatusAndATimeoutFails) {
    korv::test::LoopbackServer server;
    const std::string success = DeviceInfo::settings().probeExpectedBody;
    server.Serve("/probe", korv::Bytes(success.begin(), success.end()));
    // Short enough for the slow probe to fail well within the five-second limit of the loop below.
    korv::HttpSettings::SetTimeoutSeconds(0.3);
    engine::ApplicationInfo::settings().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    auto* prober = shell.world.CreateGameObject("Prober")->AddComponent<Prober>();
    std::vector<Status> heard;
    auto record = [&](Status status, const std::string&) { heard.push_back(status); };
    DeviceInfo::settings().probeUrl = server.Url("/slow");
    prober->StartCoroutine(DeviceInfo::CheckInternetConnection(record));
    // The URL is switched before the world is stepped, and the first probe still times out on
    // /slow, so a probe takes its URL when it is started.
    DeviceInfo::settings().probeUrl = server.Url("/probe");
    prober->StartCoroutine(DeviceInfo::CheckInternetConnection(record));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (heard.size() < 2 && std::chrono::steady_clock::now() < until) {
        shell.world.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order is that of finishing, not starting: the second probe succeeds while the first is
    // still waiting for its timeout. The late failure then overwrites the good status, so the
    // shared status reflects the last probe to end.
    ASSERT_EQ(heard, (std::vector<Status>{Status::InternetByCellular, Status::HasCellularButServerUnavailable}));
    EXPECT_EQ(DeviceInfo::GetCurrentInternetStatus(), Status::HasCellularButServerUnavailable);
    EXPECT_NE(DeviceInfo::GetConnectionError().find("Timeout"), std::string::npos) << DeviceInfo::GetConnectionError();
}

}  // namespace
