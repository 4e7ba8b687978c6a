// Skinned blood decals: the cutter keeps what lies inside the projector's box
// (clipped, facing it, in the atlas rectangle, lifted off the surface), the
// decals follow the body as a child of its renderer, and the 51st decal
// removes the first from the mesh and from its unit's list.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/units/UnitColliders.h"
#include "battle/units/ViewWorld.h"
#include "core/Log.h"
#include "engine/decals/SkinnedDecals.h"
#include "engine/decals/SkinnedDecalsMeshCutter.h"
#include "engine/maths/Random.h"
#include "engine/physics/Collider.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/SkinnedBloodSplatters.h"

namespace {

using korv::engine::BoxCollider;
using korv::engine::DecalProjector;
using korv::engine::GameObject;
using korv::engine::Matrix4x4;
using korv::engine::Mesh;
using korv::engine::Quaternion;
using korv::engine::Rect;
using korv::engine::SkinnedDecals;
using korv::engine::SkinnedDecalsMesh;
using korv::engine::SkinnedMeshRenderer;
using korv::engine::Vector2;
using korv::engine::Vector3;

// A 2 x 2 wall in the plane z = 0 facing -z (two triangles).
std::shared_ptr<Mesh> Wall() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // Winding gives the facing, since no normals are stored: the first triangle's edges (0, 2, 0)
    // and (2, 2, 0) have the cross product (0, 0, -4), which points to -z. Swapping two indices of
    // a triangle would turn it round.
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    // Must follow the vertices, as the bounds are worked out from them.
    mesh->RecalculateBounds();
    return mesh;
}

TEST(SkinnedDecalsCutter, KeepsTheClippedPartInsideTheBoxWithAtlasCoordinatesAndLiftsIt) {
    korv::engine::World world;
    GameObject* rootObject = world.CreateGameObject("Decals");
    auto* root = rootObject->AddComponent<SkinnedDecals>();
    root->uvRectangles = {Rect(0, 0, 0.5f, 0.5f), Rect(0.5f, 0.5f, 0.5f, 0.5f)};
    SkinnedDecalsMesh mesh(root);
    // Looking along +z at the wall's front, a box 0.5 wide and deep 2 centred 0.5 in front of it.
    const Quaternion rotation = DecalProjector::ProjectorRotation(Vector3(0, 0, 1), Vector3::up());
    // The projector works along its local -y, so the middle number of its size is the depth along
    // the view and the other two are the width and height on the wall.
    EXPECT_EQ(rotation * Vector3(0, -1, 0), Vector3(0, 0, 1));
    // The box spans 0 to 0.5 in x and y and -1.5 to 0.5 in z, so the wall at z = 0 passes through
    // it and only a corner of each wall triangle lies inside.
    auto projector = std::make_shared<DecalProjector>(Vector3(0.25f, 0.25f, -0.5f), rotation, Vector3(0.5f, 2, 0.5f), 90.0f,
                                                      0.01f, 1, 1);
    mesh.AddProjector(projector);
    const auto wall = Wall();
    mesh.Add(*wall, nullptr, Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one()),
             Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one()));
    korv::engine::SkinnedDecalsMeshCutter().CutDecalsPlanes(mesh);
    mesh.OffsetActiveProjectorVertices();
    ASSERT_EQ(mesh.entries().size(), 1u);
    ASSERT_EQ(mesh.entries()[0].patches.size(), 1u);
    const SkinnedDecalsMesh::Patch& patch = mesh.entries()[0].patches[0];
    ASSERT_FALSE(patch.vertices.empty());
    float area = 0;
    // Patch vertices come as plain triples without an index list, and half the cross product is a
    // triangle's area. The sum does not depend on how the cutter splits the polygons. The wall's
    // diagonal from (-1, -1) to (1, 1) halves the square, so each wall triangle brings 0.125 of
    // the 0.25.
    for (size_t t = 0; t + 2 < patch.vertices.size(); t += 3)
        area += Vector3::Cross(patch.vertices[t + 1] - patch.vertices[t], patch.vertices[t + 2] - patch.vertices[t]).magnitude() / 2;
    EXPECT_NEAR(area, 0.25f, 1e-4f) << "the 0.5 x 0.5 square of the wall inside the box";
    for (size_t i = 0; i < patch.vertices.size(); ++i) {
        const Vector3 v = patch.vertices[i];
        EXPECT_GE(v.x, 0 - 1e-4f);
        EXPECT_LE(v.x, 0.5f + 1e-4f);
        EXPECT_NEAR(v.z, -0.01f, 1e-5f) << "lifted towards the projector along the normal";
        // The uvs run parallel to the vertices, one for each. The second rectangle covers 0.5 to 1
        // both ways, so a value taken from the first one, 0 to 0.5, would show up here.
        const Vector2 uv = patch.uvs[i];
        EXPECT_GE(uv.x, 0.5f - 1e-4f);
        EXPECT_LE(uv.x, 1 + 1e-4f);
        EXPECT_GE(uv.y, 0.5f - 1e-4f);
        EXPECT_LE(uv.y, 1 + 1e-4f);
    }
}

