#pragma once
// The scene's render settings (fog, ambient light, sky, halo and flares),
// also read and written by name, and the quality presets of the project.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/World.h"
#include "engine/maths/Color.h"
#include "engine/render/Material.h"

namespace korv::engine {


enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettingsState : public WorldService {
public:
    explicit RenderSettingsState(World&) {}

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    Ref<Material> skybox;
    float haloStrength = 0.5f;
    float flareStrength = 1;

    // A setting's value by name: bool, float, Color, FogMode or Material*.
    using Value = std::variant<bool, float, Color, FogMode, Material*>;
    // Nullopt for a name that is no setting.
    std::optional<Value> Get(const std::string& name) const;
    // False for a name that is no setting or a value of the wrong kind (nothing changes).
    bool Set(const std::string& name, const Value& value);
    // The names, in a fixed order.
    static const std::vector<std::string>& Names();
};

// The current world's render settings.
struct RenderSettings {
    static RenderSettingsState& Current();
};

class QualityState : public WorldService {
public:
    explicit QualityState(World& world);

    // The project's preset names; the index is the level.
    std::vector<std::string> names;
    int level = 0;
    // 0 off, 1 every vertical blank.
    int vSyncCount = 1;
    // Samples: 0, 2, 4 or 8.
    int antiAliasing = 0;
    // Whether the last change of level asked for the expensive changes too.
    bool expensiveChangesApplied = false;
    // Raised with the new level.
    korv::Event<int> levelChanged;

    // An index outside the presets is ignored.
    void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

// The current world's quality settings, under the names the client code uses.
struct QualitySettings {
    static std::vector<std::string> names();
    static int GetQualityLevel();
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
};

}  // namespace korv::engine
