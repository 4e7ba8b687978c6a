/*
 * Holds the current quality level and spreads it to the engine, the registered objects, the camera
 * effects and the weather. Nearly all static calls go through the single instance and do nothing,
 * or give a low or false answer, while none exists. Level changes all end in ApplyLevel, whether
 * they come from Awake, SetQualityLevel or the stored preference. Objects register themselves in
 * one of two lists, one told of level changes and one switched with the weather.
 */
#include "shell/Quality.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"
#include "shell/ApplicationWrapper.h"
#include "shell/ColorGradingEffects.h"
#include "shell/QualityDependedObject.h"

namespace engine = korv::engine;

namespace {

using Objects = std::vector<engine::Ref<QualityDependedObject>>;

// Also sweeps out references whose object has died, so the lists shrink whenever something is
// removed.
void Remove(Objects& objects, QualityDependedObject* object) {
    std::erase_if(objects, [object](const auto& kept) { return kept.get() == object || !kept; });
}

// The live objects, so that one that leaves the list while being told does not upset the walk.
std::vector<QualityDependedObject*> Live(const Objects& objects) {
    std::vector<QualityDependedObject*> out;
    for (const auto& kept : objects)
        if (kept) out.push_back(kept.get());
    return out;
}

}  // namespace

void Quality::RegisterType() { engine::ComponentTypes::Register<Quality>("Quality"); }

void Quality::Awake() {
    // Must come first: IsFeatureAvailable and SetQualityLevel, both used further down, do nothing
    // useful until the instance is set.
    SetInstance(this);
    if (engine::QualitySettings::names().size() != static_cast<size_t>(QualityLevel::Max))
        Log::Error("The engine's quality levels do not match Quality.QualityLevel: " +
                   std::to_string(engine::QualitySettings::names().size()) + " presets");
    // The lowest level at which each feature is on. They are set before ApplyLevel, which looks
    // them up.
    _features.Set(Feature::Weather, QualityLevel::Medium);
    _features.Set(Feature::AmplifyColor, QualityLevel::High);
    // The engine's own level is adopted first, then LoadPreferences applies the stored or default
    // one, so listeners already registered are told twice.
    ApplyLevel(static_cast<QualityLevel>(engine::QualitySettings::GetQualityLevel()));
    LoadPreferences();
}

Quality::QualityLevel Quality::qualityLevel() {
    return IsExists() ? Instance()->_qualityLevel : QualityLevel::Low;
}

void Quality::SetQualityLevel(QualityLevel level) {
    if (IsExists()) Instance()->ApplyLevel(level);
}

void Quality::ApplyLevel(QualityLevel level) {
    // Stored before anyone is told, so objects that ask for the level in OnQualityLevelChange, and
    // the feature checks below, see the new value.
    _qualityLevel = level;
    engine::QualitySettings::SetQualityLevel(static_cast<int>(level), true);
    for (QualityDependedObject* object : Live(_qualityDependedObjects)) object->OnQualityLevelChange();
    SetAmplifyColor(IsFeatureAvailable(Feature::AmplifyColor));
    // The weather is reset from the level here, so a choice made through SetWeather lasts only
    // until the next level change.
    ApplyWeather(IsFeatureAvailable(Feature::Weather));
}

bool Quality::IsFeatureAvailable(Feature feature) {
    if (!IsExists()) return false;
    QualityLevel lowest = QualityLevel::Max;
    Instance()->_features.TryGetValue(feature, lowest);
    // The threshold itself counts: at Medium, Weather (lowest level Medium) is available.
    return Instance()->_qualityLevel >= lowest;
}

// Works only in the off direction: the components are disabled on the main camera, and turning on
// returns at once.
void Quality::SetAmplifyColor(bool on) {
    if (on) return;
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    engine::GameObject* object = camera->gameObject();
    DisableComponent<ColorGradingEffect>(object);
    DisableComponent<ColorGradingBase>(object);
    DisableComponent<ColorGradingTriggerProxy>(object);
    DisableComponent<ColorGradingVolume>(object);
    DisableComponent<ColorGradingVolumeBase>(object);
    DisableComponent<QuickTimeEventScreenEffectsController>(object);
    DisableComponent<engine::GrayscaleEffect>(object);
}

bool Quality::weather() { return IsExists() && Instance()->_weather; }

void Quality::SetWeather(bool on) {
    if (IsExists()) Instance()->ApplyWeather(on);
}

void Quality::ApplyWeather(bool on) {
    _weather = on;
    // Whole objects are switched, not just told; walking a copy matters because deactivating one
    // may make it leave the list.
    for (QualityDependedObject* object : Live(_weatherDependedObjects)) object->gameObject()->SetActive(on);
    // The two keywords are kept opposite, so exactly one of them is enabled after each call.
    if (on) {
        engine::Shader::EnableKeyword("RAIN_ON");
        engine::Shader::DisableKeyword("RAIN_OFF");
    } else {
        engine::Shader::DisableKeyword("RAIN_ON");
        engine::Shader::EnableKeyword("RAIN_OFF");
    }
}

void Quality::LoadPreferences() {
    // The device default applies only while no level is stored under the key.
    const int stored = korv::Preferences::Current().GetInt(PREFERENCE_KEY, static_cast<int>(DefaultQualityLevel()));
    SetQualityLevel(static_cast<QualityLevel>(stored));
}

void Quality::SavePreferences() {
    korv::Preferences::Current().SetInt(PREFERENCE_KEY, static_cast<int>(qualityLevel()));
}

Quality::QualityLevel Quality::DefaultQualityLevel() {
    return ApplicationWrapper::IsDeviceHDDefault() ? QualityLevel::High : QualityLevel::Medium;
}

bool Quality::IsQualityLevelAvailable(QualityLevel level) {
    // Only High depends on the device; for other levels the device is not asked.
    return level != QualityLevel::High || ApplicationWrapper::IsDeviceHDCompatible();
}

void Quality::AddCamera(engine::Camera* camera) {
    if (!IsExists()) return;
    Instance()->cameras.emplace_back(camera);
    // Reapplies the stored level so that the effects of a newly arrived main camera are adjusted
    // too. A level that was set but not saved is replaced by the stored one here.
    LoadPreferences();
}

void Quality::AddQualityDependedObject(QualityDependedObject* object) {
    if (IsExists()) Instance()->_qualityDependedObjects.emplace_back(object);
}

void Quality::RemoveQualityDependedObject(QualityDependedObject* object) {
    if (IsExists()) Remove(Instance()->_qualityDependedObjects, object);
}

void Quality::AddWeatherDependedObject(QualityDependedObject* object) {
    if (IsExists()) Instance()->_weatherDependedObjects.emplace_back(object);
}

void Quality::RemoveWeatherDependedObject(QualityDependedObject* object) {
    if (IsExists()) Remove(Instance()->_weatherDependedObjects, object);
}
