#pragma once
// One scene's fog, ambient light and sky, written into the engine's render
// settings when the component is created and each time it is enabled. Grab,
// a design-time tool, reads them back. The light probes stay with the scene.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

class SceneRenderSettings : public korv::engine::Behaviour {
public:
    bool fog = false;
    korv::engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    korv::engine::FogMode fogMode = korv::engine::FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    korv::engine::Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    korv::engine::Ref<korv::engine::Material> skybox;
    float haloStrength = 0.5f;
    float flareStrength = 1;
    // The scene's baked probes (names of the probe sets); never applied.
    std::vector<std::string> lightProbes;

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Apply();
    // Every field but lightProbes from the render setting of its name; a field
    // without one is skipped with an error naming it.
    void Grab();

    static void RegisterType();
};
