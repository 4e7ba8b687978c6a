// The animation-event runner: when its entries fire (once per loop, once per
// visit, on the next state of a transition), what they pass to handlers, where
// spawned effects land, re-arming, and the entries it skips for lack of a
// target or an effect.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "presentation/animation/AnimatorEvents.h"
#include "presentation/effects/EffectsTypes.h"

namespace {

using korv::engine::Animator;
using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Vector3;

// Records each handler call with the watched animator's time at that moment.
class EventsReceiver : public korv::engine::Behaviour {
public:
    // One handler call: its name with the argument written into it, the normalised time of the
    // state it belongs to, and whether a transition was running.
    struct Call {
        std::string what;
        float time;
        bool inTransition;
    };
    // Has to be set before a handler runs, because Record uses it without a null check; the
    // fixture does so right after adding the component.
    korv::engine::Ref<Animator> watched;
    std::vector<Call> calls;

    // Binds the names that entries put in MethodCall to the handlers. A handler that is not listed
    // here cannot be reached by its name.
    static void Register() {
        korv::engine::ComponentTypes::Register<EventsReceiver>("AnimatorEventsTestReceiver")
            .Message("Hit", &EventsReceiver::Hit)
            .Message("Count", &EventsReceiver::Count)
            .Message("Scale", &EventsReceiver::Scale);
    }
    void Hit() { Record("Hit"); }
    void Count(int n) { Record("Count(" + std::to_string(n) + ")"); }
    // std::to_string writes a float with six decimals, so 1.5 is recorded as "Scale(1.500000)",
    // the text the Float case expects.
    void Scale(float f) { Record("Scale(" + std::to_string(f) + ")"); }
    std::vector<float> Times() const {
        std::vector<float> out;
        for (const Call& c : calls) out.push_back(c.time);
        return out;
    }

private:
    void Record(const std::string& what) {
        Animator* a = watched.get();
        // During a transition the time is taken from the state being entered, otherwise from the
        // current one. Without this choice a call made for the incoming state would be recorded
        // with the time of the outgoing state.
        const auto info = a->IsInTransition(0) ? a->GetNextAnimatorStateInfo(0) : a->GetCurrentAnimatorStateInfo(0);
        // The time counts loops in its whole part: the second pass of a looping state at its
        // middle is recorded as 1.5, not 0.5.
        calls.push_back({what, info.normalizedTime, a->IsInTransition(0)});
    }
};

// Loop (1 s, looping); "Go" leads to Once (1 s), which goes back to Loop at its end;
// Blend (1 s) crosses into Next (2 s) from half its length over 0.5 s.
const char* kEventsController = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "entry": "Loop", "states": [
    {"name": "Loop", "loop": true, "transitions": [{"to": "Once", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
    {"name": "Once", "transitions": [{"to": "Loop", "exitTime": 1}]},
    {"name": "Blend", "transitions": [{"to": "Next", "exitTime": 0.5, "duration": 0.5}]},
    {"name": "Next", "length": 2}]}]})";

constexpr float kEventsFrame = 0.125f;  // exact in binary: normalised times land on the fire times

class AnimatorEventsTest : public ::testing::Test {
protected:
    AnimatorEventsTest() {
        RegisterEffectsTypes();
        EventsReceiver::Register();
        korv::engine::RegisterPhysicsTypes();
        controller = korv::engine::AnimatorController::FromJson(nlohmann::json::parse(kEventsController), "Test",
                                                                "test.controller.json");
        model = world.CreateGameObject("Model");
        animator = model->AddComponent<Animator>();
        // The animator gets a plain pointer; the controller itself stays owned by the fixture's
        // member.
        animator->SetController(controller.get());
        receiver = model->AddComponent<EventsReceiver>();
        receiver->watched = animator;
    }
    // State names carry the layer name in front, since that full path is what gets hashed: "Loop"
    // becomes "Base Layer.Loop". The handler is set to "Hit" because a fresh entry's MethodCall is
    // "NULL".
    AnimEvent Entry(const std::string& state, float fireTime, AnimEventType type = AnimEventType::FireMethod) {
        AnimEvent e;
        e.stateName = "Base Layer." + state;
        e.fireTime = fireTime;
        e.eventType = type;
        e.MethodCall = "Hit";
        return e;
    }
    // A runner made from a template with these entries, watching the model's animator.
    AnimatorEvents* Runner(std::vector<AnimEvent> entries) {
        GameObject* t = world.CreateTemplate("Events");
        // The entries are put on the template, not on the finished object, so that the copy hashes
        // its state names and remembers its fire times when it is created.
        t->AddComponent<AnimatorEvents>()->Events = std::move(entries);
        GameObject* o = world.Instantiate(t, model->transform());
        auto* runner = o->GetComponent<AnimatorEvents>();
        runner->SetTarget(model->transform());
        // A runner is made disabled, and giving it an animator switches it on, so this call comes
        // last, when the target is already set.
        runner->SetAnimator(animator);
        return runner;
    }
    void Run(float seconds) {
        // Steps until the summed time reaches the wanted length. Eighths add up without rounding,
        // so Run(0.75) makes exactly six frames and Run(3) makes 24.
        for (float t = 0; t < seconds; t += kEventsFrame) world.Step(kEventsFrame);
    }

