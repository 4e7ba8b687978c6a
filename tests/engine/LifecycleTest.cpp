/*
 * Checks when behaviours get their lifecycle calls and in what order a frame runs its phases. The
 * behaviours write to a shared CallLog, which a test empties with Take before the part it wants to
 * see and then compares as one string. A table covers activation, destruction and creation at
 * awkward moments, each row with its own setup and frame count. The phase tests tie the frame to
 * the table in the engine's readme and to numbered work in each phase.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Probe.h"

namespace korv::engine::test {
namespace {

constexpr float kDt = 0.02f;  // one fixed step per frame

// Holds the instance it sets in Awake; the reader looks for it in Start.
class InstanceHolder : public Behaviour {
public:
    // Cleared in OnDestroy, so that a later reader cannot find a holder that is already gone.
    static inline InstanceHolder* instance = nullptr;
    void Awake() override {
        instance = this;
        CallLog::Add("Holder.Awake");
    }
    void OnDestroy() override { instance = nullptr; }
};

class InstanceReader : public Behaviour {
public:
    void Awake() override { CallLog::Add("Reader.Awake"); }
    void Start() override { CallLog::Add(std::string("Reader.Start(") + (InstanceHolder::instance ? "found" : "none") + ")"); }
};

struct LifecycleRow {
    const char* name;
    // Runs before the counted frames and may step the world itself; such steps add no bar to the
    // log.
    std::function<void(World&)> setup;
    int frames;
    const char* expected;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleRow> {};

TEST_P(LifecycleTable, CallSequence) {
    const LifecycleRow& row = GetParam();
    // The log outlives a test, so whatever an earlier one left is thrown away first.
    CallLog::Take();
    World world;
    world.sceneManager().CreateScene("Main");
    row.setup(world);
    for (int i = 0; i < row.frames; ++i) {
        world.Step(kDt);
        // The bar closes a frame, so the expected text also shows in which frame a call fell.
        CallLog::Add("|");
    }
    EXPECT_EQ(CallLog::Take(), row.expected);
}

const LifecycleRow kLifecycleRows[] = {
    {"CreatedActive", [](World& w) { AddProbe(w, "A"); }, 2,
     "A.Awake A.OnEnable A.Start A.Update A.LateUpdate | A.FixedUpdate A.Update A.LateUpdate |"},
    {"CreatedInactiveThenActivated",
     [](World& w) {
         Probe::Register();
         GameObject* o = w.CreateGameObject("A");
         // Inactive before the probe is added, so Awake and OnEnable are held back. The step below
         // logs nothing, which is why "activate" comes first in the expected text.
         o->SetActive(false);
         o->AddComponent<Probe>();
         w.Step(kDt);
         CallLog::Add("activate");
         o->SetActive(true);
     },
     1, "activate A.Awake A.OnEnable A.Start A.Update A.LateUpdate |"},
    {"DisabledInsideAwake",
     [](World& w) {
         Probe::Register();
         GameObject* o = w.CreateGameObject("A");
         o->SetActive(false);
         // The object has to be inactive here, or Awake would run inside AddComponent, before the
         // callback is set. Disabling in Awake then holds back OnEnable and Start until the probe
         // is enabled.
         o->AddComponent<Probe>()->onAwake = [](Probe& p) { p.SetEnabled(false); };
         o->SetActive(true);
         w.Step(kDt);
         CallLog::Add("enable");
         o->GetComponent<Probe>()->SetEnabled(true);
     },
     1, "A.Awake enable A.OnEnable A.Start A.Update A.LateUpdate |"},
    {"DestroyedInsideStart",
     [](World& w) { AddProbe(w, "A")->onStart = [](Probe& p) { Destroy(p.gameObject()); }; }, 2,
     "A.Awake A.OnEnable A.Start A.Update A.LateUpdate A.OnDisable A.OnDestroy | |"},
    {"AddedDuringUpdate",
     [](World& w) {
         AddProbe(w, "A")->onUpdate = [&w](Probe& p) {
             // The counter lets only the first Update create B. B gets Awake and OnEnable at once,
             // in the middle of A's pass, but its Start and Update wait for the next frame.
             if (p.count++ == 0) AddProbe(w, "B");
         };
     },
     2,
     "A.Awake A.OnEnable A.Start A.Update B.Awake B.OnEnable A.LateUpdate | A.FixedUpdate B.Start A.Update B.Update "
     "A.LateUpdate B.LateUpdate |"},
    {"InactiveTemplateInstantiated",
     [](World& w) {
         Probe::Register();
         GameObject* t = w.CreateTemplate("T");
         t->AddComponent<Probe>();
         // The probe on the template gets no Awake, and the copy is inactive like its template, so
         // nothing is logged until the copy is activated.
         t->SetActive(false);
         GameObject* copy = w.Instantiate(t);
         CallLog::Add(copy->name());
         w.Step(kDt);
         copy->SetActive(true);
     },
     1, "T(Clone) T(Clone).Awake T(Clone).OnEnable T(Clone).Start T(Clone).Update T(Clone).LateUpdate |"},
    {"ParentDeactivatedInSiblingsUpdate",
     [](World& w) {
         GameObject* parent = w.CreateGameObject("P");
         // S1 switches off the parent in the middle of the Update pass: S2 loses the Update it was
         // about to get, both get OnDisable, and neither sees LateUpdate.
         AddProbe(w, "S1", parent)->onUpdate = [parent](Probe&) { parent->SetActive(false); };
         AddProbe(w, "S2", parent);
     },
     2, "S1.Awake S1.OnEnable S2.Awake S2.OnEnable S1.Start S2.Start S1.Update S1.OnDisable S2.OnDisable | |"},
    {"InstanceSetInAwakeReadInOthersStart",
     [](World& w) {
         ComponentTypes::Register<InstanceHolder>("InstanceHolder");
         ComponentTypes::Register<InstanceReader>("InstanceReader");
         auto source = std::make_unique<MemorySceneSource>();
         source->Add("Pair", nlohmann::json::parse(R"({"objects": [
             {"name": "R", "components": [{"type": "InstanceReader"}]},
             {"name": "H", "components": [{"type": "InstanceHolder"}]}]})"));
         w.sceneManager().AddSource(std::move(source));
         // The reader's object comes first in the scene and awakes first. It still finds the
         // instance because both Awakes are done before its Start.
         w.sceneManager().LoadScene("Pair");
     },
     2, "Reader.Awake Holder.Awake | Reader.Start(found) |"},
};

INSTANTIATE_TEST_SUITE_P(Rows, LifecycleTable, ::testing::ValuesIn(kLifecycleRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, StartRunsOnceBeforeAnyUpdateEvenAfterReactivation) {
    CallLog::Take();
    World world;
    Probe* p = AddProbe(world, "A");
    world.Step(kDt);
    // Switching off and on again repeats OnDisable and OnEnable but not Start, which belongs to
    // the behaviour's whole life.
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(),
              "A.Awake A.OnEnable A.Start A.Update A.LateUpdate A.OnDisable A.OnEnable A.FixedUpdate A.Update A.LateUpdate");
}

TEST(Lifecycle, ExecutionOrderThenCreationOrderInsideAPhase) {
    struct Early : Probe {};
    // E is created between A and B, yet order -5 puts it first in each pass; A and B have equal
    // order and keep that of creation.
    ComponentTypes::Register<Early>("LifecycleEarly").Order(-5);
    CallLog::Take();
    World world;
    AddProbe(world, "A");
    world.CreateGameObject("E")->AddComponent<Early>();
    AddProbe(world, "B");
    CallLog::Take();
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(), "E.Start A.Start B.Start E.Update A.Update B.Update E.LateUpdate A.LateUpdate B.LateUpdate");
}

TEST(Lifecycle, QuitNoticeReachesEachBehaviourOnce) {
    CallLog::Take();
    World world;
    AddProbe(world, "A");
    // Disabled behaviours must hear of the quit too, and the second ApplicationQuit below must add
    // nothing.
    AddProbe(world, "B")->SetEnabled(false);
    CallLog::Take();
    world.ApplicationQuit();
    world.ApplicationQuit();
    EXPECT_EQ(CallLog::Take(), "A.OnApplicationQuit B.OnApplicationQuit");
}

// The frame's phases run in the order of the table in engine/README.md.
TEST(FramePhases, ReadmeTableMatchesTheFrame) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/engine/README.md");
    ASSERT_TRUE(in);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Rows of the phase table: "| N | phase | ... |".
        if (line.size() < 4 || line[0] != '|' || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
        // A row such as "| 3 | Name | ..." splits into an empty cell, " 3 " and " Name ", so the
        // third read is the phase, with one space to cut from each end.
        std::stringstream cells(line);
        std::string cell;
        std::getline(cells, cell, '|');
        std::getline(cells, cell, '|');
        std::getline(cells, cell, '|');
        rows.push_back(cell.substr(1, cell.size() - 2));
    }
    // Stops here on a mismatch, since the loop below indexes rows by phase.
    ASSERT_EQ(rows.size(), static_cast<size_t>(kFramePhaseCount));
    for (int i = 0; i < kFramePhaseCount; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)], FramePhaseName(static_cast<FramePhase>(i)));
}

TEST(FramePhases, WorkRunsInPhaseOrder) {
    CallLog::Take();
    World world;
    for (int i = 0; i < kFramePhaseCount; ++i) {
        auto phase = static_cast<FramePhase>(i);
        // Each phase logs its own number, which places the behaviour calls between the numbers of
        // the phases around them.
        world.AddPhaseWork(phase, [i] { CallLog::Add(std::to_string(i)); });
    }
    Probe* p = AddProbe(world, "A");
    p->onStart = [](Probe& self) {
        // The lambda captures nothing and takes the probe as a parameter, which the coroutine
        // keeps. A capture would live in the temporary lambda, gone by the time the routine
        // resumes.
        self.StartCoroutine([](Probe& s) -> Routine {
            co_await WaitForEndOfFrame{};
            s.Record("EndOfFrame");
            co_await WaitForNextFrame{};
            s.Record("Routine");
        }(self));
    };
    p->onLateUpdate = [](Probe& self) {
        // Frame 2 is the second step. The object asked to go in LateUpdate gets OnDisable and
        // OnDestroy later in that same frame, after the work of phase 9.
        if (Time::frameCount() == 2) Destroy(self.gameObject());
    };
    CallLog::Take();
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(CallLog::Take(),
              "0 1 2 A.Start 3 A.Update 4 5 6 A.LateUpdate 7 8 A.EndOfFrame 9 10 11 "
              "0 1 A.FixedUpdate 2 3 A.Update 4 A.Routine 5 6 A.LateUpdate 7 8 9 A.OnDisable A.OnDestroy 10 11");
}

}  // namespace
}  // namespace korv::engine::test
