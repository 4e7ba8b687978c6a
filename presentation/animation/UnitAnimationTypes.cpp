/*
 * Registers the unit animation base and the component types that go with it. A static flag, set
 * before the first registration, makes every later call return at once, so callers may call it
 * repeatedly without registering a type twice.
 */
#include "presentation/animation/UnitAnimationTypes.h"

#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "presentation/animation/PlayerAnimation.h"
#include "presentation/animation/TurretIdleAnimation.h"
#include "presentation/animation/UnitAnimation.h"
#include "presentation/animation/UnitLegacyAnimation.h"
#include "presentation/animation/UnitMecanimAnimation.h"

void RegisterUnitAnimationTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // The base first: the variants take its fields, handlers and execution order.
    UnitAnimation::RegisterType();
    UnitLegacyAnimation::RegisterType();
    UnitMecanimAnimation::RegisterType();
    TurretIdleAnimation::RegisterType();
    PlayerAnimation::RegisterType();
}
