// Selection and touch input against shares of a 60 Hz frame: a 10-step walk
// range on a 64 x 64 board shown and hidden (2%), and one frame of the touch
// input with two fingers turning and spreading (0.5%).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "BenchBoard.h"
#include "battle/BattleViewTypes.h"
#include "battle/GameLogic.h"
#include "battle/input/InputManager.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/CellMap.h"
#include "battle/units/MaterialManager.h"
#include "battle/units/Unit.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientProjectSettings.h"
#include "data/tables/UnitsDB.h"
#include "tests/support/LevelBytes.h"

namespace {

using korv::engine::GameObject;
using korv::engine::World;
using KorvaneServer::ServerRequest;

// Two benchmarks time battle input work, with their set-up done before the loop so that only the
// repeated part is measured. The walk benchmark builds a throwaway battle scene: a level file in a
// temporary folder, one row of unit data, a board, a soldier and the game logic that links them.
// It then shows and hides the soldier's range in each iteration. The touch benchmark needs only a
// bare world: it queues finger events, lets the input state begin a frame, and then runs the input
// manager's update on them.
constexpr int kSide = 64;
constexpr const char* kSelectionLevel = "SelectionBenchLevel";

// A battle scene of a 64 x 64 open board with our soldier in the middle.
struct SelectionScene {
    // The process id in the name keeps two runs at the same time from sharing a folder, which the
    // destructor deletes whole.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("korvane-selection-bench-" + std::to_string(::getpid()));
    std::unique_ptr<korv::Files::ScopedFolders> folders;
    // The material manager receives raw pointers to these two, so they must outlive the world.
    // They are declared before it and the destructor resets the world first.
    korv::engine::Material moveNormal, moveSelected;
    std::unique_ptr<World> world;
    // Points at a component of an object in the world, so it is valid only until the world is
    // reset.
    Unit* soldier = nullptr;

