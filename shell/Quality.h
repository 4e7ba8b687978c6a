#pragma once
// The graphics quality of the scene: one of three levels, stored in the
// preferences. Applying a level selects the engine's preset of that index,
// tells the quality-dependent objects, switches the weather and removes the
// main camera's colour-grading effects below the highest level (for the rest
// of the scene). The static operations act on the scene's instance.

#include <vector>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "shell/SceneSingleton.h"

class QualityDependedObject;

class Quality : public SceneSingleton<Quality> {
public:
    static constexpr const char* SINGLETON_NAME = "Quality";
    static constexpr const char* PREFERENCE_KEY = "gr_quality_level";

    KORV_NESTED_ENUM(QualityLevel, int, Low = 0, Medium = 1, High = 2, Max = 3)
    KORV_NESTED_ENUM(Feature, int, AmplifyColor = 0, Weather = 1, Max = 2)

    static void RegisterType();

    std::vector<korv::engine::Ref<korv::engine::Camera>> cameras;

    void Awake() override;

    static QualityLevel qualityLevel();
    static void SetQualityLevel(QualityLevel level);
    static bool IsFeatureAvailable(Feature feature);
    // Off removes the colour-grading effects from the main camera; on does nothing.
    static void SetAmplifyColor(bool on);
    static bool weather();
    static bool IsWeatherEnabled() { return weather(); }
    static void SetWeather(bool on);
    static void LoadPreferences();
    static void SavePreferences();
    static QualityLevel DefaultQualityLevel();
    static bool IsQualityLevelAvailable(QualityLevel level);
    static void AddCamera(korv::engine::Camera* camera);
    static void AddQualityDependedObject(QualityDependedObject* object);
    static void RemoveQualityDependedObject(QualityDependedObject* object);
    static void AddWeatherDependedObject(QualityDependedObject* object);
    static void RemoveWeatherDependedObject(QualityDependedObject* object);

    template <class T>
    static void ActivateAllCamerasComponent(bool enabled) {
        ActivateCameraComponent<T>(korv::engine::Camera::main(), enabled);
        if (!IsExists()) return;
        for (const auto& camera : Instance()->cameras) ActivateCameraComponent<T>(camera.get(), enabled);
    }
    template <class T>
    static void ActivateCameraComponent(korv::engine::Camera* camera, bool enabled) {
        if (camera == nullptr) return;
        if (auto* behaviour = dynamic_cast<korv::engine::Behaviour*>(camera->GetComponent<T>()))
            behaviour->SetEnabled(enabled);
    }
    template <class T>
    static void DisableComponent(korv::engine::GameObject* object) {
        if (object == nullptr) return;
        if (T* component = object->GetComponent<T>()) object->world().Destroy(component);
    }

private:
    void ApplyLevel(QualityLevel level);
    void ApplyWeather(bool on);

    korv::Dictionary<Feature, QualityLevel> _features;
    QualityLevel _qualityLevel = QualityLevel::Low;
    bool _weather = true;
    std::vector<korv::engine::Ref<QualityDependedObject>> _qualityDependedObjects;
    std::vector<korv::engine::Ref<QualityDependedObject>> _weatherDependedObjects;
};
