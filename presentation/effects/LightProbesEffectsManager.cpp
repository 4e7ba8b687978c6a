/*
 * Stores light effects under ids and marks the set for an update when one is added or removed.
 * CreateEffect and DestroyEffect only raise _updateProbes; the pass itself is left to Update, so
 * several changes in a frame cost one pass. AddPoint turns a distance into a direction and a
 * strength and hands them to AddDirectional, which adds to the coefficient list.
 */
#include "presentation/effects/LightProbesEffectsManager.h"

#include "engine/ComponentType.h"

using korv::engine::Vector3;

void LightProbesEffectsManager::RegisterType() {
    korv::engine::ComponentTypes::Register<LightProbesEffectsManager>(TYPE_NAME);
}

int LightProbesEffectsManager::CreateEffect(korv::engine::Color color, float colorScale, Vector3 position, float size) {
    if (!_lightProbes) return -1;
    const int id = ++_effectIdCounter;
    LightProbeEffect effect;
    effect.color = color;
    effect.colorScale = colorScale;
    effect.position = position;
    effect.size = size;
    _effects.Set(id, effect);
    _updateProbes = true;
    return id;
}

void LightProbesEffectsManager::DestroyEffect(int id) {
    if (_effects.Remove(id)) _updateProbes = true;
}

void LightProbesEffectsManager::Update() {
    // Without a probe set the flag stays up, so the change is still pending when a set is given.
    if (!_updateProbes || !_lightProbes) return;
    for (auto& [id, effect] : _effects) effect.Apply(_lightProbes);
    _updateProbes = false;
}

void LightProbesEffectsManager::LightProbeEffect::Apply(korv::engine::LightProbes* lightProbes) {
    if (!lightProbes) return;
    const std::vector<float> baked = lightProbes->coefficients();
    lightProbes->SetCoefficients(baked);
}

void LightProbesEffectsManager::LightProbeEffect::Remove(korv::engine::LightProbes*, const std::vector<float>&) {}

void LightProbesEffectsManager::LightProbeEffect::AddPoint(Vector3 probePosition, std::vector<float>& coeff, int index) {
    const Vector3 towards = position - probePosition;
    const float d = towards.magnitude();
    const float reach = d / size;
    // Written as a negation so that 0 / 0, from a zero size at the probe itself, is turned away
    // too.
    if (!(reach < 1)) return;
    const Vector3 direction = d < 1e-5f ? Vector3::zero() : towards * (1 / d);
    // With size 10 and distance 5, reach is 0.5 and the strength is colorScale / 7.25, about 0.14
    // of it.
    AddDirectional(direction, colorScale / (1 + 25 * reach * reach), coeff, index);
}

void LightProbesEffectsManager::LightProbeEffect::AddDirectional(Vector3 direction, float intensity,
                                                                 std::vector<float>& coeff, int index) {
    // The negative test comes first, as the cast would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) + korv::engine::LightProbes::kCoefficientsPerProbe > coeff.size()) return;
    const float x = direction.x, y = direction.y, z = direction.z;
    _dirFactors = {0.2820948f,
                   -0.48860252f * y,
                   0.48860252f * z,
                   -0.48860252f * x,
                   1.0925485f * x * y,
                   -1.0925485f * y * z,
                   0.9461747f * (z * z - 1.0f / 3.0f),
                   -1.0925485f * x * z,
                   0.54627424f * (x * x - y * y)};
    const float channels[3] = {color.r, color.g, color.b};
    // The three channels of a basis value lie together: from index 27, basis 2 and green land at
    // 27 + 6 + 1 = 34.
    for (int basis = 0; basis < 9; ++basis)
        for (int channel = 0; channel < 3; ++channel)
            coeff[static_cast<size_t>(index + 3 * basis + channel)] +=
                2 * intensity * channels[channel] * 2.956793f * _dirFactors[static_cast<size_t>(basis)];
}
