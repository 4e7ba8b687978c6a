// The client's arguments: each option's value, the defaults, and the refusals
// (an unknown option, a missing or malformed value, options that exclude each other).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientOptions.h"

namespace {

using korv::app::ClientOptions;
using korv::app::ParseClientOptions;

// Runs argument lists through the parser in this process, without starting a client, and checks
// either the parsed fields or the refusal's words. Each test goes through Parse, which hands back
// an empty optional on a refusal and copies the message out if the caller gave a string for it.
// Tests of accepted arguments assert the optional before they read through it. Tests of refusals
// compare the message, whole where the hint in brackets matters and by its beginning in the big
// table.
std::optional<ClientOptions> Parse(const std::vector<std::string>& args, std::string* errorOut = nullptr) {
    std::string error;
    auto options = ParseClientOptions(args, error);
    // Written on success as well as on refusal, so a string reused over several calls never keeps
    // the message of an earlier one.
    if (errorOut) *errorOut = error;
    return options;
}

// The size, step and bundles given here differ from the defaults tested below (800x600 against
// 1280x720, 0.02 against 1/60), so an option that was read but not stored would show. --offline is
// left out because it excludes --server.
TEST(ClientOptionsTest, TakesEveryOptionsValue) {
    auto o = Parse({"--headless", "--frames", "3000", "--until-scene", "Lobby", "--screenshot", "lobby.png", "--size",
                    "800x600", "--dt", "0.02", "--pace", "on", "--resources", "/r", "--data", "/d", "--server",
                    "127.0.0.1:5055", "--ca", "ca.pem", "--bundles", "http://127.0.0.1:8000/b,file:///tmp/b",
                    "--first-scene", "BundlesLoaderScene", "--memory", "512", "--language", "German",
                    "--audio-out", "out/m1.wav", "--ads", "fail-show", "--offerwall", "credits=25,gold=3",
                    "--crosspromo", "http://127.0.0.1:9000/"});
    // An assertion, not an expectation: the lines below read through the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 3000);
    EXPECT_EQ(o->untilScene, "Lobby");
    EXPECT_EQ(o->screenshot, "lobby.png");
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_FLOAT_EQ(o->dt, 0.02f);
    // This is the argument as it was given; whether the run really paces is answered by Paced(),
    // tested further down.
    EXPECT_EQ(o->pace, true);
    EXPECT_EQ(o->resources, "/r");
    EXPECT_EQ(o->data, "/d");
    EXPECT_EQ(o->server, "127.0.0.1:5055");
    EXPECT_EQ(o->caFile, "ca.pem");
    EXPECT_EQ(o->bundles, (std::vector<std::string>{"http://127.0.0.1:8000/b", "file:///tmp/b"}));
    EXPECT_EQ(o->firstScene, "BundlesLoaderScene");
    EXPECT_EQ(o->memoryMB, 512);
    EXPECT_EQ(o->language, "German");
    EXPECT_EQ(o->audioOut, "out/m1.wav");
    EXPECT_EQ(o->ads, "fail-show");
    EXPECT_EQ(o->offerwall, "credits=25,gold=3");
    EXPECT_EQ(o->crosspromo, "http://127.0.0.1:9000") << "without its final slash";
    EXPECT_FALSE(o->offline);
}

TEST(ClientOptionsTest, TakesAnInputScriptAlsoBesideTheAutoplayAndTheCheck) {
    auto o = Parse({"--headless", "--frames", "10", "--mission", "1", "--input", "turns.input"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->input, "turns.input");
    // The script leads to the battles; the autoplay plays them and the check follows them, without --mission.
    auto loop = Parse({"--headless", "--frames", "10", "--autoplay", "--check-client", "--input", "loop.input"});
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->autoplay);
    EXPECT_TRUE(loop->checkClient);
    // The script alone satisfies --autoplay and --check-client; no mission is filled in for it.
    EXPECT_FALSE(loop->missionId);
    EXPECT_TRUE(Parse({"--headless", "--frames", "10", "--mission", "1", "--autoplay", "--input", "t.input"}));
    std::string error;
    // The same string serves the three refusals, and each message is compared whole, with its hint
    // in brackets.
    EXPECT_FALSE(Parse({"--input"}, &error));
    EXPECT_EQ(error, "--input needs a value (FILE)");
    // Without --headless no frame count is demanded, so the lack of a battle is the only thing
    // wrong with this list and with the next.
    EXPECT_FALSE(Parse({"--check-client"}, &error));
    EXPECT_EQ(error, "--check-client needs --mission ID or --input FILE (the battles it checks)");
    EXPECT_FALSE(Parse({"--autoplay"}, &error));
    EXPECT_EQ(error, "--autoplay needs --mission ID or --input FILE (the battles it plays)");
}

TEST(ClientOptionsTest, DefaultsToAWindowAtSixtyFramesASecond) {
    auto o = Parse({});
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    // A window may run without a frame count; only --headless insists on one, as the table of
    // refusals shows.
    EXPECT_FALSE(o->frames);
    EXPECT_FLOAT_EQ(o->dt, 1.0f / 60);
    EXPECT_EQ(o->width, 1280);
    EXPECT_EQ(o->height, 720);
    EXPECT_TRUE(o->bundles.empty());
    EXPECT_TRUE(o->Paced());
}

// Three rules in order of strength: --pace decides when given, otherwise a window or a server
// paces, otherwise the run goes as fast as it can. So headless alone is unpaced, headless with
// --server is paced, and the same with --pace off is unpaced again.
TEST(ClientOptionsTest, AWindowAndAServerPaceUnlessTold) {
    struct Case {
        std::vector<std::string> args;
        bool paced;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "1"}, false},
        {{"--headless", "--frames", "1", "--server", "127.0.0.1:1"}, true},
        {{"--headless", "--frames", "1", "--server", "127.0.0.1:1", "--pace", "off"}, false},
        {{"--headless", "--frames", "1", "--pace", "on"}, true},
        {{"--frames", "1"}, true},
        {{"--frames", "1", "--pace", "off"}, false},
    };
    for (const Case& c : cases) {
        auto o = Parse(c.args);
        // Ends the whole test at the first refused row, since Paced() cannot be asked of an empty
        // optional.
        ASSERT_TRUE(o) << c.args.size();
        EXPECT_EQ(o->Paced(), c.paced) << c.args.size();
    }
}

