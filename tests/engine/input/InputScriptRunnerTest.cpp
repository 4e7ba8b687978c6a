// The input script's lines for a runner that knows its program: how they
// read (and which are refused, naming the file and the line), how a wait
// holds the script and restarts the frame count, the "waiting at line"
// state, taps placed on canvas objects and cells, and pictures taken after
// their frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/ui/CanvasTestSupport.h"

namespace korv::engine {
namespace input_script_runner_test {

// A host whose HUD is ready from a given frame on, whose cell (i, j) lies at
// (100 i, 10 j), and which records the pictures asked for with their frame.
struct FakeHost : InputScriptHost {
    // Advanced by the test's loop, not by the host; readiness and the pictures' labels are both
    // measured against it.
    int frame = 0;
    // Far beyond the frames run here, so the HUD is not ready unless a test lowers the value.
    int readyFrom = 1 << 30;
    std::vector<std::string> shots;
    bool HudReady() override { return frame >= readyFrom; }
    // Rests on screen "Main" from the frame screenFrom on.
    int screenFrom = 1 << 30;
    bool ScreenResting(const std::string& name) override { return name == "Main" && frame >= screenFrom; }
    std::optional<Vector2> CellPoint(int i, int j, std::string& error) override {
        // Gives the failure cases a cell that does not exist: the host fills the error and returns
        // no point.
        if (i > 5) {
            error = "the board has no cell (" + std::to_string(i) + ", " + std::to_string(j) + ")";
            return std::nullopt;
        }
        return Vector2{100.0f * i, 10.0f * j};
    }
    bool Screenshot(const std::string& file, std::string& error) override {
        if (file == "bad.png") {
            error = "cannot write";
            return false;
        }
        shots.push_back(std::to_string(frame) + ":" + file);
        return true;
    }
};

// Runs the runner over a world for `frames` frames; each frame's touch-begins as "F:X,Y".
std::vector<std::string> RunFrames(InputScriptRunner& runner, FakeHost& host, World& world, int frames) {
    // Returns only touches in their Began phase, so a tap is listed once, in the frame it goes
    // down, although its release falls in a later frame.
    InputState& input = world.Service<InputState>();
    std::vector<std::string> taps;
    // The host's count starts at 0 on every call while the runner keeps its place in the script,
    // so a second call with the same runner carries on where the first one stopped.
    for (host.frame = 0; host.frame < frames; ++host.frame) {
        // Must come before the step, which consumes the queued input; AfterFrame follows the step,
        // so that a picture shows the frame it was asked for.
        runner.BeforeFrame(input.queue);
        world.Step(0.02f);
        for (int k = 0; k < input.touchCount(); ++k) {
            const Touch t = input.GetTouch(k);
            if (t.phase == TouchPhase::Began)
                taps.push_back(std::to_string(host.frame) + ":" + std::to_string(static_cast<int>(t.position.x)) + "," +
                               std::to_string(static_cast<int>(t.position.y)));
        }
        runner.AfterFrame();
    }
    return taps;
}

TEST(InputScriptRunner, FramesAfterAWaitCountFromTheFrameItEnded) {
    World world;
    FakeHost host;
    host.readyFrom = 10;
    InputScriptRunner runner(InputScript::Parse("0 tap 0 1 1\n"
                                                "3 wait-hud\n"
                                                "0 tap-cell 2 3\n"
                                                "2 screenshot a.png\n"
                                                "4 tap 0 7 7\n",
                                                "t.input"),
                             host);
    const std::vector<std::string> taps = RunFrames(runner, host, world, 20);
    // The wait looks from frame 3 on and ends before frame 10: the next part's frame 0 is frame 10.
    EXPECT_EQ(taps, (std::vector<std::string>{"0:1,1", "10:200,30", "14:7,7"}));
    // Frame 2 of the part after the wait, which began at frame 10.
    EXPECT_EQ(host.shots, (std::vector<std::string>{"12:a.png"}));
    EXPECT_TRUE(runner.Finished());
    EXPECT_FALSE(runner.WaitingLine());
}

TEST(InputScriptRunner, AWaitAlreadyMetEndsInItsOwnFrameAndWaitsFollowOneAnother) {
    World world;
    FakeHost host;
    host.readyFrom = 0;
    // Both waits are met at once, so both end in frame 2 and the tap one frame later falls in
    // frame 3.
    InputScriptRunner runner(InputScript::Parse("2 wait-hud\n0 wait-hud\n1 tap 0 5 5\n", "t.input"), host);
    EXPECT_EQ(RunFrames(runner, host, world, 5), (std::vector<std::string>{"3:5,5"}));
    EXPECT_TRUE(runner.Finished());
}

TEST(InputScriptRunner, FramesEndingInAWaitNameItsLine) {
    World world;
    FakeHost host;
    InputScriptRunner runner(InputScript::Parse("# first\n0 tap 0 1 1\n5 wait-hud\n0 tap 0 2 2\n", "t.input"), host);
    EXPECT_FALSE(runner.WaitingLine());
    RunFrames(runner, host, world, 3);
    // Frames 0 to 2 have run: the tap is over, the wait is the next line.
    EXPECT_EQ(runner.WaitingLine(), 3);
    EXPECT_FALSE(runner.Finished());
    RunFrames(runner, host, world, 50);
    EXPECT_EQ(runner.WaitingLine(), 3);
}

TEST(InputScriptRunner, AScriptEndingInAWaitIsNotFinishedTillTheWaitEnds) {
    World world;
    FakeHost host;
    host.readyFrom = 4;
    InputScriptRunner runner(InputScript::Parse("0 wait-hud\n", "t.input"), host);
    EXPECT_FALSE(runner.Finished());
    EXPECT_EQ(runner.WaitingLine(), 1);
    // Runs frames 0 to 3, one short of the frame in which the HUD becomes ready.
    RunFrames(runner, host, world, 4);
    EXPECT_FALSE(runner.Finished());
    // The host counts from 0 again, so the fifth frame of this call is frame 4 and ends the wait.
    RunFrames(runner, host, world, 5);
    EXPECT_TRUE(runner.Finished());
    EXPECT_FALSE(runner.WaitingLine());
}

TEST(InputScriptRunner, TapObjectTapsTheCentreOfTheActiveObjectsScreenRect) {
    test::CanvasWorld ui;
    GameObject* panel = ui.Ui("Panel", nullptr, {400, 200}, {300, 200});
    // Created before the active object of the same name, so a search that ignored activity would
    // find it first and tap (110, 110).
    GameObject* hidden = ui.Ui("Use", panel, {80, 40}, {10, 10});
    hidden->SetActive(false);
    ui.Ui("Use", panel, {80, 40}, {100, 60});
    ui.Ui("Other", nullptr, {50, 50}, {1000, 600});
    GameObject* row = ui.Ui("Row", nullptr, {600, 100}, {640, 600});
    // Positions are centres measured from the parent's lower left. The slots lie at x = 50, 250
    // and 450 in the row, so Slot#2 is at 340 + 450 = 790 and Slot#0 at 340 + 50 = 390, both at y
    // = 550 + 50 = 600.
    for (int k = 0; k < 3; ++k) ui.Ui("Slot", row, {100, 100}, {50.0f + 200 * k, 50});
    FakeHost host;
    // Panel's lower left is (100, 100): the active Use's centre is (200, 160). Row's lower left is (340, 550).
    InputScriptRunner runner(InputScript::Parse("0 tap-object Use\n2 tap-object Canvas/Other\n4 tap-object Panel/Use\n"
                                                "6 tap-object Row/Slot#2\n8 tap-object Slot#0\n",
                                                "t.input"),
                             host);
    EXPECT_EQ(RunFrames(runner, host, ui.world, 10),
              (std::vector<std::string>{"0:200,160", "2:1000,600", "4:200,160", "6:790,600", "8:390,600"}));
    EXPECT_TRUE(runner.failure().empty()) << runner.failure();
}

TEST(InputScriptRunner, HoldObjectKeepsItsPressAndWaitObjectWaitsTillTheObjectIsActive) {
    test::CanvasWorld ui;
    GameObject* panel = ui.Ui("Panel", nullptr, {400, 200}, {300, 200});
    ui.Ui("Use", panel, {80, 40}, {100, 60});
    GameObject* late = ui.Ui("Late", nullptr, {10, 10}, {20, 20});
    late->SetActive(false);
    FakeHost host;
    // Half a second is 30 frames, so holds are counted at 60 frames a second whatever the world's
    // step is (0.02 s below). The press goes down in frame 0 and up in frame 30, and the wait
    // starts in the frame after that.
    const InputScript script = InputScript::Parse("0 hold-object Panel/Use 0.5\n31 wait-object Late\n0 tap 0 5 5\n", "h.input");
    EXPECT_EQ(script.actions()[0].LastFrame(), 30);
    InputScriptRunner runner(script, host);
    InputState& input = ui.world.Service<InputState>();
    std::vector<std::string> seen;
    for (host.frame = 0; host.frame < 60; ++host.frame) {
        // Activated before the runner looks, so the wait ends in frame 45 itself and the tap at
        // its frame 0 goes down in the same frame.
        if (host.frame == 45) late->SetActive(true);
        runner.BeforeFrame(input.queue);
        ui.world.Step(0.02f);
        for (int k = 0; k < input.touchCount(); ++k) {
            const Touch t = input.GetTouch(k);
            if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended)
                seen.push_back(std::to_string(host.frame) + (t.phase == TouchPhase::Began ? " down " : " up ") +
                               std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)));
        }
        runner.AfterFrame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0 down 200,160", "30 up 200,160", "45 down 5,5", "46 up 5,5"}));
    EXPECT_TRUE(runner.Finished()) << runner.failure();
}

