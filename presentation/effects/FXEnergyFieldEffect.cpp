/*
 * Sets up an energy field's material and countdown, then advances the shared cycle by one step per
 * Update and counts down the life time beside it. Start and RessetFXligth both enter the delay
 * state with a random wait.
 */
#include "presentation/effects/FXEnergyFieldEffect.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/maths/Random.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/EnergyFieldCycle.h"

namespace engine = korv::engine;

void FXEnergyFieldEffect::RegisterType() {
    auto type = engine::ComponentTypes::Register<FXEnergyFieldEffect>(TYPE_NAME);
    type.Field("NotUseLifeTime", &FXEnergyFieldEffect::NotUseLifeTime).Field("LifeTime", &FXEnergyFieldEffect::LifeTime);
    RegisterEnergyFieldFields<decltype(type), FXEnergyFieldEffect>(type);
}

void FXEnergyFieldEffect::RessetFXligth() {
    LifeTimeCount = LifeTime;
    state = AnimationState::delay;
    animationValue = static_cast<float>(engine::Random::Range(delay_min, delay_max));
}

void FXEnergyFieldEffect::Start() {
    LifeTimeCount = LifeTime;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    // Without a material, m stays empty and the cycle still runs, but writes no alpha.
    if (renderer && renderer->sharedMaterial()) m = renderer->material();
    animationValue = static_cast<float>(engine::Random::Range(delay_min, delay_max));
    // Showing adds steps to the current alpha, so it must begin at 0 to end on its target: 0.6
    // over 30 frames is 0.02 each.
    if (engine::Material* material = m.get()) material->SetFloat(alphaParamName, 0);
    state = AnimationState::delay;
}

void FXEnergyFieldEffect::Update() {
    StepEnergyFieldCycle(*this);
    if (NotUseLifeTime) return;
    LifeTimeCount -= 1;
    // If the life runs out during playing, the count goes below zero until hiding has returned to
    // delay. The cycle has no case for death, so the field then rests.
    if (LifeTimeCount <= 0 && state == AnimationState::delay) {
        LifeTimeCount = 0;
        state = AnimationState::death;
    }
}
