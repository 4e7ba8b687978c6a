/*
 * Builds a scene object around a transform that exists from construction on, and routes calls by
 * name to its behaviours. Both AddComponent forms end in Attach, which takes ownership, sets the
 * back pointers and registers the component with the world. Messages pass through DeliverMessage
 * for one object, and BroadcastMessage repeats that over the tree. The Component and Behaviour
 * methods work through the owning object and its world, so they need Attach to have run. Delayed
 * calls sit in the world's invocation list as weak handles with a due time.
 */
#include "engine/GameObject.h"

#include "core/Log.h"
#include "engine/World.h"

namespace korv::engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    ComponentTypes::Register<Transform>("Transform");
    auto transform = std::make_unique<Transform>();
    // Set before Attach, which then sees the same pointer and skips ReplaceTransform for the first
    // transform.
    transform_ = transform.get();
    Attach(std::move(transform), TypeOf<Transform>());
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    auto* replacement = dynamic_cast<Transform*>(component.get());
    if (replacement && transform_ && transform_ != replacement) ReplaceTransform(*replacement);
    // Taken before the move below, which leaves the unique_ptr empty. Owner and type are set
    // before Register, so the world receives a component that already knows both.
    Component& c = *component;
    c.gameObject_ = this;
    c.type_ = &type;
    // The transform stays the first component.
    if (replacement) components_.insert(components_.begin(), std::move(component));
    else components_.push_back(std::move(component));
    world_->Register(c);
}

// Runs before Attach has stored the replacement, so components_ holds no transform from the erase
// below until Attach inserts the new one at the front.
void GameObject::ReplaceTransform(Transform& replacement) {
    // A kind of transform (a rect transform) takes the plain one's place, pose and tree.
    Transform& old = *transform_;
    replacement.localPosition_ = old.localPosition_;
    replacement.localRotation_ = old.localRotation_;
    replacement.localScale_ = old.localScale_;
    replacement.parent_ = old.parent_;
    replacement.children_ = std::move(old.children_);
    // The children still point up at the old transform, which is destroyed below.
    for (Transform* child : replacement.children_) child->parent_ = &replacement;
    // The pointer is swapped in place, so the object keeps its position among its siblings.
    auto& siblings = old.Siblings();
    for (Transform*& t : siblings)
        if (t == &old) t = &replacement;
    transform_ = &replacement;
    // Through the virtual setter, so that a rect transform derives its anchored position.
    replacement.SetLocalPosition(replacement.localPosition_);
    // The world lets go of the old transform while its memory is still valid; the erase then frees
    // it. From there on its address is only compared.
    world_->DestroyComponentNow(old);
    std::erase_if(components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &old; });
}

// Returns null for a type whose record has no create function.
Component* GameObject::AddComponent(const ComponentType& type) {
    if (!type.create) return nullptr;
    auto component = type.create();
    Component* raw = component.get();
    Attach(std::move(component), type);
    return raw;
}

// Changes just the object's own flag, and does so before RefreshHierarchy, which must see the new
// value.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    world_->RefreshHierarchy(*this);
}

// Prepends one ancestor at a time: "Name", then "Child/Name", then "Root/Child/Name".
std::string GameObject::Path() const {
    std::string path = name_;
    for (Transform* t = transform_->parent(); t; t = t->parent()) path = t->gameObject()->name_ + "/" + path;
    return path;
}

// Returns how many receivers were found before the first call: if the first of two destroys the
// second, the result is still 2. Disabled behaviours receive messages too, since enabled_ is not
// tested.
int GameObject::DeliverMessage(const std::string& message, const MessageArg& arg) {
    if (!activeInHierarchy_) return 0;
    // Collected first, because a handler may add components and so invalidate an iteration over
    // components_.
    std::vector<Behaviour*> receivers;
    for (const auto& c : components_)
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->IsAlive() && b->Type().FindMessage(message))
            receivers.push_back(b);
    for (Behaviour* b : receivers)
        if (b->IsAlive()) (*b->Type().FindMessage(message))(*b, arg);
    return static_cast<int>(receivers.size());
}

