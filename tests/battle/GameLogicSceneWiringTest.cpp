// What the scene's controller gives the queue and the quest objects: the
// overwatching unit's ammunition, the instant kills, the damage by quest
// object or trigger zone, a show waiting for its target unit, a camera flight
// joining the queue and lava that rises with its script parameter.

#include <gtest/gtest.h>

#include "ControllerWorld.h"
#include "battle/logic/CameraGameAction.h"
#include "battle/logic/UpdateFuncGameAction.h"
#include "battle/scene/ActivateGameObjects.h"
#include "battle/scene/ScriptedQuestObjects.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "rules/board/TriggerZoneData.h"
#include "rules/engine/GameEvents.h"
#include "rules/mission/QuestEventManager.h"

namespace controller_test {
namespace {

namespace Visual = QuestObjects::Visual;
using KorvaneServer::GameEvents::GameEventType;
using KorvaneServer::GameEvents::GameQuestObjectEvent;

// A turn whose triggered events the queue routes now.
void RouteTriggered(ControllerWorld& w, std::unique_ptr<KorvaneServer::Events::AbstractGameEvent> e) {
    // The turn is only a carrier: the event hangs on it, and adding the turn to the queue routes
    // the event within this call, so callers can check results without stepping a frame.
    auto turn = std::make_shared<KorvaneServer::Events::UnitTurnEvent>();
    logic_test::Trigger(*turn, std::move(e));
    w.logic->GetLogicProcessor().Add(turn);
}

TEST(GameLogicSceneWiringTest, AnOverwatchSetsTheAmmunitionOfTheOverwatchingUnitsSlotAtOnce) {
    // Ranged and melee overwatch are separate event types with the same fields set, and both have
    // to end in the same slot change.
    for (bool melee : {false, true}) {
        SCOPED_TRACE(melee ? "melee" : "ranged");
        ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
        // The slot starts at 5 and the event carries 3, so an unchanged slot cannot pass. The unit
        // is named by the card use inside the event, here unit 2.
        w.views[1]->GetEquipment()[1].ammoCapacity = 5;
        if (melee) {
            auto overwatch = std::make_unique<KorvaneServer::Events::MeleeOverwatchUsedEvent>();
            overwatch->cardUsedEvent = logic_test::MakeCardUsed(2, logic_test::USE_CARD, 2);
            overwatch->equipSlotIndex = 1;
            overwatch->currentAmmoCapacity = 3;
            RouteTriggered(w, std::move(overwatch));
        } else {
            auto overwatch = std::make_unique<KorvaneServer::Events::OverwatchUsedEvent>();
            overwatch->cardUsedEvent = logic_test::MakeCardUsed(2, logic_test::USE_CARD, 2);
            overwatch->equipSlotIndex = 1;
            overwatch->currentAmmoCapacity = 3;
            RouteTriggered(w, std::move(overwatch));
        }
        EXPECT_EQ(w.views[1]->GetEquipment()[1].ammoCapacity, 3);
        EXPECT_EQ(w.views[0]->GetEquipment()[1].ammoCapacity, 0) << "only the overwatching unit's slot";
    }
}

TEST(GameLogicSceneWiringTest, AnInstantKillKillsTheRulesUnitAndHidesItsViewWithoutALogic) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}, {1, 1}}), {"Unit_01", "Unit_02", "Unit_03"});
    // The unit ids 2 and 3 come with the queued event, while the game event below carries a quest
    // object id. Both are delivered before the first check, and no frame runs in between.
    RouteTriggered(w, std::make_unique<KorvaneServer::Events::KillUnitsEvent>(std::vector<int32_t>{2, 3}, true));
    GameQuestObjectEvent kill(GameEventType::KillUnitsWithQuestObjectIdInstantly, 101, 0);
    w.logic->OnGameEvent(kill);
    EXPECT_TRUE(w.Rules(2)->IsDead());
    EXPECT_TRUE(w.Rules(3)->IsDead());
    EXPECT_FALSE(w.views[1]->gameObject()->activeSelf());
    EXPECT_FALSE(w.views[2]->gameObject()->activeSelf());
    EXPECT_FALSE(w.Rules(1)->IsDead());
    EXPECT_TRUE(w.views[0]->gameObject()->activeSelf());
    EXPECT_FALSE(w.logic->GetLogicProcessor().HasLogic()) << "no kill logic";
    // Up to here the dead are only hidden; the registry lets them go in the next frame, since an
    // inactive view counts as a finished death.
    w.Frames(1);
    EXPECT_EQ(w.logic->GetUnitById(2), nullptr) << "the hidden dead leave the battle";
}

