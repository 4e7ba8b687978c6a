#pragma once
// The battle HUD widgets' test world: the sample resources (card templates
// and their animator), a screen-space canvas, and a recording stand-in for the
// battle screen's controller.

#include <string>
#include <vector>

#include "core/Files.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardUI.h"
#include "hud/GameUIWidgetHost.h"
#include "hud/HudTypes.h"
#include "shell/ShellWorld.h"
#include "support/TempDir.h"
#include "ui/UITypes.h"

namespace hud_test {

// Records what the widgets hand on; its current unit is set by the test.
class RecordingGameUI : public korv::client::GameUIWidgetHost {
public:
    ::Unit* CurrentUnit() const override { return unit; }
    void OnCardClick(KorvaneCommon::UI::SmallCardContainer* c) override {
        calls.push_back("OnCardClick");
        clicked = c;
    }
    void OnCancelLogicClick() override { calls.push_back("OnCancelLogicClick"); }
    void OnCancelCardClick() override { calls.push_back("OnCancelCardClick"); }
    void OnEndTurnClick() override { calls.push_back("OnEndTurnClick"); }
    void OnDropCardsClick() override { calls.push_back("OnDropCardsClick"); }
    void OnEquipSlotClick(KorvaneCommon::UI::EquipSlot* s) override {
        calls.push_back("OnEquipSlotClick");
        slot = s;
    }

    ::Unit* unit = nullptr;
    std::vector<std::string> calls;
    KorvaneCommon::UI::SmallCardContainer* clicked = nullptr;
    KorvaneCommon::UI::EquipSlot* slot = nullptr;
};

struct HudWorld {
    HudWorld() {
        UITypes::Register();
        HudTypes::Register();
        canvas = shell.world.CreateGameObject("Canvas");
        canvas->AddComponent<korv::engine::RectTransform>();
        canvas->AddComponent<korv::engine::Canvas>();
        korv::client::GameUIWidgetHost::SetScene(&gameUI);
    }
    ~HudWorld() { korv::client::GameUIWidgetHost::SetScene(nullptr); }

    // A sample card template ("UI/Cards/HandCard", "BigCard", "StripCard").
    const KorvaneCommon::UI::CardUI* CardTemplate(const std::string& name) {
        const auto* original = korv::engine::Resources::Load<korv::engine::GameObject>("UI/Cards/" + name);
        return original ? original->GetComponent<KorvaneCommon::UI::CardUI>() : nullptr;
    }
    // A new object under the canvas with a rect transform.
    korv::engine::GameObject* Child(const std::string& name, korv::engine::GameObject* parent = nullptr) {
        korv::engine::GameObject* o = shell.world.CreateGameObject(name);
        o->AddComponent<korv::engine::RectTransform>();
        o->transform()->SetParent((parent ? parent : canvas)->transform(), false);
        return o;
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) shell.world.Step(dt);
    }

    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources",
                                       persistent.Path().string()};
    shell_test::ShellWorld shell;
    korv::engine::GameObject* canvas = nullptr;
    RecordingGameUI gameUI;
};

}  // namespace hud_test