void GameObject::SendMessage(const std::string& message, const MessageArg& arg, SendMessageOptions options) {
    int received = DeliverMessage(message, arg);
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("Message '" + message + "' has no receiver on '" + Path() + "'");
}

void GameObject::BroadcastMessage(const std::string& message, const MessageArg& arg, SendMessageOptions options) {
    // Weak handles gathered before any call, because a handler may destroy or move objects of the
    // tree. Destroyed targets are skipped below, and one deactivated meanwhile counts 0. An
    // inactive start object gives no targets at all.
    std::vector<Ref<GameObject>> targets;
    VisitTree(false, [&](const GameObject& o) {
        targets.emplace_back(const_cast<GameObject*>(&o));
        return true;
    });
    int received = 0;
    for (auto& t : targets)
        if (t) received += t->DeliverMessage(message, arg);
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Log::Error("Message '" + message + "' has no receiver on '" + Path() + "' or its children");
}

// Splits the path and matches it backwards, from the object's own name up through its parents.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    std::vector<std::string> parts;
    bool fromRoot = !nameOrPath.empty() && nameOrPath[0] == '/';
    size_t start = fromRoot ? 1 : 0;
    // A name without a slash gives one part; "/A/B" starts at 1 and gives "A" and "B".
    while (true) {
        size_t slash = nameOrPath.find('/', start);
        parts.push_back(nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    GameObject* found = nullptr;
    World::Current().ForEachSceneObject([&](GameObject& o) {
        const Transform* t = o.transform();
        for (size_t i = parts.size(); i-- > 0;) {
            // Returning true moves on to the next object.
            if (!t || t->gameObject()->name() != parts[i]) return true;
            t = t->parent();
        }
        // All parts matched, but a leading slash also demands that no parent is left: "/A/B"
        // passes over Root/A/B, while "A/B" accepts it.
        if (fromRoot && t) return true;
        found = &o;
        return false;
    });
    return found;
}

// ---- Component and Behaviour ----

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Component::SendMessage(const std::string& message, const MessageArg& arg, SendMessageOptions options) const {
    gameObject_->SendMessage(message, arg, options);
}

World& Behaviour::world() const { return gameObject()->world(); }

// The flag is kept even when the behaviour is no longer alive; only the call to the world is left
// out.
void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (IsAlive()) world().UpdateLive(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

// Returns an empty handle when refused. The log text is the same for a dead behaviour, an inactive
// object and one being destroyed.
Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!IsAlive() || !gameObject()->activeInHierarchy() || gameObject()->destroying_) {
        Log::Error("A step routine of '" + name() + "' was not started: its object is inactive");
        return {};
    }
    return world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine) world().routines().Stop(routine.id());
}

void Behaviour::StopAllCoroutines() { world().routines().StopAll(*this); }

void Behaviour::Invoke(const std::string& message, float delay) {
    if (!IsAlive()) return;
    // Checked now, so that a misspelt name is logged at the call and not when the delay ends.
    if (!Type().FindMessage(message)) {
        Log::Error("Invoke: '" + Type().name + "' of '" + name() + "' has no registered call '" + message + "'");
        return;
    }
    World& w = world();
    // At time 10 a delay of 1.5 is stored as due at 11.5, along with the current frame number.
    w.invocations_.push_back({Ref<Behaviour>(this), message, w.time().time + delay, w.time().frameCount});
}

void Behaviour::CancelInvoke() {
    std::erase_if(world().invocations_, [this](const World::Invocation& i) { return i.owner.get() == this; });
}

void Behaviour::CancelInvoke(const std::string& message) {
    // Removes every pending entry of that name, however often it was queued.
    std::erase_if(world().invocations_,
                  [&](const World::Invocation& i) { return i.owner.get() == this && i.message == message; });
}

bool Behaviour::IsInvoking(const std::string& message) const {
    for (const auto& i : world().invocations_)
        if (i.owner.get() == this && i.message == message) return true;
    return false;
}

}  // namespace korv::engine