TEST(GameLogicSceneWiringTest, DamageByQuestObjectOrTriggerZoneHitsItsLivingUnitsWhenItsActionRuns) {
    for (bool zone : {false, true}) {
        SCOPED_TRACE(zone ? "trigger zone" : "quest object id");
        ControllerWorld w(LevelWith({{1, 1}, {1, 1}, {1, 0}}), {"Unit_01", "Unit_02", "Unit_03"});
        auto& level = *w.logic->GetLevel();
        // Units 1 and 2 share the quest object id 7; unit 2 is the trigger zone's.
        w.Rules(1)->questObjectId = 7;
        // The same number 7 names two different sets: as a unit's quest object id it covers units
        // 1 and 2, as the zone's it covers who is in the zone, here unit 2 alone. Unit 3 is put in
        // neither and must keep its health.
        w.Rules(2)->questObjectId = 7;
        KorvaneServer::GameData::TriggerZoneData trigger;
        trigger.questObjectId = 7;
        trigger.cells = {w.Rules(2)->GetCell()};
        level.triggerZones.push_back(trigger);
        // push_back stored a copy, so the visit is made on the level's own zone; visiting the
        // local one would leave the level's zone without its unit.
        level.triggerZones.back().Visit(w.Rules(2), w.Rules(2)->GetCell(), true);
        std::vector<int32_t> before;
        for (int32_t id : {1, 2, 3}) before.push_back(w.Rules(id)->health);
        GameQuestObjectEvent damage(zone ? GameEventType::DamageUnitsInTriggerZone
                                         : GameEventType::DamageUnitsWithQuestObjectId,
                                    7, 1);
        w.logic->OnGameEvent(damage);
        EXPECT_EQ(w.Rules(1)->health, before[0]) << "nothing before its action runs";
        w.Frames(1);
        // With 1 point of damage, the id case takes units 1 and 2 down by 1 each, the zone case
        // only unit 2; before[0] belongs to unit 1.
        EXPECT_EQ(w.Rules(1)->health, before[0] - (zone ? 0 : 1));
        EXPECT_EQ(w.Rules(2)->health, before[1] - 1);
        EXPECT_EQ(w.Rules(3)->health, before[2]);
    }
}

TEST(GameLogicSceneWiringTest, AShowWaitingForItsTargetUnitAppearsWhenTheUnitIsDestroyed) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
    w.views[0]->questObjectId = 100;
    w.views[1]->questObjectId = 101;
    w.views[1]->transform()->SetPosition({4, 0, 2});
    GameObject* show = w.world.CreateGameObject("Show");
    GameObject* child = w.world.CreateGameObject("Decoration");
    child->transform()->SetParent(show->transform());
    // The child starts switched off, so its turning active is the sign that the show has appeared;
    // the parent is moved to the target already at activation.
    child->SetActive(false);
    auto* objects = show->AddComponent<Visual::ActivateGameObjects>();
    objects->targetUnitQuestObjectId = w.views[1]->questObjectId;
    objects->waitForTargetUnitDestroy = true;
    objects->ActivateQuestObject(true);
    EXPECT_EQ(show->transform()->position(), (korv::engine::Vector3{4, 0, 2})) << "moved to its target";
    EXPECT_FALSE(child->activeSelf()) << "waits for the unit";
    // DestroyImmediate takes effect within the call and no frame follows, so the child must be
    // switched on by the destruction itself and not by a later update.
    w.world.DestroyImmediate(w.views[1]->gameObject());
    EXPECT_TRUE(child->activeSelf());
}

