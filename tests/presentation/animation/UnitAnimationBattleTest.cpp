// The unit animation's battle events in a battle scene: a shot fired outside
// a logic, and the events the running logics hear.

#include <gtest/gtest.h>

#include <string>

#include "battle/ControllerWorld.h"
#include "battle/scene/SpawnObjectManager.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/Weapon.h"
#include "presentation/animation/UnitLegacyAnimation.h"

namespace unit_animation_battle_test {

using controller_test::ControllerWorld;
using controller_test::LevelWith;
using korv::engine::GameObject;

class UnitAnimationBattleTest : public ::testing::Test {
protected:
    // Builds the unit as a template first and instantiates it once its mesh child and animation
    // are in place, then hands it the gun as its first weapon, with no second one.
    UnitAnimationBattleTest() {
        GameObject* o = ControllerWorld::MakeViewTemplate(w.world, "Gunner");
        GameObject* mesh = w.world.CreateTemplate("Mesh");
        mesh->transform()->SetParent(o->transform(), false);
        o->AddComponent<UnitLegacyAnimation>()->mesh = mesh;
        animation = w.world.Instantiate(o)->GetComponent<UnitLegacyAnimation>();
        // A weapon firing its two entries in turn: none, then a slug.
        gun = w.world.CreateGameObject("Gun")->AddComponent<Weapon>();
        slug = w.world.CreateTemplate("Slug")->AddComponent<Bullet>();
        // The empty entry comes first so that a draw can be seen without a bullet being spawned.
        gun->bullets = {PrefabLink<Bullet>(), PrefabLink<Bullet>(slug)};
        animation->SetWeapon(gun, nullptr);
    }
    // The weapon drew its next entry.
    bool Fired() const { return gun->bullets.front().get() == slug; }
    int Events(const std::string& name) const {
        int count = 0;
        const std::string ending = "event " + name;
        // Matching the end of the line keeps "event Hit" from also counting "event HitCollider".
        // The length is compared first, because the unsigned subtraction would wrap around for a
        // shorter line.
        for (const std::string& line : w.log)
            count += line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
        return count;
    }

    ControllerWorld w{LevelWith({{1, 0}}), {"Hero"}};
    UnitLegacyAnimation* animation = nullptr;
    Weapon* gun = nullptr;
    Bullet* slug = nullptr;
};

TEST_F(UnitAnimationBattleTest, OutsideALogicTheWeaponFiresLevelAtAPointTenAhead) {
    auto* pools = w.world.CreateGameObject("Pools")->AddComponent<SpawnObjectManager>();
    pools->CreateObjectsPool(slug->gameObject(), 1);
    gun->transform()->SetPosition({0, 1, 0});
    // The precondition of the whole test: with a logic running, the same message would fire
    // nothing.
    ASSERT_FALSE(w.logic->LogicProcessorIsWorking());
    animation->gameObject()->SendMessage("OnHitSpawnBullet");
    EXPECT_TRUE(Fired()) << "the empty entry was drawn";
    // The first call used up the empty entry, so this second one draws the slug and puts a real
    // bullet in flight.
    animation->OnHitSpawnBullet();
    const std::vector<GameObject*> shots = pools->PoolOf(slug->gameObject());
    // The pool was made with one object and still has one, so the shot reused that object.
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_TRUE(shots[0]->activeSelf());
    const Bullet* shot = shots[0]->GetComponent<Bullet>();
    // From the muzzle at height 1 to (0, 1, 10): the unit faces +z from the origin.
    EXPECT_NEAR(shot->distance(), 10.0f, 1e-4f);
    EXPECT_NEAR(shot->direction().z, 1.0f, 1e-5f);
    EXPECT_NEAR(shot->direction().y, 0.0f, 1e-5f);
}

TEST_F(UnitAnimationBattleTest, WhileALogicRunsNothingIsFiredButTheLogicHearsTheShot) {
    // Queues a card's logic; the frame stepped after it gets the processor working, which the
    // assertion confirms before anything is sent.
    w.logic->GetLogicProcessor().Add(nullptr, KorvaneServer::GameData::CardsDB::Get(logic_test::USE_CARD), 0, -1, 2);
    w.world.Step(0.02f);
    ASSERT_TRUE(w.logic->LogicProcessorIsWorking());
    // Drops what starting the logic has logged, so the counts below cover just the events sent
    // from here on.
    w.log.clear();
    animation->gameObject()->SendMessage("OnHitSpawnBullet");
    // The empty entry is still in front: the gun was not asked for a bullet, although the event
    // itself is logged once.
    EXPECT_FALSE(Fired());
    EXPECT_EQ(Events("HitSpawnBullet"), 1);
    animation->gameObject()->SendMessage("OnHit");
    animation->gameObject()->SendMessage("OnHitCollider");
    animation->gameObject()->SendMessage("OnJump");
    EXPECT_EQ(Events("Hit"), 1);
    EXPECT_EQ(Events("HitCollider"), 1);
    EXPECT_EQ(Events("Jump"), 1);
}

TEST_F(UnitAnimationBattleTest, WithoutWeaponTheEventIsStillSent) {
    w.logic->GetLogicProcessor().Add(nullptr, KorvaneServer::GameData::CardsDB::Get(logic_test::USE_CARD), 0, -1, 2);
    w.world.Step(0.02f);
    // Takes the gun away again. The missing weapon must not stop the event from reaching the
    // running logic.
    animation->SetWeapon(nullptr, nullptr);
    w.log.clear();
    animation->OnHitSpawnBullet();
    EXPECT_EQ(Events("HitSpawnBullet"), 1);
}

}  // namespace unit_animation_battle_test
