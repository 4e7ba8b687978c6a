// Trigger contacts: told to both objects once as a trigger starts to overlap,
// on the fixed step; again only after the pair parted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerContacts.h"

namespace korv::engine {
namespace {

// Writes "receiver<other" for each call, so the log shows both who was told and about whom. The
// log pointer must be set before a contact can happen, as the handler uses it unchecked.
struct Toucher : Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider* other) override { log->push_back(name() + "<" + other->name()); }
};

struct Contact : ::testing::Test {
    // With this value a Step of 0.02 holds one fixed step and a Step of 0.01 only half of one.
    Contact() { world.time().fixedDeltaTime = 0.02f; }
    BoxCollider* Box(const std::string& name, Vector3 at, bool trigger) {
        GameObject* o = world.CreateGameObject(name);
        o->transform()->SetPosition(at);
        o->AddComponent<Toucher>()->log = &log;
        auto* box = o->AddComponent<BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
    World world;
    std::vector<std::string> log;
};

TEST_F(Contact, ATriggerEnteringTellsBothObjectsOnce) {
    BoxCollider* blade = Box("Blade", {5, 0, 0}, true);
    Box("Body", {0, 0, 0}, false);
    world.Step(0.02f);
    EXPECT_TRUE(log.empty());
    // The blade now spans x 0 to 1 and the body -0.5 to 0.5, so they overlap by half a unit.
    blade->transform()->SetPosition({0.5f, 0, 0});
    world.Step(0.01f);  // no fixed step in this frame: not yet
    EXPECT_TRUE(log.empty());
    world.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"Blade<Body", "Body<Blade"}));
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(log.size(), 2u);  // still overlapping: told once
    // One contact stands for the pair, although two objects were told of it.
    EXPECT_EQ(world.Service<TriggerContacts>().ContactCount(), 1u);
    blade->transform()->SetPosition({5, 0, 0});
    // This step has to run while the boxes are apart. Without it the parting would go unseen and
    // the move back would not count as a new entry.
    world.Step(0.02f);
    blade->transform()->SetPosition({0, 0, 0});
    world.Step(0.02f);
    EXPECT_EQ(log.size(), 4u);  // parted, then entered again
}

TEST_F(Contact, SolidPairsDisabledCollidersAndOneObjectsOwnCollidersAreNoContacts) {
    Box("A", {0, 0, 0}, false);
    Box("B", {0.2f, 0, 0}, false);
    BoxCollider* off = Box("Off", {0, 0, 0}, true);
    off->SetEnabled(false);
    BoxCollider* self = Box("Self", {9, 0, 0}, true);
    // The second box lies in the same place as the trigger on the same object, yet the two must
    // not report each other.
    self->gameObject()->AddComponent<BoxCollider>();
    world.Step(0.02f);
    EXPECT_TRUE(log.empty());
    // Switching on a trigger that already overlaps counts as entering. A and B each pair with Off,
    // giving two entries per pair, while A and B stay silent about each other because both are
    // solid.
    off->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"A<Off", "Off<A", "B<Off", "Off<B"}));
}

}  // namespace
}  // namespace korv::engine
