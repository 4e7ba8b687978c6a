#pragma once
// Trigger contacts: on every fixed step the colliders of active objects are
// paired (enabled ones on different objects, at least one of the two a
// trigger); a pair whose world bounds overlap now and did not on the step
// before tells both objects: OnTriggerEnter of each behaviour of the one (a
// disabled behaviour too, as long as its object is active), with the other's
// collider, first for the collider made earlier. A pair that
// stops overlapping (or loses a collider) is forgotten, so a second overlap
// tells again.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/World.h"

namespace korv::engine {

class Collider;

class TriggerContacts : public WorldService {
public:
    explicit TriggerContacts(World& world);

    // One check now (the world runs it on every fixed step).
    void Check();
    // Pairs overlapping since the last check, by the colliders' creation numbers.
    size_t ContactCount() const { return contacts_.size(); }

private:
    World& world_;
    std::vector<std::pair<uint64_t, uint64_t>> contacts_;
    // The lists of a check, kept for the next one (a check makes no allocation once they are grown).
    std::vector<Collider*> colliders_;
    std::vector<Bounds> bounds_;
    std::vector<std::pair<uint64_t, uint64_t>> now_;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered_;
};

}  // namespace korv::engine
