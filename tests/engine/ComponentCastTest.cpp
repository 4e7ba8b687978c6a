#include <gtest/gtest.h>

#include "engine/ComponentCast.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "tests/engine/Probe.h"

namespace korv::engine::test {
namespace {

// An interface that is no component, taken by lookups as handlers are.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// The component part second, so that its address differs from the object's.
class ListenerFirst : public Listener, public Behaviour {};

TEST(ComponentCast, AnswersAsADynamicCastEveryTimeItIsAsked) {
    World world;
    GameObject* object = AddProbe(world, "A")->gameObject();
    BoxCollider* box = object->AddComponent<BoxCollider>();
    ListenerFirst* listener = object->AddComponent<ListenerFirst>();
    MeshRenderer* mesh = object->AddComponent<MeshRenderer>();
    // Twice: the second answer comes from what the first remembered.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : object->Components()) {
            Component* component = c.get();
            EXPECT_EQ(ComponentCast<Collider>(component), dynamic_cast<Collider*>(component));
            EXPECT_EQ(ComponentCast<Renderer>(component), dynamic_cast<Renderer*>(component));
            EXPECT_EQ(ComponentCast<Listener>(component), dynamic_cast<Listener*>(component));
            EXPECT_EQ(ComponentCast<Behaviour>(component), dynamic_cast<Behaviour*>(component));
            EXPECT_EQ(ComponentCast<Component>(component), component);
        }
        EXPECT_EQ(object->GetComponent<Collider>(), box);
        EXPECT_EQ(object->GetComponent<Renderer>(), mesh);
        EXPECT_EQ(object->GetComponent<ListenerFirst>(), listener);
        EXPECT_EQ(object->GetComponent<Listener>(), static_cast<Listener*>(listener));
        EXPECT_EQ(object->GetComponent<CapsuleCollider>(), nullptr);
    }
    EXPECT_NE(static_cast<void*>(static_cast<Component*>(listener)), static_cast<void*>(listener));
}

}  // namespace
}  // namespace korv::engine::test
