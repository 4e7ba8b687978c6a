/*
 * Swaps the shaders of a model's materials for the hologram shader and puts them back later.
 * RegisterType declares the shader, so that Start can find it by name; Start and Update then act
 * on effectOn through ShowHologram and HideHologram. Show stores the old shaders in one flat list
 * and Hide reads it back by position, so both walks must meet the slots in the same order. The
 * fields with a leading underscore are what Update compares against to notice a changed value.
 */
#include "presentation/effects/HoloController.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

using korv::engine::Color;
using korv::engine::Material;
using korv::engine::Renderer;

namespace {

// The hologram shader: the world pass fills with its colour.
const char* const kHoloShader = R"([
  {"name": "Vyrtel/HoloShader", "queue": 3000, "color": "_HoloColor",
   "properties": {"_HoloColor": {"type": "color", "default": "#00FFFFFF"},
                  "_HoloAlpha": {"type": "float", "default": 0.5},
                  "_HoloSpeed": {"type": "float", "default": 0.3},
                  "_HoloNoise": {"type": "float", "default": 0.2},
                  "_HoloLineSeparation": {"type": "float", "default": 1},
                  "_HoloLineThickness": {"type": "float", "default": 2},
                  "_HoloLineAlpha": {"type": "float", "default": 1},
                  "_HoloLineRotation": {"type": "float", "default": 0}}}
])";

}  // namespace

void DeclareHoloShader() {
    static bool done = false;
    if (done) return;
    done = true;
    korv::engine::Shader::Declare(nlohmann::json::parse(kHoloShader), "hologram shader");
}

void HoloController::RegisterType() {
    DeclareHoloShader();
    korv::engine::ComponentTypes::Register<HoloController>(TYPE_NAME)
        .Field("effectOn", &HoloController::effectOn)
        .Field("HologramColor", &HoloController::HologramColor)
        .Field("HologramAlpha", &HoloController::HologramAlpha)
        .Field("HologramSpeed", &HoloController::HologramSpeed)
        .Field("HologramNoise", &HoloController::HologramNoise)
        .Field("LineSeparation", &HoloController::LineSeparation)
        .Field("LineThickness", &HoloController::LineThickness)
        .Field("LineAlpha", &HoloController::LineAlpha)
        .Field("LineRotation", &HoloController::LineRotation);
}

void HoloController::Start() {
    holoShader = korv::engine::Shader::Find(SHADER_NAME);
    KeepSentValues();
    if (!holoShader)
        Log::Error("HoloShader not found!");
    else if (effectOn)
        ShowHologram();
    Log::Debug("HoloController started on " + gameObject()->Path());
}

void HoloController::Update() {
    // At most one of these two switches happens in a frame: HideHologram clears effectOn as well,
    // so the second test then fails.
    if (!effectOn && holoOn) HideHologram();
    if (effectOn && !holoOn) ShowHologram();
    // The test is made once, before the loops: SetAllMaterialProperties stores the values after
    // its first material, so a test per material would leave the others with the old values.
    if (holoOn && ValuesChanged())
        for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>())
            for (Material* material : renderer->materials()) SetAllMaterialProperties(material);
}

void HoloController::ShowHologram() {
    Log::Debug("ShowHologram");
    // Both flags are set so that a direct call is not undone by the next Update, which hides a
    // hologram whose effectOn is false.
    holoOn = effectOn = true;
    // Call this with the hologram off, as the list takes whatever shaders the slots have at this
    // moment.
    originalObjetShaders.clear();
    for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>())
        for (Material* material : renderer->materials()) {
            originalObjetShaders.push_back(&material->shader());
            material->SetShader(holoShader);
            SetAllMaterialProperties(material);
        }
}

void HoloController::HideHologram() {
    size_t next = 0;
    for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>())
        for (Material* material : renderer->materials()) {
            // Slots added since the hologram went on have no shader of their own kept: they stay as they are.
            if (next >= originalObjetShaders.size()) break;
            // With two renderers of 2 and 1 materials, entries 0 and 1 go back to the first and
            // entry 2 to the second.
            material->SetShader(originalObjetShaders[next++]);
        }
    holoOn = effectOn = false;
}

void HoloController::SetAllMaterialProperties(Material* mat) {
    if (!mat) return;
    mat->SetColor("_HoloColor", HologramColor);
    mat->SetFloat("_HoloAlpha", HologramAlpha);
    mat->SetFloat("_HoloSpeed", HologramSpeed);
    mat->SetFloat("_HoloNoise", HologramNoise);
    mat->SetFloat("_HoloLineSeparation", LineSeparation);
    mat->SetFloat("_HoloLineThickness", LineThickness);
    mat->SetFloat("_HoloLineAlpha", LineAlpha);
    mat->SetFloat("_HoloLineRotation", LineRotation);
    KeepSentValues();
}

bool HoloController::ValuesChanged() const {
    // The colour is compared with a tolerance but the floats exactly, so even a tiny step in a
    // float sends all eight values again.
    return !Color::Approximately(HologramColor, _HologramColor) || HologramAlpha != _HologramAlpha ||
           HologramSpeed != _HologramSpeed || HologramNoise != _HologramNoise || LineSeparation != _LineSeparation ||
           LineThickness != _LineThickness || LineAlpha != _LineAlpha || LineRotation != _LineRotation;
}

void HoloController::KeepSentValues() {
    _HologramColor = HologramColor;
    _HologramAlpha = HologramAlpha;
    _HologramSpeed = HologramSpeed;
    _HologramNoise = HologramNoise;
    _LineSeparation = LineSeparation;
    _LineThickness = LineThickness;
    _LineAlpha = LineAlpha;
    _LineRotation = LineRotation;
}
