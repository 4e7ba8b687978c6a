/*
 * Numbers the events from 0 to 24 without gaps; AbstractEvent stores the number under key 254.
 */
#pragma once
// The ids of the server's events.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Events {

// Deauthorized is 0 and also the initial id of a default-built AbstractEvent. The values are
// serialized, so existing ones must keep their numbers.
KORV_ENUM(EventId, int32_t,
    Deauthorized = 0,
    GameReady = 1,
    GameInterrupted = 2,
    MessageFromServer = 3,
    UserLoggedIn = 4,
    SpawnedUnit = 5,
    Spawn = 6,
    UnitTurn = 7,
    UnitChangedDirection = 8,
    CardUsed = 9,
    CardsDropped = 10,
    UnitPassedTurn = 11,
    MissionCompleted = 12,
    UnitDied = 13,
    RemoveStatus = 14,
    OverwatchUsed = 15,
    MeleeOverwatchUsed = 16,
    GameEnded = 17,
    HeroRevived = 18,
    KillUnits = 19,
    TurnTimeEnded = 20,
    TurnTimerStarted = 21,
    PlayerReservedQteTime = 22,
    AchievementEvent = 23,
    UnitsTurnQueueInitialization = 24,
)

}  // namespace KorvaneServer::Events
