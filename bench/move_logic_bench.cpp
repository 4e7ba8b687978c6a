// The move logic against 1% of a 60 Hz frame: one frame of the logic queue
// while the main replay walks its unit along 8 waypoints beside 10 non-main
// replays walking theirs, on a 16 x 16 battle scene of the scene's own logic
// factory (the curve, the count-down, the cell visits as cells are reached).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "battle/BattleViewTypes.h"
#include "battle/GameLogic.h"
#include "battle/logic/MoveLogic.h"
#include "battle/units/CellMap.h"
#include "battle/units/Health.h"
#include "battle/units/MaterialManager.h"
#include "battle/units/Unit.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/UnitsDB.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientProjectSettings.h"
#include "tests/support/LevelBytes.h"

namespace {

using korv::engine::GameObject;
using korv::engine::World;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::CardData;

// Builds a whole battle scene from generated data and times the logic queue while eleven units
// walk up the board. MoveScene writes a level into a temporary folder, fills the static tables and
// request state, makes the cells, map, materials and unit views, and then links them through
// GameLogic. StartWalks() puts the units back and queues their replays. The benchmark steps the
// queue once per iteration and, when MainWalks() turns false, starts the walks again with the
// timer paused.
constexpr int kSide = 16;
constexpr int kWalkers = 11;
// Serves as both the soldiers' move points and the target row: from row 0 to row 8 is 8 steps,
// which fits the 16 rows.
constexpr int kSteps = 8;
constexpr int32_t kMoveCard = 1;
constexpr const char* kMoveLevel = "MoveLogicBenchLevel";

// Eleven soldiers on the bottom row of an open board, each about to walk 8 cells up.
struct MoveScene {
    // The process id keeps two runs at the same time from writing to, or deleting, one folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("korvane-move-bench-" + std::to_string(::getpid()));
    // Held by pointer so that the destructor can end the redirection at a chosen moment, after the
    // world and before the folder is removed.
    std::unique_ptr<korv::Files::ScopedFolders> folders;
    // MaterialManager is given the addresses of these, so they are declared before the world and
    // outlive it.
    korv::engine::Material moveNormal, moveSelected, moveEnd;
    std::unique_ptr<World> world;
    korv::client::GameLogic* logic = nullptr;
    // Entry k is the view that StartWalks() sends up column k.
    std::vector<Unit*> views;

    MoveScene() {
        std::filesystem::create_directories(dir / "res" / "Export");
        std::filesystem::create_directories(dir / "data");
        folders = std::make_unique<korv::Files::ScopedFolders>((dir / "res").string(), (dir / "data").string());
        world = std::make_unique<World>(ClientProjectSettings({kMoveLevel}));
        auto source = std::make_unique<korv::engine::MemorySceneSource>();
        // The scene itself is empty; its objects are made by hand below.
        source->AddBuilder(kMoveLevel, [](World&) { return std::vector<GameObject*>{}; });
        world->sceneManager().AddSource(std::move(source));
        world->sceneManager().LoadSceneNow(kMoveLevel, korv::engine::LoadSceneMode::Single);
        RegisterBattleViewTypes();
        // Comes before the SetItems() calls, so that the one soldier and the one card set below
        // are what the tables hold in the end.
        GameDataManager::CheckDataIsLoaded();
        KorvaneServer::GameData::UnitData soldier;
        soldier.id = 1;
        soldier.type = KorvaneServer::ServerUnit::UnitType::Unit;
        soldier.health = 10;
        soldier.size = 1;
        soldier.movePoints = kSteps;
        soldier.maxHealthCoeff2 = 1.0f;
        soldier.playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::None;
        KorvaneServer::GameData::UnitsDB::SetItems({soldier});
        CardData move;
        move.id = kMoveCard;
        move.type = CardData::Type::Move;
        move.actionType = CardData::ActionType::None;
        move.additionalActionType = CardData::ActionType::None;
        move.actionVisualEffect = -1;
        KorvaneServer::GameData::CardsDB::SetItems({move});
        korv::testing::LevelBytes level = korv::testing::LevelBytes::OpenGrid(kSide, kSide);
        for (int k = 0; k < kWalkers; ++k) {
            korv::testing::LevelBytes::Unit unit;
            unit.questObjectId = 100 + k;
            unit.i = static_cast<uint8_t>(k);
            unit.j = 0;
            unit.unitId = 1;
            level.units.push_back(unit);
        }
        // The file bears the same name as the scene and is written before the GameLogic is made.
        korv::WriteAllBytes((dir / "res" / "Export" / kMoveLevel).string(), level.Build());
        ServerRequest::isOfflinePlay = false;
        ServerRequest::recievedTeam = 0;
        ServerRequest::recievedTeamsHumanity = {};
        ServerRequest::recievedTeamsHumanity.Set(0, true);
        for (int32_t i = 0; i < kSide; ++i)
            for (int32_t j = 0; j < kSide; ++j) {
                GameObject* cell = world->CreateGameObject("Cell");
                // The centre of a cell of side 1: cell (3, 5) stands at (3.5, 0, 5.5).
                cell->transform()->SetPosition({i + 0.5f, 0, j + 0.5f});
                cell->AddComponent<korv::engine::MeshRenderer>();
                cell->AddComponent<Cell>();
            }
        GameObject* map = world->CreateTemplate("CellMap");
        map->AddComponent<CellMap>()->Setup(kSide, kSide, 1);
        world->Instantiate(map);
        GameObject* catalogue = world->CreateTemplate("MaterialManager");
        auto* manager = catalogue->AddComponent<MaterialManager>();
        manager->cellMoveNormal = &moveNormal;
        manager->cellMoveSelected = &moveSelected;
        manager->cellMoveEnd = &moveEnd;
        world->Instantiate(catalogue);
        for (int k = 0; k < kWalkers; ++k) {
            // The added zero makes the names sort in walker order, with Unit02 before Unit10.
            GameObject* view = world->CreateTemplate("Unit" + std::string(k < 10 ? "0" : "") + std::to_string(k));
            view->AddComponent<Unit>();
            view->AddComponent<Health>();
            views.push_back(world->Instantiate(view)->GetComponent<Unit>());
        }
        GameObject* controller = world->CreateGameObject("GameLogic");
        // Inactive until the component is added and `logic` is set, so that activation happens at
        // one known point.
        controller->SetActive(false);
        logic = controller->AddComponent<korv::client::GameLogic>();
        controller->SetActive(true);
        // The activation above ran with this flag false and LinkGameObjects() runs with it true,
        // so moving this line changes what one of them sees.
        ServerRequest::isOfflinePlay = true;
        logic->LinkGameObjects();
        // The benchmark steps the logic queue itself, so the component is switched off.
        logic->SetEnabled(false);
        world->time().deltaTime = 1.0f / 60;
    }
    ~MoveScene() {
        // The world goes first, while the tables and folders its objects may use are still there.
        world.reset();
        KorvaneServer::GameData::CardsDB::SetItems({});
        KorvaneServer::GameData::UnitsDB::SetItems({});
        folders.reset();
        std::error_code ec;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(dir, ec);
    }

