#pragma once
// A scene object shown only at some quality presets (by its flags), or only
// while the weather is on.

#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"

class QualityDependedObject : public korv::engine::Behaviour {
public:
    KORV_NESTED_ENUM(Type, int, Default = 0, Weather = 1)

    static void RegisterType();

    Type type = Type::Default;
    // Per engine preset: whether the object is active there (Default type only).
    std::vector<bool> availabilityFlags;

    void Start() override;
    void OnDestroy() override;
    virtual void OnQualityLevelChange();
    // Design-time upkeep: one flag per engine preset, new ones true.
    void ResizeIfNeeded();

protected:
    // The flag of the engine's current preset, or false when it lies outside the flags.
    bool CurrentPresetFlag(bool& inside) const;
};
