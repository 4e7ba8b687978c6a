// The unit's HUD ring, its shown health, its accessories and its colliders.

#include <gtest/gtest.h>

#include <vector>

#include "battle/units/UnitColliders.h"
#include "battle/units/ViewWorld.h"
#include "core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "protocol/session/ServerRequest.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Renderer;
using korv::engine::Vector3;
using view_test::ViewWorld;
using Type = UnitAccessories::Type;

// gtest makes a new fixture, and so a new world, for each test. The accessory tests derive from it
// and use the same w.
class UnitHudTest : public ::testing::Test {
protected:
    ViewWorld w;
};

TEST_F(UnitHudTest, TheRingTakesTheSideMaterialAndRendersAfterQueue3000Once) {
    MaterialManager* catalogue = w.Materials();
    korv::engine::Material* ally = catalogue->highlightAlly.get();
    // Read before a view exists, because making the first one already raises the queue. The later
    // 3001 rests on this starting value.
    ASSERT_EQ(ally->renderQueue(), 3000);
    Unit* first = w.MakeView("First");
    Renderer* ring = first->GetHUD()->highlight->GetComponent<Renderer>();
    EXPECT_EQ(ring->sharedMaterial(), ally) << "no unit is an enemy yet";
    EXPECT_EQ(ally->renderQueue(), 3001) << "the first HUD raises the shared material";
    // The HUDs share one material, so raising it for each new view would push the queue up with
    // the number of units.
    w.MakeView("Second");
    EXPECT_EQ(ally->renderQueue(), 3001) << "later ones leave it";

    EXPECT_FALSE(first->IsHighlightVisible()) << "hidden when made";
    // Being the current unit is what shows the ring, and losing that state hides it again.
    first->SetIsCurrentUnit(true);
    EXPECT_TRUE(first->IsHighlightVisible());
    first->SetIsCurrentUnit(false);
    EXPECT_FALSE(first->IsHighlightVisible());

    // With the catalogue's entry gone, showing the ring logs an error but still goes ahead, and
    // the renderer keeps the material it had.
    catalogue->highlightAlly = nullptr;
    CapturingLogSink log;
    first->SetHighlightVisible(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing material for highlight current unit!"));
    EXPECT_TRUE(first->IsHighlightVisible());
    EXPECT_EQ(ring->sharedMaterial(), ally) << "unchanged";
}

TEST_F(UnitHudTest, TheRingFacesTheMainCameraAndAHudWithoutUnitSwitchesOff) {
    GameObject* camera = w.world.CreateGameObject("Camera");
    // The tag is what makes this camera the main one.
    camera->SetTag("MainCamera");
    camera->AddComponent<korv::engine::Camera>();
    // Seen from the view at its default position, the camera lies along +x and 8 up. The height is
    // ignored: the level direction (5, 0, 0) gives yaw 90 and pitch 0.
    camera->transform()->SetPosition({5, 8, 0});
    Unit* view = w.MakeView("Watched");
    w.Frame();
    w.Frame();
    korv::engine::Transform* ring = view->GetHUD()->highlight->transform();
    EXPECT_NEAR(ring->eulerAngles().y, 90, 1e-3) << "looking along +x toward the camera, level";
    EXPECT_NEAR(ring->eulerAngles().x, 0, 1e-3);

    GameObject* lone = w.world.CreateGameObject("Lone");
    // The object has no Unit, and the HUD is already off when AddComponent returns, without a
    // frame in between.
    UnitHUD* hud = lone->AddComponent<UnitHUD>();
    EXPECT_FALSE(hud->enabled());
}

TEST_F(UnitHudTest, TheShownHealthHasNoLowerBoundAndAMissLeavesIt) {
    Unit* view = w.MakeView("Tank");
    Health* health = view->GetHealth();
    // 100 is the maximum, which caps the first heal and is what Restore goes back to.
    health->SetHealth(100, 90);
    struct Case {
        const char* what;
        int32_t start, change;
        bool heal;
        int32_t health;
    };
    // Healing is clamped at both ends: 90 + 50 stops at 100 and 20 - 30 at 0. Damage is subtracted
    // without a bound, so 5 - 12 gives -7, and -10 - 2147483647 = -2147483657 wraps by 2^32 to
    // 2147483639.
    for (const Case& c : std::vector<Case>{{"heal past the maximum", 90, 50, true, 100},
                                           {"a negative heal stops at 0", 20, -30, true, 0},
                                           {"damage below 0", 5, 12, false, -7},
                                           {"a miss", 40, Health::MISS_DAMAGE, false, 40},
                                           {"the largest damage wraps", -10, 2147483647, false, 2147483639}}) {
        SCOPED_TRACE(c.what);
        health->health = c.start;
        // A marker value: the miss case finds it still in LastDamage, which shows that a miss is
        // not recorded as damage.
        health->LastHealth = health->LastDamage = 77;
        // The flag picks the path, since the sign cannot: a heal of -30 lowers the health but
        // keeps the bound at 0 that damage lacks.
        if (c.heal) health->Heal(c.change);
        else health->Damage(c.change, nullptr, nullptr, -1);
        EXPECT_EQ(health->health, c.health);
        if (c.change == Health::MISS_DAMAGE) {
            EXPECT_EQ(health->LastDamage, 77);
        }
    }
    // The last case left 2147483639, so Restore here brings the health down to the maximum.
    health->Restore();
    EXPECT_EQ(health->health, 100);
}

class UnitHudAccessoriesTest : public UnitHudTest {
protected:
    // A body with two bones and the parts "Helmet" (on) and "HelmetElite" (off).
    UnitAccessories* MakeBody() {
        GameObject* body = w.world.CreateGameObject("Body");
        left = w.world.CreateGameObject("LeftArm");
        right = w.world.CreateGameObject("RightArm");
        left->transform()->SetParent(body->transform());
        right->transform()->SetParent(body->transform());
        helmet = w.world.CreateGameObject("Helmet");
        elite = w.world.CreateGameObject("HelmetElite");
        helmet->transform()->SetParent(body->transform());
        elite->transform()->SetParent(body->transform());
        // Off from the start, so that equipping has something to switch on and removal a state to
        // return to.
        elite->SetActive(false);
        // One template serves both sides, so equipping has to make a copy for each bone.
        pad = w.world.CreateTemplate("Pad");
        // The component sits on its own object and reaches the body through mesh. "Model" is the
        // name that the log prints for an unknown accessory.
        auto* accessories = w.world.CreateGameObject("Model")->AddComponent<UnitAccessories>();
        accessories->mesh = body;
        UnitAccessories::Accessory pads;
        pads.type = Type::ShoulderLeftFirst;
        pads.equipType = UnitAccessories::EquipType::Symmetric;
        pads.mesh = pad;
        pads.bone = left->transform();
        pads.symmetricMesh = pad;
        pads.symmetricBone = right->transform();
        // The two offsets differ, so a mix-up of the sides would show in the position checks.
        pads.position = {0, 0.5f, 0};
        pads.symmetricPosition = {0, 0.25f, 0};
        UnitAccessories::Accessory eliteHelmet;
        eliteHelmet.type = Type::ChestFirst;
        // A skinned entry brings no mesh. It names parts already on the body, one to switch on and
        // one to switch off.
        eliteHelmet.bindType = UnitAccessories::BindType::Skinned;
        eliteHelmet.skinnedMeshName = "HelmetElite";
        eliteHelmet.skinnedMeshToTurnOff = "Helmet";
        UnitAccessories::Accessory veteran;
        veteran.type = Type::VeteranAccessory;
        veteran.bindType = UnitAccessories::BindType::Skinned;
        // The missing part does not keep the entry from counting: the list test still finds
        // VeteranAccessory among the equipped types.
        veteran.skinnedMeshName = "Badge";  // not on the body: skipped
        accessories->accessoriesData = {pads, eliteHelmet, veteran};
        return accessories;
    }

    // Null until MakeBody runs, then plain pointers to objects made through w, so that tests can
    // look at the parts directly.
    GameObject *left = nullptr, *right = nullptr, *helmet = nullptr, *elite = nullptr, *pad = nullptr;
};

TEST_F(UnitHudAccessoriesTest, ASlotEquipsOnceAndASymmetricPairSitsOnBothBones) {
    UnitAccessories* accessories = MakeBody();
    EXPECT_TRUE(accessories->EquipAccessory(Type::ShoulderLeftFirst));
    // The second call is refused, and the child counts of 1 below show that it added no further
    // copy.
    EXPECT_FALSE(accessories->EquipAccessory(Type::ShoulderLeftFirst));
    EXPECT_EQ(accessories->Equipped(), std::vector<Type>{Type::ShoulderLeftFirst});
    ASSERT_EQ(left->transform()->childCount(), 1);
    ASSERT_EQ(right->transform()->childCount(), 1);
    EXPECT_EQ(left->transform()->GetChild(0)->gameObject()->name(), "Pad") << "no copy suffix";
    EXPECT_EQ(left->transform()->GetChild(0)->localPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(right->transform()->GetChild(0)->localPosition(), Vector3(0, 0.25f, 0));
    EXPECT_EQ(right->transform()->GetChild(0)->localRotation(), Quaternion::identity());

    accessories->RemoveAccessory(Type::ShoulderLeftFirst);
    // The bones are looked at after a frame, which leaves time for a deferred destruction of the
    // copies.
    w.Frame();
    EXPECT_EQ(left->transform()->childCount(), 0);
    EXPECT_EQ(right->transform()->childCount(), 0);
    EXPECT_TRUE(accessories->Equipped().empty());

    CapturingLogSink log;
    // No entry in accessoriesData has this type, so the call fails and logs both the type and the
    // object.
    EXPECT_FALSE(accessories->EquipAccessory(Type::RelicThird));
    EXPECT_TRUE(log.Contains("UnitAccessories: Can't find RelicThird for object: Model"));
    // ChestFirst does have an entry, so the refusal comes from the missing body.
    accessories->mesh = nullptr;
    EXPECT_FALSE(accessories->EquipAccessory(Type::ChestFirst)) << "no body";
}

TEST_F(UnitHudAccessoriesTest, ASkinnedPartSwitchedOffComesBackOnRemoval) {
    UnitAccessories* accessories = MakeBody();
    EXPECT_TRUE(accessories->EquipAccessory(Type::ChestFirst));
    EXPECT_TRUE(elite->activeSelf());
    EXPECT_FALSE(helmet->activeSelf());
    // Skinned parts are toggled and not created, so both are back as they were without a frame
    // passing.
    accessories->RemoveAccessory(Type::ChestFirst);
    EXPECT_FALSE(elite->activeSelf());
    EXPECT_TRUE(helmet->activeSelf());
}

TEST_F(UnitHudAccessoriesTest, AListReplacesEverythingAndAddsTheVeteranMarkOnlyWhenNotEmpty) {
    UnitAccessories* accessories = MakeBody();
    auto veteran = std::make_unique<KorvaneServer::GameData::AccountData>();
    veteran->registrationDate = "2015-01-01";  // an old veteran
    // The account is shared state read by EquipAccessories, so it is set before the lists. Its
    // ownership moves away here and the local pointer is null afterwards.
    KorvaneServer::ServerRequest::SetAccount(std::move(veteran));
    accessories->EquipAccessory(Type::ChestFirst);
    // ChestFirst is worn at this point. The helmet coming back shows that the empty list really
    // takes the old accessory off and does not just forget it.
    accessories->EquipAccessories({});
    EXPECT_TRUE(accessories->Equipped().empty()) << "no veteran mark for an empty list";
    EXPECT_TRUE(helmet->activeSelf());
    // The veteran mark is not in the list given; it is appended after the listed types.
    accessories->EquipAccessories({Type::ShoulderLeftFirst, Type::ChestFirst});
    EXPECT_EQ(accessories->Equipped(),
              (std::vector<Type>{Type::ShoulderLeftFirst, Type::ChestFirst, Type::VeteranAccessory}));
    // With the account cleared, the next list also drops the mark added before, since a list
    // replaces what was worn.
    KorvaneServer::ServerRequest::SetAccount(nullptr);
    accessories->EquipAccessories({Type::ChestFirst});
    EXPECT_EQ(accessories->Equipped(), std::vector<Type>{Type::ChestFirst}) << "no account: no veteran";
}

TEST_F(UnitHudTest, CollidersFollowTheirBodyParts) {
    GameObject* root = w.world.CreateTemplate("Body");
    GameObject* arm = w.world.CreateTemplate("Arm");
    arm->transform()->SetParent(root->transform(), false);
    auto* armMesh = arm->AddComponent<korv::engine::SkinnedMeshRenderer>();
    auto* armCollider = arm->AddComponent<korv::engine::CapsuleCollider>();
    auto* chest = root->AddComponent<korv::engine::BoxCollider>();
    // Each pair ties a collider to the skinned mesh of its body part. The chest has no mesh, so it
    // stays enabled and GetSkinnedMesh answers null for it.
    root->AddComponent<UnitColliders>()->colliders = {{chest, nullptr}, {armCollider, armMesh}};
    arm->SetActive(false);  // the part is switched off
    // The arm was switched off before the copy is made, so the copy starts with that collider
    // disabled. The copied list has to point at the copy's own colliders, which is why the
    // template's capsule is not recognised.
    GameObject* body = w.world.Instantiate(root);
    auto* colliders = body->GetComponent<UnitColliders>();
    auto* copiedArm = body->transform()->Find("Arm")->gameObject();
    EXPECT_TRUE(body->GetComponent<korv::engine::BoxCollider>()->enabled());
    EXPECT_FALSE(copiedArm->GetComponent<korv::engine::CapsuleCollider>()->enabled());
    EXPECT_TRUE(colliders->IsUnitCollider(copiedArm->GetComponent<korv::engine::CapsuleCollider>()));
    EXPECT_FALSE(colliders->IsUnitCollider(armCollider)) << "the template's";
    EXPECT_EQ(colliders->GetSkinnedMesh(copiedArm->GetComponent<korv::engine::CapsuleCollider>()),
              copiedArm->GetComponent<korv::engine::SkinnedMeshRenderer>());
    EXPECT_EQ(colliders->GetSkinnedMesh(body->GetComponent<korv::engine::BoxCollider>()), nullptr);
    copiedArm->SetActive(true);
    // Called after the part was switched on, so that the capsule's state is worked out again from
    // the part's.
    colliders->UpdateColliders();
    EXPECT_TRUE(copiedArm->GetComponent<korv::engine::CapsuleCollider>()->enabled());
}

}  // namespace
