// The team portrait panels over the sample configuration and templates: who
// gets a panel and in which order and column, the defence item coming and
// going first in the row, status items following durations, hidden statuses,
// the rebuild without fades, a tap on a dead unit, and hiding the columns.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/CardData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "battle/units/Unit.h"
#include "hud/BattlePanelsFixture.h"
#include "hud/TeamUnitBattlePanelsController.h"
#include "rules/cards/Status.h"
#include "rules/units/UnitEventsListener.h"

namespace korvane_team_portrait_panels_test {

namespace engine = korv::engine;
using battle_panels_test::BarBattle;
using KorvaneClient::TeamBattleUnitPortraitPanelController;
using KorvaneClient::TeamUnitBattlePanelsController;
using KorvaneClient::TeamUnitBattlePanelsView;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::Statuses::Status;
using korv::engine::GameObject;
using PlayerUnits = KorvaneServer::GameData::AccountData::PlayerUnits;

// Ours: units 0 and 1; theirs: the rest. The columns' view is made from the sample HUD's shape in code.
struct PortraitBattle : BarBattle {
    // Builds the view by hand on top of the battle that BarBattle sets up. It must be complete
    // before Panels() runs, because the controller is handed this view and reads the column
    // anchors and the canvas group from it.
    explicit PortraitBattle(int count = 4) : BarBattle(count) {
        GameObject* root = world.CreateGameObject("TeamUnitPanels");
        root->AddComponent<engine::RectTransform>();
        root->transform()->SetParent(anchor->transform(), false);
        group = root->AddComponent<engine::CanvasGroup>();
        view = root->AddComponent<TeamUnitBattlePanelsView>();
        // Both columns hang under the root that carries the single canvas group, so fading or
        // blocking that group affects the two sides together.
        for (const char* side : {"Ally", "Enemy"}) {
            GameObject* column = world.CreateGameObject(side);
            column->AddComponent<engine::RectTransform>();
            column->transform()->SetParent(root->transform(), false);
            (std::string(side) == "Ally" ? view->_allyTeamUnitPanelAnchor : view->_enemyTeamUnitPanelAnchor) = column->transform();
        }
        view->_canvasGroup = group;
        // Give passes this card with each status, so the statuses in these tests differ in id,
        // duration and hidden flag but not in kind.
        heal.actionType = CardData::ActionType::Heal;
        // Joins unit 1 to unit 0's side. With the default count of 4 that leaves units 2 and 3 as
        // opponents.
        units[1]->team = units[0]->team;
    }
    // Unit types have to be set before this call, since Init decides here who gets a panel. Raw
    // panel pointers that a test takes out of the returned controller are good only while the
    // controller lives, so the test must keep it.
    std::unique_ptr<TeamUnitBattlePanelsController> Panels() {
        auto panels = std::make_unique<TeamUnitBattlePanelsController>(configs->GetTeamUnitBattlePanelsConfig(), view,
                                                                       configs->GetUnitStatusInfoConfig());
        panels->Init(units);
        return panels;
    }
    // The caller picks the id because the tests later use it to find the item with StatusItem(id)
    // or to take the status away with RemoveStatus(id). A duration of -1 means endless.
    Status* Give(ServerUnit* unit, int32_t id, int32_t duration, bool hidden = false) {
        auto status = std::make_unique<Status>();
        status->id = id;
        status->SetData(Status::Type::UnitStartTurn, &heal, 2, duration, hidden);
        // Taken before the move, which leaves the local pointer null. The unit owns the status
        // afterwards, so the returned pointer must not be used once the status has left the unit.
        Status* made = status.get();
        unit->AddStatus(std::move(status));
        return made;
    }
    ::Unit* ViewOf(const ServerUnit* unit) const {
        // Matches by the rules unit's address and skips empty slots. A unit without a view gives
        // null, which the caller has to check.
        for (::Unit* view : logic->GetUnits())
            if (view && view->GetServerUnit() == unit) return view;
        return nullptr;
    }
    float Fade() const { return configs->GetTeamUnitBattlePanelsConfig()->StatusShowHideAnimationDuration(); }
    // Turns seconds into frames at 60 a second: 0.25 s becomes 15 + 3 = 18 frames. The cast drops
    // a fraction of a frame, and the three spare frames make up for it and let a finished tween do
    // its closing work.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60) + 3); }

