// The unit overlays in a battle with its HUD: a unit view made in the battle
// gets its stats overlay under the HUD's stats parent (gone with the view),
// its health's first-frame probe reads it, and the tracker follows the
// current unit off screen and brings the camera to it on a tap.

#include <gtest/gtest.h>

#include "HudBattleWorld.h"
#include "battle/units/Health.h"
#include "battle/units/UnitHUD.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "hud/UnitStatsUI.h"
#include "hud/UnitTracker.h"
#include "hud/UnitUIController.h"

namespace hud_battle_test {
namespace game_logic_overlays_test {

using KorvaneCommon::UI::UnitStatsUI;
using KorvaneCommon::UI::UnitTracker;

TEST(GameLogicOverlays, AViewMadeInTheBattleGetsItsOverlayUnderTheStatsParentAndLosesItWithItself) {
    HudBattleWorld w;
    Unit* view = w.c.MakeView("Late");
    UnitHUD* hud = view->GetHUD();
    ASSERT_NE(hud, nullptr);
    UnitStatsUI* overlay = hud->GetStatsInstance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->parent(), w.hud->StatsParent());
    EXPECT_EQ(overlay->owner(), view);
    EXPECT_TRUE(overlay->Offset == hud->statsOffset);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());

    view->GetHealth()->SetHealth(30, 24);
    w.Frames(40);
    EXPECT_EQ(overlay->HealthCurrentValue(), "24");
    hud->SetStatsVisible(false);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());

    korv::engine::Ref<UnitStatsUI> kept = overlay;
    w.c.world.Destroy(view->gameObject());
    w.Frames(1);
    EXPECT_FALSE(kept) << "the overlay goes with its view";
}

TEST(GameLogicOverlays, TheHealthProbeComparesTheScenesFirstOverlay) {
    HudBattleWorld w;
    Unit* first = w.c.MakeView("First");
    w.Frames(1);
    // Nothing damaged yet: 0 - 0 against the first overlay's shown health.
    EXPECT_FALSE(first->GetHealth()->BugHealth) << first->GetHUD()->GetStatsInstance()->HealthCurrentValue();
}

TEST(GameLogicOverlays, WithoutABattleScreenNoOverlayIsMadeAndTheProbeFails) {
    HudBattleWorld bare({}, false);
    Unit* lone = bare.c.MakeView("Lone");
    EXPECT_EQ(lone->GetHUD()->GetStatsInstance(), nullptr);
    bare.Frames(1);
    EXPECT_TRUE(lone->GetHealth()->BugHealth) << "no overlay in the scene";
}

TEST(GameLogicOverlays, TheTrackerPointsAtTheCurrentUnitOffScreenAndHidesOnATap) {
    HudBattleWorld w;
    w.c.logic->SetCurrentUnit(1);
    w.Frames(2);
    auto* object = w.Panel()->_unitTracker.get();
    ASSERT_NE(object, nullptr);
    UnitTracker* tracker = object->GetComponent<UnitTracker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_FALSE(tracker->IsVisible()) << "the current unit is on screen";

    korv::engine::Camera* camera = korv::engine::Camera::main();
    camera->transform()->SetPosition(camera->transform()->position() + korv::engine::Vector3(200, 0, 0));
    w.Frames(1);
    ASSERT_TRUE(tracker->IsVisible());
    const korv::engine::Rect canvas = korv::engine::AsRect(w.canvas->transform())->rect();
    const korv::engine::Rect own = tracker->_trackerObject->rect();
    EXPECT_FLOAT_EQ(tracker->_trackerObject->anchoredPosition().x, -canvas.width / 2 - own.xMin()) << "at the left edge";
    const float z = tracker->_directionRoot->transform()->eulerAngles().z;
    EXPECT_NEAR(z, 270, 5) << "the arrow points left";

    tracker->OnGoToUnit();
    EXPECT_FALSE(tracker->IsVisible());
    EXPECT_TRUE(tracker->_waitCameraMove);

    w.Us()->OnDeath();
    w.Frames(1);
    EXPECT_FALSE(tracker->IsVisible()) << "a dead current unit has no tracker";
}

}  // namespace game_logic_overlays_test
}  // namespace hud_battle_test
