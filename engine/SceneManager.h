#pragma once
// Loads scenes by name, single (replacing the loaded scenes, keeping the
// objects that survive loads) or additive. A synchronous load happens in the
// frame's last phase; an asynchronous one is an operation that completes a set
// number of frames later. Scene data comes from pluggable sources, newest
// first; the default source reads "<build path>.scene.json" from the shipped
// resources.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Event.h"
#include "core/LoadedScene.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace korv::engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

// A running scene load.
class AsyncOperation : public IPolledOperation {
public:
    bool isDone() const override { return done_; }
    // 0 to 1; 1 once done.
    float progress() const { return progress_; }
    korv::Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0;
};

// What a source gives for a scene: JSON data and the file it came from (for
// error texts), or a builder in code that makes the root objects as templates
// (World::CreateTemplate) for the manager to place.
struct SceneDescription {
    nlohmann::json data;
    std::string file;
    std::function<std::vector<GameObject*>(World&)> build;
};

class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    // The scene's data by name and build path (empty when not in the build), or nullopt when this source lacks it.
    virtual std::optional<SceneDescription> Find(const std::string& name, const std::string& buildPath) = 0;
};

// Reads "<build path>.scene.json" under the shipped resources root.
class ResourceSceneSource : public ISceneSource {
public:
    std::optional<SceneDescription> Find(const std::string& name, const std::string& buildPath) override;
};

// Scenes given in memory by name (tests, tools, generated scenes).
class MemorySceneSource : public ISceneSource {
public:
    void Add(const std::string& name, nlohmann::json data, std::string file = "");
    void AddBuilder(const std::string& name, std::function<std::vector<GameObject*>(World&)> build);
    std::optional<SceneDescription> Find(const std::string& name, const std::string& buildPath) override;

private:
    std::vector<std::pair<std::string, SceneDescription>> scenes_;
};

class SceneManager : public ILoadedScene {
public:
    explicit SceneManager(World& world);
    ~SceneManager() override;

    // Queued: the load happens at the end of this frame (or of the next, between frames).
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (logged) when no source has the scene.
    AsyncOperation* LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads now (scene objects get Awake and OnEnable; Start comes with the next frame). Null (logged) on failure.
    Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode);
    // A new empty loaded scene for objects built in code.
    Scene* CreateScene(const std::string& name);
    // Destroys the scene's objects (their OnDisable and OnDestroy run).
    bool UnloadScene(Scene* scene);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    // Loaded scenes in load order.
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;
    // The scene of the objects that survive single loads.
    Scene* PersistentScene() const { return persistent_.get(); }
    // Name of the first loaded scene ("" when none).
    std::string LoadedSceneName() const override;

    void AddSource(std::unique_ptr<ISceneSource> source);
    // Frames an asynchronous load takes (at least 1).
    int asyncLoadFrames = 2;

    korv::Event<Scene*, LoadSceneMode> sceneLoaded;
    // A scene that could not be loaded (no source has it, or its data is bad): its
    // name and why. A load ended by a stop request (core/StopRequest.h) is none.
    korv::Event<const std::string&, const std::string&> sceneLoadFailed;
    korv::Event<Scene*> sceneUnloaded;
    korv::Event<Scene*, Scene*> activeSceneChanged;

    // The frame's last phase: queued loads, and asynchronous ones that are due.
    void RunQueuedLoads();

private:
    // Logs why the scene cannot be loaded and tells sceneLoadFailed.
    void FailLoad(const std::string& name, const std::string& reason);
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        AsyncOperation* operation;
        int startFrame;
    };

    std::optional<SceneDescription> FindScene(const std::string& name, std::string& buildPath) const;
    Scene* NewScene(const std::string& name, const std::string& path);
    void Activate(Scene* scene, LoadSceneMode mode);

    World& world_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::unique_ptr<ISceneSource>> sources_;
    std::vector<PendingLoad> pending_;
    std::vector<std::unique_ptr<AsyncOperation>> operations_;
    ILoadedScene* previousProvider_ = nullptr;
};

}  // namespace korv::engine
