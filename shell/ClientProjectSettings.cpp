#include "shell/ClientProjectSettings.h"

korv::engine::ProjectSettings ClientProjectSettings(std::vector<std::string> scenes, float fixedTimeStep) {
    korv::engine::ProjectSettings settings;
    // Cells and units are picked by layer (cells also stood on); "CameraHide" objects fade when they
    // hide units from the camera; the facing arrows are drawn and picked on layer 16 alone; blood and
    // effect sprites stay in colour during the rage look, drawn by their own camera on "BloodAndFX".
    settings.layers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Cell", "CameraHide", "Unit",
                       "BloodAndFX", "", "", "", "", "Direction"};
    settings.tags = {"WeaponCollider", "Player"};
    settings.input.push_back({"Jump", korv::engine::KeyCode::Space, korv::engine::KeyCode::None});
    settings.scenes = std::move(scenes);
    settings.fixedTimeStep = fixedTimeStep;
    return settings;
}
