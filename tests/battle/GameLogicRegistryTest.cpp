// The battle controller's unit registry: the scene binding by name order,
// enemy mines, removals (the dead main hero stays) and highlights switched
// for all units at once.

#include <gtest/gtest.h>

#include "ControllerWorld.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "rules/engine/GameEvents.h"

namespace controller_test {
namespace {

TEST(GameLogicRegistryTest, PlacedViewsAreBoundInTheOrdinalOrderOfTheirNames) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}, {3, 1}}), {"Unit2", "Unit10", "Unit1"});
    ASSERT_EQ(w.logic->GetUnits().size(), 3u);
    // Names compare character by character, so the order is Unit1, Unit10, Unit2, and ids 1, 2 and
    // 3 go to the views at indexes 2, 1 and 0. A numeric order would give id 2 to Unit2 instead.
    EXPECT_EQ(w.views[2]->id(), 1);
    EXPECT_EQ(w.views[1]->id(), 2) << "\"Unit10\" comes before \"Unit2\"";
    EXPECT_EQ(w.views[0]->id(), 3);
    EXPECT_EQ(w.logic->GetUnits()[0], w.views[2]);
    EXPECT_EQ(w.logic->GetUnitById(2), w.views[1]);
    EXPECT_EQ(w.logic->FindUnit(w.Rules(3)->GetCell()), w.views[0]);
    EXPECT_EQ(w.logic->FindUnitByDataId(3), w.views[0]);
    EXPECT_EQ(w.logic->GetUnitById(4), nullptr);
}

TEST(GameLogicRegistryTest, AnEnemyMineIsHiddenAndAnOwnMineStaysVisible) {
    // Both units carry data id 4 and differ only in team, so the team alone decides which view is
    // switched off: 1 is the enemy's, 0 is ours.
    ControllerWorld w(LevelWith({{4, 1}, {4, 0}}), {"Unit_01", "Unit_02"});
    EXPECT_FALSE(w.views[0]->gameObject()->activeSelf());
    EXPECT_TRUE(w.views[1]->gameObject()->activeSelf());
}

TEST(GameLogicRegistryTest, TheDeadMainHeroStaysWhileAnyOtherRemovedUnitLeavesTheBattleAndItsTurn) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 0}, {1, 1}}), {"Unit_01", "Unit_02", "Unit_03"});
    // Units 1 and 2 are built alike, with the same data id and team; this mark is what makes
    // RemoveUnit keep the first and drop the second, so it has to be set before the removal.
    w.Rules(1)->playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Hero;
    KorvaneServer::GameData::CellData* heroCell = w.Rules(1)->GetCell();
    w.logic->RemoveUnit(w.views[0]);
    EXPECT_EQ(w.logic->DiedHero(), w.views[0]);
    EXPECT_EQ(w.logic->GetUnits().size(), 3u);
    EXPECT_EQ(w.Rules(1)->GetCell(), heroCell);

    // Unit 2 gets the turn first, and the assert checks that nothing is waited for; otherwise the
    // waiting state after the removal would prove nothing.
    w.logic->SetCurrentUnit(2);
    ASSERT_FALSE(w.logic->IsWaitingForTurn());
    w.logic->RemoveUnit(w.views[1]);
    EXPECT_EQ(w.logic->GetCurrentUnit(), nullptr);
    EXPECT_TRUE(w.logic->IsWaitingForTurn());
    EXPECT_EQ(w.logic->GetUnitById(2), nullptr);
    // The removal reaches the rules level too, not just the list of views. Two units are left of
    // three because the dead hero is still counted.
    EXPECT_EQ(w.Rules(2), nullptr);
    EXPECT_EQ(w.logic->GetUnits().size(), 2u);
}

