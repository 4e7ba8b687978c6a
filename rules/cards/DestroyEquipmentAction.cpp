/*
 * Does nothing unless IsAlive accepts the target found at use time; the equipment goes before the
 * effect plays.
 */
#include "rules/cards/DestroyEquipmentAction.h"

#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Actions {

void DestroyEquipmentAction::OnUse() {
    ServerUnit* unit = FindTargetUnit();
    if (!IsAlive(unit)) return;
    unit->DestroyEquipment();
    PlayEffectOn(unit);
}

}  // namespace KorvaneServer::Actions
