#include "shell/ClientProjectSettings.h"

korv::engine::ProjectSettings ClientProjectSettings(std::vector<std::string> scenes, float fixedTimeStep) {
    korv::engine::ProjectSettings settings;
    settings.layers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Cell", "CameraHide"};
    settings.tags = {"WeaponCollider", "Player"};
    // The camera rig's quarter turn.
    settings.input.push_back({"Jump", korv::engine::KeyCode::Space, korv::engine::KeyCode::None});
    settings.scenes = std::move(scenes);
    settings.fixedTimeStep = fixedTimeStep;
    return settings;
}