struct RunFailure {
    const char* script;
    // The whole message: the script's name, the line counted from 1, and the reason.
    const char* failure;
};

class InputScriptRunnerFailures : public ::testing::TestWithParam<RunFailure> {};

TEST_P(InputScriptRunnerFailures, StopTheScriptNamingTheLine) {
    test::CanvasWorld ui;
    ui.Ui("Use", nullptr);
    FakeHost host;
    InputScriptRunner runner(InputScript::Parse(GetParam().script, "f.input"), host);
    const std::vector<std::string> taps = RunFrames(runner, host, ui.world, 10);
    EXPECT_EQ(runner.failure(), GetParam().failure);
    // A failed script is neither finished nor waiting, so a caller that checks only those two
    // cannot tell it from one still running; failure() has to be asked as well.
    EXPECT_FALSE(runner.Finished());
    EXPECT_FALSE(runner.WaitingLine());
    // Nothing after the failing line is played.
    EXPECT_TRUE(taps.empty()) << taps.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptRunnerFailures,
    ::testing::Values(RunFailure{"\n1 tap-object Missing\n3 tap 0 1 1\n", "f.input:2: no active canvas object \"Missing\""},
                      RunFailure{"1 tap-object Canvas/Nothing/Use\n", "f.input:1: no active canvas object \"Canvas/Nothing/Use\""},
                      RunFailure{"1 tap-object Use#1\n", "f.input:1: no active canvas object \"Use\" #1 (1 of that name)"},
                      RunFailure{"0 tap-cell 9 0\n2 tap 0 1 1\n", "f.input:1: the board has no cell (9, 0)"},
                      RunFailure{"0 screenshot bad.png\n2 tap 0 1 1\n", "f.input:1: cannot write"},
                      RunFailure{"1 hold-object Missing 2\n4 tap 0 1 1\n", "f.input:1: no active canvas object \"Missing\""}));

