// Box and capsule colliders: their flags, their world bounds and their place in scene data.

#include <gtest/gtest.h>

#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace korv::engine {
namespace {

// Streams the components of the actual value into the message, so a mismatch shows which axis is
// off.
void ExpectBounds(const Bounds& b, Vector3 center, Vector3 size) {
    EXPECT_EQ(b.center, center) << b.center.x << " " << b.center.y << " " << b.center.z;
    EXPECT_EQ(b.size(), size) << b.size().x << " " << b.size().y << " " << b.size().z;
}

TEST(Colliders, BoundsFollowTheObjectsPose) {
    World world;
    GameObject* o = world.CreateGameObject("Body");
    o->transform()->SetPosition({1, 2, 3});
    o->transform()->SetLocalScale({2, 1, 1});
    auto* box = o->AddComponent<BoxCollider>();
    box->center = {0.5f, 0, 0};
    box->size = {1, 2, 3};
    // Scale applies to the collider's offset as well as its size: 0.5 * 2 moves the centre from x
    // 1 to x 2, and the width becomes 1 * 2 = 2.
    ExpectBounds(box->bounds(), {2, 2, 3}, {2, 2, 3});
    o->transform()->SetEulerAngles({0, 90, 0});  // x of the box now runs along z
    // The offset of 1 along local x now points to -z, so the centre goes from z 3 to z 2 while x
    // returns to 1. The extents of x and z swap, from 2 and 3 to 3 and 2.
    ExpectBounds(box->bounds(), {1, 2, 2}, {3, 2, 2});

    struct Case {
        CapsuleCollider::Direction direction;
        float radius, height;
        Vector3 size;
    };
    GameObject* c = world.CreateGameObject("Capsule");
    auto* capsule = c->AddComponent<CapsuleCollider>();
    // The height counts the round ends and lies along the chosen axis, and the other two axes get
    // twice the radius. In the last case height 1 is less than the diameter 2, so the bounds are
    // those of a sphere, 2 on each axis.
    for (const Case& k : {Case{CapsuleCollider::Direction::Y, 0.5f, 2, {1, 2, 1}},
                          Case{CapsuleCollider::Direction::X, 0.25f, 3, {3, 0.5f, 0.5f}},
                          Case{CapsuleCollider::Direction::Z, 1, 1, {2, 2, 2}}}) {  // height below the diameter
        capsule->direction = k.direction;
        capsule->radius = k.radius;
        capsule->height = k.height;
        ExpectBounds(capsule->bounds(), {0, 0, 0}, k.size);
    }
}

TEST(Colliders, FlagsAndShapesComeFromSceneData) {
    World world;
    const nlohmann::json data = nlohmann::json::parse(R"({"template": {"name": "Unit", "components": [
        {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [1, 1, 2], "isTrigger": true}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": 2, "enabled": false}}]}})");
    GameObject* unit = SceneBuilder::BuildTemplate(world, data, "unit.template.json");
    auto* box = unit->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(box->size, Vector3(1, 1, 2));
    auto* capsule = unit->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FALSE(capsule->enabled());
    EXPECT_EQ(capsule->direction, CapsuleCollider::Direction::Z);
    // Asking for the base type finds both the box and the capsule.
    EXPECT_EQ(unit->GetComponents<Collider>().size(), 2u);
    // A copy must carry over the values read from the data, including the switched-off state, and
    // not fall back to a new collider's defaults.
    GameObject* copy = world.Instantiate(unit);
    EXPECT_FLOAT_EQ(copy->GetComponent<CapsuleCollider>()->radius, 0.3f);
    EXPECT_FALSE(copy->GetComponent<CapsuleCollider>()->enabled());
}

}  // namespace
}  // namespace korv::engine