    // Every soldier back on the bottom row; the main replay (unit 1) and ten non-main ones start.
    void StartWalks() {
        LogicProcessor& queue = logic->GetLogicProcessor();
        // What is left of the last round must be gone before the units are moved, or an old step
        // could still act on a unit put back on its first cell. Clearing the logics may leave
        // actions in the queue, so the next line steps it until none remain.
        if (queue.HasLogic()) queue.Clear();
        while (queue.HasGameActions()) queue.Update();
        for (int k = 0; k < kWalkers; ++k) views[static_cast<size_t>(k)]->SetCell(logic->Map()->GetCell(k, 0));
        for (int k = 0; k < kWalkers; ++k) {
            auto e = std::make_shared<KorvaneServer::Events::CardUsedEvent>();
            // The id is read from the unit itself, not worked out from the walker's number.
            e->unitId = views[static_cast<size_t>(k)]->GetServerUnit()->id;
            e->cardId = kMoveCard;
            e->action = 1;
            e->targetI = k;
            e->targetJ = kSteps;
            // Only walker 0 is added as the main replay, and MainWalks() watches that one alone.
            queue.Add(e, k == 0, false);
        }
    }
    bool MainWalks() {
        // The cast gives null both when there is no main logic and when it is of another type, and
        // either counts as not walking.
        auto move = std::dynamic_pointer_cast<MoveLogic>(logic->GetLogicProcessor().GetLogic());
        return move && move->GetCurrentState() == MoveLogic::State::Move;
    }
};

void BM_MoveLogicWalkFrame(benchmark::State& state) {
    MoveScene scene;
    scene.StartWalks();
    // All eleven logics must be present, or the frame would be measured with less than its stated
    // load.
    if (!scene.MainWalks() || scene.logic->GetLogicProcessor().Logics().size() != kWalkers) {
        state.SkipWithError("the walks did not start");
        return;
    }
    int64_t walks = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.logic->GetLogicProcessor().Update());
        // This check is timed with each frame; only the restart below is not.
        if (!scene.MainWalks()) {
            state.PauseTiming();
            scene.StartWalks();
            ++walks;
            state.ResumeTiming();
        }
    }
    // Counts restarts, that is, main walks that ended during the run.
    state.counters["walks"] = static_cast<double>(walks);
}
BENCHMARK(BM_MoveLogicWalkFrame);

}  // namespace
