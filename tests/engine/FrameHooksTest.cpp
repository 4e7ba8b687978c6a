// The per-frame calls reach the behaviours whose class declares the hook
// (itself or through a class between it and Behaviour), in the frame's order,
// and the frame's sweep drops what a destruction left.

#include <cctype>

#include <gtest/gtest.h>

#include "engine/Probe.h"

namespace korv::engine::test {
namespace korvane_frame_hooks_test {

constexpr float kDt = 0.02f;  // one fixed step per frame

// Overrides Start alone, which is not a per-frame hook, so its record holds no hook bits and its
// name should be missing from the frame passes.
class Quiet : public Behaviour {
public:
    void Start() override { CallLog::Add(name() + ".Start"); }
};

class Ticker : public Behaviour {
public:
    // Runs after the call is logged. It receives the ticker itself, so a test can make it act in a
    // single frame by clearing it.
    std::function<void(Ticker&)> onUpdate;
    void Start() override { CallLog::Add(name() + ".Start"); }
    void Update() override {
        CallLog::Add(name() + ".Update");
        if (onUpdate) onUpdate(*this);
    }
};

// Update from Ticker, LateUpdate of its own.
class LateTicker : public Ticker {
public:
    void LateUpdate() override { CallLog::Add(name() + ".LateUpdate"); }
};

// Made through Quiet's type record by a maker that returns this class.
class QuietMade : public Quiet {};
class TickingMade : public QuietMade {
public:
    void FixedUpdate() override { CallLog::Add(name() + ".FixedUpdate"); }
};

// The tests that build a world call this first, since each of them creates components of these
// types.
void RegisterTypes() {
    ComponentTypes::Register<Quiet>("FrameHooksQuiet");
    ComponentTypes::Register<Ticker>("FrameHooksTicker");
    // Order -5 puts it ahead of behaviours with the default order, whatever the order of creation.
    ComponentTypes::Register<LateTicker>("FrameHooksLateTicker").Base<Ticker>().Order(-5);
    ComponentTypes::Register<TickingMade>("FrameHooksTickingMade");
    ComponentTypes::Register<QuietMade>("FrameHooksQuietMade");
    // From here on the record of QuietMade makes TickingMade objects. The record's own class
    // declares no per-frame hook while the instance does, which is the mismatch the instance test
    // needs.
    TypeOf<QuietMade>().create = [] { return std::unique_ptr<Component>(new TickingMade()); };
}

template <class T>
T* AddTo(World& world, const std::string& name) {
    return world.CreateGameObject(name)->AddComponent<T>();
}

// The type is given as a function so that the record is looked up when the test runs and not while
// the static table is being built.
struct HooksRow {
    const char* name;
    const ComponentType& (*type)();
    uint8_t hooks;
};

const HooksRow kHooksRows[] = {
    {"none", []() -> const ComponentType& { return TypeOf<Quiet>(); }, 0},
    {"own Update", []() -> const ComponentType& { return TypeOf<Ticker>(); }, kUpdateHook},
    {"inherited Update, own LateUpdate", []() -> const ComponentType& { return TypeOf<LateTicker>(); },
     kUpdateHook | kLateUpdateHook},
    {"own FixedUpdate under a class with none", []() -> const ComponentType& { return TypeOf<TickingMade>(); },
     kFixedUpdateHook},
    {"all three", []() -> const ComponentType& { return TypeOf<Probe>(); }, kEveryFrameHook},
};

class FrameHooksTable : public ::testing::TestWithParam<HooksRow> {};

TEST_P(FrameHooksTable, TheClassRecordHoldsTheHooksItDeclares) {
    EXPECT_EQ(GetParam().type().frameHooks, GetParam().hooks);
}

INSTANTIATE_TEST_SUITE_P(Rows, FrameHooksTable, ::testing::ValuesIn(kHooksRows),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "own
                             // Update" becomes "own_Update". The cast is there because isalnum is
                             // undefined for negative char values.
                             std::string n;
                             for (const char* c = info.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

TEST(FrameHooks, EachHookRunsInExecutionThenCreationOrderAcrossClasses) {
    RegisterTypes();
    World world;
    AddTo<Ticker>(world, "A");
    AddTo<Quiet>(world, "Q");
    AddProbe(world, "P");
    AddTo<LateTicker>(world, "L");
    world.Step(kDt);
    // Drops the creation calls and the first frame's Starts, leaving one settled frame to compare.
    CallLog::Take();
    world.Step(kDt);
    // L was created last but leads its passes through order -5; A and P then follow in creation
    // order. Q declares none of the hooks and never shows up, and A is missing from the two passes
    // it does not declare.
    EXPECT_EQ(CallLog::Take(), "P.FixedUpdate L.Update A.Update P.Update L.LateUpdate P.LateUpdate");
}

TEST(FrameHooks, AnInstanceOfAnotherClassThanItsRecordGetsItsOwnHooks) {
    RegisterTypes();
    World world;
    GameObject* made = world.CreateGameObject("M");
    made->AddComponent(TypeOf<QuietMade>());
    // The copy goes through the same replaced maker, so it too must be a TickingMade and get
    // FixedUpdate.
    world.Instantiate(made);
    CallLog::Take();
    world.Step(kDt);
    // The first frame runs no fixed step, so FixedUpdate can only be seen from the second one.
    EXPECT_EQ(CallLog::Take(), "M.Start M(Clone).Start");
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "M.FixedUpdate M(Clone).FixedUpdate");
}

TEST(FrameHooks, ABehaviourAddedInUpdateGetsItsFirstUpdateNextFrame) {
    RegisterTypes();
    World world;
    Ticker* a = AddTo<Ticker>(world, "A");
    world.Step(kDt);
    a->onUpdate = [&world](Ticker& self) {
        self.onUpdate = nullptr;
        // B joins while the Update pass is running. It must not be called in that pass, and its
        // Start has to come before its first Update in the next frame.
        AddTo<Ticker>(world, "B");
    };
    CallLog::Take();
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.Update");
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "B.Start A.Update B.Update");
}

TEST(FrameHooks, ABehaviourDestroyedInAPassGetsNoLaterCallAndLeavesItsObject) {
    RegisterTypes();
    World world;
    Ticker* a = AddTo<Ticker>(world, "A");
    GameObject* b = world.CreateGameObject("B");
    Ticker* first = b->AddComponent<Ticker>();
    b->AddComponent<Ticker>();
    world.Step(kDt);
    a->onUpdate = [first](Ticker& self) {
        self.onUpdate = nullptr;
        // The first ticker on B is still waiting for its turn in this pass when A destroys it, so
        // the single B.Update logged comes from the second ticker.
        DestroyImmediate(first);
    };
    CallLog::Take();
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "A.Update B.Update");
    EXPECT_EQ(b->Components().size(), 2u);  // the transform and the second ticker
}

TEST(FrameHooks, AComponentDestroyedBetweenFramesLeavesItsObjectAtTheNextFramesEnd) {
    RegisterTypes();
    World world;
    GameObject* o = world.CreateGameObject("O");
    Quiet* quiet = o->AddComponent<Quiet>();
    o->AddComponent<Ticker>();
    world.Step(kDt);
    // Destroyed outside a frame, the component is dead at once but its slot stays until the sweep:
    // transform, Quiet and Ticker make three, then two after the next step.
    world.DestroyImmediate(quiet);
    EXPECT_EQ(o->Components().size(), 3u);  // kept, dead, until the frame's sweep
    world.Step(kDt);
    EXPECT_EQ(o->Components().size(), 2u);
    EXPECT_NE(o->GetComponent<Ticker>(), nullptr);
}

TEST(FrameHooks, ATraceListsTheCallsOfEveryLiveBehaviour) {
    RegisterTypes();
    World world;
    AddTo<Quiet>(world, "Q");
    AddTo<Ticker>(world, "A");
    world.Step(kDt);
    std::string traced;
    // With a trace set, each of the three passes reports both behaviours, including Quiet, which
    // declares none of the hooks. The hook bits therefore must not narrow what a trace sees.
    world.SetTrace([&traced](const Behaviour& b, const char* hook) { traced += b.name() + "." + hook + " "; });
    world.Step(kDt);
    // The callback refers to the local string, which is destroyed before the world because it is
    // declared later, so the trace is removed first.
    world.SetTrace(nullptr);
    EXPECT_EQ(traced, "Q.FixedUpdate A.FixedUpdate Q.Update A.Update Q.LateUpdate A.LateUpdate ");
}

}  // namespace korvane_frame_hooks_test
}  // namespace korv::engine::test