    SelectionScene() {
        std::filesystem::create_directories(dir / "res" / "Export");
        std::filesystem::create_directories(dir / "data");
        folders = std::make_unique<korv::Files::ScopedFolders>((dir / "res").string(), (dir / "data").string());
        world = std::make_unique<World>(ClientProjectSettings({kSelectionLevel}));
        auto source = std::make_unique<korv::engine::MemorySceneSource>();
        // The level's scene is registered with no objects of its own; the constructor adds what is
        // needed by hand after loading it.
        source->AddBuilder(kSelectionLevel, [](World&) { return std::vector<GameObject*>{}; });
        world->sceneManager().AddSource(std::move(source));
        world->sceneManager().LoadSceneNow(kSelectionLevel, korv::engine::LoadSceneMode::Single);
        RegisterBattleViewTypes();
        GameDataManager::CheckDataIsLoaded();
        KorvaneServer::GameData::UnitData soldierData;
        // The level's unit below refers to this row through its unitId of 1, so the two numbers
        // must change together.
        soldierData.id = 1;
        soldierData.type = KorvaneServer::ServerUnit::UnitType::Unit;
        soldierData.health = 10;
        soldierData.size = 1;
        soldierData.movePoints = 10;
        soldierData.maxHealthCoeff2 = 1.0f;
        soldierData.playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::None;
        KorvaneServer::GameData::UnitsDB::SetItems({soldierData});
        korv::testing::LevelBytes level = korv::testing::LevelBytes::OpenGrid(kSide, kSide);
        korv::testing::LevelBytes::Unit unit;
        unit.questObjectId = 100;
        // 64 / 2 puts the soldier at cell (32, 32). Ten steps reach at most cells 22 to 42 on each
        // axis, so the board's edge never cuts the range.
        unit.i = unit.j = kSide / 2;
        unit.unitId = 1;
        level.units.push_back(unit);
        korv::WriteAllBytes((dir / "res" / "Export" / kSelectionLevel).string(), level.Build());
        AddBenchBoard(*world, kSide);
        // The highlight catalogue a battle scene holds (without it every highlight looks for it).
        GameObject* catalogue = world->CreateTemplate("MaterialManager");
        auto* manager = catalogue->AddComponent<MaterialManager>();
        manager->cellMoveNormal = &moveNormal;
        manager->cellMoveSelected = &moveSelected;
        world->Instantiate(catalogue);
        GameObject* view = world->CreateTemplate("Soldier");
        view->AddComponent<Unit>();
        soldier = world->Instantiate(view)->GetComponent<Unit>();
        GameObject* controller = world->CreateGameObject("GameLogic");
        controller->SetActive(false);
        auto* logic = controller->AddComponent<korv::client::GameLogic>();
        controller->SetActive(true);
        // A static flag, not part of this scene, set before the objects are linked.
        ServerRequest::isOfflinePlay = true;
        logic->LinkGameObjects();
        logic->SetEnabled(false);
    }
    // The world goes first, while the materials, unit data and folders its objects may use still
    // exist. The unit table is static and is emptied by hand. The error_code form of remove_all
    // keeps a failed deletion from throwing out of the destructor.
    ~SelectionScene() {
        world.reset();
        KorvaneServer::GameData::UnitsDB::SetItems({});
        folders.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_WalkRange64ShowAndHide(benchmark::State& state) {
    SelectionScene scene;
    CellSelectLogic walk;
    walk.Init(scene.soldier);
    walk.PrepareCellMaterials(Cell::Materials::MoveNormal, Cell::Materials::MoveSelected, Cell::Materials::MoveNormal,
                              Cell::Materials::None);
    // The 10 matches the soldier's movePoints. Range and materials are prepared once, so the loop
    // relies on them surviving each later Init.
    walk.PrepareShowRange(nullptr, 0, 10, false, false, false, true);
    size_t cells = 0;
    for (auto _ : state) {
        // A new list of offered cells each time, as each selection starts with one.
        walk.Init(scene.soldier);
        walk.ShowRange(true);
        walk.ShowRange(false);
        cells = walk.validCells().size();
    }
    // Half the list's length after one show and one hide: 442 entries would be reported as 221.
    state.counters["cells"] = static_cast<double>(cells) / 2;
}
BENCHMARK(BM_WalkRange64ShowAndHide);

// Two fingers down, each moving a few pixels a frame: touches, pinch and rotation every frame.
void BM_TouchInputFrame(benchmark::State& state) {
    // Set before the world and the input manager exist, and reset at the end because the setting
    // is shared by the whole process.
    korv::engine::ApplicationInfo::settings().platform = korv::engine::RuntimePlatform::Android;
    World world(ClientProjectSettings());
    world.Service<korv::engine::ScreenState>().SetSize(1280, 720);
    auto* input = world.CreateGameObject("InputManager")->AddComponent<InputManager>();
    world.Step(0.02f);
    korv::engine::InputState& events = world.Service<korv::engine::InputState>();
    const auto touch = [&](korv::engine::InputEvent::Kind kind, int finger, korv::engine::Vector2 at) {
        korv::engine::InputEvent e(kind);
        e.fingerId = finger;
        e.position = at;
        events.queue.Add(e, 0);
    };
    // Both fingers land on one horizontal line, 200 pixels apart. This first frame is handled
    // outside the loop, so the timed frames contain moves only.
    touch(korv::engine::InputEvent::Kind::TouchDown, 0, {500, 300});
    touch(korv::engine::InputEvent::Kind::TouchDown, 1, {700, 300});
    events.BeginFrame();
    input->Update();
    float step = 0;
    for (auto _ : state) {
        step += 1;
        // At step 1 the fingers are at (499, 300) and (701, 301); at step 200 they are at (300,
        // 300) and (900, 500), wider apart and turned by about 18 degrees.
        touch(korv::engine::InputEvent::Kind::TouchMove, 0, {500 - step, 300});
        touch(korv::engine::InputEvent::Kind::TouchMove, 1, {700 + step, 300 + step});
        events.BeginFrame();
        input->Update();
        benchmark::DoNotOptimize(input->GetScrollDelta());
        benchmark::DoNotOptimize(input->IsRotating());
        // Step 201 is still used, with the fingers at x 299 and 901, and the next frame starts
        // again from 1. This keeps both on the 1280 x 720 screen however many iterations run.
        if (step > 200) step = 0;
    }
    korv::engine::ApplicationInfo::ResetForTests();
}
BENCHMARK(BM_TouchInputFrame);

}  // namespace
