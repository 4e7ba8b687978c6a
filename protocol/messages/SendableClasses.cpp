#include "data/serialization/Serializer.h"
#include "protocol/messages/AbstractGameEvent.h"
#include "protocol/messages/events/MissionCompletedEvent.h"

namespace KorvaneServer::Utils {

// Each sendable class binds itself here as it is built, e.g.
//   Serializer::RegisterClass(DamageAction::StaticClassInfo());
void RegisterSendableClasses() {
    Serializer::RegisterClass(Events::MissionCompletedEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::AbstractEvent::StaticClassInfo());
    Serializer::RegisterClass(Events::AbstractGameEvent::StaticClassInfo());
}

}  // namespace KorvaneServer::Utils
