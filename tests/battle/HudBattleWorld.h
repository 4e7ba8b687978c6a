#pragma once
// The 6 x 6 board of the selections' kit with the battle HUD: the sample HUD
// template (a screen canvas with its controller `GameUI`, the unit control
// panel, the used-card strips, the dialogs and the quick-time root) and an
// event system. A frame steps the world (the controller's update among its
// components).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/logic/SelectWorld.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "hud/HudTypes.h"
#include "ui/UITypes.h"

namespace hud_battle_test {

using controller_test::ControllerWorld;
using korv::client::GameUI;
using korv::engine::GameObject;
using select_test::Placed;

struct HudBattleWorld {
    std::vector<std::unique_ptr<korv::engine::Material>> materials;
    GameObject* canvas = nullptr;
    korv::engine::Transform* qteRoot = nullptr;
    GameUI* hud = nullptr;
    ControllerWorld c;

    // Our soldier at (2, 2) and the units the test adds; without a HUD the scene has none.
    explicit HudBattleWorld(const std::vector<Placed>& others = {}, bool withHud = true)
        : c(select_test::Level(others), select_test::ViewNames(others.size() + 1), Setup(withHud)) {
        c.world.Step(0.02f);
    }
    ControllerWorld::Setup Setup(bool withHud) {
        ControllerWorld::Setup setup;
        setup.beforeController = [this, withHud](ControllerWorld& w) {
            select_test::MakeScene(w, materials, false);
            CopySampleResources(w);
            if (withHud) MakeHud(w);
        };
        return setup;
    }

    // The sample's HUD, card, overlay and text templates.
    static void CopySampleResources(ControllerWorld& w) {
        const std::filesystem::path sample = std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources";
        const std::filesystem::path res = w.dir.File("res");
        for (const char* folder : {"Prefabs/UI", "UI", "Animators", "Materials/UI", "Configs", "Textures"}) {
            std::filesystem::create_directories(res / folder);
            std::filesystem::copy(sample / folder, res / folder,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        }
    }

    void MakeHud(ControllerWorld& w) {
        UITypes::Register();
        HudTypes::Register();
        korv::engine::World& world = w.world;
        world.CreateGameObject("EventSystem")->AddComponent<korv::engine::EventSystem>();
        const GameObject* original = korv::engine::Resources::Load<GameObject>("Prefabs/UI/GameUI");
        ASSERT_NE(original, nullptr);
        hud = world.Instantiate(original)->GetComponent<GameUI>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->UICanvas(), nullptr);
        canvas = hud->UICanvas()->gameObject();
        qteRoot = hud->QTERoot();
    }

    // Frames of the world: the HUD's steps and the battle controller's update.
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) c.world.Step(dt);
    }
    Unit* Us() const { return c.views[0]; }
    Unit* View(size_t k) const { return c.views[k]; }
    KorvaneCommon::UI::UnitUIController* Panel() const { return hud->UnitUIController(); }
};

}  // namespace hud_battle_test
