/*
 * Checks when coroutines resume and what ends them. Probes write their hooks and ticks to the
 * shared call log while a test drives frames by hand with World::Step, then compares the log, a
 * recorded frame number or the count of running routines. Taking the log also clears it, so tests
 * take it just before the frames they measure to drop the setup lines.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/Probe.h"

namespace korv::engine::test {
namespace {

// A power of two, so sums of frame times are exact and two frames make exactly 0.5 seconds.
constexpr float kDt = 0.25f;

// A world whose frames run no fixed step, to keep the call logs short.
ProjectSettings NoFixedSteps() {
    ProjectSettings settings;
    settings.fixedTimeStep = 1000.0f;
    return settings;
}

class Operation : public IPolledOperation {
public:
    bool done = false;
    bool isDone() const override { return done; }
};

struct WaitRow {
    const char* name;
    std::function<Routine(Probe&)> routine;
    // The frame the routine resumes at time scales 1, 2 and 0 (-1: not within 10 frames).
    int frame[3];
};


// The lambda captures nothing and gets the probe as a parameter, which the coroutine frame keeps.
// The expression is one macro argument, so a comma in it outside parentheses would split it.
#define WAIT_ROUTINE(expr)                    \
    [](Probe& p) -> Routine {                 \
        co_await expr;                        \
        p.count = Time::frameCount();         \
    }

// Start runs in frame 1 and the waits count from there. Half a second takes two frames of 0.25 at
// scale 1 (frame 3) and one frame of 0.5 at scale 2 (frame 2). At scale 0 scaled time and fixed
// steps stand still, hence -1, while real time still gives 3.
const WaitRow kWaitRows[] = {
    {"NextFrame", WAIT_ROUTINE(WaitForNextFrame{}), {2, 2, 2}},
    {"EndOfFrame", WAIT_ROUTINE(WaitForEndOfFrame{}), {1, 1, 1}},
    {"ThreeFrames", WAIT_ROUTINE(WaitForFrames{3}), {4, 4, 4}},
    {"HalfSecondScaled", WAIT_ROUTINE(WaitForSeconds{0.5f}), {3, 2, -1}},
    {"HalfSecondReal", WAIT_ROUTINE(WaitForSecondsRealtime{0.5f}), {3, 3, 3}},
    {"FixedStep", WAIT_ROUTINE(WaitForFixedUpdate{}), {2, 2, -1}},
    {"UntilFrameThree", WAIT_ROUTINE(WaitUntil{[] { return Time::frameCount() >= 3; }}), {3, 3, 3}},
};

class WaitTable : public ::testing::TestWithParam<WaitRow> {};

TEST_P(WaitTable, ResumesAtTheFrame) {
    const float scales[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(scales[i]);
        // Default settings here, not NoFixedSteps, because the FixedStep row needs fixed steps to
        // run.
        World world;
        world.time().timeScale = scales[i];
        Probe* p = AddProbe(world, "A");
        p->count = -1;
        // Starting from the Start hook puts the first segment in frame 1; a direct call before the
        // first Step would run it in frame 0.
        p->onStart = [](Probe& self) { self.StartCoroutine(GetParam().routine(self)); };
        for (int f = 0; f < 10; ++f) world.Step(kDt);
        EXPECT_EQ(p->count, GetParam().frame[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WaitTable, ::testing::ValuesIn(kWaitRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Records each resumption's frame until stopped.
Routine Ticker(Probe& p) {
    while (true) {
        p.Record("tick" + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame{};
    }
}

TEST(Routines, FirstSegmentRunsInsideStartCoroutine) {
    CallLog::Take();
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    CallLog::Take();
    // No Step has run yet, so the tick can come only from inside this call, in frame 0.
    Coroutine c = p->StartCoroutine(Ticker(*p));
    EXPECT_TRUE(c);
    EXPECT_EQ(CallLog::Take(), "A.tick0");
}

TEST(Routines, OwnerDeactivatedEndsTheRoutineForGood) {
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    p->StartCoroutine(Ticker(*p));
    world.Step(kDt);
    p->gameObject()->SetActive(false);
    world.Step(kDt);
    p->gameObject()->SetActive(true);
    CallLog::Take();
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.Update A.LateUpdate A.Update A.LateUpdate");
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST(Routines, DisablingTheBehaviourKeepsItsRoutines) {
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    p->StartCoroutine(Ticker(*p));
    p->SetEnabled(false);
    CallLog::Take();
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.tick1 A.tick2");
}

TEST(Routines, StartOnAnInactiveObjectStartsNothing) {
    CapturingLogSink log;
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    p->gameObject()->SetActive(false);
    CallLog::Take();
    // Creating the Ticker does not run its body, so the empty log shows that not even the first
    // segment ran.
    EXPECT_FALSE(p->StartCoroutine(Ticker(*p)));
    EXPECT_EQ(CallLog::Take(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST(Routines, StopByHandleAndStopAll) {
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    p->label = "A";
    Coroutine first = p->StartCoroutine(Ticker(*p));
    // The closure is a temporary that is gone after this statement while the routine runs on, so
    // the probe must be a parameter and not a capture.
    p->StartCoroutine([](Probe& q) -> Routine {
        while (true) {
            q.Record("other");
            co_await WaitForNextFrame{};
        }
    }(*p));
    p->StopCoroutine(first);
    CallLog::Take();
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.Start A.Update A.other A.LateUpdate");
    p->StopAllCoroutines();
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.Update A.LateUpdate");
}

TEST(Routines, ARoutineStopsItselfAndStartsItsSuccessor) {
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    // Static, so the captureless lambda can reach it. It is assigned once the first segment has
    // returned, hence the routine reads it only after its first wait.
    static Coroutine current;
    current = p->StartCoroutine([](Probe& q) -> Routine {
        q.Record("first");
        co_await WaitForNextFrame{};
        // Stopping the running routine lets its current segment go on to the next co_await, after
        // which it is not resumed: the successor starts, but "never" is not recorded.
        q.StopCoroutine(current);
        current = q.StartCoroutine(Ticker(q));
        co_await WaitForNextFrame{};
        q.Record("never");
    }(*p));
    CallLog::Take();
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.Start A.Update A.tick1 A.LateUpdate A.Update A.tick2 A.LateUpdate");
    EXPECT_EQ(world.routines().RunningCount(), 1u);
}

Routine TwoFrames(Probe& p) {
    co_await WaitForNextFrame{};
    co_await WaitForNextFrame{};
    p.Record("child done" + std::to_string(Time::frameCount()));
}

TEST(Routines, AwaitARoutineAndAPolledOperation) {
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    Operation operation;
    p->StartCoroutine([](Probe& q, Operation& op) -> Routine {
        co_await TwoFrames(q);
        q.Record("after child" + std::to_string(Time::frameCount()));
        co_await op;
        q.Record("after operation" + std::to_string(Time::frameCount()));
    }(*p, operation));
    p->SetEnabled(false);
    CallLog::Take();
    for (int i = 0; i < 3; ++i) world.Step(kDt);
    // Set after frame 3, so the poll in frame 4 is the first to see it. The parent went on in
    // frame 2, the same frame in which its child ended.
    operation.done = true;
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.child done2 A.after child2 A.after operation4");
}

TEST(Routines, StoppingAParentStopsTheRoutineItAwaits) {
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    Coroutine parent = p->StartCoroutine([](Probe& q) -> Routine { co_await TwoFrames(q); }(*p));
    EXPECT_EQ(world.routines().RunningCount(), 2u);
    p->StopCoroutine(parent);
    CallLog::Take();
    for (int i = 0; i < 3; ++i) world.Step(kDt);
    EXPECT_EQ(world.routines().RunningCount(), 0u);
    EXPECT_EQ(CallLog::Take().find("child"), std::string::npos);
}

TEST(Routines, AnExceptionEndsTheRoutineWithAnErrorLog) {
    CapturingLogSink log;
    World world(NoFixedSteps());
    Probe* p = AddProbe(world, "A");
    p->StartCoroutine([]() -> Routine {
        // The wait moves the throw into Step, which must log it and return normally.
        co_await WaitForNextFrame{};
        throw std::runtime_error("boom");
    }());
    world.Step(kDt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(world.routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace korv::engine::test
