/*
 * Brings the registration of a whole group of effect components behind one function, so that its
 * caller needs none of their headers. Each line hands over to the class's own RegisterType, which
 * knows the type name and the fields to register. The function keeps no state and passes nothing
 * from one call to the next.
 */
#include "presentation/effects/TimingAndMaterialScriptTypes.h"

#include "presentation/effects/ActivateWithDelay.h"
#include "presentation/effects/AnimAdditiveTweenAlpha.h"
#include "presentation/effects/CreateObjectWithDelay.h"
#include "presentation/effects/DeActivateWithDelay.h"
#include "presentation/effects/DisableAnimatorDelayed.h"
#include "presentation/effects/DisableOnFinish.h"
#include "presentation/effects/EnableComponentsOnEnable.h"
#include "presentation/effects/FXEnergyFieldEffect.h"
#include "presentation/effects/FXEnergyFieldEffectBody.h"
#include "presentation/effects/FXPointAreaRay.h"
#include "presentation/effects/FollowTargetPosition.h"
#include "presentation/effects/SetDistanceToTarget.h"
#include "presentation/effects/ShowHideObject.h"
#include "presentation/effects/SpawnWithRandomDelay.h"
#include "presentation/effects/StartDelayRandom.h"
#include "presentation/effects/fxAnimationProxy.h"
#include "presentation/effects/fxAnimationProxyMultiple.h"
#include "presentation/effects/fxAnimationProxyMultipleRange.h"
#include "presentation/effects/fxAtlasAnimationControl.h"
#include "presentation/effects/fxCastSphere02.h"
#include "presentation/effects/fxFloorCrackLightning.h"
#include "presentation/effects/fxLightningResset.h"
#include "presentation/effects/fxPointToPoint.h"
#include "presentation/effects/fxPointToPointLightning.h"
#include "presentation/effects/fxPointToPointRandom.h"
#include "presentation/effects/lazerScript.h"

// Adding a script to the group takes its header above and its line here. Without the line the
// class still compiles, but this function no longer registers it, so the omission does not show up
// at build time.
void RegisterTimingAndMaterialScriptTypes() {
    ActivateWithDelay::RegisterType();
    DeActivateWithDelay::RegisterType();
    EnableComponentsOnEnable::RegisterType();
    CreateObjectWithDelay::RegisterType();
    SpawnWithRandomDelay::RegisterType();
    StartDelayRandom::RegisterType();
    DisableOnFinish::RegisterType();
    FollowTargetPosition::RegisterType();
    SetDistanceToTarget::RegisterType();
    AnimAdditiveTweenAlpha::RegisterType();
    fxAnimationProxy::RegisterType();
    fxAnimationProxyMultiple::RegisterType();
    fxAnimationProxyMultipleRange::RegisterType();
    fxAtlasAnimationControl::RegisterType();
    // No header carries this class's name in the list above; its declaration arrives through one
    // of the others, so removing an include that looks unrelated can break this line.
    FXLineRendererAnimTex::RegisterType();
    ShowHideObject::RegisterType();
    DisableAnimatorDelayed::RegisterType();
    fxPointToPoint::RegisterType();
    // As with FXLineRendererAnimTex, the declaration comes from a header named after something
    // else.
    FXLightningActive::RegisterType();
    lazerScript::RegisterType();
    FXPointAreaRay::RegisterType();
    fxPointToPointRandom::RegisterType();
    fxPointToPointLightning::RegisterType();
    fxCastSphere02::RegisterType();
    fxFloorCrackLightning::RegisterType();
    FXEnergyFieldEffect::RegisterType();
    FXEnergyFieldEffectBody::RegisterType();
    fxLightningResset::RegisterType();
}
