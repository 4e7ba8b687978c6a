// The battle HUD's controller: one refresh of the unit panel (ResetUnitUI)
// with six hand cards and two equipped slots, on the sample HUD template,
// under 3% of a 60 Hz frame (16.7 ms, so 0.5 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/units/Unit.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/GameUI.h"
#include "rules/board/LevelData.h"
#include "shell/ClientTypes.h"
#include "tests/support/LevelBytes.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;

// Stages a small battle around one unit and times the refresh of its panel. The constructor works
// from the bottom up: it fills the unit and card tables, builds a board from an open 6 by 6 grid,
// places a rules unit on it, wraps that in a client Unit and hands this to a HUD made from the
// template. Each stage uses the one before, so the order matters. The timed loop then calls
// ResetUnitUI on this unchanged scene.
struct HudRefresh {
    engine::World world;
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, KORVANE_BINARY_DIR};
    std::unique_ptr<LevelData> board;
    // The unit is given this vector's address, so it lives here as a member and not as a local of
    // the constructor.
    std::vector<int32_t> hand = {1, 2, 3, 1, 2, 3};
    korv::client::GameUI* hud = nullptr;

    HudRefresh() {
        RegisterClientTypes();
        UnitData soldier;
        soldier.id = 1;
        soldier.type = ServerUnit::UnitType::Unit;
        soldier.health = 10;
        soldier.size = 1;
        soldier.maxHealthCoeff2 = 1.0f;
        UnitsDB::SetItems({soldier});
        std::vector<CardData> cards;
        for (int32_t id = 1; id <= 4; ++id) {
            CardData c;
            c.id = id;
            // Cards 1 and 3 become Use cards that deal damage, 2 a Move card without an action,
            // and 4 the equipment put in both slots.
            c.type = id == 4 ? CardData::Type::ActiveEquip : id == 2 ? CardData::Type::Move : CardData::Type::Use;
            c.actionType = id == 2 ? CardData::ActionType::None : CardData::ActionType::Damage;
            c.armorCompatibility = {true, true, true};
            c.ammoCapacity = 3;
            cards.push_back(c);
        }
        CardsDB::SetItems(cards);
        board = std::make_unique<LevelData>(nullptr, nullptr, nullptr, -1);
        korv::MemoryStream stream(korv::testing::LevelBytes::OpenGrid(6, 6).Build());
        board->Init(stream, false);
        ServerUnit* rules = board->CreateUnit(0, 1, 0, 1);
        rules->SetCell(board->GetCell(0, 0));
        board->UnitCreated(rules);
        rules->AddActionPoints(2);
        rules->SetHand(&hand);
        for (size_t slot = 0; slot < 2; ++slot) {
            rules->GetEquipment()[slot].card = CardsDB::TryGet(4);
            // Less than the card's own capacity of 3, so the slots are shown partly used.
            rules->GetEquipment()[slot].ammoCapacity = 2;
        }
        engine::GameObject* unitObject = world.CreateGameObject("Unit");
        ::Unit* view = unitObject->AddComponent<::Unit>();
        view->SetUnit(rules, false);

        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/GameUI");
        if (!original) throw std::runtime_error("no sample HUD template under " + korv::Files::ResourcesRoot());
        hud = engine::Instantiate(original, canvas->transform())->GetComponent<korv::client::GameUI>();
        world.Step(1.0f / 60);
        hud->SetUnit(view);
        hud->SetControlsVisible(true, false);
        // Thirty steps of 1/60 s let half a second of world time pass, which keeps the work done
        // in those frames out of the measurement.
        for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    }
    ~HudRefresh() {
        // The tables are shared by the whole process, so the made-up records must not stay for a
        // benchmark run later.
        CardsDB::SetItems({});
        UnitsDB::SetItems({});
    }
};

// The world is not stepped inside the loop, so work that a refresh leaves for the next frame is
// not counted.
void BM_HudResetUnitUI(benchmark::State& state) {
    HudRefresh h;
    for (auto _ : state) h.hud->ResetUnitUI();
}
BENCHMARK(BM_HudResetUnitUI)->Unit(benchmark::kMicrosecond);

}  // namespace
