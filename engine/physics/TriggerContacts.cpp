#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Collider.h"

namespace korv::engine {

namespace {

void TellObject(GameObject& object, Collider* other) {
    for (Behaviour* b : object.GetComponents<Behaviour>())
        if (b->IsAlive() && object.activeInHierarchy() && other->IsAlive()) b->OnTriggerEnter(other);
}

}  // namespace

TriggerContacts::TriggerContacts(World& world) : world_(world) {
    world.AddFixedStepWork([this] { Check(); });
}

void TriggerContacts::Check() {
    // The world's colliders as the scene walk finds them: enabled, on an active object of a loaded scene.
    colliders_.clear();
    for (Collider* c : world_.Colliders()) {
        const GameObject& o = *c->gameObject();
        if (c->enabled() && o.activeInHierarchy() && o.scene() && o.scene()->isLoaded()) colliders_.push_back(c);
    }
    if (colliders_.empty() && contacts_.empty()) return;
    // Creation numbers are unique: the order is the one a stable sort gives.
    std::sort(colliders_.begin(), colliders_.end(),
              [](const Collider* a, const Collider* b) { return a->CreationIndex() < b->CreationIndex(); });
    bounds_.clear();
    for (const Collider* c : colliders_) bounds_.push_back(c->bounds());

    now_.clear();
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered = std::move(entered_);
    entered.clear();
    for (size_t i = 0; i < colliders_.size(); ++i)
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider* a = colliders_[i];
            Collider* b = colliders_[j];
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (a->gameObject() == b->gameObject()) continue;
            if (!bounds_[i].Intersects(bounds_[j])) continue;
            const std::pair<uint64_t, uint64_t> key(a->CreationIndex(), b->CreationIndex());
            now_.push_back(key);
            if (std::find(contacts_.begin(), contacts_.end(), key) == contacts_.end()) entered.emplace_back(a, b);
        }
    contacts_.swap(now_);
    // Told after the pass: a handler may move, switch or destroy colliders (or check again).
    for (auto& [a, b] : entered) {
        if (a && b) TellObject(*a->gameObject(), b.get());
        if (a && b) TellObject(*b->gameObject(), a.get());
    }
    entered.clear();
    entered_ = std::move(entered);
}

}  // namespace korv::engine
