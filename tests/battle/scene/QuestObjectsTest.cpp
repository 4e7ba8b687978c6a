// The scene's quest objects: the simple switches, the shows of objects, the
// laser gate, the obelisk's delay, the spawner, and the game-event handler's
// treatment of camera flights and lava while a saved battle is restored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameEventsHandler.h"
#include "battle/scene/ActivateGameObjects.h"
#include "battle/scene/LaserGate.h"
#include "battle/scene/ScriptedQuestObjects.h"
#include "battle/scene/SimpleQuestObjects.h"
#include "battle/scene/Spawner.h"
#include "battle/scene/UnitBundleWorld.h"
#include "battle/units/ViewWorld.h"
#include "core/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "presentation/effects/EffectsTypes.h"
#include "engine/maths/Random.h"

namespace {

using korv::engine::GameObject;
using view_test::ViewWorld;
namespace Visual = QuestObjects::Visual;
namespace GameEvents = KorvaneServer::GameEvents;

// Makes a named object under the parent in the parent's own world and sets its active flag last,
// so a test can start with a hidden child.
GameObject* Child(GameObject* parent, const std::string& name, bool active) {
    GameObject* child = parent->world().CreateGameObject(name);
    child->transform()->SetParent(parent->transform());
    child->SetActive(active);
    return child;
}

TEST(QuestObjectsSimple, SwitchesTheirObjectsComponentsAndParameters) {
    ViewWorld w;
    auto* self = w.world.CreateGameObject("Door")->AddComponent<QuestObjects::ActivateGameObject>();
    // The component switches the object it sits on, and must still answer the next call while that
    // object is inactive.
    self->ActivateQuestObject(false);
    EXPECT_FALSE(self->gameObject()->activeSelf());
    self->ActivateQuestObject(true);
    EXPECT_TRUE(self->gameObject()->activeSelf());

    auto* list = w.world.CreateGameObject("Walls")->AddComponent<DisableGameObject>();
    GameObject* a = w.world.CreateGameObject("A");
    // The null entry stands for an empty slot in the list, which has to be passed over in both
    // directions.
    list->GameObjects = {a, nullptr};
    // Despite the class name, the argument is the state the objects get: false hides them and true
    // shows them.
    list->ActivateQuestObject(false);
    EXPECT_FALSE(a->activeSelf());
    list->ActivateQuestObject(true);
    EXPECT_TRUE(a->activeSelf());

    auto* scripts = w.world.CreateGameObject("Scripts")->AddComponent<Visual::ActivateScripts>();
    auto* gate = w.world.CreateGameObject("Gate")->AddComponent<fxGateController>();
    scripts->scripts = {gate};
    // This switch works on the component's enabled flag and not on the active flag of its object.
    scripts->ActivateQuestObject(false);
    EXPECT_FALSE(gate->enabled());
    scripts->ActivateQuestObject(true);
    EXPECT_TRUE(gate->enabled());

    // One Int and one Bool parameter, for the two property types tried below; the single state is
    // there to complete the layer.
    auto controller = korv::engine::AnimatorController::FromJson(
        nlohmann::json::parse(R"({"parameters": [{"name": "Open", "type": "Int"}, {"name": "Lit", "type": "Bool"}],
                                  "layers": [{"name": "Base", "entry": "Idle", "states": [{"name": "Idle"}]}]})"),
        "test", "test");
    auto* animator = w.world.CreateGameObject("Lever")->AddComponent<korv::engine::Animator>();
    animator->SetController(controller.get());
    auto* property = w.world.CreateGameObject("Property")->AddComponent<Visual::ChangeMecanimProperty>();
    property->animator = animator;
    property->propertyName = "Open";
    // The type is left at its default, under which intValue is the value written.
    property->intValue = 3;
    property->ActivateQuestObject(false);
    EXPECT_EQ(animator->GetInteger("Open"), 0) << "off does nothing";
    property->ActivateQuestObject(true);
    EXPECT_EQ(animator->GetInteger("Open"), 3);
    // The same component now writes boolValue instead, so the type decides which of the two value
    // fields counts.
    property->type = Visual::ChangeMecanimProperty::PropertyType::Boolean;
    property->propertyName = "Lit";
    property->boolValue = true;
    property->ActivateQuestObject(true);
    EXPECT_TRUE(animator->GetBool("Lit"));
}

