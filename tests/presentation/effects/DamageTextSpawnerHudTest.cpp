// Floating combat texts in a battle with a HUD: the unit's floating-text list
// on the HUD's canvas, kept over an anchor 2.5 above the unit, coloured by
// the list's table; hidden with the spawner and gone with it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/HudBattleWorld.h"
#include "engine/oldui/OldFloatingTexts.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/render/Camera.h"
#include "hud/HUDTextColorTemplate.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "presentation/effects/FloatingText.h"

namespace hud_battle_test {
namespace damage_text_spawner_hud_test {

using korv::engine::Vector3;
using SpawnText = DamageTextSpawner::SpawnText;
using IconType = SpawnText::IconType;

// Runs a DamageTextSpawner on a real battle unit, once with a HUD and once without. With a HUD,
// queued texts go to a UIFloatingTexts list on the canvas, which follows an anchor parented to the
// unit; without one, the same Add produces a FloatingText in the world. Both tests step a frame
// after adding the spawner, before they ask it for its list.
TEST(DamageTextSpawnerHud, ATextShowsOnTheHudCanvasTwoAndAHalfAboveItsUnit) {
    HudBattleWorld w;
    Unit* unit = w.Us();
    auto* spawner = unit->gameObject()->AddComponent<DamageTextSpawner>();
    w.Frames(1);
    korv::engine::UIFloatingTexts* list = spawner->HudTextInstance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->transform()->parent(), w.canvas->transform());
    ASSERT_NE(spawner->HudTextAnchor(), nullptr);
    EXPECT_EQ(spawner->HudTextAnchor()->transform()->parent(), unit->transform());
    EXPECT_EQ(spawner->HudTextAnchor()->transform()->localPosition(), Vector3(0, 2.5f, 0));

    spawner->Add(SpawnText(IconType::Damage, 12, -1));
    w.Frames(2);
    ASSERT_EQ(list->Texts().size(), 1u);
    const std::string text = list->Texts()[0]->text;
    EXPECT_NE(text.find("& "), std::string::npos);
    EXPECT_NE(text.find("<color=#"), std::string::npos) << "the list's colour table colours it: " << text;
    EXPECT_TRUE(w.c.world.FindObjectsOfType<FloatingText>().empty()) << "no world-space text beside it";
    // The expected place is worked out apart from the anchor: the unit's position raised by 2.5,
    // projected by the main camera. The z of the result is left out of the comparison.
    const Vector3 screen =
        korv::engine::Camera::main()->WorldToScreenPoint(unit->transform()->position() + Vector3(0, 2.5f, 0));
    EXPECT_NEAR(list->transform()->position().x, screen.x, 0.01f);
    EXPECT_NEAR(list->transform()->position().y, screen.y, 0.01f);

    spawner->SetVisible(false);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    spawner->SetVisible(true);
    EXPECT_TRUE(list->gameObject()->activeSelf());
    korv::engine::GameObject* listObject = list->gameObject();
    // A Ref turns false once its object is destroyed, which the raw pointer could not show.
    korv::engine::Ref<korv::engine::GameObject> handle(listObject);
    // Destroys the component alone. The list hangs under the canvas, not under the unit, so it
    // disappears only if the spawner takes it along.
    w.c.world.Destroy(spawner);
    w.Frames(1);
    EXPECT_FALSE(handle) << "the list goes with its spawner";
}

TEST(DamageTextSpawnerHud, WithoutAHudTheTextRisesInTheWorld) {
    // The second argument builds the battle without a HUD, so the spawner has no canvas to put a
    // list on.
    HudBattleWorld w({}, false);
    auto* spawner = w.Us()->gameObject()->AddComponent<DamageTextSpawner>();
    w.Frames(1);
    EXPECT_EQ(spawner->HudTextInstance(), nullptr);
    spawner->Add(SpawnText(IconType::Heal, 5, -1));
    w.Frames(2);
    EXPECT_EQ(w.c.world.FindObjectsOfType<FloatingText>().size(), 1u);
}

}  // namespace damage_text_spawner_hud_test
}  // namespace hud_battle_test
