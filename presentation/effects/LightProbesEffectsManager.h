#pragma once
// The scene's register of light-probe tints: effects ask for a coloured point
// of light at a position and give it back when they end. The manager switches
// itself off when it is made; while on, a change of the register re-applies
// every effect to the scene's probe set. Applying writes the baked
// coefficients back unchanged: the point and directional contributions are
// computed by AddPoint and AddDirectional, which no step calls yet.

#include <array>
#include <vector>

#include "core/Dictionary.h"
#include "engine/maths/Color.h"
#include "engine/maths/Shapes.h"
#include "engine/maths/Vector.h"
#include "engine/render/LightProbes.h"
#include "shell/SceneSingleton.h"

class LightProbesEffectsManager : public SceneSingleton<LightProbesEffectsManager> {
public:
    static constexpr const char* TYPE_NAME = "LightProbesEffectsManager";
    static constexpr const char* SINGLETON_NAME = "LightProbesEffectsManager";

    // One registered tint: a point of light of a colour and a radius.
    class LightProbeEffect {
    public:
        float colorScale = 1;
        korv::engine::Color color;
        // World position.
        korv::engine::Vector3 position;
        // Radius of influence.
        float size = 0;

        // Writes the set's baked coefficients back to it unchanged.
        void Apply(korv::engine::LightProbes* lightProbes);
        // Does nothing.
        void Remove(korv::engine::LightProbes* lightProbes, const std::vector<float>& oldCoeff);
        // Adds the effect's light at a probe (27 coefficients from index); a probe
        // at or beyond the radius gets nothing.
        void AddPoint(korv::engine::Vector3 probePosition, std::vector<float>& coeff, int index);
        // Adds a light from a direction to the 27 coefficients from index; nothing
        // when they do not fit in the list.
        void AddDirectional(korv::engine::Vector3 direction, float intensity, std::vector<float>& coeff, int index);

    private:
        korv::engine::Bounds _bound;
        // Scratch for the nine basis values.
        std::array<float, 9> _dirFactors{};
    };

    // Unused baked coefficients kept beside the set.
    std::vector<float> _lightProbesCoeff;
    // The scene's probe set, not owned; nothing assigns it in the game, so
    // effects are not registered unless a caller gives the manager one.
    korv::engine::LightProbes* _lightProbes = nullptr;
    // The registered effects changed.
    bool _updateProbes = false;
    korv::Dictionary<int, LightProbeEffect> _effects;
    // The last id given; ids start at 1.
    int _effectIdCounter = 0;

    static void RegisterType();

    // -1 without a probe set; else the next id, under which the effect is stored.
    int CreateEffect(korv::engine::Color color, float colorScale, korv::engine::Vector3 position, float size);
    // Removes the effect of that id; other ids do nothing.
    void DestroyEffect(int id);

    void Awake() override { SetEnabled(false); }
    void Update() override;
};