TEST(GameLogicSceneWiringTest, ACameraFlightJoinsTheEndOfTheQueueWithItsTrackAndFlags) {
    ControllerWorld w(LevelWith({{1, 0}}), {"Unit_01"});
    auto* track = w.world.CreateGameObject("Flight")->AddComponent<Visual::PlayCameraTrack>();
    track->trackId = 4;
    track->hideUI = true;
    track->parallelTrack = true;
    track->ActivateQuestObject(false);
    EXPECT_FALSE(w.logic->GetLogicProcessor().HasGameActions());
    track->ActivateQuestObject(true);
    const auto& actions = w.logic->GetLogicProcessor().GameActions();
    // Calling back() on an empty container is undefined, so the test stops here if nothing was
    // queued. The last entry is read because the flight goes behind whatever is waiting already.
    ASSERT_FALSE(actions.empty());
    const auto* flight = dynamic_cast<const CameraGameAction*>(actions.back().get());
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->GetType(), CameraGameAction::Type::PlayTrack);
    EXPECT_EQ(flight->TrackId(), 4);
    EXPECT_EQ(flight->GetTransform(), track->transform());
    EXPECT_TRUE(flight->HideUI());
    EXPECT_TRUE(flight->HideStats());
    EXPECT_TRUE(flight->isPassable());
    EXPECT_TRUE(flight->isParallel());
}

TEST(GameLogicSceneWiringTest, LavaFollowsItsParameterAtOnceWhileLoadingAndOtherwiseFromTheFrontOfTheQueue) {
    ControllerWorld w(LevelWith({{1, 0}}), {"Unit_01"});
    KorvaneServer::QuestEvents::QuestEventManager& script = *w.logic->GetLevel()->GetQuestEventManager();
    script.AddGlobalParameter("lava", 0);
    GameObject* surface = w.world.CreateGameObject("LavaSurface");
    surface->transform()->SetPosition({1, 0, 3});
    auto* lava = w.world.CreateGameObject("Lava")->AddComponent<Visual::LavaQuestObject>();
    lava->lavaObject = surface;
    lava->globalParamName = "lava";
    // The height follows the parameter times this delta: at 3 the surface stands 3 × 2 = 6 above
    // its start at y 0.
    lava->heightDelta = 2;
    lava->moveDuration = 0.5f;

    lava->ActivateQuestObject(true);
    EXPECT_FALSE(w.logic->GetLogicProcessor().HasGameActions()) << "the parameter at 0 does nothing";
    script.SetGlobalParameterByName("lava", 3);
    lava->SetIsLoading(true);
    lava->ActivateQuestObject(true);
    EXPECT_EQ(surface->transform()->position(), (korv::engine::Vector3{1, 6, 3})) << "at once while loading";
    EXPECT_FALSE(w.logic->GetLogicProcessor().HasGameActions());

    lava->SetIsLoading(false);
    // This camera move puts something in the queue first; with two entries, the front can be told
    // from the back.
    w.logic->CenterCameraOnObject(w.views[0]->gameObject(), false, true, false, false);
    script.SetGlobalParameterByName("lava", 4);
    lava->ActivateQuestObject(true);
    EXPECT_EQ(lava->StartParamValue(), 4);
    EXPECT_TRUE(lava->IsMoving());
    const auto& actions = w.logic->GetLogicProcessor().GameActions();
    ASSERT_GE(actions.size(), 2u);
    EXPECT_NE(dynamic_cast<const UpdateFuncGameAction*>(actions.front().get()), nullptr) << "the rise goes first";
    EXPECT_EQ(surface->transform()->position().y, 6) << "it moves frame by frame";

    // A rise without duration is made at once.
    lava->moveDuration = 0;
    // The name actions refers to the live queue, so its size is saved as a number to compare after
    // the next activation.
    const size_t queued = actions.size();
    script.SetGlobalParameterByName("lava", 5);
    lava->ActivateQuestObject(true);
    // The result is 8 and not 5 × 2 = 10. The rise from 3 to 4 is still queued and has moved
    // nothing, so the surface is at 6, and the step from the last value 4 to 5 adds 1 × 2.
    EXPECT_EQ(surface->transform()->position().y, 8);
    EXPECT_EQ(actions.size(), queued);
}

}  // namespace
}  // namespace controller_test
