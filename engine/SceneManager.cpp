/*
 * Turns a scene name into placed, loaded objects and keeps the list of loaded scenes with the
 * active one among them. Plain and asynchronous requests wait in one queue that RunQueuedLoads
 * drains, and each due entry goes through LoadSceneNow: look up a source, build the roots outside
 * every scene, unload the old scenes for a single load, then place the roots and raise the events.
 * Listeners and object hooks can call back into the manager, so several steps work on copies of
 * its lists.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <fstream>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "engine/SceneData.h"
#include "engine/World.h"

namespace korv::engine {

// Ignores the scene name: a scene without a build path is never found here. Every miss gives
// nullopt, which lets FindScene ask the next older source.
std::optional<SceneDescription> ResourceSceneSource::Find(const std::string&, const std::string& buildPath) {
    if (buildPath.empty()) return std::nullopt;
    auto file = Files::ResourceFile(buildPath + ".scene.json");
    if (!file) return std::nullopt;
    std::optional<Bytes> bytes = ReadFileIfExists(*file);
    if (!bytes) return std::nullopt;
    SceneDescription d;
    d.file = buildPath + ".scene.json";
    d.data = ParseJsonText(*bytes, d.file);
    return d;
}

void MemorySceneSource::Add(const std::string& name, nlohmann::json data, std::string file) {
    SceneDescription d;
    d.data = std::move(data);
    // The file name serves error texts, so the scene's own name stands in when none is given.
    d.file = file.empty() ? name : std::move(file);
    scenes_.push_back({name, std::move(d)});
}

void MemorySceneSource::AddBuilder(const std::string& name, std::function<std::vector<GameObject*>(World&)> build) {
    SceneDescription d;
    d.file = name;
    d.build = std::move(build);
    scenes_.push_back({name, std::move(d)});
}

// The key may be the name or the build path. With duplicate keys the one added first wins, and the
// caller gets a copy of the description.
std::optional<SceneDescription> MemorySceneSource::Find(const std::string& name, const std::string& buildPath) {
    for (const auto& [key, d] : scenes_)
        if (key == name || (!buildPath.empty() && key == buildPath)) return d;
    return std::nullopt;
}

// The persistent scene counts as loaded but stays out of loaded_, so single loads never replace
// it, sceneCount leaves it out and UnloadScene returns false for it.
SceneManager::SceneManager(World& world) : world_(world), persistent_(std::make_unique<Scene>()) {
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->loaded_ = true;
    sources_.push_back(std::make_unique<ResourceSceneSource>());
    previousProvider_ = LoadedScene::SetProvider(this);
}

// Hands the provider role back to whoever held it before, so managers that overlap must end in the
// reverse order of their creation.
SceneManager::~SceneManager() { LoadedScene::SetProvider(previousProvider_); }

void SceneManager::AddSource(std::unique_ptr<ISceneSource> source) { sources_.push_back(std::move(source)); }

// Sets buildPath even when no source has the scene; it is empty for a scene outside the build
// settings. Sources are asked from last added to first, so an added source overrides the default
// one, which the constructor puts in first.
std::optional<SceneDescription> SceneManager::FindScene(const std::string& name, std::string& buildPath) const {
    int index = world_.settings().SceneBuildIndex(name);
    buildPath = index >= 0 ? world_.settings().scenes[static_cast<size_t>(index)] : "";
    std::string sceneName = SceneNameOfPath(name);
    for (auto it = sources_.rbegin(); it != sources_.rend(); ++it)
        if (auto d = (*it)->Find(sceneName, buildPath)) return d;
    return std::nullopt;
}

// Creates the scene without marking it loaded; callers set loaded_ and list it themselves. The
// scene is owned by scenes_ and is not removed on unload, so pointers handed out earlier, also to
// listeners, keep pointing at a live Scene.
Scene* SceneManager::NewScene(const std::string& name, const std::string& path) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->path_ = path;
    scene->buildIndex_ = world_.settings().SceneBuildIndex(path.empty() ? name : path);
    scenes_.push_back(std::move(scene));
    return scenes_.back().get();
}

Scene* SceneManager::CreateScene(const std::string& name) {
    Scene* scene = NewScene(name, "");
    scene->loaded_ = true;
    loaded_.push_back(scene);
    if (!active_) active_ = scene;
    return scene;
}

bool SceneManager::UnloadScene(Scene* scene) {
    auto it = std::find(loaded_.begin(), loaded_.end(), scene);
    if (it == loaded_.end()) return false;
    // Destroying one root runs hooks that may destroy other roots, so the roots are held as Refs
    // and tested again before each destruction.
    std::vector<Ref<GameObject>> roots;
    for (Transform* t : scene->roots_) roots.emplace_back(t->gameObject());
    for (auto& r : roots)
        if (r) world_.DestroyObjectNow(*r);
    scene->loaded_ = false;
    // Searched again because hooks run during the destruction can load or unload scenes, which
    // would leave the first iterator invalid.
    loaded_.erase(std::find(loaded_.begin(), loaded_.end(), scene));
    if (active_ == scene) {
        // The earliest loaded scene that remains takes over. When none remains, active_ becomes
        // null and no change event is raised here.
        active_ = loaded_.empty() ? nullptr : loaded_.front();
        if (active_) activeSceneChanged(scene, active_);
    }
    sceneUnloaded(scene);
    return true;
}

// Refuses null, an unloaded scene and the persistent one. Choosing the scene that is already
// active succeeds without an event.
bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_ || scene == persistent_.get()) return false;
    Scene* old = active_;
    active_ = scene;
    if (old != scene) activeSceneChanged(old, scene);
    return true;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return loaded_[static_cast<size_t>(index)];
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (Scene* s : loaded_)
        if (s->name_ == name || s->path_ == name) return s;
    return nullptr;
}

std::string SceneManager::LoadedSceneName() const { return loaded_.empty() ? std::string() : loaded_.front()->name_; }

void SceneManager::FailLoad(const std::string& name, const std::string& reason) {
    Log::Error("Scene '" + name + "' cannot be loaded: " + reason);
    sceneLoadFailed(name, reason);
}

// Looks up and builds the new roots before touching any loaded scene, so a load that fails leaves
// the current scenes as they were. Hooks have not run on the new objects by then.
Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    std::vector<GameObject*> roots;
    std::string buildPath;
    try {
        auto description = FindScene(name, buildPath);
        if (!description) {
            FailLoad(name, "no scene source has it");
            return nullptr;
        }
        roots = description->build ? description->build(world_)
                                   : SceneBuilder::BuildScene(world_, description->data, description->file);
    } catch (const OperationCanceledException& e) {
        // The process is ending: nothing is wrong with the scene.
        Log::Warning("Scene '" + name + "' was not loaded: " + e.what());
        return nullptr;
    } catch (const std::exception& e) {
        FailLoad(name, e.what());
        return nullptr;
    }
    Scene* old = active_;
    if (mode == LoadSceneMode::Single) {
        // A copy, since UnloadScene erases from loaded_ while the loop runs.
        std::vector<Scene*> replaced = loaded_;
        for (Scene* s : replaced) {
            // Cleared first so that UnloadScene does not pick a successor and announce it. With A
            // active and B loaded beside it, listeners hear one change from A to the new scene,
            // not A to B on the way.
            if (active_ == s) active_ = nullptr;
            UnloadScene(s);
        }
    }
    Scene* scene = NewScene(SceneNameOfPath(name), buildPath);
    for (GameObject* root : roots) world_.MoveToScene(*root, scene);
    scene->loaded_ = true;
    loaded_.push_back(scene);
    // Taken as a copy because refreshing wakes the objects, and their hooks can add, move or
    // destroy roots. The scene is already listed as loaded, so those hooks can find it by name.
    std::vector<GameObject*> placed;
    for (Transform* t : scene->roots_) placed.push_back(t->gameObject());
    world_.RefreshTrees(placed);
    // An additive load becomes active only when there is no active scene. The old scene passed
    // along may be unloaded by now, but its Scene still exists.
    if (mode == LoadSceneMode::Single || !active_) {
        active_ = scene;
        activeSceneChanged(old, scene);
    }
    sceneLoaded(scene, mode);
    return scene;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    pending_.push_back({name, mode, nullptr, world_.time().frameCount});
}

AsyncOperation* SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    std::string buildPath;
    bool found = false;
    try {
        // The search happens now so that an unknown scene fails at once. The description is
        // dropped, and LoadSceneNow searches again when the load is due.
        found = FindScene(name, buildPath).has_value();
    } catch (const std::exception& e) {
        FailLoad(name, e.what());
        return nullptr;
    }
    if (!found) {
        FailLoad(name, "no scene source has it");
        return nullptr;
    }
    // The manager owns the operation and keeps it after completion, so the returned pointer lives
    // as long as the manager.
    operations_.push_back(std::make_unique<AsyncOperation>());
    AsyncOperation* operation = operations_.back().get();
    pending_.push_back({name, mode, operation, world_.time().frameCount});
    return operation;
}

// With asyncLoadFrames at 2, a load requested in frame 10 shows progress 0 in frame 10 and 0.5 in
// frame 11, and runs in frame 12. A plain load is due on the first call after its request.
void SceneManager::RunQueuedLoads() {
    const int frame = world_.time().frameCount;
    const int frames = std::max(1, asyncLoadFrames);
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> kept;
    for (auto& p : pending_) {
        if (!p.operation) {
            due.push_back(p);
            continue;
        }
        int elapsed = frame - p.startFrame;
        if (elapsed >= frames)
            due.push_back(p);
        else {
            // Capped at 0.9 so that 1 is seen only once the operation is done: with 20 frames, 19
            // elapsed would give 0.95.
            p.operation->progress_ = std::min(0.9f, static_cast<float>(elapsed) / static_cast<float>(frames));
            kept.push_back(p);
        }
    }
    // Stored before any load runs, so loads requested by hooks or listeners below join pending_
    // and wait for the next call.
    pending_ = std::move(kept);
    for (auto& p : due) {
        LoadSceneNow(p.name, p.mode);
        if (p.operation) {
            // Set before completed is raised, so its listeners see a finished operation. This also
            // happens when the load failed; sceneLoadFailed carries that news.
            p.operation->progress_ = 1.0f;
            p.operation->done_ = true;
            p.operation->completed(*p.operation);
        }
    }
}

}  // namespace korv::engine
