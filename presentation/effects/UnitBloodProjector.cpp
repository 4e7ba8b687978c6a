/*
 * Passes the switch and the query on to the projector beside it; without one, switching does
 * nothing.
 */
#include "presentation/effects/UnitBloodProjector.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"

void UnitBloodProjector::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitBloodProjector>(TYPE_NAME).Field("damageSide", &UnitBloodProjector::damageSide);
}

korv::engine::Projector* UnitBloodProjector::projector() {
    // A failed lookup is not remembered, so a projector added later is found on the next call.
    if (!_projector) _projector = GetComponent<korv::engine::Projector>();
    return _projector.get();
}

void UnitBloodProjector::EnableProjector(bool enable) {
    if (korv::engine::Projector* p = projector()) p->SetEnabled(enable);
}

bool UnitBloodProjector::IsEnabled() {
    korv::engine::Projector* p = projector();
    return p && p->enabled();
}
