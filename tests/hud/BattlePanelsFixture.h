#pragma once
// The battle panels' test kit: a local battle of ours and AI soldiers over the
// sample resources (with the test's own portraits), a screen canvas with an
// anchor, the sample battle panels' configuration, and the initiative bar made
// from it.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/ControllerWorld.h"
#include "core/Stream.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/BattleUiConfigs.h"
#include "hud/HudTypes.h"
#include "hud/UnitInitiativeBarButtonController.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitsInitiativeBarController.h"
#include "ui/UITypes.h"

namespace battle_panels_test {

namespace engine = korv::engine;
using controller_test::ControllerWorld;
using KorvaneClient::BattleUiConfigs;
using KorvaneClient::UnitInitiativeBarButtonController;
using KorvaneClient::UnitsInitiativeBarController;
using KorvaneServer::ServerUnit;
using korv::engine::GameObject;

// The sample resources seen through the battle kit's resources folder.
inline ControllerWorld::Setup WithSampleResources() {
    ControllerWorld::Setup setup;
    setup.beforeController = [](ControllerWorld& w) {
        const std::filesystem::path sample = std::filesystem::path(KORVANE_SOURCE_DIR) / "content/sample/resources";
        // The test's own portraits (the sample's are drawn at build time).
        const std::filesystem::path portraits = std::filesystem::path(w.dir.File("res")) / "Textures/Message window";
        std::filesystem::create_directories(portraits);
        for (const char* name : {"portrait_warden", "portrait_vask", "portrait_blank"})
            korv::WriteAllBytes((portraits / (std::string(name) + ".png")).string(), engine::EncodePng(engine::PixelFrame(4, 4)));
        for (const auto& entry : std::filesystem::directory_iterator(sample)) {
            if (entry.path().filename() == "Textures") continue;
            const std::filesystem::path link = std::filesystem::path(w.dir.File("res")) / entry.path().filename();
            if (!std::filesystem::exists(link)) std::filesystem::create_directory_symlink(entry.path(), link);
        }
    };
    return setup;
}

inline std::vector<std::pair<int32_t, int32_t>> Soldiers(int count) {
    std::vector<std::pair<int32_t, int32_t>> units;
    for (int i = 0; i < count; ++i) units.emplace_back(i == 0 ? 1 : 2, i == 0 ? 0 : 1);
    return units;
}

inline std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Unit_0" + std::to_string(i + 1));
    return names;
}

// `count` units (ours first, then AI soldiers), turn indexes 1, 2, 3 ..., effort 0; the
// bar made from the sample configuration under a screen canvas.
struct BarBattle : ControllerWorld {
    explicit BarBattle(int count = 3) : ControllerWorld(controller_test::LevelWith(Soldiers(count)), Names(count), WithSampleResources()) {
        UITypes::Register();
        HudTypes::Register();
        GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        anchor = world.CreateGameObject("BarAnchor");
        auto* rect = anchor->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        anchor->transform()->SetParent(canvas->transform(), false);
        configs = engine::Resources::Load<BattleUiConfigs>("Configs/BattleUiConfigs");
        if (!configs) throw std::runtime_error("no battle panels' configuration");
        // Held as the HUD holds it, so no unloading of unused assets takes it.
        keptConfigs = const_cast<BattleUiConfigs*>(configs);
        for (ServerUnit* unit : logic->GetLevel()->units) {
            unit->SetTurnIndex(static_cast<int64_t>(units.size()) + 1);
            units.push_back(unit);
        }
        bar = std::make_unique<UnitsInitiativeBarController>(configs, anchor->transform());
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }
    // The unit's buttons, round 1 first.
    std::vector<UnitInitiativeBarButtonController*> Buttons(ServerUnit* unit) const {
        std::vector<UnitInitiativeBarButtonController*> out;
        if (const auto* list = bar->UnitBarButtons().Find(unit))
            for (const auto& b : *list) out.push_back(b.get());
        return out;
    }
    std::vector<int> Numbers(ServerUnit* unit) const {
        std::vector<int> out;
        for (auto* b : Buttons(unit)) out.push_back(b->ButtonNumber());
        return out;
    }
    engine::Vector2 Position(UnitInitiativeBarButtonController* b) const {
        return b->BarButtonView()->RectTransform()->anchoredPosition();
    }
    // Every live button stands at its number's slot.
    void ExpectAtSlots() const {
        for (auto* b : bar->AllButtons()) {
            if (b->IsDeadPanel()) continue;
            EXPECT_FLOAT_EQ(Position(b).x, bar->SlotPosition(b->ButtonNumber()).x) << "button " << b->ButtonNumber();
            EXPECT_FLOAT_EQ(Position(b).y, 0) << "button " << b->ButtonNumber();
        }
    }
    std::string ChangeLabel(ServerUnit* unit) const {
        return Buttons(unit)[0]->BarButtonView()->EffortChangeLable()->EffortText()->text();
    }

    GameObject* anchor = nullptr;
    const BattleUiConfigs* configs = nullptr;
    engine::Ref<BattleUiConfigs> keptConfigs;
    std::vector<ServerUnit*> units;
    std::unique_ptr<UnitsInitiativeBarController> bar;
};

}  // namespace battle_panels_test