// Lines only a runner takes: how each reads, and that a plain queue refuses them.
TEST(InputScriptReader, TakesTheRunnersLines) {
    // Besides the verbs, the lines try a space inside a name, a trailing space, a leading tab,
    // doubled spaces and a # with and without a number after it.
    const InputScript script =
        InputScript::Parse("0 tap 0 1 1\n2 wait-hud\n0 tap-object GameUI/End turn \n1 tap-cell 3 4\n\t5  screenshot  out/a b.png\n6 tap-object Cards/Slot#12\n7 tap-object A#B\n", "t.input");
    ASSERT_EQ(script.size(), 7u);
    using Verb = InputScript::Action::Verb;
    const auto& a = script.actions();
    EXPECT_EQ(a[1].verb, Verb::WaitHud);
    EXPECT_EQ(a[1].line, 2);
    EXPECT_EQ(a[2].verb, Verb::TapObject);
    EXPECT_EQ(a[2].text, "GameUI/End turn");
    // A name without an index means the first object of that name.
    EXPECT_EQ(a[2].number, 0);
    EXPECT_EQ(a[4].text, "out/a b.png");
    EXPECT_EQ(a[3].verb, Verb::TapCell);
    EXPECT_EQ(std::pair(a[3].cellI, a[3].cellJ), std::pair(3, 4));
    // A tap is pressed in its own frame and released in the next, so frame 1 ends at 2.
    EXPECT_EQ(a[3].LastFrame(), 2);
    EXPECT_EQ(a[4].verb, Verb::Screenshot);
    EXPECT_EQ(a[4].frame, 5);
    EXPECT_EQ(std::pair(a[5].text, a[5].number), std::pair(std::string("Cards/Slot"), 12));
    // Only a number after the # is split off as an index; here "B" is none, so the whole text
    // stays the name.
    EXPECT_EQ(std::pair(a[6].text, a[6].number), std::pair(std::string("A#B"), 0));
    const InputScript hold = InputScript::Parse("0 hold-object Bar/Unit 3  1.25\n80 wait-object Panel/Info\n", "h.input");
    EXPECT_EQ(hold.actions()[0].verb, Verb::HoldObject);
    // The last word is the seconds and everything before it the name, so a name may itself end in
    // a number.
    EXPECT_EQ(hold.actions()[0].text, "Bar/Unit 3");
    EXPECT_FLOAT_EQ(hold.actions()[0].amount, 1.25f);
    EXPECT_EQ(hold.actions()[1].verb, Verb::WaitObject);
    EXPECT_TRUE(hold.actions()[1].IsWait());
    EXPECT_EQ(hold.actions()[1].text, "Panel/Info");
    const InputScript screen = InputScript::Parse("3 wait-screen _Main Lobby\n", "s.input");
    EXPECT_EQ(screen.actions()[0].verb, Verb::WaitScreen);
    EXPECT_TRUE(screen.actions()[0].IsWait());
    EXPECT_EQ(screen.actions()[0].text, "_Main Lobby");
    // A hold needs a name and a number of seconds above zero; a wait for an object or a screen
    // needs a name.
    for (const char* bad : {"0 hold-object Bar\n", "0 hold-object Bar 0\n", "0 hold-object Bar -1\n", "0 wait-object\n",
                            "0 wait-screen\n"})
        EXPECT_THROW(InputScript::Parse(bad, "b.input"), InvalidDataException) << bad;
    // The tap of the last line goes down in frame 7 and is released in frame 8.
    EXPECT_EQ(script.lastFrame(), 8);
    InputQueue queue;
    try {
        script.Queue(queue);
        FAIL() << "a plain queue took a wait";
    } catch (const InvalidDataException& e) {
        EXPECT_EQ(std::string(e.what()), "t.input:2: this line needs a runner that knows the program (korvane --input)");
    }
    // The script's first line is a plain tap, which the queue could take. It stays empty all the
    // same: a script is refused as a whole and leaves nothing half queued.
    EXPECT_TRUE(queue.Empty());
}

