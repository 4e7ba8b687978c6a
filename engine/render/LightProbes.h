#pragma once
// Light probes: points of the scene where the baked lighting is kept as
// second-order spherical harmonics, nine coefficients for each of red, green
// and blue. A probe's 27 floats run basis by basis, each basis red, green,
// blue: the float of basis b and channel c of probe p is at 27 p + 3 b + c.
//
// A scene has no probe set unless one is assigned (`LightmapSettings`); the
// renderer does not read them.

#include <memory>
#include <vector>

#include "engine/World.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

class LightProbes {
public:
    static constexpr int kCoefficientsPerProbe = 27;

    // The probes' world positions.
    std::vector<Vector3> positions;

    int count() const { return static_cast<int>(positions.size()); }
    // The baked coefficients, 27 a probe.
    const std::vector<float>& coefficients() const { return coefficients_; }
    // Takes a copy; a list whose length is not 27 a probe is refused (false, nothing changes).
    bool SetCoefficients(const std::vector<float>& coefficients);
    // Adds a probe at a point with the given 27 coefficients (all zero when the list is short).
    void AddProbe(Vector3 position, const std::vector<float>& coefficients = {});

private:
    std::vector<float> coefficients_;
};

// The scene's lightmap settings: only its light-probe set so far.
class LightmapSettingsState : public WorldService {
public:
    explicit LightmapSettingsState(World&) {}

    std::unique_ptr<LightProbes> lightProbes;
};

// The current world's lightmap settings, under the names the client code uses.
struct LightmapSettings {
    // The scene's probe set; null unless one was assigned.
    static LightProbes* lightProbes();
    static void SetLightProbes(std::unique_ptr<LightProbes> probes);
};

}  // namespace korv::engine