    engine::CanvasGroup* group = nullptr;
    TeamUnitBattlePanelsView* view = nullptr;
    CardData heal;
};

TEST(TeamPortraitPanelsTest, HeroesAndMatesGetPanelsHeroesFirstInTheirSidesColumn) {
    PortraitBattle b(5);
    // The mate has the lowest index on purpose: plain unit order would give 0, 1, 2, 4, so the
    // expected 1, 4, 0, 2 can come only from putting heroes first.
    b.units[0]->playerUnitType = PlayerUnits::Mate2;
    b.units[1]->playerUnitType = PlayerUnits::Hero;
    b.units[2]->playerUnitType = PlayerUnits::Scout;
    b.units[3]->playerUnitType = PlayerUnits::None;
    b.units[4]->playerUnitType = PlayerUnits::Hero;
    auto panels = b.Panels();
    std::vector<ServerUnit*> order;
    for (const auto& p : panels->Panels()) order.push_back(p->GetServerUnit());
    // Heroes of both sides lead the list and the mates follow, each group in unit order. The list
    // is not split by side; the columns do that.
    EXPECT_EQ(order, (std::vector<ServerUnit*>{b.units[1], b.units[4], b.units[0], b.units[2]})) << "no panel for an ordinary unit";
    // Units 1 and 0 stand in our column, 4 and 2 in theirs, and unit 3 of type None in neither.
    EXPECT_EQ(b.view->AllyTeamUnitPanelAnchor()->childCount(), 2);
    EXPECT_EQ(b.view->EnemyTeamUnitPanelAnchor()->childCount(), 2);
    // Ours keep their statuses on the right, the others on the left.
    const auto* ours = panels->Panels()[0].get();
    EXPECT_EQ(ours->StatusesContainer(), ours->UnitPanelView()->StatusesRightContainer());
    EXPECT_FALSE(ours->UnitPanelView()->StatusesLeftContainer()->gameObject()->activeSelf());
    // Index 1 is unit 4, the opposing hero, as the order checked above shows.
    const auto* theirs = panels->Panels()[1].get();
    EXPECT_EQ(theirs->StatusesContainer(), theirs->UnitPanelView()->StatusesLeftContainer());
}

TEST(TeamPortraitPanelsTest, DefenceFadesInAsTheFirstItemAndOutWhenItFallsToZero) {
    PortraitBattle b;
    b.units[0]->playerUnitType = PlayerUnits::Hero;
    ServerUnit* hero = b.units[0];
    // Given before the panels are made, so the row already holds an item that the defence item has
    // to be placed in front of.
    b.Give(hero, 1, 3);
    auto panels = b.Panels();
    TeamBattleUnitPortraitPanelController* panel = panels->Panels()[0].get();
    ASSERT_EQ(panel->DefenseStatusItem(), nullptr);
    // A plain assignment tells nobody, so the test sets the field and then calls the listener
    // itself, keeping the two in step.
    hero->defencePoints = 4;
    panel->OnDefenceChange(4);
    auto* defence = panel->DefenseStatusItem();
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(defence->transform()->GetSiblingIndex(), 0) << "before the heal's item";
    EXPECT_FLOAT_EQ(defence->CanvasGroup()->alpha, 0) << "fading in";
    EXPECT_EQ(defence->StatusValueText()->text(), "4");
    EXPECT_FALSE(defence->StatusDurationObj()->activeSelf());
    // Once the configured fade time has passed, the item has to have arrived at full alpha.
    b.StepSeconds(b.Fade());
    EXPECT_FLOAT_EQ(defence->CanvasGroup()->alpha, 1);
    // A handle that turns false once the object is destroyed. It is taken now because the panel
    // gives up its own pointer as soon as the defence falls to zero.
    engine::Ref<engine::GameObject> gone(defence->gameObject());
    hero->defencePoints = 0;
    panel->OnDefenceChange(0);
    // The panel forgets the item at once while the object lives on for its fade, so a null item
    // here does not mean that the object has gone from the row.
    EXPECT_EQ(panel->DefenseStatusItem(), nullptr);
    EXPECT_TRUE(gone) << "still fading out";
    b.StepSeconds(b.Fade());
    EXPECT_FALSE(gone) << "destroyed after its fade";
}

TEST(TeamPortraitPanelsTest, AnItemFollowsItsDurationAndEndlessOrHiddenStatusesShowNone) {
    PortraitBattle b;
    b.units[0]->playerUnitType = PlayerUnits::Hero;
    ServerUnit* hero = b.units[0];
    // The pointer is kept so that the duration can be counted down directly on the status.
    Status* timed = b.Give(hero, 1, 3);
    b.Give(hero, 2, -1);
    b.Give(hero, 3, 2, true);
    auto panels = b.Panels();
    TeamBattleUnitPortraitPanelController* panel = panels->Panels()[0].get();
    // Three statuses make two items, for ids 1 and 2. The assertion stops the test before the
    // lines below dereference an item that is not there.
    ASSERT_EQ(panel->StatusItemsCount(), 2u) << "the hidden status has no item";
    EXPECT_FALSE(panel->StatusItem(2)->StatusDurationObj()->activeSelf()) << "endless";
    // Counts 3 down to 2 and then 1. The test calls nothing on the panel in between, so the new
    // text has to come from the item following its status.
    for (int expected : {2, 1}) {
        timed->DecreaseDuration();
        EXPECT_EQ(panel->StatusItem(1)->StatusDurationText()->text(), std::to_string(expected));
    }
    // The handle is taken before the removal, after which StatusItem(1) gives null although the
    // object still fades.
    engine::Ref<engine::GameObject> item(panel->StatusItem(1)->gameObject());
    hero->RemoveStatus(1);
    EXPECT_EQ(panel->StatusItem(1), nullptr);
    b.StepSeconds(b.Fade());
    EXPECT_FALSE(item);
}

TEST(TeamPortraitPanelsTest, SetStatsRebuildsTheItemsWithoutFades) {
    PortraitBattle b;
    b.units[0]->playerUnitType = PlayerUnits::Hero;
    ServerUnit* hero = b.units[0];
    b.Give(hero, 1, 3);
    auto panels = b.Panels();
    TeamBattleUnitPortraitPanelController* panel = panels->Panels()[0].get();
    // Added after the panels exist, so the rebuild meets a list of two statuses of which one is
    // hidden and must still end with one item.
    b.Give(hero, 2, 4, true);
    hero->defencePoints = 2;
    // The defence listener was not called, so the defence item can only come from the rebuild
    // reading the unit's points.
    panel->OnSetStats(0);
    EXPECT_EQ(panel->StatusItemsCount(), 1u);
    ASSERT_NE(panel->DefenseStatusItem(), nullptr);
    // No frame has run since the rebuild, so full alpha must have been set directly. An item
    // brought in by OnDefenceChange would still be at 0 here.
    EXPECT_FLOAT_EQ(panel->DefenseStatusItem()->CanvasGroup()->alpha, 1);
    EXPECT_FLOAT_EQ(panel->StatusItem(1)->CanvasGroup()->alpha, 1);
    EXPECT_FALSE(engine::Tweens::IsTweening(panel->StatusItem(1)->CanvasGroup()));
}

// A rebuild while items still fade in: the status now hidden loses its item,
// the others end in list order after the defence item, at full alpha with no
// fade left, showing their durations, and they follow their statuses on.
TEST(TeamPortraitPanelsTest, ARebuildDuringFadesLeavesTheShownStatusesInListOrder) {
    PortraitBattle b;
    b.units[0]->playerUnitType = PlayerUnits::Hero;
    ServerUnit* hero = b.units[0];
    hero->defencePoints = 2;
    Status* first = b.Give(hero, 1, 3);
    Status* second = b.Give(hero, 2, 2);
    auto panels = b.Panels();
    TeamBattleUnitPortraitPanelController* panel = panels->Panels()[0].get();
    // Given after the panels were made, so this item starts with a fade, and a single frame leaves
    // it in the middle of it.
    b.Give(hero, 3, 4);
    b.Step(1);
    ASSERT_TRUE(engine::Tweens::IsTweening(panel->StatusItem(3)->CanvasGroup())) << "the new status's item fades in";
    // Hides the first of three statuses in place: it stays in the unit's list, and the rebuild has
    // to pass over it.
    first->SetHidden(true);
    panel->OnSetStats(0);
    b.Step(1);
    EXPECT_EQ(panel->StatusItemsCount(), 2u);
    EXPECT_EQ(panel->StatusItem(1), nullptr);
    engine::Transform* container = panel->StatusesContainer();
    // Defence plus items 2 and 3. A fourth child would mean that the old item of status 1 still
    // lingers in the row, which StatusItem(1) being null would not reveal.
    ASSERT_EQ(container->childCount(), 3);
    EXPECT_EQ(container->GetChild(0), panel->DefenseStatusItem()->transform());
    EXPECT_EQ(container->GetChild(1), panel->StatusItem(2)->transform());
    EXPECT_EQ(container->GetChild(2), panel->StatusItem(3)->transform());
    for (int32_t id : {2, 3}) {
        SCOPED_TRACE(id);
        EXPECT_FLOAT_EQ(panel->StatusItem(id)->CanvasGroup()->alpha, 1);
        // Matters most for id 3, whose fade was running: left alive, that tween would go on
        // writing the alpha after the rebuild.
        EXPECT_FALSE(engine::Tweens::IsTweening(panel->StatusItem(id)->CanvasGroup()));
        EXPECT_TRUE(panel->StatusItem(id)->StatusDurationObj()->activeSelf());
        // A status item shows its duration and no value, the reverse of the defence item, which
        // shows its points and no duration.
        EXPECT_FALSE(panel->StatusItem(id)->StatusValueText()->gameObject()->activeSelf());
    }
    EXPECT_EQ(panel->StatusItem(3)->StatusDurationText()->text(), "4");
    // Going from 2 to 1 shows that the rebuilt item is still tied to its status and not just
    // filled once.
    second->DecreaseDuration();
    EXPECT_EQ(panel->StatusItem(2)->StatusDurationText()->text(), "1");
}

TEST(TeamPortraitPanelsTest, ATapOnADeadUnitOnlyBlinksAndTheSkullFollowsDeathAndRevival) {
    PortraitBattle b;
    b.units[0]->playerUnitType = PlayerUnits::Hero;
    auto panels = b.Panels();
    TeamBattleUnitPortraitPanelController* panel = panels->Panels()[0].get();
    // The health and the callback are set separately, because the test stands in for the rules
    // that would change both.
    b.units[0]->health = 0;
    panel->OnDeath();
    b.StepSeconds(b.configs->GetTeamUnitBattlePanelsConfig()->SkullShowHideAnimationDuration());
    EXPECT_FLOAT_EQ(panel->UnitPanelView()->SkullCanvasGroup()->alpha, 1);
    ::Unit* view = b.ViewOf(b.units[0]);
    ASSERT_NE(view, nullptr);
    // Cleared first, so that a highlight seen later could only have been switched on by
    // HighlightUnit.
    view->SetHighlightVisible(false);
    panel->HighlightUnit();
    // The portrait's own blink has to start even for a dead unit, and it is checked before a frame
    // runs.
    EXPECT_TRUE(engine::Tweens::IsTweening(panel->UnitPanelView()->PortraitHightlightCanvasGroup()));
    b.Step(1);
    EXPECT_FALSE(view->IsHighlightVisible()) << "no battlefield highlight for the dead";
    // The health is still 0 at this point, so the skull goes because of the callback and not
    // because of the health value.
    panel->OnRevived();
    b.StepSeconds(b.configs->GetTeamUnitBattlePanelsConfig()->SkullShowHideAnimationDuration());
    EXPECT_FLOAT_EQ(panel->UnitPanelView()->SkullCanvasGroup()->alpha, 0);
}

TEST(TeamPortraitPanelsTest, HidingTheColumnsStopsInputAtOnceWhileTheyFade) {
    PortraitBattle b;
    auto panels = b.Panels();
    panels->TogglePanelsVisibility(false);
    // Read before a frame runs: input must be off from the call itself, or a tap could still land
    // on a column that is fading away.
    EXPECT_FALSE(b.group->interactable);
    EXPECT_FALSE(b.group->blocksRaycasts);
    EXPECT_GT(b.group->alpha, 0.5f) << "the fade has only begun";
    b.StepSeconds(b.configs->GetTeamUnitBattlePanelsConfig()->TeamPanelsShowHideAnimationDuration());
    EXPECT_FLOAT_EQ(b.group->alpha, 0);
    panels->TogglePanelsVisibility(true);
    // Input returns at once as well, without waiting for the columns to fade back in.
    EXPECT_TRUE(b.group->interactable);
}

}  // namespace korvane_team_portrait_panels_test
