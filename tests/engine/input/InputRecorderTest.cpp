// The play recorder: what each press becomes (a tap or hold of an object by
// name and index, a board cell, a drag, a plain click), the waits at each
// ready HUD with the frames after them counted from there, the seconds of a
// hold, and a recorded play that plays back as it was recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/ui/CanvasTestSupport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "support/TempDir.h"

namespace korv::engine {
namespace input_recorder_test {

// A HUD ready in the frames listed; the board's cells lie right of x = 1000,
// cell (i, j) at (1000 + 10 i, 10 j) and a tap there picks it.
struct BoardHost : InputRecorderHost, InputScriptHost {
    int frame = 0;
    std::vector<std::pair<int, int>> readySpans;  // [from, to)
    bool HudReady() override {
        for (const auto& [from, to] : readySpans)
            if (frame >= from && frame < to) return true;
        return false;
    }
    std::optional<std::pair<int, int>> CellAt(Vector2 point) override {
        if (point.x < 1000) return std::nullopt;
        return std::pair<int, int>{static_cast<int>((point.x - 1000) / 10), static_cast<int>(point.y / 10)};
    }
    std::optional<Vector2> CellPoint(int i, int j, std::string&) override { return Vector2{1000.0f + 10 * i, 10.0f * j}; }
    bool Screenshot(const std::string&, std::string&) override { return true; }
};

// Two buttons named "Use" (the second one is "Use#1"), a plain picture without
// a press handler, and a button whose centre another one covers.
struct RecordedScene : test::CanvasWorld {
    BoardHost host;
    InputRecorder recorder{host};
    std::vector<std::string> clicks;

