#pragma once
// Scenes and templates as JSON data.
//
//   scene:    {"objects": [OBJECT, ...]}
//   template: {"template": OBJECT}
//   OBJECT:   {"name": "Door", "active": true, "layer": "Default", "tag": "Untagged",
//              "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//              "components": [{"type": "Spinner", "enabled": true, "fields": {"speed": 2}}],
//              "children": [OBJECT, ...]}
//
// Only "name" is required. Rotations are Euler angles in degrees. A reference
// field holds the path of an object of the same file ("Door/Hinge"); for a
// component field, the first component of the field's type on that object.
// Bad data throws InvalidDataException naming the file, the object's path and
// the field; so do objects nested deeper than kMaxObjectNesting levels. A stop
// request (core/StopRequest.h) ends a build with OperationCanceledException.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace korv::engine {

class GameObject;
class World;

class SceneBuilder {
public:
    // Levels of objects (a root is level 1), as deep as the network's values may nest.
    static constexpr int kMaxObjectNesting = 64;
    // Builds the scene's root objects outside every scene (inactive, no hook run).
    static std::vector<GameObject*> BuildScene(World& world, const nlohmann::json& data, const std::string& file);
    // Builds a template's root object outside every scene.
    static GameObject* BuildTemplate(World& world, const nlohmann::json& data, const std::string& file);
    // The same shapes back: an object tree, and a scene's roots.
    static nlohmann::json DumpObject(const GameObject& object);
    static nlohmann::json DumpObjects(const std::vector<GameObject*>& roots);
};

}  // namespace korv::engine
