// The hit timing of a card use: the result applied at the first hit event
// only while every hit plays on every target, bullets that apply it when they
// land, damage texts held back in x-ray until the controller is cleared, and
// events that do not fit the timing.

#include <gtest/gtest.h>

#include "battle/logic/ScriptedAnimation.h"
#include "battle/logic/UseEffectsController.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "battle/weapons/WeaponWorld.h"
#include "presentation/effects/DamageTextSpawner.h"

namespace {

using logic_test::ScriptedAnimation;
using weapon_test::GameObject;
using weapon_test::WeaponWorld;
using EffectsType = UseEffectsController::Type;
using IconType = DamageTextSpawner::SpawnText::IconType;
using Units = std::vector<Unit*>;

constexpr int32_t SHOOTER_ID = 1;

// A shooter (rules id 1) with a pistol whose slugs fly 10 units a second, and targets that
// hold floating texts and a scripted animation.
struct EffectsWorld {
    WeaponWorld w;
    Unit* shooter = nullptr;
    int applied = 0;

    EffectsWorld() {
        w.AddWeapon("Pistol", 1, {{"attachType", 1}, {"handType", 1}, {"bullets", {"Prefabs/Bullets/Slug"}}});
        w.AddBullet("Slug", "Bullet", {{"speed", 10}});
        shooter = w.MakeUnit("Shooter");
        shooter->SetUnit(w.MakeRulesUnit(SHOOTER_ID), false);
        shooter->transform()->SetPosition({0, 0, 0});
    }
    // A target at the point.
    Unit* Target(const std::string& name, korv::engine::Vector3 at, int32_t rulesId) {
        GameObject* o = w.world.CreateTemplate(name);
        o->AddComponent<Unit>();
        o->AddComponent<DamageTextSpawner>();
        o->AddComponent<Health>();
        ScriptedAnimation::Register();
            o->AddComponent<ScriptedAnimation>();
        Unit* target = w.world.Instantiate(o)->GetComponent<Unit>();
        target->SetUnit(w.MakeRulesUnit(rulesId, 0, 1), false);
        target->transform()->SetPosition(at);
        return target;
    }
    static ScriptedAnimation* Animation(Unit* unit) { return static_cast<ScriptedAnimation*>(unit->GetAnimation()); }
    static int Texts(Unit* unit) { return unit->GetHealth()->GetDamageQueueCount(); }
    // The use's result: applied, it leaves that many damage texts of the shooter on each target.
    std::function<void()> Apply(std::vector<Unit*> targets = {}, int texts = 0) {
        return [this, targets, texts] {
            ++applied;
            for (Unit* target : targets)
                for (int k = 0; k < texts; ++k)
                    target->GetHealth()->AddToDamageSpawner(DamageTextSpawner::SpawnText(IconType::Damage, 5, SHOOTER_ID));
        };
    }
};

TEST(UseEffectsController, AHitAttackAppliesTheResultAtTheFirstHitOnlyAndEveryHitHitsEveryTarget) {
    EffectsWorld e;
    Unit* a = e.Target("A", {0, 0, 3}, 2);
    Unit* b = e.Target("B", {1, 0, 3}, 3);
    UseEffectsController effects;
    effects.Init(EffectsType::Hit, e.shooter, Units{a, b}, e.Apply({a, b}, 2), false);
    ASSERT_TRUE(effects.isPrepared());
    effects.Init(EffectsType::BulletsHit, e.shooter, Units{a}, e.Apply(), false);
    EXPECT_EQ(effects.type(), EffectsType::Hit) << "a second preparation is ignored";

    effects.OnHitEvent(GameLogicEvents::HitSpawnBullet, nullptr);
    effects.OnHitEvent(GameLogicEvents::HitCollider, nullptr);
    EXPECT_EQ(e.applied, 0) << "events of another timing";

    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    EXPECT_EQ(e.applied, 1);
    EXPECT_EQ(EffectsWorld::Animation(a)->takeDamages, 1);
    EXPECT_EQ(EffectsWorld::Animation(b)->takeDamages, 1);
    EXPECT_EQ(EffectsWorld::Texts(a), 1) << "one held text released per hit";
    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    EXPECT_EQ(e.applied, 1) << "applied once";
    EXPECT_EQ(EffectsWorld::Animation(a)->takeDamages, 2);
    EXPECT_EQ(EffectsWorld::Animation(b)->takeDamages, 2);
    EXPECT_EQ(EffectsWorld::Texts(b), 0);
    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    EXPECT_EQ(EffectsWorld::Animation(a)->takeDamages, 2) << "no text left: the target is finished";
    EXPECT_EQ(effects.finishedTargets().size(), 2u);

    effects.Clear();
    EXPECT_FALSE(effects.isPrepared());
    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    EXPECT_EQ(e.applied, 1);
}

// The action holds back the targets' own death animations. A target it kills
// before its damage is counted (a dead unit takes no damage text) still falls
// at its hit; one killed with a text to show falls with it, and only once.
TEST(UseEffectsController, ATargetKilledByTheActionFallsOnceAtItsHit) {
    EffectsWorld e;
    Unit* untold = e.Target("A", {0, 0, 3}, 2);
    Unit* told = e.Target("B", {1, 0, 3}, 3);
    UseEffectsController effects;
    effects.Init(EffectsType::Hit, e.shooter, Units{untold, told}, [&] {
        e.Apply({told}, 1)();
        untold->OnDeath();
        told->GetHealth()->health = 0;
        told->OnDeath();
    }, false);
    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    EXPECT_EQ(EffectsWorld::Animation(untold)->deaths, 1);
    EXPECT_EQ(EffectsWorld::Animation(told)->deaths, 1);
    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    EXPECT_EQ(EffectsWorld::Animation(told)->deaths, 1) << "finished at the next hit without a second fall";
    EXPECT_EQ(effects.finishedTargets().size(), 2u);
}

TEST(UseEffectsController, ABulletAppliesTheResultWhenItLandsNotWhenItIsFired) {
    EffectsWorld e;
    const auto* card = e.w.AddCard(101, WeaponWorld::LookOf(1));
    e.shooter->EquipWeapon(card, 1);
    e.shooter->UseWeapon(card);
    ASSERT_NE(e.shooter->GetWeapon(true), nullptr);
    Unit* target = e.Target("A", {0, 0, 5}, 2);
    UseEffectsController effects;
    effects.Init(EffectsType::BulletsHit, e.shooter, Units{target}, e.Apply({target}, 1), false);
    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    effects.OnHitEvent(GameLogicEvents::HitSpawnBullet, nullptr);
    ASSERT_EQ(effects.bulletTimers().size(), 1u);
    const float flight = effects.bulletTimers()[0].timer;
    EXPECT_GT(flight, 0.3f);
    EXPECT_EQ(e.applied, 0) << "fired, not landed";
    int frames = 0;
    while (e.applied == 0 && frames < 100) {
        e.w.Frame(0.05f);
        effects.Update();
        ++frames;
    }
    EXPECT_EQ(e.applied, 1);
    EXPECT_NEAR(frames * 0.05f, flight, 0.051f);
    EXPECT_EQ(EffectsWorld::Animation(target)->takeDamages, 1);
    EXPECT_TRUE(effects.bulletTimers().empty());
}

TEST(UseEffectsController, InXRayTheHeldTextsAppearOnlyAfterClear) {
    EffectsWorld e;
    Unit* target = e.Target("A", {0, 0, 3}, 2);
    UseEffectsController effects;
    effects.Init(EffectsType::Hit, e.shooter, Units{target}, e.Apply({target}, 2), true);
    effects.OnHitEvent(GameLogicEvents::Hit, nullptr);
    EXPECT_EQ(e.applied, 1);
    EXPECT_EQ(EffectsWorld::Animation(target)->xRayTakeDamages, 1);
    e.w.Frames(10, 0.1f);
    EXPECT_EQ(EffectsWorld::Texts(target), 2) << "held while the use plays";
    effects.Clear();
    e.w.Frames(10, 0.1f);
    EXPECT_EQ(EffectsWorld::Texts(target), 0) << "released at the spawner's own pace";
}

TEST(UseEffectsController, WithoutUnitActionOrTargetsItIsNotPrepared) {
    EffectsWorld e;
    Unit* target = e.Target("A", {0, 0, 3}, 2);
    UseEffectsController effects;
    effects.Init(EffectsType::Hit, nullptr, Units{target}, e.Apply(), false);
    EXPECT_FALSE(effects.isPrepared());
    effects.Init(EffectsType::Hit, e.shooter, Units{}, e.Apply(), false);
    EXPECT_FALSE(effects.isPrepared());
    effects.Init(EffectsType::Hit, e.shooter, Units{target}, nullptr, false);
    EXPECT_FALSE(effects.isPrepared());
}

}  // namespace
