#pragma once
// The energy field on a body: the same pulse on the material of its object's
// skinned mesh, with no life time and no death.

#include <string>

#include "engine/Component.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"

class FXEnergyFieldEffectBody : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FXEnergyFieldEffectBody";

    enum class AnimationState { delay = 0, showing = 1, playing = 2, hiding = 3 };

    int delay_min = 0;
    int delay_max = 0;
    int show_time_min = 0;
    int show_time_max = 0;
    int enable_time_min = 0;
    int enable_time_max = 0;
    float target_alpha_min = 0;
    float target_alpha_max = 0;
    std::string alphaParamName;
    korv::engine::Ref<korv::engine::ParticleSystem> particleNameFirst;
    korv::engine::Ref<korv::engine::ParticleSystem> particleNameSecond;
    korv::engine::Ref<korv::engine::Material> m;
    AnimationState state = AnimationState::delay;
    float animationValue = 0;
    float target_alpha = 0;
    float alphaStep = 0;

    static void RegisterType();

    void Start() override;
    void Update() override;
};