TEST(ClientOptionsTest, OneBundlesAddressServesBothTurns) {
    auto o = Parse({"--bundles", "file:///tmp/bundles"});
    ASSERT_TRUE(o);
    // The parser leaves the list at one entry and does not double the address, so code that reads
    // the list must cope with a single one.
    EXPECT_EQ(o->bundles, std::vector<std::string>{"file:///tmp/bundles"});
}

TEST(ClientOptionsTest, RefusesBadArgumentsNamingTheFault) {
    struct Case {
        std::vector<std::string> args;
        // The beginning of the expected message; what follows it is not checked.
        std::string error;
    };
    // Several rows sit just past a limit: port 70000 is above 65535, seed 2147483648 is one more
    // than a signed 32-bit number holds, and frame 101 is one past a run of 100. Frame 0 is
    // refused too, so pictures count from frame 1. An empty --until-scene is a value that is
    // refused, not a missing one, and ".wav" has the ending but no name before it.
    const std::vector<Case> cases = {
        {{"--fast"}, "unknown argument \"--fast\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames: \"0\" is not a whole number"},
        {{"--frames", "12x"}, "--frames: \"12x\""},
        {{"--size", "800"}, "--size: \"800\" is not WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size: \"0x600\""},
        {{"--dt", "0"}, "--dt: \"0\""},
        {{"--dt", "nan"}, "--dt: \"nan\""},
        {{"--pace", "yes"}, "--pace: \"yes\" is neither on nor off"},
        {{"--server", "localhost"}, "--server: \"localhost\" is not HOST:PORT"},
        {{"--server", "127.0.0.1:70000"}, "--server: \"127.0.0.1:70000\""},
        {{"--bundles", "http://example.com/b"}, "--bundles: \"http://example.com/b\" is not an HTTPS"},
        {{"--bundles", "https://a/b,https://c/d,https://e/f"}, "--bundles: at most two"},
        {{"--memory", "-5"}, "--memory: \"-5\""},
        {{"--language", "Elvish"}, "--language: \"Elvish\" is not a language name"},
        {{"--ads", "always"}, "--ads: \"always\" is not fill, skip, fail, fail-show or fake"},
        {{"--offerwall", "credits=-1"}, "--offerwall: \"credits=-1\" is not NAME=N[,NAME=N]"},
        {{"--crosspromo", "file:///tmp/banners"}, "--crosspromo: \"file:///tmp/banners\" is not an http:// or https:// address"},
        {{"--until-scene", ""}, "--until-scene: an empty value"},
        {{"--audio-out"}, "--audio-out needs a value (FILE.wav)"},
        {{"--audio-out", "m1.mp3"}, "--audio-out: \"m1.mp3\" is not a file name ending in .wav"},
        {{"--audio-out", ".wav"}, "--audio-out: \".wav\""},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--offline", "--server", "127.0.0.1:5055"}, "--offline and --server exclude each other"},
        {{"--autoplay"}, "--autoplay needs --mission ID"},
        {{"--seed", "2147483648"}, "--seed: \"2147483648\" is not a whole number"},
        {{"--seed", "1.5"}, "--seed: \"1.5\""},
        {{"--screenshot-at", "walk.png"}, "--screenshot-at: \"walk.png\" is not N:FILE"},
        {{"--screenshot-at", "0:walk.png"}, "--screenshot-at: \"0:walk.png\""},
        {{"--screenshot-at", "x:walk.png"}, "--screenshot-at: \"x:walk.png\""},
        {{"--screenshot-at", "900:"}, "--screenshot-at: \"900:\""},
        {{"--headless", "--frames", "100", "--screenshot-at", "101:late.png"},
         "--screenshot-at 101:late.png: the run has only 100 frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.error;
        // rfind from position 0 can match only at the start, which makes this a prefix test:
        // "--frames needs a value" also accepts a message that goes on with a hint.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got \"" << error << "\", expected it to start with \"" << c.error << "\"";
    }
}

// A repeated --screenshot-at adds to the list, and a seed may be negative: "-7" is taken as the
// value although it begins with a dash. Without --frames there is no last frame to hold 900 and
// 2400 against.
TEST(ClientOptionsTest, TakesTheAutoplaySeedAndPictureFrames) {
    auto o = Parse({"--mission", "1", "--autoplay", "--seed", "-7", "--screenshot-at", "900:walk.png",
                    "--screenshot-at", "2400:C:/attack.png"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->autoplay);
    EXPECT_EQ(o->seed, -7);
    // Only the first colon parts the frame from the file.
    EXPECT_EQ(o->screenshotsAt, (std::vector<std::pair<int, std::string>>{{900, "walk.png"}, {2400, "C:/attack.png"}}));
    auto plain = Parse({});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->autoplay);
    EXPECT_FALSE(plain->seed);
}

// Each name is searched with the form of its value, which also tells "--screenshot FILE" from
// "--screenshot-at N:FILE". Rewording a value in the usage text means changing it here.
TEST(ClientOptionsTest, UsageNamesEveryOption) {
    const std::string usage = korv::app::ClientOptionsUsage();
    for (const char* name : {"--headless", "--frames N", "--until-scene NAME", "--screenshot FILE", "--size WxH",
                             "--dt S", "--pace on|off", "--resources DIR", "--data DIR", "--server HOST:PORT",
                             "--ca FILE", "--bundles URL[,URL]", "--offline", "--first-scene NAME", "--memory MB",
                             "--language NAME", "--audio-out FILE.wav", "--autoplay", "--seed N", "--screenshot-at N:FILE",
                             "--ads fill|skip|fail|fail-show|fake", "--offerwall NAME=N[,NAME=N]", "--crosspromo URL"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

}  // namespace
