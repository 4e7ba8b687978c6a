#include "data/serialization/Serializer.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "protocol/messages/events/AchievementEvent.h"
#include "protocol/messages/events/CardsDroppedEvent.h"
#include "protocol/messages/events/GameEndedEvent.h"
#include "protocol/messages/events/GameReadyEvent.h"
#include "protocol/messages/events/KillUnitsEvent.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "protocol/messages/events/PlayerReservedQteTimeEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/TurnTimeEndedEvent.h"
#include "protocol/messages/events/UnitChangedDirectionEvent.h"
#include "protocol/messages/events/UnitPassedTurnEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/events/UnitsTurnQueueInitializationEvent.h"

namespace KorvaneServer::Utils {

// Each sendable class binds itself here as it is built, e.g.
//   Serializer::RegisterClass(DamageAction::StaticClassInfo());
void RegisterSendableClasses() {
    Serializer::RegisterClass(Events::CardsDroppedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::GameEndedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::GameReadyEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::KillUnitsEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::MissionCompletedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::PlayerReservedQteTimeEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::RemoveStatusEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::SpawnedUnitEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::SpawnEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::TurnTimeEndedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitChangedDirectionEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitPassedTurnEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitTurnEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::UnitsTurnQueueInitializationEvent::StaticClassInfo());
    // The operators' messages and the achievements.
    Serializer::RegisterClass(Events::MessageFromServerEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::AchievementEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::AbstractEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::AbstractGameEvent::StaticClassInfo());
}

}  // namespace KorvaneServer::Utils
