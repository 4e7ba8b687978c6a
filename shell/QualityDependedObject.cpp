/*
 * Ties an object's active state to the engine's quality preset or to the weather. Start puts the
 * object on the Quality list that matches its type and applies the present state at once; later
 * changes arrive through OnQualityLevelChange, and OnDestroy takes it off the same list. The type
 * picks the list both times, so it must not change in between.
 */
#include "shell/QualityDependedObject.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "shell/Quality.h"

namespace engine = korv::engine;

void QualityDependedObject::RegisterType() {
    engine::ComponentTypes::Register<QualityDependedObject>("QualityDependedObject")
        .Field("type", &QualityDependedObject::type);
}

void QualityDependedObject::Start() {
    if (Quality::IsExists()) {
        if (type == Type::Weather)
            Quality::AddWeatherDependedObject(this);
        else
            Quality::AddQualityDependedObject(this);
    }
    // The call is virtual, so a subclass applies its own reaction here too. Without a Quality
    // instance it changes nothing.
    OnQualityLevelChange();
}

void QualityDependedObject::OnDestroy() {
    if (type == Type::Weather)
        Quality::RemoveWeatherDependedObject(this);
    else
        Quality::RemoveQualityDependedObject(this);
}

bool QualityDependedObject::CurrentPresetFlag(bool& inside) const {
    const int preset = engine::QualitySettings::GetQualityLevel();
    // The preset is the engine's, not Quality's own level. With two flags and preset 2, inside
    // becomes false and the result is false; the range check must come first, as it keeps the
    // index within the flags.
    inside = preset >= 0 && preset < static_cast<int>(availabilityFlags.size());
    return inside && availabilityFlags[preset];
}

void QualityDependedObject::OnQualityLevelChange() {
    if (!Quality::IsExists()) return;
    if (type == Type::Weather) {
        gameObject()->SetActive(Quality::weather());
        return;
    }
    bool inside = false;
    const bool flag = CurrentPresetFlag(inside);
    // A preset without a flag leaves the object as it stands instead of hiding it.
    if (inside) gameObject()->SetActive(flag);
}

void QualityDependedObject::ResizeIfNeeded() {
    const size_t presets = engine::QualitySettings::names().size();
    // Existing flags keep their places: {false} grown to three presets becomes {false, true,
    // true}. With fewer presets the flags at the end are dropped.
    if (availabilityFlags.size() != presets) availabilityFlags.resize(presets, true);
}
