// The battle controller's effects: the quick-time-event marker on the current
// unit while a player's QTE time is reserved, switched off by the next event
// dispatched (both dispatched at once, past the event gate).

#include <gtest/gtest.h>

#include "ControllerWorld.h"
#include "battle/scene/SpawnObjectManager.h"
#include "presentation/effects/EffectsManager.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"

namespace controller_test {
namespace {

using KorvaneServer::Events::AbstractEvent;
using KorvaneServer::Events::EventId;

TEST(GameLogicEffectsTest, AReservedQuickTimeMarksTheCurrentUnitUntilTheNextEvent) {
    ControllerWorld w(LevelWith({{1, 0}, {1, 1}}), {"Unit_01", "Unit_02"});
    GameObject* holder = w.world.CreateGameObject("Effects");
    holder->AddComponent<SpawnObjectManager>();
    auto* effects = holder->AddComponent<EffectsManager>();
    effects->preparingQteEffect = w.world.CreateTemplate("Diamond");
    w.logic->SetCurrentUnit(1);
    ASSERT_NE(w.logic->GetCurrentUnit(), nullptr);
    ASSERT_TRUE(EffectsManager::IsExists());
    w.logic->OnServerEvent(std::make_shared<KorvaneServer::Events::PlayerReservedQteTimeEvent>(), true);
    GameObject* marker = effects->preparingQteEffectInstance();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->position(), w.logic->GetUnitById(1)->transform()->position());
    w.logic->OnServerEvent(std::make_shared<AbstractEvent>(EventId::UnitPassedTurn), true);
    EXPECT_FALSE(marker->activeSelf()) << "every event handled switches it off";
}

}  // namespace
}  // namespace controller_test
