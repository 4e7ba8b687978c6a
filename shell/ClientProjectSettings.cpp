#include "shell/ClientProjectSettings.h"

korv::engine::ProjectSettings ClientProjectSettings(std::vector<std::string> scenes, float fixedTimeStep) {
    korv::engine::ProjectSettings settings;
    settings.layers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    settings.tags = {"WeaponCollider"};
    settings.scenes = std::move(scenes);
    settings.fixedTimeStep = fixedTimeStep;
    return settings;
}
