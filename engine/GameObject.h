#pragma once
// A scene object: name, tag, layer, active flag, its components (the first is
// always its Transform) and its place in the object tree.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Transform.h"

namespace korv::engine {

class Scene;
class World;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (the first time) and OnEnable of the newly active
    // objects; deactivating runs OnDisable and ends their routines.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    // The scene holding the object; null for a template outside every scene.
    Scene* scene() const { return scene_; }
    World& world() const { return *world_; }
    // "Root/Child/Name" from the root of its tree.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), TypeOf<T>());
        return raw;
    }
    // Adds a component of a registered type by its record.
    Component* AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
        return out;
    }
    // Calls visit with each live component of type T, in order (GetComponents without its list).
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) visit(t);
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) { return (found = o.GetComponent<T>()) == nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&out](const GameObject& o) {
            o.ForEachComponent<T>([&out](T* t) { out.push_back(t); });
            return true;
        });
        return out;
    }
    // Calls visit with each live component of type T in the tree, in GetComponentsInChildren's
    // order (without its list).
    template <class T, class Visit>
    void ForEachComponentInChildren(bool includeInactive, Visit&& visit) const {
        VisitTree(includeInactive, [&visit](const GameObject& o) {
            o.ForEachComponent<T>(visit);
            return true;
        });
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the named message on every behaviour of this object (an inactive object has none).
    void SendMessage(const std::string& message, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same for this object and all its active descendants.
    void BroadcastMessage(const std::string& message, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // The first active object with that name, or with that path ("A/B"; "/A/B" from a root),
    // in the loaded scenes and the objects that survive loads.
    static GameObject* Find(const std::string& nameOrPath);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class Behaviour;
    GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void ReplaceTransform(Transform& replacement);
    // Visits this object and its descendants depth first until visit returns false.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (Transform* child : transform_->children())
            if (!child->gameObject()->VisitTree(includeInactive, visit)) return false;
        return true;
    }
    int DeliverMessage(const std::string& message, const MessageArg& arg);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class C>
void FieldCodec<Ref<C>>::Load(Ref<C>& v, const nlohmann::json& j, const FieldContext& c) {
    GameObject* object = ResolveObjectPath(j, c);
    if (!object) {
        v = nullptr;
        return;
    }
    C* component = object->GetComponent<C>();
    if (!component) throw FieldError("the object at '" + j.get<std::string>() + "' has no component of the field's type");
    v = component;
}

}  // namespace korv::engine
