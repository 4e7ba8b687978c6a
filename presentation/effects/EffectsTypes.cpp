/*
 * Collects the registration of effect, blood, combat-text, quest-object and animation components
 * behind one call. RegisterEffectsTypes runs the classes' own RegisterType functions in sequence,
 * along with three group functions that cover the attack scripts, the timing and material scripts,
 * and the animation types. A static flag lets the sequence run once per process.
 */
#include "presentation/effects/EffectsTypes.h"

#include "hud/HUDTextColorTemplate.h"
#include "presentation/animation/AnimationTypes.h"
#include "presentation/effects/AnimationPlayer.h"
#include "presentation/effects/AttackEffectScriptTypes.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "presentation/effects/DestroyOnFinish.h"
#include "presentation/effects/Disappear.h"
#include "presentation/effects/Effect.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/FloatingText.h"
#include "presentation/effects/ProjectorClipper.h"
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"
#include "presentation/effects/RenderersList.h"
#include "presentation/effects/SkinnedBloodSplatters.h"
#include "presentation/effects/TimingAndMaterialScriptTypes.h"
#include "presentation/effects/UnitBlood.h"
#include "presentation/effects/UnitBloodProjector.h"
#include "presentation/effects/UnitsBloodManager.h"
// Quest-object, light-probe and hologram effects.
#include "presentation/effects/AffectLightProbes.h"
#include "presentation/effects/HoloController.h"
#include "presentation/effects/LightProbesEffectsManager.h"
#include "presentation/effects/fx1BlackHole.h"
#include "presentation/effects/fxChestVexiteSphereBang.h"
#include "presentation/effects/fxObeliscAtack.h"
#include "presentation/effects/fxObeliscController.h"
#include "presentation/effects/fxShowHideDissolve.h"

void RegisterEffectsTypes() {
    // Lets several start-up paths call this without registering the types twice. It is a plain
    // bool with no locking, so calls must not overlap on different threads.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a registration that calls back into this function returns at
    // once instead of recursing. It also means that a sequence cut short by an exception is not
    // retried by a later call.
    done = true;
    Effect::RegisterType();
    EffectsManager::RegisterType();
    DestroyOnFinish::RegisterType();
    AnimationPlayer::RegisterType();
    // Disappear has pure virtual steps and cannot be created itself. The concrete dissolves in its
    // header each declare a RegisterType of their own, and this line calls the base's.
    Disappear::RegisterType();
    DamageTextSpawner::RegisterType();
    FloatingText::RegisterType();
    RenderersList::RegisterType();
    UnitsBloodManager::RegisterType();
    UnitBlood::RegisterType();
    UnitBloodProjector::RegisterType();
    ProjectorClipper::RegisterType();
    SkinnedBloodSplatters::RegisterType();
    QuickTimeEventScreenEffectsController::RegisterType();
    // This type comes from the hud folder but is registered along with the combat texts.
    HUDTextColorTemplate::RegisterType();
    // Quest-object, light-probe and hologram effects.
    fxObeliscController::RegisterType();
    fxObeliscAtack::RegisterType();
    fx1BlackHole::RegisterType();
    fxChestVexiteSphereBang::RegisterType();
    AffectLightProbes::RegisterType();
    LightProbesEffectsManager::RegisterType();
    HoloController::RegisterType();
    // The art's scripts of attacks, deaths, teleports and one-shot effects.
    RegisterAttackEffectScriptTypes();
    // The art's timing helpers and its material, flip-book, beam and energy-field scripts.
    RegisterTimingAndMaterialScriptTypes();
    // The dissolve show/hide builds on the effect base.
    KorvaneCommon::fxShowHideDissolve::RegisterType();
    // The animation's types come with the effects they spawn and dissolve.
    RegisterAnimationTypes();
}
