// The team portrait panels: 12 portraits (heroes and mates, three statuses and
// defence each) rebuilt as on a change of stats, on the sample templates,
// under 2% of a 60 Hz frame (16.7 ms, so 0.33 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Files.h"
#include "data/tables/CardData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hud/BattleUiConfigs.h"
#include "hud/TeamUnitBattlePanelsController.h"
#include "rules/cards/Status.h"
#include "shell/ClientTypes.h"
#include "SoldierBoard.h"

namespace team_portraits_bench {

namespace engine = korv::engine;
using KorvaneClient::BattleUiConfigs;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::Statuses::Status;
using PlayerUnits = KorvaneServer::GameData::AccountData::PlayerUnits;

constexpr int PORTRAITS = 12;

// Members are destroyed in reverse order, so the world, declared first, outlives everything built
// in it. The folders are in force before the constructor body runs, which the load of the
// configuration relies on.
struct TwelvePortraits {
    engine::World world;
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, KORVANE_BINARY_DIR};
    SoldierBoard soldiers;
    std::vector<ServerUnit*> units;
    CardData heal;
    std::unique_ptr<KorvaneClient::TeamUnitBattlePanelsController> panels;

    TwelvePortraits() {
        RegisterClientTypes();
        heal.actionType = CardData::ActionType::Heal;
        for (int i = 0; i < PORTRAITS; ++i) {
            // The argument alternates between 0 and 1, so each value gets six of the twelve
            // soldiers.
            ServerUnit* unit = soldiers.Soldier(i % 2);
            // Units 0 and 1 become heroes, one for each value of i % 2; the other ten are mates.
            unit->playerUnitType = i < 2 ? PlayerUnits::Hero : PlayerUnits::Mate1;
            unit->defencePoints = 3;
            for (int s = 0; s < 3; ++s) {
                auto status = std::make_unique<Status>();
                status->id = s + 1;
                // The three statuses get the numbers 1 and 2, 2 and 3, then 3 and 4, so no two on
                // a unit are alike. They all point at the one heal card, a member of this fixture.
                status->SetData(Status::Type::UnitStartTurn, &heal, s + 1, 2 + s, false);
                unit->AddStatus(std::move(status));
            }
            units.push_back(unit);
        }
        // Both the asset and its panels' configuration are checked here, because the controller
        // below is built from them.
        const auto* sample = engine::Resources::Load<BattleUiConfigs>("Configs/BattleUiConfigs");
        if (!sample || !sample->GetTeamUnitBattlePanelsConfig())
            throw std::runtime_error("no sample battle panels' configuration under " + korv::Files::ResourcesRoot());
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = world.CreateGameObject("TeamUnitPanels");
        root->AddComponent<engine::RectTransform>();
        root->transform()->SetParent(canvas->transform(), false);
        auto* view = root->AddComponent<KorvaneClient::TeamUnitBattlePanelsView>();
        view->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
        // The loop walks the addresses of the view's two anchor fields, so the assignment through
        // the pointer fills in the view itself. Both must be set before the controller is given
        // the view.
        for (auto* anchor : {&view->_allyTeamUnitPanelAnchor, &view->_enemyTeamUnitPanelAnchor}) {
            engine::GameObject* column = world.CreateGameObject("Column");
            column->AddComponent<engine::RectTransform>();
            column->transform()->SetParent(root->transform(), false);
            *anchor = column->transform();
        }
        panels = std::make_unique<KorvaneClient::TeamUnitBattlePanelsController>(sample->GetTeamUnitBattlePanelsConfig(), view,
                                                                                 sample->GetUnitStatusInfoConfig());
        panels->Init(units);
        // Ten steps, a sixth of a second, run here so that the work of the first frames stays out
        // of the timed loop.
        for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
    }
    // A destructor's body runs before any member is destroyed, so the controller goes while its
    // view, the units and the world still exist, whatever the order of the members.
    ~TwelvePortraits() {
        panels.reset();
    }
};

void BM_TeamPortraitsRebuiltOnSetStats(benchmark::State& state) {
    TwelvePortraits p;
    for (auto _ : state) {
        for (const auto& panel : p.panels->Panels()) panel->OnSetStats(0);
        // The step is timed together with the calls, so that work they leave to the next frame
        // counts as well.
        p.world.Step(1.0f / 60);
        state.PauseTiming();
        // Tweens started by one rebuild would otherwise pile up over the iterations and make later
        // ones slower. Dropping them is not part of the measured cost, so the timer is paused.
        engine::Tweens::KillAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TeamPortraitsRebuiltOnSetStats)->Unit(benchmark::kMicrosecond);

}  // namespace team_portraits_bench
