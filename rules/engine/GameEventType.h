/*
 * Numbers the kinds of event that GameEvent carries as its id. Several event classes take the kind
 * as a constructor argument, so one class can serve many kinds and a listener has to look at the
 * id as well as the class.
 */
#pragma once
// The kinds of in-battle event a board hands to its listeners.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::GameEvents {

// The values are written out, so inserting a line does not shift the others. Empty is -1, not 0: a
// zeroed id reads as UnitDied.
KORV_ENUM(GameEventType, int32_t,
    Empty = -1,
    UnitDied = 0,
    MissionStart = 1,
    UnitPreparedForTurn = 2,
    ActivateQuestObject = 3,
    DeactivateQuestObject = 4,
    GameMessage = 5,
    EnterTriggerZone = 6,
    MissionWon = 7,
    MissionLose = 8,
    PlayActionEffectOnUnit = 9,
    SpawnUnits = 10,
    SpawnedUnit = 11,
    MissionEnded = 12,
    NewTurn = 13,
    QuestGlobalParamChanged = 14,
    ChangeQuestGlobalParam = 15,
    RewardCollected = 16,
    ChallengeComplete = 17,
    KillUnitsInTriggerZone = 18,
    KillUnitsWithQuestObjectId = 19,
    KillUnitsWithQuestObjectIdNoRevive = 20,
    KillUnitsInTriggerZoneNoRevive = 21,
    KillUnitsInTriggerZoneInstantly = 22,
    UnitCreated = 23,
    UnitTakeDamage = 24,
    UnitUseCard = 25,
    DamageUnitsWithQuestObjectId = 26,
    DamageUnitsInTriggerZone = 27,
    PlayerReadyForTurn = 28,
    UnitActionPointsAdded = 29,
    PlayerReserverQteTime = 30,
    GamePopupMessage = 31,
    GameRewardMessage = 32,
    GameCurrentWaveMessage = 33,
    InsertCardInDeckInTriggerZone = 34,
    UnitHealed = 35,
    KillUnitsWithQuestObjectIdInstantly = 36,
    InsertCardInDeckWithObjectId = 37,
    ChangeAccountRating = 38,
    ResetQuestGlobalParameter = 39,
    AddOverwatchTime = 40,
)

}  // namespace KorvaneServer::GameEvents
