// `korvane --mission N` in-process, headless, at the first moment the battle's
// HUD lets the player act: every unit of the player's squad stands where the
// player sees it, on a board cell that a tap picks, outside the hand, the
// equipment slots and the end-turn panel; the equipment slots stand beside the
// hand, not over a card. For the three sample missions at the screen size the
// HUD is laid out for, and on a 4:3 screen, where the canvas scaler gives the
// HUD a taller canvas.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/BoardTaps.h"
#include "app/ClientHost.h"
#include "app/ClientOptions.h"
#include "app/ClientProcess.h"
#include "app/ScriptedInput.h"
#include "battle/GameLogic.h"
#include "battle/units/Cell.h"
#include "battle/units/Unit.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardsPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/SmallCardContainer.h"
#include "hud/UnitUIController.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;
using korv::client::GameLogic;

struct Case {
    const char* mission;
    const char* size;
};

class ClientHudLayoutTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        setenv("KORVANE_DATA", dir.File("data").c_str(), 1);
        setenv("KORVANE_DEVICE_ID", app_test::kDeviceId, 1);
        std::string error;
        // The autoplay closes the mission's opening lines, as a player's taps do.
        const auto options = korv::app::ParseClientOptions(
            {"--headless", "--mission", GetParam().mission, "--autoplay", "--seed", "1", "--size", GetParam().size,
             "--bundles", std::string("file://") + KORVANE_BINARY_DIR + "/bundles", "--frames", "100000"},
            error);
        ASSERT_TRUE(options) << error;
        host = std::make_unique<korv::app::ClientHost>(*options, KORVANE_BINARY_DIR, out);
        host->Start();
    }
    void TearDown() override {
        host.reset();
        unsetenv("KORVANE_DATA");
        unsetenv("KORVANE_DEVICE_ID");
        // The preferences opened in the test's folder go with it.
        korv::Preferences::ResetForTests();
        korv::Files::ResetForTests();
    }
    bool UntilTheHudLetsThePlayerAct(int most) {
        for (int k = 0; k < most; ++k) {
            if (korv::app::BattleHudLetsThePlayerAct()) return true;
            host->Frame();
        }
        return false;
    }

    korv::test::TempDir dir;
    std::ostringstream out;
    std::unique_ptr<korv::app::ClientHost> host;
};

engine::Rect ScreenRect(const engine::Component* widget) {
    return widget ? engine::AsRect(widget->transform())->WorldRect() : engine::Rect{};
}

bool Inside(const engine::Rect& r, engine::Vector3 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax(); }

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_P(ClientHudLayoutTest, TheSquadStandsOutsideTheHandAtTheFirstOwnTurn) {
    ASSERT_TRUE(UntilTheHudLetsThePlayerAct(20000)) << out.str();
    GameLogic* battle = GameLogic::Get();
    ASSERT_NE(battle, nullptr);
    korv::client::GameUI* hud = battle->GetGameUI();
    const engine::Camera* camera = battle->MainCamera();
    ASSERT_TRUE(hud && camera);
    const KorvaneCommon::UI::UnitUIController* panels = hud->UnitUIController();
    const engine::Rect hand = ScreenRect(panels->CardsPanel());
    const engine::Rect equipment = ScreenRect(panels->EquipSlotsPanel());
    const engine::Rect endTurn = ScreenRect(panels->EndTurnPanel());
    ASSERT_GT(hand.width, 0);

    int squad = 0;
    for (const Unit* unit : battle->GetUnits()) {
        if (!unit || unit->team != battle->Team() || unit->IsDead() || !unit->cell()) continue;
        ++squad;
        const Cell* cell = unit->cell();
        SCOPED_TRACE(korv::Format("unit {0} on cell ({1}, {2})", unit->gameObject()->name(), cell->i, cell->j));
        const engine::Vector3 point = camera->WorldToScreenPoint(cell->position);
        EXPECT_FALSE(Inside(hand, point)) << point.x << ", " << point.y;
        EXPECT_FALSE(Inside(equipment, point)) << point.x << ", " << point.y;
        EXPECT_FALSE(Inside(endTurn, point)) << point.x << ", " << point.y;
        std::string error;
        EXPECT_TRUE(korv::app::CellTapPoint(*battle, cell->i, cell->j, error)) << error;
    }
    EXPECT_GT(squad, 0);
    // The equipment slots beside the hand's cards.
    for (const auto& slot : panels->CardsPanel()->CardList())
        if (slot && slot->gameObject()->activeInHierarchy()) {
            EXPECT_FALSE(Overlap(ScreenRect(slot.get()), equipment));
        }
    EXPECT_FALSE(Overlap(hand, endTurn));
}

INSTANTIATE_TEST_SUITE_P(Missions, ClientHudLayoutTest,
                         testing::Values(Case{"1", "1280x720"}, Case{"2", "1280x720"}, Case{"3", "1280x720"},
                                         Case{"1", "800x600"}, Case{"2", "800x600"}, Case{"3", "800x600"}),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string size = info.param.size;
                             size[size.find('x')] = '_';
                             return std::string("Mission") + info.param.mission + "At" + size;
                         });

}  // namespace
