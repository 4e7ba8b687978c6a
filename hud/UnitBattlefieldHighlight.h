#pragma once
// Showing a unit on the battlefield from a battle panel: its view lit and the
// camera centred on it for a while, then the light as it was.

#include "engine/Routine.h"

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneClient {

// Does nothing without a battle map or a view of the unit.
korv::engine::Routine HighlightUnitOnBattlefield(KorvaneServer::ServerUnit* serverUnit, float highlightingDuration);

}  // namespace KorvaneClient
