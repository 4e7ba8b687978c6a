/*
 * Calls Grow each frame until localTime passes timeAtack, and EndAttack on each frame after that.
 */
#include "presentation/effects/fxObeliscAtack.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"

void fxObeliscAtack::RegisterType() {
    ObeliskAttackEffect::RegisterType();
    korv::engine::ComponentTypes::Register<fxObeliscAtack>(TYPE_NAME).Base<ObeliskAttackEffect>();
}

void fxObeliscAtack::Update() {
    if (localTime <= timeAtack)
        Grow(korv::engine::Time::deltaTime());
    else
        EndAttack();
}
