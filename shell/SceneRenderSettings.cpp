/*
 * Copies one scene's look between the component and the engine's current render settings. Apply
 * writes member by member, while Grab goes through a table that pairs each setting's name with a
 * typed assignment. The two paths do not share a list, so a new setting has to be added to both
 * the table and Apply.
 */
#include "shell/SceneRenderSettings.h"

#include <functional>
#include <utility>

#include "core/Log.h"
#include "engine/ComponentType.h"

namespace engine = korv::engine;

namespace {

using Value = engine::RenderSettingsState::Value;
using Assign = std::function<bool(SceneRenderSettings&, const Value&)>;

// Builds the assignment for one field: T is the type the setting must hold, M the type of the
// component's member.
template <class T, class M>
Assign Into(M SceneRenderSettings::*member) {
    // The member pointer is captured by value, as the function outlives this call in the static
    // table.
    return [member](SceneRenderSettings& s, const Value& value) {
        const T* v = std::get_if<T>(&value);
        // The held type must be exactly T, with no conversion: an int would not fill a float. On a
        // mismatch the member keeps its old value.
        if (!v) return false;
        // Chosen at compile time, because a material arrives as a raw pointer and the member is a
        // Ref that has to be built from it.
        if constexpr (std::is_same_v<T, engine::Material*>) s.*member = engine::Ref<engine::Material>(*v);
        else s.*member = *v;
        return true;
    };
}

// The component's fields that a render setting of the same name may fill, in field order.
const std::vector<std::pair<std::string, Assign>>& GrabbedFields() {
    // Built once, on the first call, and shared by later ones.
    static const std::vector<std::pair<std::string, Assign>> fields = {
        {"fog", Into<bool>(&SceneRenderSettings::fog)},
        {"fogColor", Into<engine::Color>(&SceneRenderSettings::fogColor)},
        {"fogMode", Into<engine::FogMode>(&SceneRenderSettings::fogMode)},
        {"fogDensity", Into<float>(&SceneRenderSettings::fogDensity)},
        {"fogStartDistance", Into<float>(&SceneRenderSettings::fogStartDistance)},
        {"fogEndDistance", Into<float>(&SceneRenderSettings::fogEndDistance)},
        {"ambientLight", Into<engine::Color>(&SceneRenderSettings::ambientLight)},
        {"skybox", Into<engine::Material*>(&SceneRenderSettings::skybox)},
        {"haloStrength", Into<float>(&SceneRenderSettings::haloStrength)},
        {"flareStrength", Into<float>(&SceneRenderSettings::flareStrength)},
    };
    return fields;
}

}  // namespace

// Overwrites the whole set, fog distances included even when fog is off, so nothing from the
// previously applied scene lingers in these settings. Repeating it with unchanged fields writes
// the same values again, which is why both Awake and OnEnable can call it.
void SceneRenderSettings::Apply() {
    engine::RenderSettingsState& settings = engine::RenderSettings::Current();
    settings.fog = fog;
    settings.fogColor = fogColor;
    settings.fogMode = fogMode;
    settings.fogDensity = fogDensity;
    settings.fogStartDistance = fogStartDistance;
    settings.fogEndDistance = fogEndDistance;
    settings.ambientLight = ambientLight;
    settings.skybox = skybox;
    settings.haloStrength = haloStrength;
    settings.flareStrength = flareStrength;
}

void SceneRenderSettings::Grab() {
    const engine::RenderSettingsState& settings = engine::RenderSettings::Current();
    for (const auto& [name, assign] : GrabbedFields()) {
        const auto value = settings.Get(name);
        // The empty check comes first, so a missing value is never dereferenced. A value of the
        // wrong type gives the same error, and the loop goes on to the remaining fields.
        if (!value || !assign(*this, *value)) Log::Error("SceneRenderSettings: no render setting for field " + name);
    }
}

void SceneRenderSettings::RegisterType() {
    engine::ComponentTypes::Register<SceneRenderSettings>("SceneRenderSettings")
        .Field("fog", &SceneRenderSettings::fog)
        .Field("fogColor", &SceneRenderSettings::fogColor)
        .Field("fogMode", &SceneRenderSettings::fogMode)
        .Field("fogDensity", &SceneRenderSettings::fogDensity)
        .Field("fogStartDistance", &SceneRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &SceneRenderSettings::fogEndDistance)
        .Field("ambientLight", &SceneRenderSettings::ambientLight)
        .Field("haloStrength", &SceneRenderSettings::haloStrength)
        .Field("flareStrength", &SceneRenderSettings::flareStrength);
}
