#include "rules/cards/ClearStatusByTypeAction.h"

namespace KorvaneServer::Actions {

// The statuses are cleared by the battle engine, which tells clients each removal
// by a status-removal event; a board without the engine changes nothing.
void ClearStatusByTypeAction::OnUse() {}

}  // namespace KorvaneServer::Actions
