#pragma once
// A scene: a named set of root objects. Scenes stay valid for the world's
// lifetime; an unloaded scene keeps its name and reports isLoaded false.

#include <string>
#include <vector>

namespace korv::engine {

class GameObject;
class Transform;

class Scene {
public:
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // The position in the build's scene list, or -1.
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class World;
    friend class Transform;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace korv::engine
