#pragma once
// The project's settings: named layers and tags, the build's scene list, the
// fixed time step, the quality preset names and the default font. Read from
// JSON:
//
//   {"layers": ["Default", "UI"], "tags": ["Player"], "scenes": ["Scenes/Lobby"],
//    "fixedTimeStep": 0.02, "qualityPresets": ["Low", "High"], "defaultFont": "Arial",
//    "input": [{"name": "Horizontal", "positive": "d", "negative": "a"}, {"name": "Cancel", "positive": "escape"}],
//    "maxTexturePixels": 16777216, "maxBundleTexturePixels": 67108864}
//
// An input entry is a named axis (-1, 0 or 1 from its keys) and a named button (either key).

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/KeyCode.h"

namespace korv::engine {

struct ProjectSettings {
    struct InputAxis {
        std::string name;
        KeyCode positive = KeyCode::None;
        KeyCode negative = KeyCode::None;
    };

    // Layer names by number (at most 32; empty entries are unnamed layers).
    std::vector<std::string> layers{"Default"};
    // "Untagged" and "MainCamera" are always tags; these are the others.
    std::vector<std::string> tags;
    // Scene paths of the build in build order ("Scenes/Lobby"); a scene's name is the last part.
    std::vector<std::string> scenes;
    float fixedTimeStep = 0.02f;
    // The project's graphics presets; the index is the quality level.
    std::vector<std::string> qualityPresets{"Low", "Medium", "High"};
    std::string defaultFont;
    std::vector<InputAxis> input;
    // The most pixels of a picture read from resources or bundles (each side is
    // at most kMaxImageSide); a larger one is refused before it is decoded.
    int64_t maxTexturePixels = int64_t{4096} * 4096;
    // The most pixels of all the pictures one content bundle gives (four of the
    // largest): a picture that would pass it is refused before it is decoded.
    int64_t maxBundleTexturePixels = int64_t{4} * 4096 * 4096;

    // Throws InvalidDataException naming the file and the setting.
    static ProjectSettings FromJson(const nlohmann::json& json, const std::string& file);
    static ProjectSettings Load(const std::string& path);

    // The layer's number, or -1 for an unknown name.
    int NameToLayer(const std::string& name) const;
    // The layer's name, or "" for an unnamed or unknown number.
    std::string LayerToName(int layer) const;
    // The bit mask of the named layers (unknown names add nothing).
    int GetMask(const std::vector<std::string>& names) const;
    bool HasTag(const std::string& tag) const;
    // The build index of a scene by name or path, or -1.
    int SceneBuildIndex(const std::string& nameOrPath) const;
};

// The last part of a scene path ("Scenes/Levels/X" -> "X").
std::string SceneNameOfPath(const std::string& path);

}  // namespace korv::engine
