#pragma once
// Turns a model into a hologram: every material of the renderers under the
// object gets the hologram shader ("Vyrtel/HoloShader") with the colour,
// transparency, scan-line and noise values below; switching it off gives each
// material slot back the shader it had, in renderer and slot order. The
// values are sent again whenever one of them changes. `effectOn` is the
// request and `holoOn` the fact; both agree within one frame.

#include <vector>

#include "engine/Component.h"
#include "engine/maths/Color.h"
#include "engine/render/Material.h"

class HoloController : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "HoloController";
    // The shader's name and its eight properties, in the order they are sent.
    static constexpr const char* SHADER_NAME = "Vyrtel/HoloShader";

    bool effectOn = false;
    korv::engine::Color HologramColor{0, 1, 1, 1};
    float HologramAlpha = 0.5f;
    float HologramSpeed = 0.3f;
    float HologramNoise = 0.2f;
    float LineSeparation = 1;
    float LineThickness = 2;
    float LineAlpha = 1;
    float LineRotation = 0;

    // The model's own shaders, in renderer and slot order, taken when the hologram was switched on.
    std::vector<const korv::engine::Shader*> originalObjetShaders;
    const korv::engine::Shader* holoShader = nullptr;
    // The values last sent to the materials.
    korv::engine::Color _HologramColor{0, 0, 0, 1};
    float _HologramAlpha = 0;
    float _HologramSpeed = 0;
    float _HologramNoise = 0;
    float _LineSeparation = 0;
    float _LineThickness = 0;
    float _LineAlpha = 0;
    float _LineRotation = 0;
    bool holoOn = false;

    static void RegisterType();

    void ShowHologram();
    void HideHologram();
    void SetAllMaterialProperties(korv::engine::Material* mat);

    void Start() override;
    void Update() override;

private:
    bool ValuesChanged() const;
    void KeepSentValues();
};

// Declares the hologram shader (once).
void DeclareHoloShader();