TEST(QuestObjectsShows, AOneTimeShowIsNotReplayedAndARestoredShowStandsStill) {
    ViewWorld w;
    GameObject* root = w.world.CreateGameObject("Show");
    auto* show = root->AddComponent<Visual::ActivateGameObjects>();
    root->AddComponent<Visual::SkipAnimation>();
    // The show is given no list of objects; the statue is switched because it is a child of the
    // show's object.
    GameObject* statue = Child(root, "Statue", false);
    auto* animator = statue->AddComponent<korv::engine::Animator>();
    statue->SetActive(false);

    show->activateOnce = true;
    show->SetIsLoading(true);
    // Both conditions matter here: a one-time show is ignored during a restore, while the same
    // call goes through below once activateOnce is cleared.
    show->ActivateQuestObject(true);
    EXPECT_FALSE(statue->activeSelf()) << "skipped while loading";

    show->activateOnce = false;
    show->ActivateQuestObject(true);
    EXPECT_TRUE(statue->activeSelf());
    // A show restored from a save must appear in place without playing again, so the statue is
    // shown with its animator switched off.
    EXPECT_FALSE(animator->enabled()) << "placed state";

    show->ActivateQuestObject(false);
    EXPECT_FALSE(statue->activeSelf());
    show->SetIsLoading(false);
    // The restore above left the animator off. It is switched on by hand so that the last check
    // can tell whether a normal show leaves it alone.
    animator->SetEnabled(true);
    show->activateOnce = true;
    show->ActivateQuestObject(true);
    EXPECT_TRUE(statue->activeSelf()) << "a one-time show plays outside a restore";
    EXPECT_TRUE(animator->enabled());
}

// Sets up one laser line that is its own gate, with short timings so that a switch ends within a
// few dozen frames. ShowLine and HideLine start a switch, which waits a random delay and then
// flickers through its steps; frames drive it until startAction falls.
class QuestObjectsGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The gate's delay is random, so a fixed seed gives the same delays in each run.
        korv::engine::Random::InitState(7);
        GameObject* line = w.world.CreateGameObject("Line");
        line->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Quad();
        line->AddComponent<korv::engine::MeshRenderer>()->SetSharedMaterial(&lineMaterial);
        gate = line->AddComponent<fxGateController>();
        gate->laserLine = line;
        gate->stepTime = 0.1f;
        gate->stepMinus = 0.01f;
        gate->stepCount = 3;
        gate->startDelayMin = 0.05f;
        gate->endDelayMin = 0.15f;
        w.Frame(0.02f);  // the first frame starts the line, off
    }
    // Frames of 0.02 s until the switch has ended (or 200 frames).
    int RunSwitch() {
        int frames = 0;
        // 200 frames are 4 s, far more than a switch needs, so a gate that never finishes fails a
        // check instead of looping for ever.
        while (gate->startAction && frames < 200) {
            w.Frame(0.02f);
            ++frames;
        }
        return frames;
    }

    ViewWorld w;
    // Handed to the renderer by address, so a test can compare it with the copy that the gate
    // changes.
    korv::engine::Material lineMaterial;
    fxGateController* gate = nullptr;
};

TEST_F(QuestObjectsGateTest, AGateClosesAndOpensWithAFlickerOfItsSteps) {
    EXPECT_EQ(gate->Power(), 0);
    GameObject* activatorObject = w.world.CreateGameObject("Activator");
    auto* activator = activatorObject->AddComponent<Visual::fcLaserGateActivator>();
    activator->lasrtList = {gate->gameObject()};
    activator->ActivateQuestObject(true);  // closes: the lines show
    EXPECT_TRUE(gate->startAction);
    EXPECT_FALSE(gate->offLine);
    // The delay is drawn between startDelayMin and endDelayMin, so the checks allow the whole
    // range of 0.05 to 0.15 s.
    EXPECT_GE(gate->delayTime, 0.05f);
    EXPECT_LE(gate->delayTime, 0.15f);
    // At 0.02 s a frame the bounds below stand for 0.28 s and 0.6 s. The random delay alone takes
    // roughly three to eight frames, so a range is checked and not an exact count.
    const int frames = RunSwitch();
    // The delay, then the switch ends as its third step of 0.1 s begins.
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 30);
    EXPECT_FALSE(gate->startAction);
    EXPECT_EQ(gate->currentStep, 3);
    EXPECT_EQ(gate->Power(), 1);
    activator->ActivateQuestObject(false);  // opens
    EXPECT_TRUE(gate->offLine);
    EXPECT_EQ(gate->Power(), 1) << "starts from on";
    RunSwitch();
    EXPECT_EQ(gate->Power(), 0);
    EXPECT_EQ(gate->gameObject()->GetComponent<korv::engine::Renderer>()->material()->GetFloat("_Power"), 0);
    EXPECT_EQ(lineMaterial.GetFloat("_Power"), 0) << "the line's own copy changes, the shared material never";
    // The renderer already has its own copy by now, so a later change to the shared material must
    // not reach the gate's power.
    lineMaterial.SetFloat("_Power", 0.5f);
    EXPECT_EQ(gate->Power(), 0);
}

