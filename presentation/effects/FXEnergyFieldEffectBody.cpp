/*
 * Runs the shared energy-field cycle on a skinned mesh's material: Start picks the material and
 * the first random delay, and each Update advances the cycle by one step.
 */
#include "presentation/effects/FXEnergyFieldEffectBody.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/maths/Random.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/EnergyFieldCycle.h"

namespace engine = korv::engine;

void FXEnergyFieldEffectBody::RegisterType() {
    auto type = engine::ComponentTypes::Register<FXEnergyFieldEffectBody>(TYPE_NAME);
    RegisterEnergyFieldFields<decltype(type), FXEnergyFieldEffectBody>(type);
}

void FXEnergyFieldEffectBody::Start() {
    engine::SkinnedMeshRenderer* renderer = GetComponent<engine::SkinnedMeshRenderer>();
    // With no skinned mesh or no shared material, m stays empty; the states and particles still
    // run.
    if (renderer && renderer->sharedMaterial()) m = renderer->material();
    animationValue = static_cast<float>(engine::Random::Range(delay_min, delay_max));
    // Clears the alpha because the cycle changes it by relative steps.
    if (engine::Material* material = m.get()) material->SetFloat(alphaParamName, 0);
    state = AnimationState::delay;
}

void FXEnergyFieldEffectBody::Update() { StepEnergyFieldCycle(*this); }
