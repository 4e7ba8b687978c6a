#pragma once
// An energy field that pulses its material's alpha on a frame-counted cycle
// (see EnergyFieldCycle.h) and, unless NotUseLifeTime, dies after LifeTime
// frames: it finishes the cycle it is in and dies on reaching its next delay.
// RessetFXligth brings it back.

#include <string>

#include "engine/Component.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"

class FXEnergyFieldEffect : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FXEnergyFieldEffect";

    enum class AnimationState { delay = 0, showing = 1, playing = 2, hiding = 3, death = 4 };

    bool NotUseLifeTime = false;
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
    float LifeTime = 0;
    float LifeTimeCount = 0;
    korv::engine::Ref<korv::engine::Material> m;
    AnimationState state = AnimationState::delay;
    float animationValue = 0;
    float target_alpha = 0;
    float alphaStep = 0;

    static void RegisterType();

    // Back to a fresh life in a new delay.
    void RessetFXligth();

    void Start() override;
    void Update() override;
};
