/*
 * Defines the event objects and the listener interface that receives them. GameEvent carries the
 * kind and a display delay, and the derived classes add the data of their kinds. Some fix the kind
 * in their constructor, while others let the caller choose it, so the caller must pair kind and
 * class correctly. Listeners get a plain reference to the base and have to go by the id before
 * casting. Copies are shallow where an event holds pointers: units and actions stay owned
 * elsewhere.
 */
#pragma once
// In-battle events: something happened on the board or the mission script
// orders something. A board hands each one to its listeners in registration
// order; they never travel over the wire. A listener that keeps one past its
// call (the client's delayed display) keeps a Clone: a copy of the same class.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/RewardsDB.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "rules/engine/GameEventType.h"

namespace KorvaneServer {
// Events hold units and actions by pointer only, so forward declarations are enough here.
class ServerUnit;
}
namespace KorvaneServer::Actions {
class Action;
}

namespace KorvaneServer::GameEvents {

// The copy of each class of event below, as the class it is.
#define KORV_GAME_EVENT_CLONE(Class) \
    std::unique_ptr<GameEvent> Clone() const override { return std::make_unique<Class>(*this); }

class GameEvent {
public:
    GameEventType id;

    explicit GameEvent(GameEventType id) : id(id) {}
    virtual ~GameEvent() = default;

    // Copies as a plain GameEvent. A derived class that does not override this inherits its
    // parent's version, and its clone loses the added fields, which is why each class below
    // repeats the macro with its own name.
    virtual std::unique_ptr<GameEvent> Clone() const { return std::make_unique<GameEvent>(*this); }

    // Seconds the client holds the event's display back; the engine never reads it.
    float delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }

private:
    // Part of the copied state, so a clone keeps the delay set before it was made.
    float _delay = 0;
};

// The event arrives as a non-const reference, so a change made by one listener is seen by those
// called after it. The reference gives no ownership.
class IGameEventsListener {
public:
    virtual ~IGameEventsListener() = default;
    virtual void OnGameEvent(GameEvent& e) = 0;
};

class GameEventWithValue : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameEventWithValue)
    int32_t value;
    GameEventWithValue(GameEventType id, int32_t value) : GameEvent(id), value(value) {}
};

// The unit is not owned. A clone points to the same unit and shows its state at the time of
// reading, not at the time of the event.
class GameUnitEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameUnitEvent)
    ServerUnit* unit;
    GameUnitEvent(GameEventType id, ServerUnit* unit) : GameEvent(id), unit(unit) {}
};

// Derives from GameUnitEvent, so a listener that needs only the unit can treat both alike.
class GameUnitEventWithValue : public GameUnitEvent {
public:
    KORV_GAME_EVENT_CLONE(GameUnitEventWithValue)
    int32_t value;
    GameUnitEventWithValue(GameEventType id, ServerUnit* unit, int32_t value) : GameUnitEvent(id, unit), value(value) {}
};

// The inherited unit is the one that died. Code that credits the kill has to test killer first.
class GameUnitDiedEvent : public GameUnitEvent {
public:
    KORV_GAME_EVENT_CLONE(GameUnitDiedEvent)
    // Null when nobody is credited.
    ServerUnit* killer;
    GameUnitDiedEvent(GameEventType id, ServerUnit* unit, ServerUnit* killer)
        : GameUnitEvent(id, unit), killer(killer) {}
};

class GameUnitUseCardEvent : public GameUnitEvent {
public:
    KORV_GAME_EVENT_CLONE(GameUnitUseCardEvent)
    int32_t cardId;
    // The use-card request's action code.
    int32_t action;
    GameUnitUseCardEvent(GameEventType id, ServerUnit* unit, int32_t cardId, int32_t action)
        : GameUnitEvent(id, unit), cardId(cardId), action(action) {}
};

class GameQuestObjectEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameQuestObjectEvent)
    int32_t questObjectId;
    int32_t value;
    GameQuestObjectEvent(GameEventType id, int32_t questObjectId, int32_t value)
        : GameEvent(id), questObjectId(questObjectId), value(value) {}
};

// The inherited value has no use here and is set to -1. The zone is known by its questObjectId.
class GameEnterTriggerZoneEvent : public GameQuestObjectEvent {
public:
    KORV_GAME_EVENT_CLONE(GameEnterTriggerZoneEvent)
    ServerUnit* unit;
    GameEnterTriggerZoneEvent(GameEventType id, int32_t questObjectId, ServerUnit* unit)
        : GameQuestObjectEvent(id, questObjectId, -1), unit(unit) {}
};

class GameChangeRatingEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameChangeRatingEvent)
    // An AccountData::PlayerRating value.
    int32_t ratingId;
    int32_t value;
    GameChangeRatingEvent(GameEventType id, int32_t ratingId, int32_t value)
        : GameEvent(id), ratingId(ratingId), value(value) {}
};

class GameCreepGroupEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameCreepGroupEvent)
    int32_t creepGroup;
    GameCreepGroupEvent(GameEventType id, int32_t creepGroup) : GameEvent(id), creepGroup(creepGroup) {}
};

class GameQuestGlobalParameterEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameQuestGlobalParameterEvent)
    int32_t paramIndex;
    int32_t val;
    GameQuestGlobalParameterEvent(GameEventType id, int32_t paramIndex, int32_t val)
        : GameEvent(id), paramIndex(paramIndex), val(val) {}
};

// The constructor takes rewardId before challengeId, while the members are declared the other way
// round. Both are int32_t, so swapped arguments compile without complaint.
class GameRewardEvent : public GameEvent {
public:
    // The -1 defaults do not show through the only constructor that takes values, which sets both
    // ids.
    KORV_GAME_EVENT_CLONE(GameRewardEvent)
    int32_t challengeId = -1;
    int32_t rewardId = -1;
    std::vector<GameData::RewardItemData> rewardsList;
    GameRewardEvent(GameEventType id, int32_t rewardId, int32_t challengeId,
                    std::vector<GameData::RewardItemData> rewardsList)
        : GameEvent(id), challengeId(challengeId), rewardId(rewardId), rewardsList(std::move(rewardsList)) {}
};

class GameTurnEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameTurnEvent)
    int32_t currentTurn;
    GameTurnEvent(GameEventType id, int32_t currentTurn) : GameEvent(id), currentTurn(currentTurn) {}
};

class GameMessageEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameMessageEvent)
    int32_t characterId;
    std::string text;
    GameMessageEvent(int32_t characterId, std::string text)
        : GameEvent(GameEventType::GameMessage), characterId(characterId), text(std::move(text)) {}
};

// The action pointer is valid only as long as the card use that owns it. Cloning the event does
// not prolong that, so a kept clone must not outlive the card use if its action is to be read.
class PlayActionEffectOnUnitEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(PlayActionEffectOnUnitEvent)
    ServerUnit* unit;
    // The card action playing its effect; owned by its card use.
    Actions::Action* action;
    PlayActionEffectOnUnitEvent(ServerUnit* unit, Actions::Action* action)
        : GameEvent(GameEventType::PlayActionEffectOnUnit), unit(unit), action(action) {}
};

// Carries the unit's id rather than a pointer, so a listener has to look the unit up, and a kept
// clone holds nothing that can dangle.
class GameUnitSpawnEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameUnitSpawnEvent)
    int32_t unitId;
    explicit GameUnitSpawnEvent(int32_t unitId) : GameEvent(GameEventType::SpawnedUnit), unitId(unitId) {}
};

// The constructor sets only the kind. The sender fills in winnerTeam and reward before handing the
// event out, and until then the winner reads as team 0.
class GameMissionEndedEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameMissionEndedEvent)
    int32_t winnerTeam = 0;
    // Empty when no reward is given, so test it before reading.
    std::optional<Events::MissionCompletedEvent::Reward> reward;
    GameMissionEndedEvent() : GameEvent(GameEventType::MissionEnded) {}
};

class GamePopupMessageEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GamePopupMessageEvent)
    std::string text;
    explicit GamePopupMessageEvent(std::string text)
        : GameEvent(GameEventType::GamePopupMessage), text(std::move(text)) {}
};

// Holds the same data as GameRewardEvent but does not derive from it, so a cast to that class
// fails. The kind is fixed as GameRewardMessage.
class GameRewardMessageEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameRewardMessageEvent)
    int32_t challengeId;
    int32_t rewardId;
    std::vector<GameData::RewardItemData> rewardsList;
    // Here too rewardId comes first in the arguments and challengeId first among the members.
    GameRewardMessageEvent(int32_t rewardId, int32_t challengeId, std::vector<GameData::RewardItemData> rewardsList)
        : GameEvent(GameEventType::GameRewardMessage),
          challengeId(challengeId),
          rewardId(rewardId),
          rewardsList(std::move(rewardsList)) {}
};

class GameCurrentWaveMessageEvent : public GameEvent {
public:
    KORV_GAME_EVENT_CLONE(GameCurrentWaveMessageEvent)
    bool finalWave;
    explicit GameCurrentWaveMessageEvent(bool finalWave)
        : GameEvent(GameEventType::GameCurrentWaveMessage), finalWave(finalWave) {}
};

#undef KORV_GAME_EVENT_CLONE

}  // namespace KorvaneServer::GameEvents
