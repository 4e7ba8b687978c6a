#pragma once
// Components live on a scene object. Behaviours add the enabled flag, the
// life-cycle hooks, step routines and calls by name (messages, Invoke).

#include <cstdint>
#include <string>

#include "engine/ComponentType.h"
#include "engine/Message.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {

class Behaviour;
class Collider;
class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;
    // The registered type record (unnamed for classes that never registered).
    const ComponentType& Type() const { return *type_; }
    // Creation order in the world: later components have higher numbers.
    uint64_t CreationIndex() const { return creationIndex_; }

    template <class T>
    T* GetComponent() const;

    // This component as a behaviour, or null (cheaper than a cast on the frame's hot paths).
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual const Behaviour* AsBehaviour() const { return nullptr; }

    // Calls the named message on every behaviour of this component's object.
    void SendMessage(const std::string& message, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    uint64_t creationIndex_ = 0;
    bool destroying_ = false;
};

class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() override { return this; }
    const Behaviour* AsBehaviour() const override { return this; }
    bool enabled() const { return enabled_; }
    // Disabling stops the per-frame calls (OnDisable runs); it does not stop routines.
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Life-cycle hooks, called by the world.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // A collider of another object started to overlap one of this object's
    // colliders, one of the two a trigger (checked on every fixed step).
    virtual void OnTriggerEnter(Collider* other) { (void)other; }

    // Runs the routine's first segment now; the world resumes it later. On an
    // inactive object nothing starts (logged) and the handle is empty.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Calls the registered message of this behaviour after `delay` seconds of scaled time.
    void Invoke(const std::string& message, float delay);
    void CancelInvoke();
    void CancelInvoke(const std::string& message);
    bool IsInvoking(const std::string& message) const;

    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class GameObject;
    World& world() const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool awaking_ = false;
    bool started_ = false;
    // OnEnable has run and OnDisable has not since.
    bool live_ = false;
    // The per-frame hooks (FrameHook bits) the world calls on it.
    uint8_t frameHooks_ = 0;
};

}  // namespace korv::engine
