/*
 * Registers the Effect component and exposes its prefabId under that name.
 */
#include "presentation/effects/Effect.h"

#include "engine/ComponentType.h"

void Effect::RegisterType() { korv::engine::ComponentTypes::Register<Effect>(TYPE_NAME).Field("prefabId", &Effect::prefabId); }
