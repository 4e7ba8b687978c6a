/*
 * Gives access to the render settings and quality state that each world keeps as services. The
 * static accessors look the service up in the current world on every call, so they follow a change
 * of world. Access by name goes through a variant, and Names, Get and Set each spell out the
 * settings, so a new setting has to be added to all three.
 */
#include "engine/render/RenderSettings.h"

namespace korv::engine {

namespace {

template <class V, class F>
bool SetIf(const RenderSettingsState::Value& value, F& field) {
    // Only the exact type held by the variant matches, with no conversion: a bool offered for
    // fogDensity returns false and leaves the field as it was.
    if (const V* v = std::get_if<V>(&value)) {
        field = *v;
        return true;
    }
    return false;
}

}  // namespace

const std::vector<std::string>& RenderSettingsState::Names() {
    static const std::vector<std::string> names{"fog",          "fogColor",       "fogMode",         "fogDensity",
                                                "fogStartDistance", "fogEndDistance", "ambientLight", "skybox",
                                                "haloStrength", "flareStrength"};
    return names;
}

std::optional<RenderSettingsState::Value> RenderSettingsState::Get(const std::string& name) const {
    if (name == "fog") return fog;
    if (name == "fogColor") return fogColor;
    if (name == "fogMode") return fogMode;
    if (name == "fogDensity") return fogDensity;
    if (name == "fogStartDistance") return fogStartDistance;
    if (name == "fogEndDistance") return fogEndDistance;
    if (name == "ambientLight") return ambientLight;
    // The raw pointer is the form the variant holds. A null one still fills the optional, so it
    // stays distinct from the nullopt of an unknown name.
    if (name == "skybox") return skybox.get();
    if (name == "haloStrength") return haloStrength;
    if (name == "flareStrength") return flareStrength;
    return std::nullopt;
}

bool RenderSettingsState::Set(const std::string& name, const Value& value) {
    if (name == "fog") return SetIf<bool>(value, fog);
    if (name == "fogColor") return SetIf<Color>(value, fogColor);
    if (name == "fogMode") return SetIf<FogMode>(value, fogMode);
    if (name == "fogDensity") return SetIf<float>(value, fogDensity);
    if (name == "fogStartDistance") return SetIf<float>(value, fogStartDistance);
    if (name == "fogEndDistance") return SetIf<float>(value, fogEndDistance);
    if (name == "ambientLight") return SetIf<Color>(value, ambientLight);
    if (name == "skybox") return SetIf<Material*>(value, skybox);
    if (name == "haloStrength") return SetIf<float>(value, haloStrength);
    if (name == "flareStrength") return SetIf<float>(value, flareStrength);
    return false;
}

RenderSettingsState& RenderSettings::Current() { return World::Current().Service<RenderSettingsState>(); }

// Three presets start at level 2. Without presets the level is 0, though no index is valid then
// and SetQualityLevel ignores every call.
QualityState::QualityState(World& world) : names(world.settings().qualityPresets) {
    // The highest preset until one is chosen.
    level = names.empty() ? 0 : static_cast<int>(names.size()) - 1;
}

void QualityState::SetQualityLevel(int index, bool applyExpensiveChanges) {
    if (index < 0 || index >= static_cast<int>(names.size())) return;
    level = index;
    expensiveChangesApplied = applyExpensiveChanges;
    // Raised last, so listeners already see the new level and flag. It is also raised when the
    // index equals the current level.
    levelChanged.Invoke(index);
}

namespace {
QualityState& Quality() { return World::Current().Service<QualityState>(); }
}  // namespace

std::vector<std::string> QualitySettings::names() { return Quality().names; }
int QualitySettings::GetQualityLevel() { return Quality().level; }
void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) { Quality().SetQualityLevel(index, applyExpensiveChanges); }
int QualitySettings::vSyncCount() { return Quality().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { Quality().vSyncCount = count < 0 ? 0 : count; }
int QualitySettings::antiAliasing() { return Quality().antiAliasing; }
void QualitySettings::SetAntiAliasing(int samples) {
    // Other counts are dropped, not rounded: asking for 3 keeps the previous value.
    if (samples == 0 || samples == 2 || samples == 4 || samples == 8) Quality().antiAliasing = samples;
}

}  // namespace korv::engine
