/*
 * Enters the effect scripts into the type registry by calling the static RegisterType of each
 * class in turn, which needs no instance of them.
 */
#include "presentation/effects/AttackEffectScriptTypes.h"

#include "presentation/effects/FXVexiteWarriorFXresset.h"
#include "presentation/effects/fxAttackRangedManagers.h"
#include "presentation/effects/fxBaseAnimation.h"
#include "presentation/effects/fxDeath.h"
#include "presentation/effects/fxDeathWithTeleport.h"
#include "presentation/effects/fxLockAtTarget.h"
#include "presentation/effects/fxQuellshadeAttackRanged.h"
#include "presentation/effects/fxScarab.h"
#include "presentation/effects/fxShield.h"
#include "presentation/effects/fxShowHideObjectExample.h"
#include "presentation/effects/fxTeleportActivation.h"
#include "presentation/effects/fxTestRestartEffects.h"
#include "presentation/effects/fxVexiteDestroyerAttackRanged.h"
#include "presentation/effects/fxVexiteDestroyerBulletControl.h"
#include "presentation/effects/fxWraithAttackRanged.h"

// There is no once-only flag here, so each call runs the whole list again. Some of the included
// headers declare several of these classes, so the list is longer than the includes: a class added
// to an existing header needs a line here but no new include. Class names are case-sensitive and
// both `fx` and `FX` prefixes occur.
void RegisterAttackEffectScriptTypes() {
    fxBaseAnimation::RegisterType();
    fxQuellshadeAttackRanged::RegisterType();
    fxWraithAttackRanged::RegisterType();
    fxVexiteDestroyerAttackRanged::RegisterType();
    fxVexiteDestroyerBulletControl::RegisterType();
    fxTeleportActivation::RegisterType();
    fxShowHideObjectExample::RegisterType();
    fxDeathWithTeleport::RegisterType();
    fxDeath::RegisterType();
    FXVexiteWarriorFXresset::RegisterType();
    fxLockAtTarget::RegisterType();
    fxAttackScarab::RegisterType();
    fxScarabAtack01::RegisterType();
    fxShield::RegisterType();
    fxManagerControlAttackRanged::RegisterType();
    fxRangedManager::RegisterType();
    fxCastSphere::RegisterType();
    fxCastSphere01::RegisterType();
    fxVexiteExplosion::RegisterType();
    fxCastSphere03::RegisterType();
    fxIdleAdditional01::RegisterType();
    fxIdleAdditional03::RegisterType();
    FXActivatorFX::RegisterType();
    fxDeathLightiningVexite::RegisterType();
}
