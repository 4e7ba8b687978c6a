#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/GameObject.h"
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
    std::vector<Collider*> colliders;
    for (Collider* c : world_.FindObjectsOfType<Collider>())
        if (c->enabled()) colliders.push_back(c);
    if (colliders.empty() && contacts_.empty()) return;
    std::stable_sort(colliders.begin(), colliders.end(),
                     [](const Collider* a, const Collider* b) { return a->CreationIndex() < b->CreationIndex(); });
    std::vector<Bounds> bounds;
    bounds.reserve(colliders.size());
    for (const Collider* c : colliders) bounds.push_back(c->bounds());

    std::vector<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Collider* a = colliders[i];
            Collider* b = colliders[j];
            if (!a->isTrigger() && !b->isTrigger()) continue;
            if (a->gameObject() == b->gameObject()) continue;
            if (!bounds[i].Intersects(bounds[j])) continue;
            const std::pair<uint64_t, uint64_t> key(a->CreationIndex(), b->CreationIndex());
            now.push_back(key);
            if (std::find(contacts_.begin(), contacts_.end(), key) == contacts_.end()) entered.emplace_back(a, b);
        }
    contacts_ = std::move(now);
    // Told after the pass: a handler may move, switch or destroy colliders.
    for (auto& [a, b] : entered) {
        if (a && b) TellObject(*a->gameObject(), b.get());
        if (a && b) TellObject(*b->gameObject(), a.get());
    }
}

}  // namespace korv::engine
