/*
 * Plays small controllers parsed from JSON and checks what the Animator reports after known
 * amounts of time. Most tests build an AnimatorWorld, start a state with Play or a trigger, step
 * the world, then read the state info and the calls logged by the Probe on the same object. The
 * log is shared static state and is emptied when taken, so each count covers the calls since the
 * last Take. The last part feeds malformed controllers to the loader and compares the whole error
 * text.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/Probe.h"
#include "engine/animation/Animator.h"
#include "engine/maths/StringHash.h"

namespace korv::engine::test {
namespace {

using nlohmann::json;

// Idle loops; the trigger "Go" moves it to Logo (2 s, its end event calls
// "Ping"), which leaves for Shown at its end over 0.25 s; "Spin" loops 1 s
// with an end event; "Fade" leads to Idle after half its length.
const char* kController = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1.5},
                 {"name": "Count", "type": "Int", "default": 2}, {"name": "On", "type": "Bool"}],
  "layers": [
    {"name": "Base Layer", "entry": "Idle",
     "states": [
       {"name": "Idle", "loop": true, "transitions": [{"to": "Logo", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
       {"name": "Logo", "tag": "Intro", "length": 2, "events": [{"time": 2, "function": "Ping"}],
        "transitions": [{"to": "Shown", "exitTime": 1, "duration": 0.25}]},
       {"name": "Shown"},
       {"name": "Spin", "loop": true, "events": [{"time": 1, "function": "Ping"}]},
       {"name": "Fade", "length": 2, "transitions": [{"to": "Idle", "exitTime": 0.5}]}]},
    {"name": "Face", "states": [{"name": "Blink", "loop": true, "tag": "Eyes"}]}]})";

// One object "Hero" that carries a Probe, which logs the calls it gets, and an Animator playing
// kController. The log is emptied last, so that calls made during the set-up are not counted by a
// test.
struct AnimatorWorld {
    AnimatorWorld() {
        controller = AnimatorController::FromJson(json::parse(kController), "Test", "test.controller.json");
        probe = AddProbe(world, "Hero");
        animator = probe->gameObject()->AddComponent<Animator>();
        animator->SetController(controller.get());
        CallLog::Take();
    }
    int32_t CurrentHash(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash; }
    bool Current(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }
    // Steps until the given time is reached, rounding up to whole steps. The margin of 1e-4
    // absorbs float error in the sum: 0.5 s at 0.1 s is five steps, where a sum just short of 0.5
    // would otherwise add a sixth.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
    }

    // A fixed step of 1000 s is far longer than a run here, so no fixed updates fall due and the
    // steps do frame work alone.
    World world{[] {
        ProjectSettings s;
        s.fixedTimeStep = 1000.0f;
        return s;
    }()};
    std::unique_ptr<AnimatorController> controller;
    // Both pointers are owned by the world's object and are set in the constructor body, after the
    // world exists.
    Probe* probe;
    Animator* animator;
};

// Counts the Ping calls of the probe labelled "Hero" alone. The search resumes one character after
// each hit, so it moves on until find returns npos.
int Pings(const std::string& log) {
    int n = 0;
    for (size_t at = log.find("Hero.Ping"); at != std::string::npos; at = log.find("Hero.Ping", at + 1)) ++n;
    return n;
}

TEST(Animator, ATriggerMovesIdleToLogoAndIsUsedUp) {
    AnimatorWorld w;
    w.world.Step(0.1f);
    EXPECT_TRUE(w.Current("Idle"));
    w.animator->SetTrigger("Go");
    // A trigger that is set but not yet used reads as true through GetBool.
    EXPECT_TRUE(w.animator->GetBool("Go"));
    // The transition to Logo has no duration, so one step both uses up the trigger and makes Logo
    // current, with no blend between.
    w.world.Step(0.1f);
    EXPECT_TRUE(w.Current("Logo"));
    EXPECT_FALSE(w.animator->GetBool("Go"));
}

TEST(Animator, AnExitTimeTransitionBlendsForItsDuration) {
    AnimatorWorld w;
    w.animator->Play("Logo");
    // Exit time 1 means the full length of Logo, 2 s. Seven steps of 0.25 s stop at 1.75 s, and
    // the next one reaches the end. Quarters and eighths are exact in binary floats, so the
    // boundaries are met without rounding.
    w.Run(1.75f, 0.25f);
    EXPECT_TRUE(w.Current("Logo"));
    EXPECT_FALSE(w.animator->IsInTransition(0));
    w.world.Step(0.25f);
    ASSERT_TRUE(w.animator->IsInTransition(0));
    EXPECT_TRUE(w.animator->GetNextAnimatorStateInfo(0).IsName("Shown"));
    // The blend lasts 0.25 s, so it is half done after 0.125 s and finished after the second such
    // step.
    w.world.Step(0.125f);
    EXPECT_TRUE(w.animator->IsInTransition(0));
    w.world.Step(0.125f);
    EXPECT_FALSE(w.animator->IsInTransition(0));
    EXPECT_TRUE(w.Current("Shown"));
    // With no transition running, the next state's info is empty and its hash is 0.
    EXPECT_EQ(w.animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST(Animator, AnExitTimeBelowOneLeavesHalfWay) {
    AnimatorWorld w;
    w.animator->Play("Fade");
    // Half of Fade's 2 s is 1 s: nine steps of 0.1 s stay below it and the tenth leaves. Without a
    // duration Idle is current in that same step.
    w.Run(0.9f, 0.1f);
    EXPECT_TRUE(w.Current("Fade"));
    w.world.Step(0.1f);
    EXPECT_TRUE(w.Current("Idle"));
}

TEST(Animator, TheEndEventIsCalledOnceAndOncePerLoop) {
    AnimatorWorld w;
    w.animator->Play("Logo");
    // The run goes on 2 s past the event, through the blend and into Shown, so a repeated call
    // would show up as a second Ping.
    w.Run(4.0f, 0.1f);
    EXPECT_EQ(Pings(CallLog::Take()), 1);

    w.animator->Play("Spin");
    // The loop ends at 1, 2 and 3 s fall inside 3.5 s, which gives three calls. The normalised
    // time of a looping state is not wrapped: 3.5 means three full loops and a half.
    w.Run(3.5f, 0.1f);
    EXPECT_EQ(Pings(CallLog::Take()), 3);
    EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.5f, 1e-3f);
}

TEST(Animator, AnEventCallsEveryBehaviourThatRegisteredItsName) {
    AnimatorWorld w;
    Probe* second = w.probe->gameObject()->AddComponent<Probe>();
    // The label is the prefix of a probe's log lines. It keeps the second probe's call out of
    // Pings, which must still find just one for Hero.
    second->label = "Second";
    w.animator->Play("Logo");
    w.Run(2.1f, 0.1f);
    const std::string log = CallLog::Take();
    EXPECT_EQ(Pings(log), 1);
    EXPECT_NE(log.find("Second.Ping"), std::string::npos);
}

TEST(Animator, PlayStartsAtANormalisedTimeAndRestartsTheCurrentStateAtZero) {
    AnimatorWorld w;
    // Half of 2 s is 1 s in, and 0.5 s more adds a quarter: 0.75. The state info shows the new
    // start at once, before a step.
    w.animator->Play("Logo", 0, 0.5f);
    EXPECT_FLOAT_EQ(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    w.Run(0.5f, 0.1f);
    EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4f);
    // Playing the current state without a time leaves it running where it is; an explicit time of
    // 0 starts it over.
    w.animator->Play("Logo");
    EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4f);
    w.animator->Play("Logo", 0, 0);
    EXPECT_EQ(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The first pass stopped at 1.5 s, short of the event at 2 s, so the single Ping comes from
    // the restarted pass.
    w.Run(2.1f, 0.1f);
    EXPECT_EQ(Pings(CallLog::Take()), 1);
}

// Four different ways to hold an animator must leave it where it was: 0.5 s into 2 s is 0.25. The
// 3 s that follow would carry it past the end event, so both the position and the missing Ping
// show that it stood still.
TEST(Animator, SpeedZeroDisabledAndTimeScaleZeroHold) {
    struct Row {
        const char* name;
        std::function<void(AnimatorWorld&)> hold;
    };
    const Row rows[] = {
        {"speed 0", [](AnimatorWorld& w) { w.animator->speed = 0; }},
        {"disabled", [](AnimatorWorld& w) { w.animator->SetEnabled(false); }},
        {"inactive", [](AnimatorWorld& w) { w.probe->gameObject()->SetActive(false); }},
        {"time scale 0", [](AnimatorWorld&) { Time::SetTimeScale(0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnimatorWorld w;
        w.animator->Play("Logo");
        w.Run(0.5f, 0.1f);
        row.hold(w);
        w.Run(3.0f, 0.1f);
        EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
        EXPECT_EQ(Pings(CallLog::Take()), 0);
    }
}

TEST(Animator, StateHashesAndParameters) {
    AnimatorWorld w;
    // The short hash covers the state's name and the full one "Layer.State"; nameHash equals the
    // full one. IsName takes the path here and the bare name in other tests.
    AnimatorStateInfo face = w.animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_EQ(face.shortNameHash, StringToHash("Blink"));
    EXPECT_EQ(face.fullPathHash, StringToHash("Face.Blink"));
    EXPECT_EQ(face.nameHash, face.fullPathHash);
    EXPECT_EQ(face.tagHash, StringToHash("Eyes"));
    EXPECT_TRUE(face.IsName("Face.Blink"));
    EXPECT_TRUE(face.IsTag("Eyes"));
    EXPECT_FALSE(face.IsTag("Intro"));
    EXPECT_TRUE(face.loop);
    EXPECT_TRUE(w.animator->HasState(0, StringToHash("Base Layer.Logo")));
    // States are looked up within the given layer, and Logo belongs to layer 0.
    EXPECT_FALSE(w.animator->HasState(1, StringToHash("Logo")));
    w.animator->Play(StringToHash("Logo"));
    EXPECT_TRUE(w.animator->GetCurrentAnimatorStateInfo(0).IsTag("Intro"));
    EXPECT_EQ(w.animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);

    EXPECT_EQ(w.animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(w.animator->GetInteger(Animator::StringToHash("Count")), 2);
    w.animator->SetBool(Animator::StringToHash("On"), true);
    EXPECT_TRUE(w.animator->GetBool("On"));
    CapturingLogSink log;
    // An unknown name and a setter of the wrong type (Speed is a Float) log one warning each, and
    // Speed keeps its default of 1.5.
    w.animator->SetFloat("Missing", 1);
    w.animator->SetInteger("Speed", 3);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_EQ(w.animator->GetFloat("Speed"), 1.5f);
}

// The flag silences the message alone: the write of the wrong type is still refused, and an
// unknown Bool still reads as false. Switched on again, the next bad write warns, so the one
// message counted is that one.
TEST(Animator, ParameterWarningsCanBeMuted) {
    AnimatorWorld w;
    w.animator->logWarnings = false;
    CapturingLogSink log;
    w.animator->SetFloat("Missing", 1);
    w.animator->SetInteger("Speed", 3);
    EXPECT_EQ(w.animator->GetBool("Missing"), false);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    EXPECT_EQ(w.animator->GetFloat("Speed"), 1.5f);
    w.animator->logWarnings = true;
    w.animator->SetFloat("Missing", 1);
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST(Animator, EachAnimatorPlaysItsOwnCopyOfTheController) {
    AnimatorWorld w;
    Animator* other = AddProbe(w.world, "Other")->gameObject()->AddComponent<Animator>();
    other->SetController(w.controller.get());
    // Index 1 of layer 0 is Logo. At speed 2, 0.5 s covers 1 s of its 2 s, so 0.5; the other
    // animator is at 0.25, and the shared source controller still holds speed 1.
    w.animator->runtimeAnimatorController()->layers[0].states[1].speed = 2;
    w.animator->Play("Logo");
    other->Play("Logo");
    w.Run(0.5f, 0.1f);
    EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(other->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    EXPECT_EQ(w.controller->layers[0].states[1].speed, 1.0f);
}

// Runs the same steps with the flag off and on. Kept, the parameters and the state reached survive
// the deactivation; reset, the animator is back in Idle with On false and Speed at 1.5.
TEST(Animator, ResetOnDisableRestartsFromTheEntryStatesAndDefaultsOnTheNextActivation) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset on disable" : "kept");
        AnimatorWorld w;
        w.animator->resetOnDisable = reset;
        w.animator->SetBool("On", true);
        w.animator->SetFloat("Speed", 3);
        w.animator->Play("Logo");
        w.Run(2.1f, 0.1f);
        EXPECT_EQ(Pings(CallLog::Take()), 1);
        w.probe->gameObject()->SetActive(false);
        w.probe->gameObject()->SetActive(true);
        EXPECT_EQ(w.Current("Idle"), reset);
        EXPECT_EQ(w.animator->GetBool("On"), !reset);
        EXPECT_EQ(w.animator->GetFloat("Speed"), reset ? 1.5f : 3.0f);
        // The replay below needs a fresh start, so the pass that kept its state ends here.
        if (!reset) continue;
        // Played again from its start, the clip's end event comes again.
        w.animator->Play("Logo");
        w.Run(2.1f, 0.1f);
        EXPECT_EQ(Pings(CallLog::Take()), 1);
    }
}

TEST(Animator, TheCullingModeIsKeptAsStateAndCopiedWithTheObject) {
    AnimatorWorld w;
    EXPECT_EQ(w.animator->cullingMode, AnimatorCullingMode::AlwaysAnimate);
    w.animator->cullingMode = AnimatorCullingMode::CullCompletely;
    w.animator->Play("Logo");
    // This engine animates whatever the mode.
    w.Run(0.5f, 0.1f);
    EXPECT_NEAR(w.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
    // Copying the object must carry the mode along, since the value differs from the default
    // checked above.
    GameObject* copy = w.world.Instantiate(w.animator->gameObject());
    EXPECT_EQ(copy->GetComponent<Animator>()->cullingMode, AnimatorCullingMode::CullCompletely);
}

// A malformed controller and the complete message it must raise. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct BadController {
    const char* name;
    const char* data;
    const char* error;
};

// Each message gives the file's path, then the place in the JSON, then the reason. Most rows have
// one mistake; UnknownType also has no layers, yet its parameter is reported, so parameters are
// checked before layers. EventAfterTheEnd gives no length, so its event at 2 s is measured against
// the default one, which is shorter.
const BadController kBadControllers[] = {
    {"NoLayers", R"({"layers": []})", "bad.json: layers: a controller needs a layer"},
    {"NoStates", R"({"layers": [{"states": []}]})", "bad.json: layers[0].states: a layer needs a state"},
    {"ZeroLength", R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})",
     "bad.json: layers[0].states[0].length: expected a length above 0"},
    {"UnknownDestination", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
     "bad.json: layers[0].states[0].transitions[0].to: no state 'B' in the layer"},
    {"UnknownParameter",
     R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "X"}]}]}]}]})",
     "bad.json: layers[0].states[0].transitions[0].conditions[0].parameter: no parameter 'X'"},
    {"ModeOfAnotherType",
     R"({"parameters": [{"name": "F", "type": "Float"}], "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]}]}]})",
     "bad.json: layers[0].states[0].transitions[0].conditions[0].mode: does not fit the parameter's type"},
    {"NeverFires", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
     "bad.json: layers[0].states[0].transitions[0]: a transition needs conditions or an exit time"},
    {"EventAfterTheEnd", R"({"layers": [{"states": [{"name": "A", "events": [{"time": 2, "function": "F"}]}]}]})",
     "bad.json: layers[0].states[0].events[0].time: expected a time of the clip (0 to its length)"},
    {"UnknownType", R"({"parameters": [{"name": "P", "type": "Vector"}], "layers": []})",
     "bad.json: parameters[0].type: unknown name \"Vector\""},
    {"TwoStatesOfOneName", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
     "bad.json: layers[0].states[1].name: a second state 'A'"},
};

class BadControllers : public testing::TestWithParam<BadController> {};

TEST_P(BadControllers, AreRefusedWithTheirPlace) {
    // Loading without an exception fails the test explicitly, and the text must match in full, so
    // a change to the wording or the path needs a change in the table.
    try {
        AnimatorController::FromJson(json::parse(GetParam().data), "Bad", "bad.json");
        FAIL() << "loaded";
    } catch (const InvalidDataException& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Animator, BadControllers, testing::ValuesIn(kBadControllers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korv::engine::test