    RecordedScene() {
        Button("Use", {200, 200});
        Button("Use", {400, 200});
        Ui("Picture", nullptr, {100, 100}, {600, 500})->AddComponent<Image>();
        Button("Covered", {800, 200}, {200, 40});
        Button("Cover", {800, 200}, {40, 40});
        InputState& input = world.Service<InputState>();
        world.AddPhaseWork(FramePhase::Input, [this, &input] { recorder.Observe(input.primaryPointer()); });
    }
    void Button(const std::string& name, Vector2 at, Vector2 size = {100, 40}) {
        GameObject* o = Ui(name, nullptr, size, at);
        o->AddComponent<Image>();
        o->AddComponent<korv::engine::Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i, ++host.frame) world.Step(1.0f / 60);
    }
    // The mouse pressed at the point for `frames` frames, moving by `step` each frame, then let go.
    void Press(Vector2 at, int frames, Vector2 step = {}) {
        InputEvent move{InputEvent::Kind::MouseMove};
        move.position = at;
        queue().Add(move);
        InputEvent down{InputEvent::Kind::MouseDown};
        down.position = at;
        queue().Add(down);
        for (int f = 1; f <= frames; ++f) {
            move.position = at + step * static_cast<float>(f);
            queue().Add(move, f);
        }
        InputEvent up{InputEvent::Kind::MouseUp};
        up.position = move.position;
        queue().Add(up, frames);
        Run(frames + 1);
    }
};

struct PressCase {
    const char* what;
    Vector2 at;
    int frames;
    Vector2 step;
    std::string line;
};

class RecordedPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(RecordedPressTest, APressIsWrittenAfterWhatItReached) {
    RecordedScene s;
    s.Run(3);
    s.Press(GetParam().at, GetParam().frames, GetParam().step);
    EXPECT_EQ(s.recorder.lines(), (std::vector<std::string>{GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(
    Presses, RecordedPressTest,
    ::testing::Values(PressCase{"ShortPressOfAButton", {210, 205}, 3, {}, "3 tap-object Use"},
                      PressCase{"TheSecondOfTwoNames", {400, 200}, 1, {}, "3 tap-object Use#1"},
                      PressCase{"LongPressOfAButton", {200, 200}, 30, {}, "3 hold-object Use 0.5"},
                      PressCase{"JustLongEnoughToHold", {200, 200}, InputRecorder::kHoldFrames, {}, "3 hold-object Use 0.25"},
                      PressCase{"OnTheBoard", {1023, 47}, 2, {}, "3 tap-cell 2 4"},
                      PressCase{"OnAPictureThatTakesNoPress", {600, 500}, 2, {}, "3 click 600 500"},
                      PressCase{"AButtonWhoseCentreIsCovered", {730, 200}, 2, {}, "3 click 730 200"},
                      PressCase{"MovedPastTheDragThreshold", {1100, 300}, 3, {-6, 0}, "3 drag 0 1100 300 1094 300 1082 300"},
                      PressCase{"MovedLessThanTheThreshold", {1100, 300}, 3, {-2, 0}, "3 tap-cell 10 30"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(InputRecorder, EachReadyHudGetsAWaitAndTheFramesAfterItCountFromThere) {
    RecordedScene s;
    // Ready in frames 10-19 and from 40 on.
    s.host.readySpans = {{10, 20}, {40, 1000}};
    s.Run(5);
    s.Press({200, 200}, 2);   // frames 5-7
    s.Run(5);                 // the first wait at frame 10
    s.Press({400, 200}, 30);  // frames 13-43: the HUD is ready again at 40, its wait comes after the release, at 44
    s.Run(10);
    s.Press({1023, 47}, 1);  // frame 54
    EXPECT_EQ(s.recorder.lines(), (std::vector<std::string>{"5 tap-object Use", "10 wait-hud", "3 hold-object Use#1 0.5",
                                                             "34 wait-hud", "10 tap-cell 2 4"}));
    // The text reads back as a script.
    const InputScript script = InputScript::Parse(s.recorder.Text(), "recorded.input");
    EXPECT_EQ(script.size(), 5u);
}

TEST(InputRecorder, ARecordedPlayPlaysBackAsItWasRecorded) {
    RecordedScene first;
    first.host.readySpans = {{8, 12}, {30, 1000}};
    first.Run(2);
    first.Press({200, 200}, 4);
    first.Run(4);
    first.Press({400, 200}, 20);
    first.Press({1023, 47}, 2);
    first.Press({800, 200}, 2);
    first.Run(10);

    RecordedScene again;
    again.host.readySpans = first.host.readySpans;
    InputScriptRunner runner(InputScript::Parse(first.recorder.Text(), "recorded.input"), again.host);
    InputState& input = again.world.Service<InputState>();
    for (; again.host.frame < first.host.frame; ++again.host.frame) {
        runner.BeforeFrame(input.queue);
        again.world.Step(1.0f / 60);
        runner.AfterFrame();
    }
    EXPECT_TRUE(runner.failure().empty()) << runner.failure();
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(again.clicks, first.clicks);
    EXPECT_EQ(again.clicks, (std::vector<std::string>{"Use", "Use", "Cover"}));
    // Played back, the play records as the same script.
    EXPECT_EQ(again.recorder.lines(), first.recorder.lines());
}

TEST(InputRecorder, AHoldsSecondsTurnBackIntoItsFrames) {
    for (int frames = 1; frames <= 400; ++frames) {
        InputScript::Action hold;
        hold.verb = InputScript::Action::Verb::HoldObject;
        const std::string seconds = InputRecorder::HoldSeconds(frames);
        hold.amount = std::stof(seconds);
        EXPECT_EQ(hold.HoldFrames(), frames) << seconds;
        EXPECT_LE(seconds.size(), 6u) << seconds;
    }
}

TEST(InputRecorder, TheScriptIsWrittenWholeOrNotAtAll) {
    RecordedScene s;
    s.Press({200, 200}, 2);
    korv::test::TempDir dir;
    const std::string path = dir.File("play.input");
    s.recorder.Save(path);
    EXPECT_EQ(InputScript::Load(path).size(), 1u);
    EXPECT_THROW(s.recorder.Save(dir.File("missing/folder/play.input")), korv::IOException);
}

}  // namespace input_recorder_test
}  // namespace korv::engine
