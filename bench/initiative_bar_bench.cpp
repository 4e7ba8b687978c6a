// The initiative bar: the re-sort of 20 units in 3 rounds after an everyone's
// change (every button takes its unit's new effort and the bar renumbers them)
// plus one frame of the slides it starts, on the sample templates, under 2% of
// a 60 Hz frame (16.7 ms, so 0.33 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Files.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/BattleUiConfigs.h"
#include "hud/UnitsInitiativeBarController.h"
#include "shell/ClientTypes.h"
#include "SoldierBoard.h"

namespace initiative_bar_bench {

namespace engine = korv::engine;
using KorvaneClient::BattleUiConfigs;
using KorvaneClient::InitiativeBarConfig;
using KorvaneServer::ServerUnit;

constexpr int UNITS = 20;

struct BarOf20 {
    engine::World world;
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, KORVANE_BINARY_DIR};
    SoldierBoard soldiers;
    std::vector<ServerUnit*> units;
    InitiativeBarConfig threeRounds;
    BattleUiConfigs configs;
    std::unique_ptr<KorvaneClient::UnitsInitiativeBarController> bar;

    BarOf20() {
        RegisterClientTypes();
        for (int i = 0; i < UNITS; ++i) {
            ServerUnit* unit = soldiers.Soldier(i % 2);
            unit->SetTurnIndex(i + 1);
            units.push_back(unit);
        }
        const auto* sample = engine::Resources::Load<BattleUiConfigs>("Configs/BattleUiConfigs");
        if (!sample || !sample->GetInitiativeBarConfig())
            throw std::runtime_error("no sample battle panels' configuration under " + korv::Files::ResourcesRoot());
        const InitiativeBarConfig& two = *sample->GetInitiativeBarConfig();
        threeRounds._unitInitiativeBarPanelPref = two._unitInitiativeBarPanelPref;
        threeRounds._unitInitiativeBarButtonPref = two._unitInitiativeBarButtonPref;
        threeRounds._inactivePortraitTransparency = two._inactivePortraitTransparency;
        threeRounds._arrowsScrollAmountInButtons = two._arrowsScrollAmountInButtons;
        threeRounds._roundsAmount = 3;
        configs._initiativeBarConfig = &threeRounds;
        configs._initiativeBarAnimationConfig = sample->_initiativeBarAnimationConfig;
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        bar = std::make_unique<KorvaneClient::UnitsInitiativeBarController>(&configs, canvas->transform());
        bar->Init(units);
        for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
        // The benchmark changes the efforts itself: the buttons stop following their units.
        bar->Release();
    }
    ~BarOf20() {
        bar.reset();
    }
};

void BM_InitiativeBarResortAfterEveryonesChange(benchmark::State& state) {
    BarOf20 b;
    bool reversed = false;
    for (auto _ : state) {
        // Everyone's change that reverses the order: the first unit gets the most effort, or none.
        reversed = !reversed;
        for (int i = 0; i < UNITS; ++i) {
            ServerUnit* unit = b.units[static_cast<size_t>(i)];
            unit->AddEffort((reversed ? UNITS - i : 0) - unit->GetEffort());
        }
        b.bar->StopCurrentAnimationStatus(std::nullopt);
        b.world.Step(1.0f / 60);
        state.PauseTiming();
        engine::Tweens::KillAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitiativeBarResortAfterEveryonesChange)->Unit(benchmark::kMicrosecond);

}  // namespace initiative_bar_bench
