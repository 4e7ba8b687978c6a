#pragma once
// The world: every scene object, the frame loop and its time. One frame
// (Step) runs its phases in the order of FramePhase (see engine/README.md);
// inside a phase behaviours run by their type's execution order, then by
// creation order.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/FrameTime.h"
#include "engine/GameObject.h"
#include "engine/ProjectSettings.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace korv::engine {

enum class FramePhase {
    Input,
    Time,
    FixedSteps,
    PendingStarts,
    Update,
    Routines,
    Animation,
    LateUpdate,
    Canvas,
    EndOfFrame,
    DeferredDestroys,
    SceneLoads,
};
constexpr int kFramePhaseCount = 12;
const char* FramePhaseName(FramePhase phase);

// A system of a world (input, canvases, ...): made on first use, gone with the
// world after its objects.
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    explicit World(ProjectSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world stepping now, else the world made last (and not yet gone); throws
    // InvalidOperationException when there is none.
    static World& Current();
    static World* CurrentOrNull();

    // One frame of dt seconds of real time (negative or NaN counts as 0).
    void Step(float dt);
    // One frame of the frame-time source's time.
    void Step() { Step(FrameTime::Next()); }

    // A new active object, a root of the scene (default: the active scene).
    GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr);
    // A new object outside every scene: a template for Instantiate, never updated.
    GameObject* CreateTemplate(const std::string& name);

    // A deep copy named after the original followed by "(Clone)", placed under
    // the parent (keeping the original's local pose) or as a root of the
    // active scene (at the original's world pose). References inside the copied
    // tree point at the copies. Every copied component's type must be registered.
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // Copies the component's object; returns the copy's matching component.
    template <class T>
    T* Instantiate(const T* original, Transform* parent = nullptr) {
        return static_cast<T*>(InstantiateComponent(original, parent));
    }
    Component* InstantiateComponent(const Component* original, Transform* parent = nullptr);

    // Destroys an object or component at the end of the frame (after LateUpdate and end-of-frame routines).
    void Destroy(Object* object);
    // Destroys it now.
    void DestroyImmediate(Object* object);
    // The object's root and its tree survive single scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // First in the loaded scenes (load order), then the surviving objects; active objects only.
    template <class T>
    T* FindObjectOfType() {
        T* found = nullptr;
        ForEachSceneObject([&](GameObject& o) { return (found = o.GetComponent<T>()) == nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        ForEachSceneObject([&out](GameObject& o) {
            o.ForEachComponent<T>([&out](T* t) { out.push_back(t); });
            return true;
        });
        return out;
    }
    // Visits active objects of the loaded scenes and the surviving ones, depth first, until visit returns false.
    void ForEachSceneObject(const std::function<bool(GameObject&)>& visit);
    // Every collider not destroyed, templates' included, in creation order: the physics
    // queries filter this list instead of walking the scenes.
    const std::vector<Collider*>& Colliders() const { return colliders_; }

    // Work of a later system that runs in a phase (queued input, animation and tweens, canvas layout).
    void AddPhaseWork(FramePhase phase, std::function<void()> work);
    // Work that runs in every fixed step, after FixedUpdate and the fixed-step routines (trigger contacts).
    void AddFixedStepWork(std::function<void()> work) { fixedStepWork_.push_back(std::move(work)); }

    // Application notices to every behaviour of the loaded scenes; the quit notice only once.
    void ApplicationQuit();
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);

    // The world's service of that type, made on first use as T(World&).
    template <class T>
    T& Service() {
        static const char key = 0;
        for (auto& [k, service] : services_)
            if (k == &key) return static_cast<T&>(*service);
        auto made = std::make_unique<T>(*this);
        T& raw = *made;
        services_.emplace_back(&key, std::move(made));
        return raw;
    }
    // Raised with the top object of a tree whose activity or parent changed.
    korv::Event<GameObject&>& HierarchyChanged() { return hierarchyChanged_; }

    // Called before each life-cycle hook with the behaviour and the hook's name.
    // While it is set, every live behaviour gets the per-frame calls, its class's
    // own or not (so the trace lists them all).
    void SetTrace(std::function<void(const Behaviour&, const char* hook)> trace) { trace_ = std::move(trace); }

    TimeState& time() { return time_; }
    const ProjectSettings& settings() const { return settings_; }
    SceneManager& sceneManager() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    ResourceStore& resources() { return *resources_; }
    // The phase running now (meaningful while InStep).
    // Fixed steps run so far.
    int64_t FixedStepCount() const { return fixedStepCount_; }
    bool InStep() const { return inStep_; }
    FramePhase Phase() const { return phase_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;

    struct Invocation {
        Ref<Behaviour> owner;
        std::string message;
        double due;
        int frame;
    };

    GameObject* NewObject(const std::string& name);
    void Register(Component& component);
    // Adds a new behaviour to the frame's lists, in (execution order, creation index) order.
    void Enlist(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    // Recomputes the active flags of the tree and runs the hooks of what changed.
    void RefreshHierarchy(GameObject& top) {
        GameObject* const tops[] = {&top};
        RefreshTrees(tops);
    }
    void RefreshTrees(std::span<GameObject* const> tops);
    // The activity of the tree under a parent of that activity; what changed goes into the lists.
    static void WalkActivity(GameObject& object, bool parentActive, std::vector<GameObject*>& turnedOn,
                             std::vector<GameObject*>& turnedOff);
    void Awaken(Behaviour& behaviour);
    void UpdateLive(Behaviour& behaviour);
    void Call(Behaviour& behaviour, const char* hook, void (Behaviour::*method)());
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void MoveToScene(GameObject& root, Scene* scene);
    void SetSceneOfTree(GameObject& object, Scene* scene);
    GameObject* CopyTree(const GameObject* original, Transform* parent, std::unordered_map<const Object*, Object*>& copies);
    // Calls the hook on the list's live, started behaviours (on every behaviour's while a trace is set).
    void RunPerFrame(const std::vector<Behaviour*>& callees, void (Behaviour::*method)(), const char* hook);
    void RunPendingStarts();
    void RunInvokes();
    void RunPhaseWork(FramePhase phase);
    void Sweep();
    std::vector<Behaviour*> SortedBehaviours(const std::vector<GameObject*>& objects) const;

    ProjectSettings settings_;
    TimeState time_;
    double fixedAccumulator_ = 0;
    int64_t fixedStepCount_ = 0;
    bool inStep_ = false;
    FramePhase phase_ = FramePhase::Input;
    bool quitSent_ = false;
    uint64_t nextCreationIndex_ = 1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> templateRoots_;
    // Every live behaviour, by (execution order, creation index).
    std::vector<Behaviour*> behaviours_;
    // Those of behaviours_ whose class declares FixedUpdate, Update, LateUpdate, in its order.
    std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
    // Every live collider, by creation index (added when attached or copied, removed when destroyed).
    std::vector<Collider*> colliders_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Object>> pendingDestroys_;
    // A destruction has left dead objects or components for the frame's sweep.
    bool sweepDue_ = false;
    std::vector<Invocation> invocations_;
    // The per-frame calls' copies of behaviours_, one a nesting level, kept for the next frame.
    std::deque<std::vector<Behaviour*>> perFrameSnapshots_;
    size_t perFrameDepth_ = 0;
    // RunInvokes' lists of the frame, kept for the next.
    std::vector<Invocation> dueInvocations_, keptInvocations_;
    std::vector<std::vector<std::function<void()>>> phaseWork_;
    std::vector<std::function<void()>> fixedStepWork_;
    std::function<void(const Behaviour&, const char*)> trace_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<ResourceStore> resources_;
    korv::Event<GameObject&> hierarchyChanged_;
    std::vector<std::pair<const void*, std::unique_ptr<WorldService>>> services_;
};

// The current world's object calls, under the names the client code uses.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    return World::Current().Instantiate(original, parent);
}
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return World::Current().FindObjectsOfType<T>();
}

}  // namespace korv::engine
