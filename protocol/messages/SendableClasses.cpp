#include "data/serialization/Serializer.h"

namespace KorvaneServer::Utils {

// Each sendable class binds itself here as it is built, e.g.
//   Serializer::RegisterClass(DamageAction::StaticClassInfo());
void RegisterSendableClasses() {}

}  // namespace KorvaneServer::Utils