TEST(SkinnedDecalsCutter, TrianglesFacingAwayOrOutsideTheBoxAreLeftOut) {
    korv::engine::World world;
    auto* root = world.CreateGameObject("Decals")->AddComponent<SkinnedDecals>();
    SkinnedDecalsMesh mesh(root);
    const Matrix4x4 identity = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one());
    // Seen from behind the wall.
    mesh.AddProjector(std::make_shared<DecalProjector>(Vector3(0, 0, 0.5f), DecalProjector::ProjectorRotation({0, 0, -1}, Vector3::up()),
                                                       Vector3(0.5f, 2, 0.5f), 60.0f, 0.0f, 0, 0));
    mesh.Add(*Wall(), nullptr, identity, identity);
    // Far to the side.
    mesh.AddProjector(std::make_shared<DecalProjector>(Vector3(5, 0, -0.5f), DecalProjector::ProjectorRotation({0, 0, 1}, Vector3::up()),
                                                       Vector3(0.5f, 2, 0.5f), 90.0f, 0.0f, 0, 0));
    mesh.Add(*Wall(), nullptr, identity, identity);
    EXPECT_TRUE(mesh.entries()[0].patches.empty());
    EXPECT_TRUE(mesh.entries()[1].patches.empty());
}

// A unit with one body collider on "BloodSplatters" linked to a skinned wall, and an attacker in front.
class SkinnedBloodTest : public ::testing::Test {
protected:
    SkinnedBloodTest() {
        RegisterEffectsTypes();
        // A fixed seed makes the random draws the same in each run.
        korv::engine::Random::InitState(3);
        GameObject* decalsTemplate = w.world.CreateTemplate("Decals");
        // The left and right halves of the atlas. With two rectangles the index is back at the
        // first after two decals, which the wrap check relies on.
        decalsTemplate->AddComponent<SkinnedDecals>()->uvRectangles = {Rect(0, 0, 0.5f, 1), Rect(0.5f, 0, 0.5f, 1)};
        GameObject* o = w.world.CreateGameObject("Blood");
        splatters = o->AddComponent<SkinnedBloodSplatters>();
        splatters->decalsPrefab = korv::engine::Ref<GameObject>(decalsTemplate);
        w.Frame();
        GameObject* unit = w.world.CreateGameObject("Soldier");
        GameObject* body = w.world.CreateGameObject("Body");
        body->transform()->SetParent(unit->transform(), false);
        skin = body->AddComponent<SkinnedMeshRenderer>();
        skin->sharedMesh = Wall();
        auto* box = body->AddComponent<BoxCollider>();
        // As wide and high as the wall and 0.2 thick, so the wall lies in the middle of the box
        // that a hit strikes.
        box->size = Vector3(2, 2, 0.2f);
        // The layer is set on the body, the object that carries the collider, not on the unit
        // above it.
        body->SetLayer(w.world.settings().NameToLayer("BloodSplatters"));
        colliders = unit->AddComponent<UnitColliders>();
        // The pair ties the struck box to the renderer that takes the decal; the test later asks
        // for the decals by this same renderer.
        colliders->colliders.push_back({box, skin});
        attacker = w.world.CreateGameObject("Attacker");
        // On the -z side, which the wall faces; from +z the wall would be seen from behind.
        attacker->transform()->SetPosition(Vector3(0, 0, -5));
    }

