// A unit view's floating texts: changes made by card actions, and not those of
// turn bookkeeping, are queued with their icons; an equipment loss is a plain
// text; an AI unit's end of turn says why at once.

#include <gtest/gtest.h>

#include <string>

#include "battle/units/ViewWorld.h"
#include "core/LocalizationUtils.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "presentation/effects/FloatingText.h"

namespace {

using korv::engine::GameObject;
using view_test::ViewWorld;
using IconType = DamageTextSpawner::SpawnText::IconType;

// Puts the spawner and the health beside the unit before instantiating, so the copy has them from
// its start. Returns the copy's Unit, not the template's.
Unit* MakeSpeakingView(ViewWorld& w, const std::string& name) {
    GameObject* o = w.world.CreateTemplate(name);
    o->AddComponent<Unit>();
    o->AddComponent<DamageTextSpawner>();
    o->AddComponent<Health>();
    return w.world.Instantiate(o)->GetComponent<Unit>();
}

TEST(UnitTexts, OnlyChangesMadeByActionsAreQueuedWithTheirIcons) {
    ViewWorld w;
    Unit* view = MakeSpeakingView(w, "Soldier");
    KorvaneServer::ServerUnit* unit = w.MakeRulesUnit(1, 1);
    view->SetUnit(unit, false);
    auto* spawner = view->GetComponent<DamageTextSpawner>();
    // Outside the start and end calls below nothing is queued. The same effort call is queued once
    // it comes between them.
    view->OnDefenceChange(2);
    view->OnEffortChanged(1, false, 0);
    EXPECT_EQ(spawner->GetQueueCount(), 0) << "turn bookkeeping";
    // The mark is set on the rules unit while the changes are reported to the view, so the two
    // have to be bound first.
    unit->StartChangeFromAction();
    view->OnDefenceChange(-2);
    view->OnEffortChanged(1, false, 0);
    view->OnHandChanged(1);
    view->OnActionPointsChanged(-1);
    unit->EndChangeFromAction();
    // Comes after the end call and is still queued, so an equipment loss does not depend on the
    // mark.
    view->OnEquipmentDestroyed();
    ASSERT_EQ(spawner->GetQueueCount(), 5);
    const auto& queue = spawner->queue();
    EXPECT_EQ(queue[0].icon, IconType::Defence);
    // val is a variant: a number for a changed value, a string for a plain text. std::get throws
    // if it holds the other.
    EXPECT_EQ(std::get<int32_t>(queue[0].val), -2);
    EXPECT_EQ(queue[1].icon, IconType::Effort);
    EXPECT_EQ(queue[2].icon, IconType::Cards);
    EXPECT_EQ(queue[3].icon, IconType::ActionPoint);
    EXPECT_EQ(queue[4].icon, IconType::None);
    EXPECT_EQ(std::get<std::string>(queue[4].val), LocalizationUtils::LocalizeText("unit_popup_equipment_destroyed"));
    // Five texts are queued, but the hand change and the plain text are not counted.
    EXPECT_EQ(spawner->GetDamageMessagesCount(), 3) << "defence -2, effort +1, action points -1";
}

TEST(UnitTexts, AnAiUnitsEndOfTurnIsShownAtOnce) {
    ViewWorld w;
    Unit* view = MakeSpeakingView(w, "Raider");
    view->SetUnit(w.MakeRulesUnit(2, 3, 1), false);
    w.Frame();
    view->EndTurn();
    // No frame runs after EndTurn, so the text has to exist already.
    std::vector<FloatingText*> shown = w.world.FindObjectsOfType<FloatingText>();
    ASSERT_EQ(shown.size(), 1u);
    const std::string text = shown[0]->textMesh->text;
    // Which of the three reasons applies is left open.
    EXPECT_TRUE(text == LocalizationUtils::LocalizeText("unit_popup_skip_turn") ||
                text == LocalizationUtils::LocalizeText("unit_popup_end_turn") ||
                text == LocalizationUtils::LocalizeText("unit_popup_drop_cards"))
        << text;
}

}  // namespace