TEST(GameLogicRegistryTest, HidingHighlightsTwiceAndShowingOnceRestoresThoseShownBeforeTheFirstHide) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}, {1, 1}}), {"Unit_01", "Unit_02", "Unit_03"});
    w.views[0]->SetHighlightVisible(true);
    w.views[2]->SetHighlightVisible(true);
    w.logic->SetUnitsHighlightVisible(false);
    // By the second hide the highlights are already off. Were the states recorded again here,
    // three offs would overwrite on, off, on, and the show below would restore nothing.
    w.logic->SetUnitsHighlightVisible(false);
    for (Unit* view : w.views) EXPECT_FALSE(view->IsHighlightVisible());
    w.logic->SetUnitsHighlightVisible(true);
    EXPECT_TRUE(w.views[0]->IsHighlightVisible());
    EXPECT_FALSE(w.views[1]->IsHighlightVisible());
    EXPECT_TRUE(w.views[2]->IsHighlightVisible());
}

TEST(GameLogicRegistryTest, EveryUnitIsOneLineOfThePlayLog) {
    ControllerWorld w(LevelWith({{1, 0}, {3, 1}}), {"Unit_01", "Unit_02"});
    w.views[0]->AddCards({logic_test::USE_CARD});
    Logger::Clear();
    w.logic->LogUnits();
    EXPECT_EQ(Logger::Get(), "i=0,id=1,Unit,enemy=0,IJ=(0,0),hand(1)=Card502(502)|/i=1,id=2,Barrel,enemy=1,IJ=(1,0)/");
}

}  // namespace
}  // namespace controller_test

namespace controller_test {
namespace {

TEST(GameLogicRegistryTest, AUnitTheRulesReportDeadLeavesTheRegistryOnceItsDeathIsOverAndNoLogicRuns) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
    KorvaneServer::GameEvents::GameUnitEvent died(KorvaneServer::GameEvents::GameEventType::UnitDied, w.Rules(2));
    // The report alone does not remove the unit. A frame with the view still active keeps it; once
    // the view is switched off, the next frame drops it from the registry and the rules.
    w.logic->OnGameEvent(died);
    w.Frames(1);
    EXPECT_EQ(w.logic->GetUnitById(2), w.views[1]) << "its death is not over";
    w.views[1]->gameObject()->SetActive(false);  // an instant kill
    w.Frames(1);
    EXPECT_EQ(w.logic->GetUnitById(2), nullptr);
    EXPECT_EQ(w.Rules(2), nullptr);
}

TEST(GameLogicRegistryTest, ATriggeredEventTheQueueDoesNotRouteIsHandledAtOncePastTheGate) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
    std::shared_ptr<KorvaneServer::Events::CardUsedEvent> use(logic_test::MakeCardUsed(2, logic_test::USE_CARD, 0).release());
    auto removal = std::make_unique<KorvaneServer::Events::RemoveStatusEvent>();
    removal->unitId = 2;
    // The removal hangs on the card use and is not handed over itself, so the single log line
    // shows that handling the use also handled what it triggered.
    logic_test::Trigger(*use, std::move(removal));
    w.logic->OnServerEvent(use);
    EXPECT_EQ(w.PlayLogCount("[OnServerEvent(f)]/[HandleServerEvent],id=RemoveStatus/"), 1);
}

}  // namespace
}  // namespace controller_test

namespace controller_test {
namespace {

TEST(GameLogicRegistryTest, ASpawnWithoutAViewFailsBeforeTheRulesUnitIsMade) {
    ControllerWorld w(LevelWith({{1, 0}}), {"Unit_01"});
    auto summoned = std::make_shared<KorvaneServer::Events::SpawnedUnitEvent>();
    summoned->unitId = 9;
    summoned->unitDataId = 1;
    const size_t unitsBefore = w.logic->GetLevel()->units.size();
    try {
        w.logic->OnServerEvent(summoned, true);
        ADD_FAILURE() << "a summon without a unit pool was accepted";
    } catch (const std::exception& e) {
        // Catching std::exception would accept other failures as well, so the text is checked to
        // be sure it was the spawn that was refused.
        EXPECT_NE(std::string(e.what()).find("Can't spawn unit for SpawnedUnit"), std::string::npos) << e.what();
    }
    EXPECT_EQ(w.logic->GetLevel()->units.size(), unitsBefore) << "no rules unit without its view";
    EXPECT_EQ(w.Rules(9), nullptr);
}

}  // namespace
}  // namespace controller_test