    korv::engine::World world;
    std::unique_ptr<korv::engine::AnimatorController> controller;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    EventsReceiver* receiver = nullptr;
};

TEST_F(AnimatorEventsTest, MadeOffHashedAndKeepingItsFireTimes) {
    GameObject* t = world.CreateTemplate("Events");
    t->AddComponent<Animator>();
    t->AddComponent<AnimatorEvents>()->Events = {Entry("Loop", 0.25f)};
    auto* runner = world.Instantiate(t)->GetComponent<AnimatorEvents>();
    EXPECT_FALSE(runner->enabled());
    // The runner has picked up the animator on its own object by itself, yet it stays off until
    // SetAnimator is called.
    EXPECT_EQ(runner->animator.get(), runner->GetComponent<Animator>());
    EXPECT_EQ(runner->Events[0].DefaultFireTime(), 0.25f);
    EXPECT_EQ(runner->Events[0].animationStateHash(), Animator::StringToHash("Base Layer.Loop"));
    EXPECT_EQ(AnimEvent().MethodCall, "NULL");
    // The enabled state follows the argument: null leaves the runner off and a live animator turns
    // it on.
    runner->SetAnimator(nullptr);
    EXPECT_FALSE(runner->enabled());
    runner->SetAnimator(animator);
    EXPECT_TRUE(runner->enabled());
    // Its animator gone, it switches itself off.
    world.DestroyImmediate(model);
    // The runner is given two frames to notice the loss; it must be off by the end of them.
    world.Step(kEventsFrame);
    world.Step(kEventsFrame);
    EXPECT_FALSE(runner->enabled());
}

TEST_F(AnimatorEventsTest, OnALoopingStateAnEntryFiresOncePerLoop) {
    // Three seconds of a one-second loop reach the middle three times. The exact comparison also
    // shows that a call comes in the very frame that reaches the fire time, not one frame later.
    Runner({Entry("Loop", 0.5f)});
    Run(3);
    EXPECT_EQ(receiver->Times(), (std::vector<float>{0.5f, 1.5f, 2.5f}));
}

