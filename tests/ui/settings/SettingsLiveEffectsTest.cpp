// The grid and haste options of both settings panels take effect at once in
// a battle scene: the board's cells show the grid, the AI haste manager
// re-reads its option on its next frame.

#include <gtest/gtest.h>

#include "battle/scene/AIHasteManager.h"
#include "battle/units/ViewWorld.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "legacy/widgets/GameButtonUI.h"
#include "shell/ClientTypes.h"
#include "ui/HighlightSwappers.h"
#include "ui/SettingsUI.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::ButtonWithExtraHighlight;
using view_test::ViewWorld;

// Puts two cells, a map and an AI haste manager into a battle world, then operates each settings
// panel and watches the battle objects. The grid option has to reach the cells within the click
// itself, while the haste option is picked up when the manager runs its next frame. The tests
// therefore step a frame before they expect a haste change, but not before a grid change.
class SettingsLiveEffectsTest : public ::testing::Test {
protected:
    SettingsLiveEffectsTest() {
        RegisterClientTypes();
        w.Materials();
        for (int i = 0; i < 2; ++i) cells.push_back(w.MakeCell(i, 0));
        map = w.MakeMap(2, 1);
        haste = w.world.CreateGameObject("AIHasteManager")->AddComponent<AIHasteManager>();
        // One frame so that the cells, the map and the manager have started before a panel acts on
        // them.
        w.Frame();
    }
    // True only when all cells show the grid; a single hidden one makes it false.
    bool GridShown() const {
        for (const Cell* cell : cells)
            if (!cell->visibleGrid) return false;
        return true;
    }

    ViewWorld w;
    std::vector<Cell*> cells;
    CellMap* map = nullptr;
    AIHasteManager* haste = nullptr;
};

ButtonWithExtraHighlight* CanvasOption(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->transform()->SetParent(parent->transform(), false);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    return object->AddComponent<ButtonWithExtraHighlight>();
}

TEST_F(SettingsLiveEffectsTest, TheCanvasPanelsGridAndHasteButtonsActOnTheBattleAtOnce) {
    engine::GameObject* root = w.world.CreateGameObject("SettingsPanel");
    // Kept inactive while the four buttons are assigned, so the panel finds them when it wakes.
    root->SetActive(false);
    auto* panel = root->AddComponent<KorvaneCommon::UI::SettingsUI>();
    panel->_soundButton = CanvasOption(w.world, root, "Sound");
    panel->_musicButton = CanvasOption(w.world, root, "Music");
    panel->_gridButton = CanvasOption(w.world, root, "Grid");
    panel->_hasteAIButton = CanvasOption(w.world, root, "Haste");
    root->SetActive(true);
    w.Frame();
    // Both options must start off, as the clicks below flip them rather than set a value.
    ASSERT_FALSE(GridShown());
    ASSERT_FALSE(haste->IsAIHaste());

    panel->_gridButton->Button()->onClick.Invoke();
    EXPECT_TRUE(GridShown()) << "the cells show the grid without a new frame";
    panel->_hasteAIButton->Button()->onClick.Invoke();
    EXPECT_FALSE(haste->IsAIHaste()) << "read on the manager's next frame";
    w.Frame();
    EXPECT_TRUE(haste->IsAIHaste());

    // A second click on each button turns its option off again, with the same timing as before.
    panel->_gridButton->Button()->onClick.Invoke();
    EXPECT_FALSE(GridShown());
    panel->_hasteAIButton->Button()->onClick.Invoke();
    w.Frame();
    EXPECT_FALSE(haste->IsAIHaste());
}

TEST_F(SettingsLiveEffectsTest, TheOlderPanelsHandlersCalledByNameActOnTheBattle) {
    engine::GameObject* root = w.world.CreateGameObject("OlderSettings");
    // The global SettingsUI, a different class from the one in KorvaneCommon::UI. No buttons are
    // assigned to it: its handlers are reached by their names.
    auto* panel = root->AddComponent<::SettingsUI>();
    w.Frame();
    // The handler is found by this string, so renaming the method without its registered name
    // would go unnoticed by the compiler.
    root->SendMessage("OnGridClick");
    EXPECT_TRUE(GridShown());
    root->SendMessage("OnHasteAIButtonClick");
    w.Frame();
    EXPECT_TRUE(haste->IsAIHaste());
    EXPECT_EQ(w.preferences.GetInt("visible_grid"), 1);
    EXPECT_EQ(w.preferences.GetInt("haste_ai"), 1);
    (void)panel;
}

}  // namespace
