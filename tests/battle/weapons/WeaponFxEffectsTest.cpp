// The holder's art effects: an effect that carries an art animation plays in
// place (no copy) and is kept for its target distance; a spawned copy that
// takes a target distance gets it at once and again at each update.

#include <gtest/gtest.h>

#include "battle/weapons/WeaponFxHolder.h"
#include "battle/weapons/WeaponWorld.h"
#include "presentation/effects/fxQuellshadeAttackRanged.h"
#include "presentation/effects/fxWraithAttackRanged.h"

namespace weapon_fx_effects_test {

using weapon_test::GameObject;
using weapon_test::json;
using weapon_test::Vector3;
using weapon_test::WeaponWorld;

// A shot object named `name` with a bolt, an aim point and a trail; `root`
// is its path in its template.
json ShotObject(const std::string& name, const std::string& root, const std::string& type) {
    // One particle system serves all three particle fields, which keeps the object small. Paths
    // count from the template's top node, so a shot nested in the gun needs the root "Gun/Shot"
    // and not just its own name.
    const std::string trail = root + "/Trail";
    return {{"name", name},
            {"components",
             {{{"type", type},
               {"fields",
                {{"BulletObject", root + "/Bolt"},
                 {"TargetPoint", root + "/Aim"},
                 {"StartPoint", root},
                 {"ParticleTrail", trail},
                 {"ParticleShot", trail},
                 {"ParticleTargetFX", trail}}}}}},
            {"children",
             {{{"name", "Bolt"}},
              {{"name", "Aim"}},
              {{"name", "Trail"}, {"components", {{{"type", "ParticleSystem"}}}}}}}};
}

// The members are initialised before the constructor's body runs, so w is ready there although it
// is declared further down. The muzzle stays null until Gun has been called.
struct HolderWorld {
    HolderWorld() {
        shooter = w.MakeUnit("Shooter");
        target = w.MakeUnit("Target");
        target->transform()->SetPosition({0, 0, 5});
    }
    // The holder's units are set by hand, since the gun is never equipped by a unit. This happens
    // before any effect is played, because PlayEffect already uses their distance for a spawned
    // copy.
    WeaponFxHolder* Gun(json holder, json extraChildren = json::array()) {
        w.AddWeapon("Gun", 5, {{"attachType", 1}}, std::move(holder), std::move(extraChildren));
        GameObject* gun = w.world.Instantiate(korv::engine::Resources::Load<GameObject>("Prefabs/Weapons/Gun"));
        muzzle = gun->transform()->Find("Muzzle");
        WeaponFxHolder* fx = gun->GetComponent<WeaponFxHolder>();
        fx->Unit = shooter;
        fx->Target = target;
        return fx;
    }
    WeaponWorld w;
    Unit* shooter = nullptr;
    Unit* target = nullptr;
    korv::engine::Transform* muzzle = nullptr;
};

TEST(WeaponFxEffects, ASpawnedCopyThatTakesADistanceGetsItAtOnceAndAtEachUpdate) {
    HolderWorld h;
    h.w.WriteTemplate("Prefabs/Effects/Beam", ShotObject("Beam", "Beam", "fxWraithAttackRanged"));
    WeaponFxHolder* fx = h.Gun({{"effectPoint", "Gun/Muzzle"}, {"effects", {"Prefabs/Effects/Beam"}}});
    fx->PlayEffect(0, nullptr);
    ASSERT_EQ(h.muzzle->childCount(), 1);
    GameObject* copy = h.muzzle->GetChild(0)->gameObject();
    auto* beam = copy->GetComponent<fxWraithAttackRanged>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(fx->LastIDirection(), beam);
    // The aim point takes the distance as its local z, so it says how far away the target is, not
    // in which direction.
    EXPECT_EQ(beam->TargetPoint->localPosition(), Vector3(0, 0, 5)) << "the shooter-to-target distance";

    // At (3, 0, 4) the target is still 5 units from the shooter, so this move leaves the distance
    // unchanged. The next one, to (0, 0, 7), makes the update visible.
    h.target->transform()->SetPosition({3, 0, 4});
    h.w.Frame();
    h.target->transform()->SetPosition({0, 0, 7});
    fx->UpdateDistanceToTarget();
    EXPECT_EQ(beam->TargetPoint->localPosition(), Vector3(0, 0, 7));

    // The unit itself moves on to 9, so an aim point still at 7 proves that the update did nothing
    // once the holder's target was cleared.
    fx->Target = nullptr;
    h.target->transform()->SetPosition({0, 0, 9});
    fx->UpdateDistanceToTarget();
    EXPECT_EQ(beam->TargetPoint->localPosition(), Vector3(0, 0, 7)) << "nothing without a target";
}

TEST(WeaponFxEffects, AnEffectWithAnArtAnimationPlaysInPlaceAndIsKeptForItsDistance) {
    HolderWorld h;
    // The effect's path names a child of the gun itself, not a separate template, which is what
    // lets it be played where it is.
    WeaponFxHolder* fx = h.Gun({{"effectPoint", "Gun/Muzzle"}, {"effects", {"Gun/Shot"}}},
                               json::array({ShotObject("Shot", "Gun/Shot", "fxQuellshadeAttackRanged")}));
    auto* shot = fx->transform()->Find("Shot")->gameObject()->GetComponent<fxQuellshadeAttackRanged>();
    // The shot switches itself off during its first frame. Without this frame it would still be
    // on, and the check after PlayEffect would not show that playing it switched it on.
    h.w.Frame();
    ASSERT_FALSE(shot->gameObject()->activeSelf()) << "the weapon's own shot waits switched off";
    fx->PlayEffect(0, nullptr);
    EXPECT_TRUE(shot->gameObject()->activeSelf()) << "played in place";
    EXPECT_EQ(shot->shotState, "delay");
    EXPECT_EQ(h.muzzle->childCount(), 0) << "no copy is made";
    EXPECT_EQ(fx->LastIDirection(), shot);
    // Unlike a spawned copy, which gets its distance within PlayEffect, this shot keeps its aim
    // point at zero until UpdateDistanceToTarget is called, so that call must follow.
    EXPECT_EQ(shot->TargetPoint->localPosition(), Vector3::zero()) << "an in-place effect waits for the update";
    fx->UpdateDistanceToTarget();
    EXPECT_EQ(shot->TargetPoint->localPosition(), Vector3(0, 0, 5));
}

}  // namespace weapon_fx_effects_test