TEST_F(AnimatorEventsTest, OnAOneShotStateAnEntryFiresOncePerVisitAndReArmsWhenItsStateIsLeft) {
    AnimatorEvents* runner = Runner({Entry("Once", 0.5f)});
    // Jumps straight into the one-shot state, past the "Go" trigger, so that the visit starts with
    // the first frame of the run.
    animator->Play("Once");
    Run(0.75f);
    EXPECT_EQ(receiver->Times(), (std::vector<float>{0.5f}));
    // A fired entry is disarmed by moving its fire time ten up, 0.5 to 10.5, which this one-second
    // state does not reach before it is left.
    EXPECT_EQ(runner->Events[0].fireTime, 10.5f);
    Run(1);  // back in Loop: re-armed
    EXPECT_EQ(runner->Events[0].fireTime, 0.5f);
    animator->SetTrigger("Go");
    // The second visit records 0.5 again, which needs both the re-arming and a time that restarts
    // with the visit.
    Run(1.5f);
    EXPECT_EQ(receiver->Times(), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(AnimatorEventsTest, ResetEventsFiresEveryEntryAgainAtItsConfiguredTime) {
    AnimatorEvents* runner = Runner({Entry("Once", 0.25f), Entry("Once", 0.5f)});
    animator->Play("Once");
    Run(0.75f);
    ASSERT_EQ(receiver->calls.size(), 2u);
    // After 0.75 s both entries have fired and stand at 10.25 and 10.5. The reset puts back the
    // remembered times while the state is still being visited.
    runner->ResetEvents();
    EXPECT_EQ(runner->Events[0].fireTime, 0.25f);
    EXPECT_EQ(runner->Events[1].fireTime, 0.5f);
    world.Step(kEventsFrame);
    // The state is already past 0.25 and 0.5, so a single frame fires both entries once more: two
    // calls before the reset and two after it make four.
    EXPECT_EQ(receiver->calls.size(), 4u);
}

TEST_F(AnimatorEventsTest, AnEntryOfTheNextStateFiresDuringTheTransition) {
    Runner({Entry("Next", 0.125f)});
    animator->Play("Blend");
    // Blend begins to cross at 0.5 s and is done at 1 s. Next lasts 2 s, so its 0.125 is reached
    // 0.25 s after its start, at 0.75 s, in the middle of the crossing.
    Run(1.5f);
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_TRUE(receiver->calls[0].inTransition);
    EXPECT_EQ(receiver->calls[0].time, 0.125f);  // a quarter second into Next's two
}

struct ParamCase {
    const char* name;
    AnimEvent::ParamType type;
    const char* method;
    // The raw stored number. A Float entry reads it in thousandths, so 1500 arrives as 1.5; the
    // None case carries a 7 that its handler never receives.
    int32_t param;
    const char* call;  // "" for none
};

class AnimatorEventsParams : public AnimatorEventsTest, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(AnimatorEventsParams, TheHandlerGetsTheEntrysArgument) {
    AnimEvent e = Entry("Loop", 0.25f);
    e.paramType = GetParam().type;
    e.MethodCall = GetParam().method;
    e.functionParam = GetParam().param;
    Runner({e});
    // Half a second passes 0.25 once and ends before 1.25, so an entry that works makes exactly
    // one call.
    Run(0.5f);
    // A first character of zero means the empty string, the mark of a case that must make no call.
    // The early return keeps the check for one call from running.
    if (*GetParam().call == 0) {
        EXPECT_TRUE(receiver->calls.empty());
        return;
    }
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(receiver->calls[0].what, GetParam().call);
}

// The last case casts 3 into the parameter type. Its method "Hit" exists, so the silence comes
// from the type and not from a missing handler.
INSTANTIATE_TEST_SUITE_P(AnimatorEvents, AnimatorEventsParams,
                         ::testing::Values(ParamCase{"None", AnimEvent::ParamType::None, "Hit", 7, "Hit"},
                                           ParamCase{"Int", AnimEvent::ParamType::Int, "Count", 7, "Count(7)"},
                                           ParamCase{"Float", AnimEvent::ParamType::Float, "Scale", 1500,
                                                     "Scale(1.500000)"},
                                           ParamCase{"Unknown", static_cast<AnimEvent::ParamType>(3), "Hit", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimEvent, FloatArgumentsAreKeptInThousandthsTruncated) {
    AnimEvent e;
    // The float overload multiplies by a thousand and cuts toward zero: 1.9 becomes 1, and -1.9
    // below becomes -1, where rounding down would give -2.
    e.SetFunctionParam(0.0019f);
    EXPECT_EQ(e.GetFunctionParam(), 1);
    e.SetFunctionParam(-0.0019f);
    EXPECT_EQ(e.GetFunctionParam(), -1);
    e.SetFunctionParam(1.5f);
    EXPECT_EQ(e.GetFunctionParam(), 1500);
    EXPECT_EQ(e.GetFunctionParamAsFloat(), 1.5f);
    // An int argument picks the other overload, which stores the number unscaled; 12 stays 12 and
    // does not become 12000.
    e.SetFunctionParam(12);
    EXPECT_EQ(e.GetFunctionParam(), 12);
    e.stateName = "Base Layer.Attack";
    e.fireTime = 0.3f;
    // Init remembers 0.3 as the default fire time and hashes the state name. The change to 4
    // afterwards touches the current time and leaves the default alone.
    e.Init();
    e.fireTime = 4;
    // Clone takes over the configured values, including the current fire time of 4, but neither
    // the default nor the hash. Those stay zero until the copy has its own Init.
    const AnimEvent copy = e.Clone();
    EXPECT_EQ(copy.stateName, e.stateName);
    EXPECT_EQ(copy.fireTime, 4.0f);
    EXPECT_EQ(copy.DefaultFireTime(), 0.0f);
    EXPECT_EQ(copy.animationStateHash(), 0);
    // Reset goes back to the time that Init remembered, not to the one last assigned.
    e.Reset();
    EXPECT_EQ(e.fireTime, 0.3f);
}

struct SurfaceCase {
    const char* name;
    float height;    // of the target above the ground's top
    bool cast;
    float spawnedAt;  // height of the copy
};

class AnimatorEventsSurface : public AnimatorEventsTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(AnimatorEventsSurface, ASpawnLandsOnTheSurfaceAtMostFiveUnitsDown) {
    GameObject* ground = world.CreateGameObject("Ground");
    // The box is one unit high and centred at -0.5, so its top lies at y = 0 and the target's
    // height is also its distance to the surface.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<korv::engine::BoxCollider>()->size = {20, 1, 20};
    GameObject* effect = world.CreateTemplate("Spark");
    AnimEvent e = Entry("Loop", 0.25f, AnimEventType::Instantiate);
    e.effect = effect;
    e.castToSurface = GetParam().cast;
    e.rotation = Rotation::MatchTarget;
    Runner({e});
    model->transform()->SetPosition({1, GetParam().height, 2});
    model->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Run(0.5f);
    GameObject* copy = nullptr;
    // The test has no handle on the spawned copy, so it looks for the name that instantiating the
    // "Spark" template gives.
    for (korv::engine::Transform* t : world.FindObjectsOfType<korv::engine::Transform>())
        if (t->gameObject()->name() == "Spark(Clone)") copy = t->gameObject();
    ASSERT_NE(copy, nullptr);
    // The copy stands at the root of the scene and is not a child of the target, so it does not
    // move along with the model later.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_NEAR(Vector3::Distance(copy->transform()->position(), {1, GetParam().spawnedAt, 2}), 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(copy->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
}

// The limit of five is inclusive: from height 5 the copy lands at 0, while from 5.5 no surface is
// in reach and it stays at 5.5. Without the cast, height 3 is kept although the ground is near.
INSTANTIATE_TEST_SUITE_P(AnimatorEvents, AnimatorEventsSurface,
                         ::testing::Values(SurfaceCase{"Near", 3, true, 0}, SurfaceCase{"FiveAbove", 5, true, 0},
                                           SurfaceCase{"TooHigh", 5.5f, true, 5.5f},
                                           SurfaceCase{"NotCast", 3, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorEventsTest, RandomRotationsTurnOnlyTheNamedAxes) {
    GameObject* effect = world.CreateTemplate("Spark");
    AnimEvent e = Entry("Loop", 0.25f, AnimEventType::Instantiate);
    e.effect = effect;
    e.rotation = Rotation::Random_Y;
    // Copied from the first entry so that the two differ in nothing but the rotation mode.
    AnimEvent none = e;
    none.rotation = Rotation::NONE;
    Runner({e, none});
    Run(0.5f);
    std::vector<GameObject*> copies;
    for (korv::engine::Transform* t : world.FindObjectsOfType<korv::engine::Transform>())
        if (t->gameObject()->name() == "Spark(Clone)") copies.push_back(t->gameObject());
    ASSERT_EQ(copies.size(), 2u);
    // A turn about y leaves the up vector where it was whatever angle was drawn, so the check does
    // not depend on the random number.
    const Vector3 up = copies[0]->transform()->up();
    EXPECT_NEAR(Vector3::Distance(up, Vector3::up()), 0, 1e-4f);  // about y only
    // Relies on the objects being found in the order they were spawned, which puts the copy of the
    // second entry, the one with NONE, at index 1.
    EXPECT_EQ(copies[1]->transform()->rotation(), Quaternion());
}

TEST_F(AnimatorEventsTest, AnEntryWithoutTargetOrEffectIsSkippedWithAnErrorNamingItsState) {
    GameObject* effect = world.CreateTemplate("Spark");
    AnimEvent noEffect = Entry("Loop", 0.25f, AnimEventType::Instantiate);
    AnimEvent spawn = Entry("Loop", 0.25f, AnimEventType::Instantiate);
    spawn.effect = effect;
    // The valid spawn stands last on purpose of the check below: it is reached only if the two
    // entries before it are skipped and do not end the pass.
    AnimatorEvents* runner = Runner({noEffect, Entry("Loop", 0.25f), spawn});
    // Cleared after Runner has called SetTarget, so the first and last entries still have the
    // model as their target.
    runner->Events[1].target = nullptr;
    CapturingLogSink log;
    Run(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Base Layer.Loop' has no effect"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Base Layer.Loop' has no target"));
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);  // once per pass, not per frame
    EXPECT_TRUE(receiver->calls.empty());
    int copies = 0;
    // The comparison counts as 0 or 1, so the sum is the number of copies in the world.
    for (korv::engine::Transform* t : world.FindObjectsOfType<korv::engine::Transform>())
        copies += t->gameObject()->name() == "Spark(Clone)";
    EXPECT_EQ(copies, 1);
}

TEST_F(AnimatorEventsTest, ForcedUpdatesFireTheStatesEntriesAndReArmTheOthers) {
    AnimatorEvents* runner = Runner({Entry("Once", 0.25f), Entry("Once", 0.75f), Entry("Loop", 0.25f)});
    // A time that differs from the default makes the re-arming visible: it has to be back at 0.25
    // afterwards.
    runner->Events[2].fireTime = 3;
    // No frame is stepped; the time and the state come from the arguments. At 0.5 in Once the
    // first entry is due and moves to 10.25, the second at 0.75 is not yet due, and the Loop entry
    // belongs to another state and is re-armed.
    runner->ForceEventsUpdate(0.5f, Animator::StringToHash("Base Layer.Once"));
    EXPECT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(runner->Events[0].fireTime, 10.25f);
    EXPECT_EQ(runner->Events[1].fireTime, 0.75f);
    EXPECT_EQ(runner->Events[2].fireTime, 0.25f);
}

TEST(AnimatorEventsData, EntriesComeFromTemplateDataAndCopyWithTheirObject) {
    korv::engine::World world;
    RegisterEffectsTypes();
    // Enumerations are written as numbers in the data: event type 1 is FireMethod, rotation 5 is
    // Random_XY and parameter type 2 is Float. Reordering those enumerators would change the
    // meaning of stored templates. The target is a path that begins with the template's own root
    // name.
    const auto data = nlohmann::json::parse(R"({"template": {"name": "Events", "children": [{"name": "Spot"}],
      "components": [{"type": "AnimatorEvents", "fields": {"Events": [
        {"stateName": "Base Layer.Attack", "layer": 1, "fireTime": 0.4, "eventType": 1, "MethodCall": "Scale",
         "target": "Events/Spot", "rotation": 5, "paramType": 2, "functionParam": 1500}]}}]}})");
    GameObject* t = korv::engine::SceneBuilder::BuildTemplate(world, data, "events.template.json");
    const AnimEvent& e = t->GetComponent<AnimatorEvents>()->Events.at(0);
    EXPECT_EQ(e.stateName, "Base Layer.Attack");
    EXPECT_EQ(e.layer, 1);
    EXPECT_EQ(e.fireTime, 0.4f);
    EXPECT_EQ(e.eventType, AnimEventType::FireMethod);
    EXPECT_EQ(e.MethodCall, "Scale");
    EXPECT_EQ(e.rotation, Rotation::Random_XY);
    EXPECT_EQ(e.paramType, AnimEvent::ParamType::Float);
    EXPECT_EQ(e.functionParam, 1500);
    // Stops the test here when the path did not resolve, since the next line goes through the
    // reference.
    ASSERT_TRUE(e.target);
    EXPECT_EQ(e.target->gameObject()->name(), "Spot");
    // A copy's entry targets the copy's own child, hashed and armed at its creation.
    GameObject* copy = world.Instantiate(t);
    const AnimEvent& c = copy->GetComponent<AnimatorEvents>()->Events.at(0);
    // Had the reference been copied as it is, the new object would fire at the template's child;
    // it must point into the copy's own hierarchy.
    EXPECT_EQ(c.target.get(), copy->transform()->Find("Spot"));
    EXPECT_EQ(c.animationStateHash(), Animator::StringToHash("Base Layer.Attack"));
    EXPECT_EQ(c.DefaultFireTime(), 0.4f);
}

TEST(PlayerEventsHandler, OutsideABattleTheShotOnlyLogsTheMissingController) {
    korv::engine::World world;
    RegisterEffectsTypes();
    auto* handler = world.CreateGameObject("Hero")->AddComponent<PlayerEventsHandler>();
    EXPECT_FALSE(handler->enabled());
    CapturingLogSink log;
    // The message reaches the handler although the component is disabled. With no battle
    // controller in this world, the outcome is the logged error.
    handler->gameObject()->SendMessage("SpawnBullet");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameLogic"));
}

}  // namespace
