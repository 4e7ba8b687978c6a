/*
 * Runs a world's objects through their life cycle and through one frame at a time. Activity
 * changes go through RefreshTrees, which first recomputes the flags of whole trees and then lets
 * Awaken and UpdateLive run the hooks, in execution order. Step drives the frame: it reads the
 * sorted behaviour lists that Enlist fills, and the queues of pending starts, invocations and
 * destroys that hooks add to. Destruction happens in two steps: objects and components are marked
 * dead and unlinked at once, but their memory stays until Sweep at the end of a frame. Code that
 * holds raw pointers across hooks relies on that delay and checks IsAlive before using them.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/animation/MotionTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasTypes.h"

namespace korv::engine {

namespace {

// Worlds alive, in creation order; the last is the current one except while another steps.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
// Set for the duration of Step, which puts the earlier value back, so a world stepped from inside
// another's hook gives way to the outer one afterwards.
World* g_stepping = nullptr;

// Lower execution order first. Equal orders fall back to the creation index, so indices 7 and 9 at
// order 0 run as 7, 9. The index must be set before a behaviour is compared.
bool ByOrder(const Behaviour* a, const Behaviour* b) {
    int oa = a->Type().executionOrder, ob = b->Type().executionOrder;
    return oa != ob ? oa < ob : a->CreationIndex() < b->CreationIndex();
}

// The list must already be sorted by ByOrder; the insertion keeps it so without a new sort.
void InsertByOrder(std::vector<Behaviour*>& list, Behaviour* behaviour) {
    list.insert(std::upper_bound(list.begin(), list.end(), behaviour, ByOrder), behaviour);
}

// Parents come before their children in the result. CopyTree depends on this to find a parent's
// copy before it links the child.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform()->children()) CollectTree(*child->gameObject(), out);
}

}  // namespace

// The names are looked up by the enum's value, so they must stay in the order of FramePhase, one
// for each phase.
const char* FramePhaseName(FramePhase phase) {
    static const char* const names[kFramePhaseCount] = {
        "queued input", "time", "fixed steps", "pending starts", "Update", "due routines and Invoke calls",
        "animation and tweens", "LateUpdate", "canvas layout and rendering", "end-of-frame routines",
        "deferred destroys", "queued scene loads"};
    return names[static_cast<int>(phase)];
}

World::World(ProjectSettings settings)
    : settings_(std::move(settings)), phaseWork_(kFramePhaseCount) {
    time_.fixedDeltaTime = settings_.fixedTimeStep;
    RegisterCanvasTypes();
    RegisterMotionTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    // Entered before the managers are made, so that Current can already find this world while they
    // are constructed.
    LiveWorlds().push_back(this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    resources_ = std::make_unique<ResourceStore>(*this);
    Service<TriggerContacts>();
}

// Objects are destroyed while the routines, scenes and services still exist, because their hooks
// may call on them. The world leaves LiveWorlds last, so Current can still return it during those
// hooks.
World::~World() {
    // Every object goes with its hooks, so that managers forget their instances.
    std::vector<Ref<GameObject>> roots;
    // Templates are included, since they have no parent either. References are held instead of
    // plain pointers because the hooks of one root may destroy another.
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform()->parent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (r) DestroyObjectNow(*r);
    resources_.reset();
    routines_.reset();
    scenes_.reset();
    objects_.clear();
    // Newest first: a service may use those made before it.
    while (!services_.empty()) services_.pop_back();
    std::erase(LiveWorlds(), this);
}

World& World::Current() {
    World* world = CurrentOrNull();
    if (!world) throw InvalidOperationException("There is no world");
    return *world;
}

// A stepping world wins over a newer one. If A steps while B was made later, hooks run by A's step
// get A, and B is current again once the step ends.
World* World::CurrentOrNull() {
    if (g_stepping) return g_stepping;
    return LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

// ---- objects ----

GameObject* World::NewObject(const std::string& name) {
    // Each object has its own allocation, so pointers to it stay valid when the list grows.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, name)));
    return objects_.back().get();
}

GameObject* World::CreateGameObject(const std::string& name, Scene* scene) {
    GameObject* object = NewObject(name);
    // Falls back from the given scene to the active one, then to a new scene, so the object ends
    // up in a scene even when none is loaded.
    Scene* target = scene ? scene : scenes_->GetActiveScene();
    if (!target) target = scenes_->CreateScene("Untitled");
    MoveToScene(*object, target);
    return object;
}

GameObject* World::CreateTemplate(const std::string& name) {
    GameObject* object = NewObject(name);
    // The object gets no scene, and RefreshTrees counts a root without a scene as inactive. That
    // keeps the hooks of its components from running.
    templateRoots_.push_back(object->transform());
    return object;
}

void World::Register(Component& component) {
    // Set before Enlist, which sorts by it.
    component.creationIndex_ = nextCreationIndex_++;
    if (auto* collider = dynamic_cast<Collider*>(&component)) colliders_.push_back(collider);
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    Enlist(*behaviour);
    // On an active object Awake and OnEnable run before this returns. On an inactive one they wait
    // until RefreshTrees finds the object turned on.
    if (component.gameObject()->activeInHierarchy()) {
        Awaken(*behaviour);
        UpdateLive(*behaviour);
    }
}

void World::Enlist(Behaviour& behaviour) {
    // The hook flags are kept on the behaviour, so Unregister looks in just the lists that were
    // filled here.
    behaviour.frameHooks_ = behaviour.Type().FrameHooksOf(behaviour);
    InsertByOrder(behaviours_, &behaviour);
    if (behaviour.frameHooks_ & kFixedUpdateHook) InsertByOrder(fixedUpdaters_, &behaviour);
    if (behaviour.frameHooks_ & kUpdateHook) InsertByOrder(updaters_, &behaviour);
    if (behaviour.frameHooks_ & kLateUpdateHook) InsertByOrder(lateUpdaters_, &behaviour);
}

void World::Unregister(Behaviour& behaviour) {
    // Phases iterate over copies, so the lists can shrink at any time.
    std::erase(behaviours_, &behaviour);
    if (behaviour.frameHooks_ & kFixedUpdateHook) std::erase(fixedUpdaters_, &behaviour);
    if (behaviour.frameHooks_ & kUpdateHook) std::erase(updaters_, &behaviour);
    if (behaviour.frameHooks_ & kLateUpdateHook) std::erase(lateUpdaters_, &behaviour);
}

// The old sibling list is fetched while the object still has its old scene, and the new one only
// after the whole tree has changed scene. The refresh comes last because a root's activity depends
// on its scene being loaded.
void World::MoveToScene(GameObject& root, Scene* scene) {
    Transform* t = root.transform();
    auto& from = t->Siblings();
    from.erase(std::remove(from.begin(), from.end(), t), from.end());
    SetSceneOfTree(root, scene);
    t->Siblings().push_back(t);
    RefreshHierarchy(root);
}

void World::SetSceneOfTree(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform()->children()) SetSceneOfTree(*child->gameObject(), scene);
}

// Sorts across all the given objects, so hooks follow execution order and not the position in the
// tree. The result is a copy, which later changes to the component lists do not affect.
std::vector<Behaviour*> World::SortedBehaviours(const std::vector<GameObject*>& objects) const {
    std::vector<Behaviour*> out;
    for (GameObject* o : objects)
        for (const auto& c : o->Components())
            if (Behaviour* b = c->AsBehaviour(); b && b->IsAlive()) out.push_back(b);
    std::stable_sort(out.begin(), out.end(), ByOrder);
    return out;
}

// Changes flags and collects objects but runs no hooks, so the tree cannot change during the walk.
// If a parent goes inactive, a child with activeSelf_ true still gets false and lands in
// turnedOff.
void World::WalkActivity(GameObject& o, bool parentActive, std::vector<GameObject*>& turnedOn,
                         std::vector<GameObject*>& turnedOff) {
    const bool now = o.activeSelf_ && parentActive && o.IsAlive();
    if (now != o.activeInHierarchy_) {
        o.activeInHierarchy_ = now;
        (now ? turnedOn : turnedOff).push_back(&o);
    }
    for (Transform* child : o.transform()->children()) WalkActivity(*child->gameObject(), now, turnedOn, turnedOff);
}

// All flags of all the trees are final before the first hook runs, so a hook sees the finished
// state. Objects turned off are handled before those turned on.
void World::RefreshTrees(std::span<GameObject* const> tops) {
    std::vector<GameObject*> turnedOn, turnedOff;
    for (GameObject* top : tops) {
        Transform* parent = top->transform()->parent();
        // A root is active only in a loaded scene; without a scene it counts as under an inactive
        // parent.
        bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : (top->scene_ && top->scene_->loaded_);
        WalkActivity(*top, parentActive, turnedOn, turnedOff);
    }

    if (!turnedOff.empty())
        for (Behaviour* b : SortedBehaviours(turnedOff)) {
            // Routines stop before OnDisable runs.
            routines_->StopAll(*b);
            UpdateLive(*b);
        }
    if (!turnedOn.empty())
        for (Behaviour* b : SortedBehaviours(turnedOn)) {
            // An earlier hook in this loop may have destroyed this behaviour or turned its object
            // off again.
            if (!b->IsAlive() || !b->gameObject()->activeInHierarchy_) continue;
            Awaken(*b);
            UpdateLive(*b);
        }
    // Raised even if no flag changed, as after a move between two active parents. The tops are
    // held as references because a handler may destroy a later one.
    if (!hierarchyChanged_.Empty()) {
        std::vector<Ref<GameObject>> changed(tops.begin(), tops.end());
        for (auto& top : changed)
            if (top) hierarchyChanged_.Invoke(*top);
    }
}

// A standard exception from a hook is logged and ends only that hook, so the remaining behaviours
// still get their calls.
void World::Call(Behaviour& behaviour, const char* hook, void (Behaviour::*method)()) {
    if (trace_) trace_(behaviour, hook);
    try {
        (behaviour.*method)();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of '" + behaviour.name() + "' failed: " + Log::ToString(e));
    }
}

// Awake runs once in a behaviour's life. While awaking_ is set UpdateLive does not count it as
// live, so OnEnable comes after Awake even if Awake changes the enabled state. Start is queued
// unless Awake destroyed the behaviour.
void World::Awaken(Behaviour& b) {
    if (b.awoken_) return;
    b.awoken_ = true;
    b.awaking_ = true;
    Call(b, "Awake", &Behaviour::Awake);
    b.awaking_ = false;
    if (b.IsAlive()) pendingStarts_.emplace_back(&b);
}

// Runs a hook only when the combined state differs from live_, so repeated calls do nothing. live_
// changes before the hook, so a nested call from inside it compares with the new state.
void World::UpdateLive(Behaviour& b) {
    bool should = b.IsAlive() && b.enabled_ && b.awoken_ && !b.awaking_ && b.gameObject()->activeInHierarchy_;
    if (should == b.live_) return;
    b.live_ = should;
    if (should)
        Call(b, "OnEnable", &Behaviour::OnEnable);
    else
        Call(b, "OnDisable", &Behaviour::OnDisable);
}

// ---- copies ----

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
    std::unordered_map<const Object*, Object*> copies;
    return CopyTree(original, parent, copies);
}

Component* World::InstantiateComponent(const Component* original, Transform* parent) {
    if (!original || !original->IsAlive()) throw ArgumentException("The component to instantiate is absent");
    std::unordered_map<const Object*, Object*> copies;
    CopyTree(original->gameObject(), parent, copies);
    // The map leads from each copied original to its copy, so the matching component is found
    // without comparing names or positions.
    return static_cast<Component*>(copies.at(original));
}

// Works in passes: check the types, make all objects and components, copy the fields, register,
// then place the root. Each pass relies on the one before being finished for the whole tree.
GameObject* World::CopyTree(const GameObject* original, Transform* parent, std::unordered_map<const Object*, Object*>& copies) {
    if (!original || !original->IsAlive()) throw ArgumentException("The object to instantiate is absent");
    std::vector<GameObject*> sources;
    CollectTree(*const_cast<GameObject*>(original), sources);
    // Checked for the whole tree before anything is made, so an unregistered type leaves no
    // partial copy behind.
    for (GameObject* src : sources)
        for (const auto& c : src->Components())
            if (c->IsAlive() && c.get() != src->transform() && !c->Type().create)
                throw InvalidOperationException("A component of '" + src->Path() + "' cannot be copied: its type is not registered");
    std::vector<GameObject*> made;

    // Objects and components first, outside every scene, so no hook runs on a half-made copy.
    for (GameObject* src : sources) {
        GameObject* copy = NewObject(src == original ? src->name() + "(Clone)" : src->name());
        copy->tag_ = src->tag_;
        copy->layer_ = src->layer_;
        copy->activeSelf_ = src->activeSelf_;
        // A kind of transform (a rect transform) is copied as that kind.
        const ComponentType& transformType = src->transform()->Type();
        // Done before the transform is entered in copies, so that references are remapped to the
        // transform the copy ends up with.
        if (&transformType != &TypeOf<Transform>()) copy->Attach(transformType.create(), transformType);
        copies[src] = copy;
        copies[src->transform()] = copy->transform();
        // The parent's copy is already in the map because sources lists parents first. The links
        // are set directly, without SetParent, as the copy is not ready for refreshes. The root is
        // linked later.
        if (src != original) {
            Transform* copiedParent = static_cast<Transform*>(copies.at(src->transform()->parent()));
            copy->transform()->parent_ = copiedParent;
            copiedParent->children_.push_back(copy->transform());
        }
        for (const auto& c : src->Components()) {
            if (!c->IsAlive() || c.get() == src->transform()) continue;
            auto component = c->Type().create();
            if (auto* b = ComponentCast<Behaviour>(component.get()))
                b->enabled_ = static_cast<const Behaviour*>(c.get())->enabled_;
            copies[c.get()] = component.get();
            component->gameObject_ = copy;
            component->type_ = &c->Type();
            copy->components_.push_back(std::move(component));
        }
        made.push_back(copy);
    }
    FieldContext context;
    // An object inside the tree becomes its copy; one outside it, or null, comes back unchanged. A
    // copied enemy thus points at its own copied weapon but at the same shared target.
    context.remap = [&](Object* o) -> Object* {
        auto it = copies.find(o);
        return it == copies.end() ? o : it->second;
    };
    // A separate pass, since a field may refer to an object that comes later in the tree and the
    // map must be complete by then.
    for (size_t i = 0; i < sources.size(); ++i) {
        Transform* from = sources[i]->transform();
        Transform* to = made[i]->transform();
        to->localPosition_ = from->localPosition_;
        to->localRotation_ = from->localRotation_;
        to->localScale_ = from->localScale_;
        for (const FieldInfo* f : from->Type().AllFields()) f->copy(*from, *to, context);
        const auto& srcComponents = sources[i]->Components();
        for (const auto& c : srcComponents) {
            if (!c->IsAlive() || c.get() == from) continue;
            Object* target = copies.at(c.get());
            for (const FieldInfo* f : c->Type().AllFields()) f->copy(*c, *target, context);
        }
    }
    // Registered in creation order before being placed, so that the hooks see the whole copy.
    for (GameObject* copy : made)
        for (const auto& c : copy->Components()) {
            // Indices follow the order of the tree, so at equal execution order a parent's
            // behaviours run before its children's. No hook runs here: Enlist only fills the
            // lists.
            if (c.get() == copy->transform()) continue;
            c->creationIndex_ = nextCreationIndex_++;
            if (auto* collider = ComponentCast<Collider>(c.get())) colliders_.push_back(collider);
            if (auto* b = ComponentCast<Behaviour>(c.get())) Enlist(*b);
        }

    GameObject* root = made.front();
    Transform* rootTransform = root->transform();
    // Entered as CreateTemplate enters an object, because the copy has neither parent nor scene
    // until it is placed below.
    templateRoots_.push_back(rootTransform);
    if (parent) {
        rootTransform->SetParent(parent, false);
    } else {
        // The original may be nested while the copy becomes a root, so world values become local
        // ones. An original at local x 1 under an unrotated, unscaled parent at x 10 gives a copy
        // at x 11.
        rootTransform->localPosition_ = original->transform()->position();
        rootTransform->localRotation_ = original->transform()->rotation();
        rootTransform->localScale_ = original->transform()->lossyScale();
        Scene* scene = scenes_->GetActiveScene();
        if (!scene) scene = scenes_->CreateScene("Untitled");
        // The refresh in this call runs Awake and OnEnable if the scene is loaded, so they are
        // over before Instantiate returns. Start waits for RunPendingStarts.
        MoveToScene(*root, scene);
    }
    return root;
}

// ---- destroying ----

void World::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<GameObject*>(object)) {
        if (o->destroyQueued_) return;
        o->destroyQueued_ = true;
    }
    pendingDestroys_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<GameObject*>(object))
        DestroyObjectNow(*o);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(*c);
}

// Runs OnDisable on the whole tree, then OnDestroy, and only then unlinks and marks it, so the
// hooks can still reach their objects and parents.
void World::DestroyObjectNow(GameObject& object) {
    if (object.destroying_) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    std::vector<Behaviour*> behaviours = SortedBehaviours(tree);
    // Set on the whole tree before any hook, so a hook that destroys this object or one of its
    // children returns at once from the check above.
    for (GameObject* o : tree) o->destroyQueued_ = o->destroying_ = true;
    for (Behaviour* b : behaviours) {
        routines_->StopAll(*b);
        // UpdateLive would not serve here: the behaviour is still alive, enabled and on an active
        // object, so it would count as live.
        if (b->live_) {
            b->live_ = false;
            Call(*b, "OnDisable", &Behaviour::OnDisable);
        }
    }
    for (Behaviour* b : behaviours)
        if (b->awoken_) Call(*b, "OnDestroy", &Behaviour::OnDestroy);
    // A hook may have destroyed an ancestor, whose own call then unlinked and marked this tree
    // too.
    if (!object.IsAlive()) return;
    Transform* t = object.transform();
    auto& siblings = t->Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parent_ = nullptr;
    // Stopped a second time because OnDisable or OnDestroy may have started new routines.
    for (Behaviour* b : behaviours) {
        routines_->StopAll(*b);
        Unregister(*b);
    }
    bool heldColliders = false;
    for (GameObject* o : tree) {
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) {
            heldColliders = heldColliders || ComponentCast<Collider>(c.get()) != nullptr;
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
    }
    sweepDue_ = true;
    // Must follow the marking above, as the filter goes by IsAlive. The pass over all colliders is
    // spared when the tree held none.
    if (heldColliders) std::erase_if(colliders_, [](const Collider* c) { return !c->IsAlive(); });
    std::erase_if(invocations_, [](const Invocation& i) { return !i.owner; });
}

void World::DestroyComponentNow(Component& component) {
    // Refused because every object needs its transform for its place in the tree.
    if (&component == component.gameObject()->transform()) {
        Log::Error("A Transform cannot be destroyed; destroy its object '" + component.name() + "' instead");
        return;
    }
    if (component.destroying_) return;
    component.destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        routines_->StopAll(*b);
        if (b->live_) {
            b->live_ = false;
            Call(*b, "OnDisable", &Behaviour::OnDisable);
        }
        // OnDisable may have destroyed the whole object, which already ran OnDestroy for this
        // component.
        if (b->awoken_ && b->IsAlive()) Call(*b, "OnDestroy", &Behaviour::OnDestroy);
        routines_->StopAll(*b);
        Unregister(*b);
    }
    if (auto* collider = dynamic_cast<Collider*>(&component)) std::erase(colliders_, collider);
    component.MarkDestroyed();
    sweepDue_ = true;
    std::erase_if(invocations_, [](const Invocation& i) { return !i.owner; });
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive() || !object->scene()) return;
    // The whole tree moves, even if a deep child was given, since a scene holds roots. Objects
    // without a scene, such as templates, are left alone above.
    GameObject* root = object->transform()->root()->gameObject();
    if (root->scene() != scenes_->PersistentScene()) MoveToScene(*root, scenes_->PersistentScene());
}

// ---- finding ----

void World::ForEachSceneObject(const std::function<bool(GameObject&)>& visit) {
    std::vector<Transform*> stack;
    auto walkScene = [&](const Scene& scene) {
        // Pushed in reverse so that the first root is popped first. With roots A and B, A and all
        // its descendants are visited before B.
        for (auto it = scene.roots_.rbegin(); it != scene.roots_.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject& o = *t->gameObject();
            // The whole subtree can be skipped, because an object under an inactive parent is
            // inactive too.
            if (!o.activeInHierarchy_) continue;
            if (!visit(o)) return false;
            const auto& children = t->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
        }
        return true;
    };
    for (int i = 0; i < scenes_->sceneCount(); ++i)
        if (!walkScene(*scenes_->GetSceneAt(i))) return;
    walkScene(*scenes_->PersistentScene());
}

// ---- the frame ----

void World::AddPhaseWork(FramePhase phase, std::function<void()> work) {
    phaseWork_[static_cast<size_t>(phase)].push_back(std::move(work));
}

void World::RunPhaseWork(FramePhase phase) {
    // Set here as well as in Step, so phases made up of registered work alone, such as Animation
    // and Canvas, are reported too.
    phase_ = phase;
    auto& work = phaseWork_[static_cast<size_t>(phase)];
    for (size_t i = 0; i < work.size(); ++i) work[i]();
}

void World::RunPerFrame(const std::vector<Behaviour*>& callees, void (Behaviour::*method)(), const char* hook) {
    // The list as the phase starts (calls may add or remove behaviours), in a copy
    // kept for the next frame; a call that steps the world again takes the next one.
    // Behaviours whose class has no such hook are left out: their call does nothing.
    const std::vector<Behaviour*>& list = trace_ ? behaviours_ : callees;
    if (perFrameDepth_ == perFrameSnapshots_.size()) perFrameSnapshots_.emplace_back();
    // The reference stays valid when a nested step adds another buffer, because a deque does not
    // move its elements on growth at the end. The outer call uses buffer 0, a step inside it
    // buffer 1.
    std::vector<Behaviour*>& snapshot = perFrameSnapshots_[perFrameDepth_++];
    snapshot.assign(list.begin(), list.end());
    // State is checked just before each call, since an earlier one may have destroyed or disabled
    // this behaviour. Those not yet started are passed over, so Start comes before the first
    // per-frame call.
    for (Behaviour* b : snapshot)
        if (b->IsAlive() && b->live_ && b->started_) Call(*b, hook, method);
    snapshot.clear();
    --perFrameDepth_;
}

// Repeats until nothing is due, so a behaviour made by a Start still starts in this frame. If A's
// Start makes B, the passes take A, then B, then find nothing. Behaviours that are not live stay
// queued until they are.
void World::RunPendingStarts() {
    while (true) {
        std::vector<Behaviour*> due;
        for (auto& r : pendingStarts_)
            if (r && !r->started_ && r->live_) due.push_back(r.get());
        if (due.empty()) break;
        std::stable_sort(due.begin(), due.end(), ByOrder);
        // Marked before any Start runs, so a step nested in one of them does not start the others
        // again.
        for (Behaviour* b : due) b->started_ = true;
        std::erase_if(pendingStarts_, [](const Ref<Behaviour>& r) { return !r || r->started_; });
        for (Behaviour* b : due)
            if (b->IsAlive()) Call(*b, "Start", &Behaviour::Start);
    }
    std::erase_if(pendingStarts_, [](const Ref<Behaviour>& r) { return !r || r->started_; });
}

void World::RunInvokes() {
    const size_t count = invocations_.size();
    // The frame's lists, in buffers kept for the next frame (a handler that steps the world again takes fresh ones).
    std::vector<Invocation> due = std::move(dueInvocations_);
    std::vector<Invocation> kept = std::move(keptInvocations_);
    due.clear();
    kept.clear();
    for (size_t i = 0; i < count; ++i) {
        Invocation& inv = invocations_[i];
        // Both conditions must hold: an entry with frame 10 cannot run before frame 11, even if
        // its due time has passed.
        if (inv.owner && time_.frameCount > inv.frame && time_.time >= inv.due)
            due.push_back(std::move(inv));
        else if (inv.owner)
            kept.push_back(std::move(inv));
    }
    for (size_t i = count; i < invocations_.size(); ++i) kept.push_back(std::move(invocations_[i]));
    // Swapped in before any handler runs, so invocations added by a handler go to the live list
    // and wait for a later pass.
    invocations_.swap(kept);
    for (auto& inv : due) {
        Behaviour* b = inv.owner.get();
        // An earlier handler may have destroyed this owner.
        if (!b) continue;
        if (const auto* handler = b->Type().FindMessage(inv.message)) {
            if (trace_) trace_(*b, inv.message.c_str());
            (*handler)(*b, MessageArg{});
        }
    }
    due.clear();
    kept.clear();
    dueInvocations_ = std::move(due);
    keptInvocations_ = std::move(kept);
}

void World::Step(float dt) {
    // Written as a negation because any comparison with NaN is false, so NaN ends up as 0 too.
    if (!(dt > 0.0f)) dt = 0.0f;
    World* previousStepping = g_stepping;
    g_stepping = this;
    inStep_ = true;

    RunPhaseWork(FramePhase::Input);

    phase_ = FramePhase::Time;
    // Input work has already run, so it saw the previous frame's count and times. With dt 0.1 and
    // a time scale of 0.5, deltaTime is 0.05 and unscaledDeltaTime 0.1.
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    RunPhaseWork(FramePhase::Time);

    phase_ = FramePhase::FixedSteps;
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    // Whole steps are taken and the rest carries over: with a step of 0.02 and a delta of 0.05,
    // two steps run and about 0.01 stays for the next frame. A short frame may run none. The check
    // for a positive step keeps the loop from running forever at 0.
    while (time_.fixedDeltaTime > 0.0f && fixedAccumulator_ >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        fixedStepCount_ += 1;
        time_.fixedTime += time_.fixedDeltaTime;
        // Code in a fixed step reads the step's length as deltaTime; the frame's own value is put
        // back after each step for the later phases.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.inFixedTimeStep = true;
        RunPerFrame(fixedUpdaters_, &Behaviour::FixedUpdate, "FixedUpdate");
        routines_->ResumeFixed(fixedStepCount_);
        for (size_t i = 0; i < fixedStepWork_.size(); ++i) fixedStepWork_[i]();
        time_.inFixedTimeStep = false;
        time_.deltaTime = frameDelta;
    }
    RunPhaseWork(FramePhase::FixedSteps);

    phase_ = FramePhase::PendingStarts;
    // After the fixed steps and before Update: a new behaviour can get its first Update in this
    // frame, but its first FixedUpdate only in a later one.
    RunPendingStarts();
    RunPhaseWork(FramePhase::PendingStarts);

    phase_ = FramePhase::Update;
    RunPerFrame(updaters_, &Behaviour::Update, "Update");
    RunPhaseWork(FramePhase::Update);

    phase_ = FramePhase::Routines;
    routines_->ResumeDue();
    RunInvokes();
    RunPhaseWork(FramePhase::Routines);

    RunPhaseWork(FramePhase::Animation);

    phase_ = FramePhase::LateUpdate;
    RunPerFrame(lateUpdaters_, &Behaviour::LateUpdate, "LateUpdate");
    RunPhaseWork(FramePhase::LateUpdate);

    RunPhaseWork(FramePhase::Canvas);

    phase_ = FramePhase::EndOfFrame;
    routines_->ResumeEndOfFrame();
    RunPhaseWork(FramePhase::EndOfFrame);

    phase_ = FramePhase::DeferredDestroys;
    // The size is read anew each time, so objects that OnDestroy hooks queue are destroyed in the
    // same frame. The reference is copied out because such additions may move the list's elements.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
        Ref<Object> target = pendingDestroys_[i];
        if (target) DestroyImmediate(target.get());
    }
    pendingDestroys_.clear();
    RunPhaseWork(FramePhase::DeferredDestroys);

    phase_ = FramePhase::SceneLoads;
    scenes_->RunQueuedLoads();
    RunPhaseWork(FramePhase::SceneLoads);

    // Frees memory, so it comes after every phase that may hold plain pointers to dead objects.
    Sweep();
    inStep_ = false;
    phase_ = FramePhase::Input;
    g_stepping = previousStepping;
}

void World::Sweep() {
    routines_->Compact();
    // Only a destruction leaves dead objects and components.
    if (!sweepDue_) return;
    sweepDue_ = false;
    for (auto& o : objects_)
        if (o->IsAlive()) std::erase_if(o->components_, [](const auto& c) { return !c->IsAlive(); });
    // Must come before objects_ is filtered: that frees the dead objects, after which these
    // transforms could no longer be asked whether they are alive.
    std::erase_if(templateRoots_, [](Transform* t) { return !t->IsAlive(); });
    std::erase_if(objects_, [](const auto& o) { return !o->IsAlive(); });
}

// ---- application notices ----

void World::ApplicationQuit() {
    // Set before the hooks, so a hook that asks to quit again does not repeat the notice. Disabled
    // behaviours get it too; those outside every scene, such as templates, do not.
    if (quitSent_) return;
    quitSent_ = true;
    std::vector<Behaviour*> snapshot = behaviours_;
    for (Behaviour* b : snapshot)
        if (b->IsAlive() && b->gameObject()->scene()) Call(*b, "OnApplicationQuit", &Behaviour::OnApplicationQuit);
}

// Goes to live behaviours only. Call takes hooks without arguments, so the trace is called by hand
// here.
void World::ApplicationPause(bool paused) {
    std::vector<Behaviour*> snapshot = behaviours_;
    for (Behaviour* b : snapshot)
        if (b->IsAlive() && b->live_) {
            if (trace_) trace_(*b, "OnApplicationPause");
            b->OnApplicationPause(paused);
        }
}

void World::ApplicationFocus(bool focused) {
    std::vector<Behaviour*> snapshot = behaviours_;
    for (Behaviour* b : snapshot)
        if (b->IsAlive() && b->live_) {
            if (trace_) trace_(*b, "OnApplicationFocus");
            b->OnApplicationFocus(focused);
        }
}

// These forward to the current world, which inside a hook run by Step is the stepping one. They
// throw when there is no world.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return World::Current().Instantiate(original, parent);
}
void Destroy(Object* object) { World::Current().Destroy(object); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace korv::engine