    // Declared before the pointers below, which own nothing and point at objects made in this
    // world.
    view_test::ViewWorld w;
    SkinnedBloodSplatters* splatters = nullptr;
    SkinnedMeshRenderer* skin = nullptr;
    UnitColliders* colliders = nullptr;
    GameObject* attacker = nullptr;
};

TEST_F(SkinnedBloodTest, AHitCutsADecalIntoTheBodyThatFollowsItsRenderer) {
    EXPECT_EQ(SkinnedBloodSplatters::Instance(), splatters);
    splatters->GenerateBloodSplatters(colliders, attacker->transform());
    ASSERT_EQ(splatters->decalProjectors().size(), 1u);
    EXPECT_EQ(splatters->ProjectorsOf(colliders).size(), 1u);
    // The index already names the rectangle for the next decal: it reads 1 after the first hit and
    // 0 after the second.
    EXPECT_EQ(splatters->uvRectangleIndex(), 1);
    SkinnedMeshRenderer* decals = splatters->decals()->DecalsRendererOf(skin);
    ASSERT_NE(decals, nullptr);
    EXPECT_EQ(decals->transform()->parent(), skin->transform());
    ASSERT_NE(decals->sharedMesh, nullptr);
    EXPECT_FALSE(decals->sharedMesh->vertices.empty());
    splatters->GenerateBloodSplatters(colliders, attacker->transform());
    EXPECT_EQ(splatters->uvRectangleIndex(), 0) << "wraps past the last atlas rectangle";
    splatters->RemoveBloodSplatters(colliders);
    EXPECT_TRUE(splatters->decalProjectors().empty());
    // The decal renderer fetched before the removal is still there; it is its mesh that has lost
    // its vertices.
    EXPECT_TRUE(decals->sharedMesh->vertices.empty());
    EXPECT_EQ(splatters->ProjectorsOf(colliders).size(), 2u) << "the unit's own list is not emptied";
}

TEST_F(SkinnedBloodTest, TheFiftyFirstDecalRemovesTheFirstFromTheMeshAndItsUnitsList) {
    // Fifty decals fit without a removal, so the limit acts only when one more arrives.
    for (int i = 0; i < 50; ++i) splatters->GenerateBloodSplatters(colliders, attacker->transform());
    ASSERT_EQ(splatters->decalProjectors().size(), 50u);
    // Taken as a copy, because the next call changes what stands at the front of the list.
    const auto first = splatters->decalProjectors().front();
    splatters->GenerateBloodSplatters(colliders, attacker->transform());
    EXPECT_EQ(splatters->decalProjectors().size(), 50u);
    EXPECT_NE(splatters->decalProjectors().front(), first);
    // One removal has to reach three places: the manager's list, the decal mesh and the unit's
    // list. A projector left behind in any of them would make the counts differ.
    EXPECT_EQ(splatters->decalsMesh()->projectorCount(), 50u);
    // Held in one variable so that both iterators of the search belong to the same container,
    // whatever ProjectorsOf returns.
    const auto list = splatters->ProjectorsOf(colliders);
    EXPECT_EQ(list.size(), 50u);
    EXPECT_EQ(std::find(list.begin(), list.end(), first), list.end());
}

TEST(SkinnedBloodInstance, MadeWithAWarningWhenTheSceneHasNone) {
    view_test::ViewWorld w;
    RegisterEffectsTypes();
    // In place before the call to Instance, so that the warning it logs is caught.
    CapturingLogSink log;
    SkinnedBloodSplatters* made = SkinnedBloodSplatters::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "SkinnedBloodSplatters");
    // The whole list is compared, so a second warning from making the object would fail here as
    // well.
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"Missing SkinnedBloodSplatters, create empty"});
    made->GenerateBloodSplatters(nullptr, nullptr);  // nothing without a template, a receiver or a source
    EXPECT_TRUE(made->decalProjectors().empty());
}

}  // namespace