TEST_F(QuestObjectsGateTest, ASwitchDuringASwitchStartsAgain) {
    gate->ShowLine();
    // Eight frames make 0.16 s, just past the longest delay of 0.15 s, so the steps have begun,
    // yet well short of the 14 frames that a whole switch takes at least.
    for (int i = 0; i < 8; ++i) w.Frame(0.02f);
    ASSERT_TRUE(gate->startAction);
    ASSERT_GT(gate->currentStep, 0);
    const float firstDelay = gate->delayTime;
    gate->HideLine();
    // A new switch starts from nothing: step, delay flag and clock are all reset, so no progress
    // of the interrupted one carries over.
    EXPECT_EQ(gate->currentStep, 0);
    EXPECT_FALSE(gate->delayEnd);
    EXPECT_EQ(gate->localTime, 0);
    EXPECT_NE(gate->delayTime, firstDelay) << "a new delay";
    // The later call decides the end state, so the line finishes off although it was being
    // switched on.
    RunSwitch();
    EXPECT_EQ(gate->Power(), 0);
}

TEST(QuestObjectsObelisk, TheBlackHoleWaitsItsDelay) {
    ViewWorld w;
    auto* obelisk = w.world.CreateGameObject("Obelisk")->AddComponent<PyramidObeliskQuestObject>();
    // The frames of 0.04 s add up to 0.08 s, still inside the delay, and then to 0.12 s, past it.
    // No controller or black hole is set, and the wait runs all the same.
    obelisk->Delay = 0.1f;
    obelisk->ActivateQuestObject(false);
    EXPECT_FALSE(obelisk->active);
    obelisk->ActivateQuestObject(true);
    w.Frame(0.04f);
    w.Frame(0.04f);
    EXPECT_TRUE(obelisk->active);
    w.Frame(0.04f);
    EXPECT_FALSE(obelisk->active);
}

// Activation stops the obelisk's particles and plays its energy line; after
// the delay the black hole plays the configured corner.
TEST(QuestObjectsObelisk, ActivationStopsTheObeliskAndTheDelayFiresTheBlackHolesCorner) {
    ViewWorld w;
    RegisterEffectsTypes();
    GameObject* effects = w.world.CreateGameObject("Effects");
    auto* controller = effects->AddComponent<fxObeliscController>();
    auto* glow = w.world.CreateGameObject("Glow")->AddComponent<korv::engine::ParticleSystem>();
    // Looping keeps the particles emitting, so the stop seen later comes from the activation and
    // not from the effect running out.
    glow->loop = true;
    controller->ParticlesCircle = glow;
    GameObject* line = w.world.CreateGameObject("EnergyLine");
    auto* lineClips = line->AddComponent<korv::engine::Animation>();
    // Automatic play is off for this clip and the corner's, so either one playing shows that the
    // quest object started it.
    lineClips->playAutomatically = false;
    lineClips->AddClip({"Flow", 1.0f});
    lineClips->clip = "Flow";
    controller->EnergyLine = line;
    auto* hole = w.world.CreateGameObject("BlackHole")->AddComponent<fx1BlackHole>();
    GameObject* corner = w.world.CreateGameObject("DR");
    auto* cornerClips = corner->AddComponent<korv::engine::Animation>();
    cornerClips->playAutomatically = false;
    cornerClips->AddClip({"Open", 1.0f});
    cornerClips->clip = "Open";
    hole->downRight = corner;
    auto* obelisk = w.world.CreateGameObject("Obelisk")->AddComponent<PyramidObeliskQuestObject>();
    obelisk->ObeliskController = controller;
    obelisk->BlackHole = hole;
    // This target leads to the object held in the hole's downRight field.
    obelisk->ActionTarget = "DR";
    // 0.25 and 0.125 are exact in binary, so two frames after the activation add up to exactly the
    // delay, and reaching it is enough to fire.
    obelisk->Delay = 0.25f;
    // The effect needs a frame to start before its stop can be observed.
    w.Frame(0.125f);
    ASSERT_TRUE(glow->isEmitting());
    obelisk->ActivateQuestObject(true);
    EXPECT_FALSE(glow->isEmitting());
    EXPECT_TRUE(lineClips->isPlaying());
    w.Frame(0.125f);
    EXPECT_FALSE(cornerClips->isPlaying());
    EXPECT_EQ(hole->CountOfObject, 0);
    w.Frame(0.125f);
    EXPECT_TRUE(cornerClips->isPlaying());
    EXPECT_EQ(hole->CountOfObject, 1);
    EXPECT_FALSE(obelisk->active);
}