// A wait for a screen holds the script until the host rests on that screen; the
// frames after it count from there; a script that ends waiting names the line.
TEST(InputScriptRunner, WaitScreenHoldsTheScriptTillTheProgramRestsOnTheScreen) {
    struct Case {
        const char* script;
        int screenFrom;
        std::vector<std::string> shots;
        // The line WaitingLine() names after the last frame, or nothing when the script got past
        // its wait.
        std::optional<int> waiting;
    };
    for (const Case& c : std::vector<Case>{{"1 wait-screen Main\n2 screenshot a.png\n", 10, {"12:a.png"}, std::nullopt},
                                           {"0 wait-screen Main\n0 screenshot a.png\n", 0, {"0:a.png"}, std::nullopt},
                                           {"1 wait-screen Other\n0 screenshot a.png\n", 0, {}, 1}}) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        host.screenFrom = c.screenFrom;
        InputScriptRunner runner(InputScript::Parse(c.script, "w.input"), host);
        // No world is stepped here, because these scripts press nothing; the queue is there only
        // for BeforeFrame to take.
        InputQueue queue;
        for (host.frame = 0; host.frame < 30; ++host.frame) {
            runner.BeforeFrame(queue);
            runner.AfterFrame();
        }
        EXPECT_EQ(host.shots, c.shots);
        EXPECT_EQ(runner.WaitingLine(), c.waiting);
    }
}


}  // namespace input_script_runner_test
}  // namespace korv::engine
