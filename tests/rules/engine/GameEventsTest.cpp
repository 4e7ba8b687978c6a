// A game event's copy is of its own class, with its values.

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "rules/engine/GameEvents.h"

namespace {

using namespace KorvaneServer::GameEvents;

// Builds one event of each listed class, clones it through the base pointer and checks that the
// copy has the same dynamic class, id and delay but is a separate object. The list is kept by
// hand, so a new event class is covered only once it is added here.
TEST(GameEventClone, EveryClassCopiesAsItself) {
    std::vector<std::unique_ptr<GameEvent>> events;
    events.push_back(std::make_unique<GameEvent>(GameEventType::MissionStart));
    events.push_back(std::make_unique<GameEventWithValue>(GameEventType::NewTurn, 1));
    // Events about units are built with null units, so Clone has to work without one.
    events.push_back(std::make_unique<GameUnitEvent>(GameEventType::UnitCreated, nullptr));
    events.push_back(std::make_unique<GameUnitEventWithValue>(GameEventType::UnitTakeDamage, nullptr, 2));
    events.push_back(std::make_unique<GameUnitDiedEvent>(GameEventType::UnitDied, nullptr, nullptr));
    events.push_back(std::make_unique<GameUnitUseCardEvent>(GameEventType::UnitUseCard, nullptr, 3, 2));
    events.push_back(std::make_unique<GameQuestObjectEvent>(GameEventType::SpawnUnits, 4, 5));
    events.push_back(std::make_unique<GameEnterTriggerZoneEvent>(GameEventType::EnterTriggerZone, 6, nullptr));
    events.push_back(std::make_unique<GameChangeRatingEvent>(GameEventType::ChangeAccountRating, 1, 7));
    events.push_back(std::make_unique<GameCreepGroupEvent>(GameEventType::Empty, 8));
    events.push_back(std::make_unique<GameQuestGlobalParameterEvent>(GameEventType::ChangeQuestGlobalParam, 0, 9));
    events.push_back(std::make_unique<GameRewardEvent>(GameEventType::RewardCollected, 10, 11,
                                                       std::vector<KorvaneServer::GameData::RewardItemData>{}));
    events.push_back(std::make_unique<GameTurnEvent>(GameEventType::NewTurn, 12));
    events.push_back(std::make_unique<GameMessageEvent>(13, "hello"));
    events.push_back(std::make_unique<PlayActionEffectOnUnitEvent>(nullptr, nullptr));
    events.push_back(std::make_unique<GameUnitSpawnEvent>(14));
    events.push_back(std::make_unique<GameMissionEndedEvent>());
    events.push_back(std::make_unique<GamePopupMessageEvent>("popup"));
    events.push_back(
        std::make_unique<GameRewardMessageEvent>(15, 16, std::vector<KorvaneServer::GameData::RewardItemData>{}));
    events.push_back(std::make_unique<GameCurrentWaveMessageEvent>(true));
    for (const auto& e : events) {
        // Set after construction, so the copy has this delay only if Clone carries it over.
        e->SetDelay(1.5f);
        const std::unique_ptr<GameEvent> copy = e->Clone();
        // typeid gives the dynamic class only through a reference to a polymorphic object; applied
        // to the pointers it would name the same pointer type twice and prove nothing.
        const GameEvent& original = *e;
        const GameEvent& copied = *copy;
        // A class that merely inherits its parent's Clone would come back as the parent and fail
        // here.
        EXPECT_EQ(typeid(copied), typeid(original)) << typeid(original).name();
        EXPECT_EQ(copy->id, e->id);
        EXPECT_EQ(copy->delay(), 1.5f);
        EXPECT_NE(copy.get(), e.get());
    }
    // The loop compares base members only, so one derived field is checked as well. The temporary
    // clone lives until the end of the full expression, long enough for the comparison.
    auto message = std::make_unique<GameMessageEvent>(13, "hello");
    EXPECT_EQ(static_cast<GameMessageEvent&>(*message->Clone()).text, "hello");
}

}  // namespace
