// Occlusion fading: a wall between the camera and a unit fades once the cycle
// over the units ends and gets its own look back once nothing is behind it;
// board cells never fade; one record per renderer; units without a capsule,
// far units, no units; the look kept over several cycles; groups; and a
// renderer destroyed while faded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CameraRigWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "presentation/camera/CameraHideGroup.h"
#include "presentation/camera/CameraHideObject.h"

namespace {

using camera_test::CameraRigWorld;
using camera_test::GameObject;
using camera_test::Vector3;
using korv::engine::Color;
using korv::engine::Material;

// Sets up a camera, tagged units and walls between them, steps frames, and reads each wall's
// shader and alpha to tell whether it is faded or has its own look. The frame counts follow the
// hider's cycle: one frame per unit plus one to close it, with the results applied on the frame
// after. One unit therefore shows a fade on frame 3 and two units on frame 4. During a cycle the
// finds gather in tmpbarriers, and barriers holds the renderers that are faded.
constexpr const char* kFaded = "Legacy Shaders/Transparent/Diffuse";

class CameraHideObjectTest : public ::testing::Test, public CameraRigWorld {
protected:
    CameraHideObjectTest() {
        // Detached first, so that the camera's pose depends on no parent. The position is set
        // before LookAt, which aims from it.
        cameraObject->transform()->SetParent(nullptr, false);
        cameraObject->transform()->SetPosition({0, 10, -10});
        cameraObject->transform()->LookAt(Vector3::zero());
    }
    CameraHideObject* MakeHider() { return cameraObject->AddComponent<CameraHideObject>(); }
    GameObject* MakeUnit(Vector3 at, bool capsule = true) {
        GameObject* unit = w.world.CreateGameObject("Player" + std::to_string(++units));
        unit->SetTag("Player");
        unit->transform()->SetPosition(at);
        if (capsule) {
            auto* c = unit->AddComponent<korv::engine::CapsuleCollider>();
            // Centre 1 and height 2 make the capsule span y = 0 to 2, so the unit stands on its
            // position.
            c->center = Vector3(0, 1, 0);
            c->radius = 0.4f;
            c->height = 2;
        }
        return unit;
    }
    // A box on the "CameraHide" layer with its own material (alpha 0.7).
    GameObject* MakeWall(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
        GameObject* wall = w.world.CreateGameObject(name);
        if (parent) wall->transform()->SetParent(parent->transform(), false);
        wall->SetLayer(w.world.settings().NameToLayer("CameraHide"));
        // Set after the parent, so a child wall still ends up at the given world position.
        wall->transform()->SetPosition(at);
        wall->transform()->SetLocalScale({4, 4, 0.5f});
        wall->AddComponent<korv::engine::BoxCollider>();
        wall->AddComponent<korv::engine::MeshFilter>()->sharedMesh = korv::engine::Mesh::Cube();
        auto* renderer = wall->AddComponent<korv::engine::MeshRenderer>();
        // The renderer gets a plain pointer, so this list keeps the material alive for the length
        // of the test.
        shared.push_back(std::make_unique<Material>());
        renderer->SetSharedMaterial(shared.back().get());
        Material* own = renderer->material();
        // An alpha of 0.7 differs from both an opaque 1 and the faded 0.2, so a restored look
        // cannot be mistaken for a default one.
        own->SetColor(Color(0.5f, 0.4f, 0.3f, 0.7f));
        return wall;
    }
    static Material* MaterialOf(GameObject* o) { return o->GetComponent<korv::engine::Renderer>()->material(); }
    // Faded and Clear each need both the shader and the alpha to match. They are not opposites: a
    // look that is only half changed or half restored fails both.
    static bool Faded(GameObject* o) {
        Material* m = MaterialOf(o);
        return m->shader().name == kFaded && std::abs(m->color().a - 0.2f) < 1e-6f;
    }
    static bool Clear(GameObject* o) {
        Material* m = MaterialOf(o);
        return m->shader().name == "Standard" && std::abs(m->color().a - 0.7f) < 1e-6f;
    }
    int units = 0;
    std::vector<std::unique_ptr<Material>> shared;
};

TEST_F(CameraHideObjectTest, AWallBeforeAUnitFadesAtTheCyclesEndAndComesBackWhenNothingIsBehindIt) {
    GameObject* unit = MakeUnit({0, 0, 0});
    GameObject* wall = MakeWall("Wall", {0, 2.5f, -5});
    MakeHider();
    // One unit: a cycle of two frames, then the results are applied.
    Frames(2);
    EXPECT_TRUE(Clear(wall));
    w.Frame();
    EXPECT_TRUE(Faded(wall));
    const Color faded = MaterialOf(wall)->color();
    // The fade swaps the shader and the alpha but keeps the colour itself.
    EXPECT_FLOAT_EQ(faded.r, 0.5f);
    unit->transform()->SetPosition({30, 0, 0});
    // Six frames let a cycle that had already found the wall run out and a full one without it
    // follow.
    Frames(6);
    EXPECT_TRUE(Clear(wall));
}

TEST_F(CameraHideObjectTest, BoardCellsNeverFadeAndARendererTwoUnitsFindIsRecordedOnce) {
    MakeUnit({0, 0, 0});
    MakeUnit({0.5f, 0, 0});
    GameObject* wall = MakeWall("Wall", {0, 2.5f, -5});
    // Has the same layer, collider and material setup as the wall; its name is what marks it as a
    // board cell.
    GameObject* cell = MakeWall("Cell_3_4", {0, 2.5f, -4});
    CameraHideObject* hider = MakeHider();
    // Two units take three frames. Both find the wall, yet one record is gathered, and the next
    // frame applies it.
    Frames(3);
    EXPECT_EQ(hider->tmpbarriers.size(), 1u);
    w.Frame();
    EXPECT_TRUE(Faded(wall));
    EXPECT_TRUE(Clear(cell));
    EXPECT_EQ(hider->barriers.size(), 1u);
}

TEST_F(CameraHideObjectTest, FarUnitsAndUnitsWithoutACapsuleFadeNothing) {
    // This unit is too far away to be checked, so FarWall in front of it must stay clear.
    MakeUnit({0, 0, 45});
    MakeUnit({0, 0, 0}, false);
    GameObject* farWall = MakeWall("FarWall", {0, 2.5f, 20});
    GameObject* wall = MakeWall("Wall", {0, 2.5f, -5});
    CameraHideObject* hider = MakeHider();
    Frames(10);
    EXPECT_EQ(hider->players.size(), 2u);
    // A unit without a capsule keeps its place in the list as an empty entry, so indices still
    // match the units.
    EXPECT_FALSE(hider->players[1].has_value());
    EXPECT_TRUE(Clear(farWall));
    EXPECT_TRUE(Clear(wall));
}

TEST_F(CameraHideObjectTest, WithoutUnitsNothingFades) {
    GameObject* wall = MakeWall("Wall", {0, 2.5f, -5});
    MakeHider();
    // Ten frames with an empty unit list also show that the cycle copes with having nothing to
    // check.
    Frames(10);
    EXPECT_TRUE(Clear(wall));
}

TEST_F(CameraHideObjectTest, ARendererThatStaysInTheWayKeepsItsFirstSavedLook) {
    GameObject* unit = MakeUnit({0, 0, 0});
    GameObject* wall = MakeWall("Wall", {0, 2.5f, -5});
    MakeHider();
    Frames(3);
    ASSERT_TRUE(Faded(wall));
    // Three more cycles with the wall in the way.
    Frames(6);
    EXPECT_TRUE(Faded(wall));
    unit->transform()->SetPosition({30, 0, 0});
    Frames(4);
    EXPECT_TRUE(Clear(wall));
}

TEST_F(CameraHideObjectTest, AGroupFadesAllItsRenderersTogether) {
    MakeUnit({0, 0, 0});
    // The group's own collider stands in the way; its parts are drawn by its children.
    GameObject* group = MakeWall("Ruin", {0, 2.5f, -5});
    GameObject* front = MakeWall("Front", {0, 2.5f, -5}, group);
    GameObject* side = MakeWall("Side", {20, 2.5f, 20}, group);
    // With the children's colliders off, just the group's own collider can be hit. Side also
    // stands far from the line of sight, so it can fade only by way of the group.
    front->GetComponent<korv::engine::BoxCollider>()->SetEnabled(false);
    side->GetComponent<korv::engine::BoxCollider>()->SetEnabled(false);
    group->AddComponent<CameraHideGroup>();
    MakeHider();
    Frames(3);
    EXPECT_TRUE(Faded(group));
    EXPECT_TRUE(Faded(front));
    EXPECT_TRUE(Faded(side));
}

TEST_F(CameraHideObjectTest, ARendererDestroyedWhileFadedLeavesBothLists) {
    GameObject* unit = MakeUnit({0, 0, 0});
    GameObject* wall = MakeWall("Wall", {0, 2.5f, -5});
    CameraHideObject* hider = MakeHider();
    Frames(3);
    // The wall must be on record as faded before it is destroyed, or the test would prove nothing.
    ASSERT_EQ(hider->barriers.size(), 1u);
    w.world.DestroyImmediate(wall);
    unit->transform()->SetPosition({30, 0, 0});
    // The next cycles meet a record whose renderer is gone. They have to drop it without restoring
    // a look, and neither list may keep it.
    Frames(4);
    EXPECT_TRUE(hider->barriers.empty());
    EXPECT_TRUE(hider->tmpbarriers.empty());
}

}  // namespace
