/*
 * Stores baked probe coefficients in step with the probes' positions, and keeps one probe set per
 * world in a world service.
 */
#include "engine/render/LightProbes.h"

namespace korv::engine {

bool LightProbes::SetCoefficients(const std::vector<float>& coefficients) {
    // Positions must be filled first: two probes need exactly 54 floats.
    if (coefficients.size() != positions.size() * kCoefficientsPerProbe) return false;
    coefficients_ = coefficients;
    return true;
}

void LightProbes::AddProbe(Vector3 position, const std::vector<float>& coefficients) {
    positions.push_back(position);
    // Pads a short list with zeros and ignores values past the 27th.
    for (int i = 0; i < kCoefficientsPerProbe; ++i)
        coefficients_.push_back(static_cast<size_t>(i) < coefficients.size() ? coefficients[static_cast<size_t>(i)] : 0.0f);
}

LightProbes* LightmapSettings::lightProbes() {
    return World::Current().Service<LightmapSettingsState>().lightProbes.get();
}

void LightmapSettings::SetLightProbes(std::unique_ptr<LightProbes> probes) {
    // Destroys the previous set, so pointers to it become invalid.
    World::Current().Service<LightmapSettingsState>().lightProbes = std::move(probes);
}

}  // namespace korv::engine