TEST(QuestObjectsSpawner, CameraHeadingsRoundDownToAQuarterTurn) {
    ViewWorld w;
    auto* spawner = w.world.CreateGameObject("Spawner")->AddComponent<Spawner>();
    struct Case {
        int32_t angle;
        float heading;
        bool has;
    };
    // 135 falls between 90 and 180 and gives 90, while 270 is already a quarter turn and stays.
    // Both 89 and -1 give heading 0, but -1 means no rotation is set, so callers need
    // HasCameraRotation to tell them apart.
    for (const Case& c : std::vector<Case>{{135, 90, true}, {270, 270, true}, {-1, 0, false}, {89, 0, true}}) {
        SCOPED_TRACE(c.angle);
        spawner->cameraRotationAngle = c.angle;
        EXPECT_EQ(spawner->GetCameraRotationAngle(), c.heading);
        EXPECT_EQ(spawner->HasCameraRotation(), c.has);
    }
}

// Prepares a row of three cells, a battle map over them and a spawner with two units and two spawn
// cells. The third cell is left out of the spawner's list, so it can be reached by map coordinates
// alone.
class QuestObjectsSpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.LoadUnits());
        for (int32_t i = 0; i < 3; ++i) {
            GameObject* o = w.world.CreateGameObject("Cell_" + std::to_string(i));
            // The cells are centred at x 0.5, 1.5 and 2.5, one unit apart, which is how the map
            // can find them as (0, 0) to (2, 0).
            o->transform()->SetPosition({i + 0.5f, 0, 0.5f});
            cells.push_back(o->AddComponent<Cell>());
        }
        GameObject* mapPrefab = w.world.CreateTemplate("CellMap");
        // The size is set on the template because the map builds itself as the copy is made;
        // setting it on the copy would be too late.
        mapPrefab->AddComponent<CellMap>()->Setup(3, 1, 1);
        w.world.Instantiate(mapPrefab);  // built when made, over the cells there
        spawner = w.world.CreateGameObject("Spawner")->AddComponent<Spawner>();
        spawner->spawnCells = {{cells[0], KorvaneServer::UnitDirection::Up}, {cells[1], KorvaneServer::UnitDirection::Down}};
        spawner->spawnUnits = {Spawner::SpawnUnit(UnitsTypes::DataType::None, "Warden"),
                               Spawner::SpawnUnit(static_cast<UnitsTypes::DataType>(24), "HiveSentinel_Unit")};
    }
    // Counts the unit views in the world, so a model left behind by a failed spawn shows up.
    int UnitViews() { return static_cast<int>(w.world.FindObjectsOfType<Unit>().size()); }

    view_test::UnitBundleWorld w;
    std::vector<Cell*> cells;
    Spawner* spawner = nullptr;
};

TEST_F(QuestObjectsSpawnTest, AUnitGoesOntoAFreeCellOrOutUnplaced) {
    Unit* placed = spawner->Spawn(1, 777, 1, -1, -1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->cell(), cells[1]);
    EXPECT_EQ(placed->gameObject()->name(), "HiveSentinel_Unit(Clone)");
    // With no cell index and no map coordinates, all -1, the unit is still made but stands on no
    // cell.
    Unit* loose = spawner->Spawn(0, 0, -1, -1, -1);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->cell(), nullptr);
    // Map coordinates take precedence over the cell index: index 0 alone would mean the first
    // cell, yet the unit lands on the third.
    Unit* onMap = spawner->Spawn(0, 0, 0, 2, 0);  // the battle map's cell (2, 0)
    ASSERT_NE(onMap, nullptr);
    EXPECT_EQ(onMap->cell(), cells[2]);
}

