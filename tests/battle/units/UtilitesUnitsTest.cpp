// The unit-view helpers: facings from yaws, the side of a blow, angles and
// aim points, and the accessories of the account's upgrades.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "account/AccountData.h"
#include "battle/input/InputManager.h"
#include "battle/units/UtilitesUnits.h"
#include "battle/units/ViewWorld.h"
#include "data/tables/UpgradesDB.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/TableFixtures.h"

namespace {

using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::UpgradeData;
using KorvaneServer::GameData::UpgradesDB;
using korv::engine::Quaternion;
using korv::engine::Vector3;
using korv::engine::GameObject;
using view_test::ViewWorld;

// Checks the static helpers of UtilitesUnits against views, rules units and colliders placed in a
// ViewWorld. One test turns a view's transform to set its facing, while the test of blows turns
// the rules units behind the views, so a new case must set the one its helper reads. Null
// arguments belong to the contract: the expected answers are Up, 0, a zero vector or nullptr. The
// picking test at the end stands outside the fixture, builds its own world and depends on frames
// being stepped after the mouse moves.
class UnitViewUtilitesTest : public ::testing::Test {
protected:
    ViewWorld w;
};

TEST_F(UnitViewUtilitesTest, TheFacingOfAYawTurnsAt45DegreesPastEachAxis) {
    Unit* view = w.MakeView("Facing");
    struct Case {
        float yaw;
        UnitDirection direction;
    };
    // The yaws sit on both sides of the borders, which are not symmetric: 45 already belongs to
    // Right, but 315 still belongs to Left, and Up resumes only past it, at 316. Rounding to the
    // nearest quarter turn with one fixed rule for ties would break one of these two rows.
    for (const Case& c : std::vector<Case>{{0, UnitDirection::Up},
                                           {44, UnitDirection::Up},
                                           {45, UnitDirection::Right},
                                           {134, UnitDirection::Right},
                                           {180, UnitDirection::Down},
                                           {270, UnitDirection::Left},
                                           {315, UnitDirection::Left},  // 315 + 45 = 360 stays 360
                                           {316, UnitDirection::Up}}) {
        SCOPED_TRACE(c.yaw);
        view->transform()->SetRotation(Quaternion::Euler(0, c.yaw, 0));
        EXPECT_EQ(UtilitesUnits::GetDirection(view), c.direction);
    }
    EXPECT_EQ(UtilitesUnits::GetDirection(nullptr), UnitDirection::Up);
}

TEST_F(UnitViewUtilitesTest, TheSideOfABlowFromTheTwoFacings) {
    Unit* target = w.MakeView("Target");
    // The board adopts the rules unit, so the raw pointer stays usable as long as the fixture's
    // world does.
    KorvaneServer::ServerUnit* targetUnit = w.MakeRulesUnit(1, 1);
    target->SetUnit(targetUnit, false);
    targetUnit->SetDirection(UnitDirection::Up);
    Unit* damager = w.MakeView("Damager");
    KorvaneServer::ServerUnit* damagerUnit = w.MakeRulesUnit(1, 2);
    damager->SetUnit(damagerUnit, false);
    struct Case {
        UnitDirection damager;
        int32_t side;
    };
    // With the target facing Up, the side is the number of clockwise quarter turns from the
    // target's facing to the damager's, plus 2, modulo 4. Right is one turn, so 1 + 2 = 3; Left is
    // three turns, so 3 + 2 = 5, which wraps to 1. Equal facings give 2 and opposite ones give 0.
    for (const Case& c : std::vector<Case>{{UnitDirection::Up, 2},
                                           {UnitDirection::Down, 0},
                                           {UnitDirection::Right, 3},
                                           {UnitDirection::Left, 1}}) {
        SCOPED_TRACE(korv::EnumToString(c.damager));
        damagerUnit->SetDirection(c.damager);
        EXPECT_EQ(UtilitesUnits::GetDamageSide(damager, target), c.side);
    }
    // A second target facing shows that only the difference between the two counts. Going from
    // Left to Up crosses the end of the clockwise order, yet it is still one turn and gives 3, the
    // same as Right against Up.
    targetUnit->SetDirection(UnitDirection::Left);
    damagerUnit->SetDirection(UnitDirection::Up);  // one step clockwise of Left
    EXPECT_EQ(UtilitesUnits::GetDamageSide(damager, target), 3);
    // A missing damager gives 0, the same value as opposite facings, so a caller can't tell the
    // two apart by the result.
    EXPECT_EQ(UtilitesUnits::GetDamageSide(nullptr, target), 0);
}

TEST_F(UnitViewUtilitesTest, AnglesAndAimPointsFromThePositions) {
    Unit* attacker = w.MakeView("Attacker");
    Unit* target = w.MakeView("Target");
    attacker->transform()->SetPosition({0, 0, 0});
    target->transform()->SetPosition({3, 3, 0});
    EXPECT_NEAR(UtilitesUnits::GetAttackAngle(attacker, target), 45, 1e-4);
    EXPECT_EQ(UtilitesUnits::GetAttackAngle(nullptr, target), 0);
    // With both units on one point there is no direction to measure and the result is NaN. NaN
    // compares unequal even to itself, so the check needs isnan, and callers can't catch this case
    // with an equality test.
    target->transform()->SetPosition({0, 0, 0});
    EXPECT_TRUE(std::isnan(UtilitesUnits::GetAttackAngle(attacker, target))) << "one point";
    target->transform()->SetPosition({2, 0, 4});
    EXPECT_EQ(UtilitesUnits::GetHitPointPosition(attacker, target), Vector3(2, 0, 4));
    // The vector runs from the target back to the attacker, (0, 0, 0) - (2, 0, 4), and keeps its
    // full length; it is not normalized.
    EXPECT_EQ(UtilitesUnits::GetTargetDirection(attacker, target), Vector3(-2, 0, -4));
    EXPECT_EQ(UtilitesUnits::GetHitPointPosition(attacker, nullptr), Vector3::zero());
    EXPECT_EQ(UtilitesUnits::GetTargetDirection(nullptr, target), Vector3::zero());
}

TEST_F(UnitViewUtilitesTest, UpgradesOfTheTargetTypeDressTheModel) {
    using korv::engine::GameObject;
    GameObject* body = w.world.CreateGameObject("Body");
    for (const char* part : {"Relic", "Cape", "Other"}) {
        GameObject* o = w.world.CreateGameObject(part);
        o->transform()->SetParent(body->transform());
        // The parts start hidden, so a part that is active later was shown by equipping it.
        o->SetActive(false);
    }
    auto* accessories = body->AddComponent<UnitAccessories>();
    accessories->mesh = body;
    const auto skinned = [](UnitAccessories::Type type, const char* part) {
        UnitAccessories::Accessory a;
        a.type = type;
        a.bindType = UnitAccessories::BindType::Skinned;
        a.skinnedMeshName = part;
        return a;
    };
    accessories->accessoriesData = {skinned(UnitAccessories::Type::RelicFirst, "Relic"),
                                    skinned(UnitAccessories::Type::BackFirst, "Cape"),
                                    skinned(UnitAccessories::Type::ArmsFirst, "Other")};
    const auto upgrade = [](int32_t id, UpgradeData::TargetType target, int32_t visualBonus) {
        return korv::testing::RowOf<UpgradeData>(
            {{"id", id}, {"target_type", static_cast<int32_t>(target)}, {"visual_bonus", visualBonus}});
    };
    korv::testing::ClearedTables tables{&UpgradesDB::Instance()};
    // Only rows 1 and 4 pass both conditions, the HeroScout target and a visual bonus other than
    // -1. Row 2 carries the same bonus as row 4, so it differs from it only by its target.
    korv::testing::FillTable<UpgradesDB>({upgrade(1, UpgradeData::TargetType::HeroScout, 16),
                                          upgrade(2, UpgradeData::TargetType::HeroJuggernaut, 10),  // another target
                                          upgrade(3, UpgradeData::TargetType::HeroScout, -1),  // no visual bonus
                                          upgrade(4, UpgradeData::TargetType::HeroScout, 10)});
    // Worn before the update and granted by none of the account's upgrades, so it shows whether
    // the old accessories are taken off first.
    accessories->EquipAccessory(UnitAccessories::Type::ArmsFirst);
    AccountData account;
    // The ids are out of order, and 99 has no row in the table, so an owned upgrade that can't be
    // found must be skipped without stopping the rest.
    account.upgrades = {4, 2, 3, 1, 99};
    UtilitesUnits::UpdateUnitsVisualUpgrades(&account, body, UpgradeData::TargetType::HeroScout, nullptr);
    EXPECT_EQ(accessories->Equipped(),
              (std::vector<UnitAccessories::Type>{UnitAccessories::Type::BackFirst, UnitAccessories::Type::RelicFirst}));
    EXPECT_FALSE(body->transform()->Find("Other")->gameObject()->activeSelf()) << "removed first";

    UtilitesUnits::UpdateUnitsVisualUpgrades(nullptr, body, UpgradeData::TargetType::HeroScout, nullptr);
    EXPECT_TRUE(accessories->Equipped().empty()) << "no account: removal only";
    // There is nothing to compare here: the call passes by returning normally for an object
    // without UnitAccessories.
    UtilitesUnits::UpdateUnitsVisualUpgrades(&account, w.world.CreateGameObject("Bare"),
                                             UpgradeData::TargetType::HeroScout, nullptr);  // no accessories
}

// A camera at the origin looking along +z; a near box on layer 8 and a far one on layer 9,
// both under the middle of the screen; the pointer is the input manager's.
TEST(UtilitesUnitsPick, TheNearestColliderOfTheMaskUnderThePointer) {
    ViewWorld w;
    auto* camera = w.world.CreateGameObject("Camera")->AddComponent<korv::engine::Camera>();
    const auto box = [&](const char* name, int layer, float z) {
        GameObject* o = w.world.CreateGameObject(name);
        o->SetLayer(layer);
        o->transform()->SetPosition({0, 0, z});
        o->AddComponent<korv::engine::BoxCollider>();
        return o;
    };
    GameObject* near = box("Near", 8, 4);
    GameObject* far = box("Far", 9, 8);
    EXPECT_EQ(UtilitesUnits::GetGameObjectUnderCursor(camera, ~0), nullptr) << "no input manager";
    w.world.CreateGameObject("InputManager")->AddComponent<InputManager>();
    // Both boxes lie on the camera's axis, so this one screen point covers the far box as well as
    // the near one.
    const korv::engine::Vector3 middle = camera->WorldToScreenPoint({0, 0, 4});
    w.world.Service<korv::engine::InputState>().queue.MoveMouse({middle.x, middle.y});
    // The move is only queued; a frame has to run before the pointer that the helper reads is at
    // the new place.
    w.Frame();
    EXPECT_EQ(UtilitesUnits::GetGameObjectUnderCursor(camera, ~0), near);
    // The mask filters before the nearest hit is chosen: with only bit 9 set, the near box on
    // layer 8 does not block the far one.
    EXPECT_EQ(UtilitesUnits::GetGameObjectUnderCursor(camera, 1 << 9), far);
    EXPECT_EQ(UtilitesUnits::GetGameObjectUnderCursor(camera, 1 << 10), nullptr);
    EXPECT_EQ(UtilitesUnits::GetGameObjectUnderCursor(nullptr, ~0), nullptr);
    w.world.Service<korv::engine::InputState>().queue.MoveMouse({5, 5});
    w.Frame();
    EXPECT_EQ(UtilitesUnits::GetGameObjectUnderCursor(camera, ~0), nullptr) << "the pointer off both";
}

}  // namespace
