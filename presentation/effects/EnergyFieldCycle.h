#pragma once
// The frame-counted pulse both energy fields run on their material's alpha:
// delay → showing (alpha rises to a random target) → playing → hiding (alpha
// falls back) → delay, each state lasting a random number of frames. One
// frame handles one state: the frame that changes the state does not also
// count down.

#include "engine/effects/ParticleSystem.h"
#include "engine/maths/Random.h"
#include "engine/render/Material.h"

// Field: a component with the fields of an energy field and a `state` whose
// enumeration has delay, showing, playing and hiding.
template <class Field>
void StepEnergyFieldCycle(Field& field) {
    using State = decltype(field.state);
    using korv::engine::Random;
    korv::engine::Material* material = field.m.get();
    switch (field.state) {
        case State::delay:
            if (field.animationValue > 0) {
                field.animationValue -= 1;
                break;
            }
            field.state = State::showing;
            field.animationValue = static_cast<float>(Random::Range(field.show_time_min, field.show_time_max));
            field.target_alpha = Random::Range(field.target_alpha_min, field.target_alpha_max);
            field.alphaStep = field.target_alpha / field.animationValue;
            if (auto* first = field.particleNameFirst.get()) first->Play();
            if (auto* second = field.particleNameSecond.get()) second->Play();
            break;
        case State::showing:
            if (field.animationValue > 0) {
                if (material) material->SetFloat(field.alphaParamName, material->GetFloat(field.alphaParamName) + field.alphaStep);
                field.animationValue -= 1;
                break;
            }
            field.state = State::playing;
            field.animationValue = static_cast<float>(Random::Range(field.enable_time_min, field.enable_time_max));
            break;
        case State::playing:
            if (field.animationValue > 0) {
                field.animationValue -= 1;
                break;
            }
            field.state = State::hiding;
            field.animationValue = static_cast<float>(Random::Range(field.show_time_min, field.show_time_max));
            field.alphaStep = (material ? material->GetFloat(field.alphaParamName) : 0.0f) / field.animationValue;
            if (auto* first = field.particleNameFirst.get()) first->Stop();
            if (auto* second = field.particleNameSecond.get()) second->Stop();
            break;
        case State::hiding:
            if (field.animationValue > 0) {
                if (material) material->SetFloat(field.alphaParamName, material->GetFloat(field.alphaParamName) - field.alphaStep);
                field.animationValue -= 1;
                break;
            }
            field.state = State::delay;
            field.animationValue = static_cast<float>(Random::Range(field.delay_min, field.delay_max));
            break;
        default:
            break;
    }
}

// The fields' fields, registered once for both kinds.
template <class Builder, class Field>
void RegisterEnergyFieldFields(Builder& type) {
    type.Field("delay_min", &Field::delay_min)
        .Field("delay_max", &Field::delay_max)
        .Field("show_time_min", &Field::show_time_min)
        .Field("show_time_max", &Field::show_time_max)
        .Field("enable_time_min", &Field::enable_time_min)
        .Field("enable_time_max", &Field::enable_time_max)
        .Field("target_alpha_min", &Field::target_alpha_min)
        .Field("target_alpha_max", &Field::target_alpha_max)
        .Field("alphaParamName", &Field::alphaParamName)
        .Field("particleNameFirst", &Field::particleNameFirst)
        .Field("particleNameSecond", &Field::particleNameSecond);
}