TEST_F(QuestObjectsSpawnTest, BadIndexesAndBusyCellsSpawnNothing) {
    // Only the busy case depends on this. The bad unit index also names cell 0 but reports the
    // bounds error, so the indexes are checked before the cell.
    cells[0]->SetBusy(true);
    struct Case {
        const char* what;
        int32_t unitIndex, cellIndex, cellI;
        const char* error;
    };
    // With two cells and two units, index 2 is the first one out of range. A cell index of -1
    // would be valid and mean no cell, so -2 is the first bad value below. The last case expects
    // no particular message, hence its null error.
    for (const Case& c : std::vector<Case>{
             {"a cell index of the cell count", 0, 2, -1, "Spawner: Out of bound Spawner :  cellIndex: 2 unitIndex: 0"},
             {"a unit index out of range", 2, 0, -1, "Spawner: Out of bound Spawner :  cellIndex: 0 unitIndex: 2"},
             {"a cell index below -1", 0, -2, -1, "Spawner: Out of bound Spawner :  cellIndex: -2 unitIndex: 0"},
             {"a busy cell", 1, 0, -1, "Spawner: Cell is busy Cell_0 unitIndex 1"},
             {"no cell on the map there", 0, 0, 5, nullptr}}) {
        SCOPED_TRACE(c.what);
        // A new sink for each case, so a message from an earlier one cannot satisfy the check.
        CapturingLogSink log;
        EXPECT_EQ(spawner->Spawn(c.unitIndex, 0, c.cellIndex, c.cellI, 0), nullptr);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        }
        // Gives the destruction of a model that was already made a frame to complete before the
        // views are counted.
        w.bundles.Frames(1);
        EXPECT_EQ(UnitViews(), 0) << "a model made for nothing is destroyed";
    }
}

// While a saved battle is restored an activation stops at the first camera
// flight of its id; deactivations pass; lava takes its place again afterwards.
TEST(QuestObjectsHandler, ARestoreSkipsCameraFlightsAndReplaysLava) {
    ViewWorld w;
    // The letter prefixes fix the order in which the handler visits the objects: one door before
    // the camera flight and one after it.
    GameObject* before = w.world.CreateGameObject("A_Door");
    before->AddComponent<QuestObjects::ActivateGameObject>()->questObjectId = 5;
    w.world.CreateGameObject("B_Track")->AddComponent<Visual::PlayCameraTrack>()->questObjectId = 5;
    GameObject* after = w.world.CreateGameObject("C_Door");
    after->AddComponent<QuestObjects::ActivateGameObject>()->questObjectId = 5;
    auto* lava = w.world.CreateGameObject("D_Lava")->AddComponent<Visual::LavaQuestObject>();
    // The handler is built after the quest objects because it gathers them from the world; it
    // knows all four straight away.
    GameEventsHandler handler;
    ASSERT_EQ(handler.GetQuestObjects().size(), 4u);
    const auto send = [&](GameEvents::GameEventType type) {
        GameEvents::GameQuestObjectEvent e(type, 5, -1);
        handler.OnGameEvent(e);
    };
    handler.SetIsLoading(true);
    // Both doors are switched off first, so the activation that follows shows which of them it
    // reached.
    send(GameEvents::GameEventType::DeactivateQuestObject);
    EXPECT_FALSE(before->activeSelf());
    EXPECT_FALSE(after->activeSelf()) << "deactivations pass the flight";
    send(GameEvents::GameEventType::ActivateQuestObject);
    EXPECT_TRUE(before->activeSelf());
    EXPECT_FALSE(after->activeSelf()) << "after the flight in name order";
    handler.SetIsLoading(false);
    // Outside a restore the flight no longer ends the activation, so the same event now reaches
    // the second door.
    send(GameEvents::GameEventType::ActivateQuestObject);
    EXPECT_TRUE(after->activeSelf());
    handler.PrepareAfterLoading();
    EXPECT_FALSE(lava->isLoading()) << "back out of loading after its activation";
}

}  // namespace
