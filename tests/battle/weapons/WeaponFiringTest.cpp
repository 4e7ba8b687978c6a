// Firing: the bullets used in turn, level shots, the muzzle (and the weapon's
// own node without one), the flight time; the shot-sound draw; the template
// table; the effect point switcher.

#include <gtest/gtest.h>

#include "battle/weapons/WeaponFxHolder.h"
#include "core/Log.h"
#include "battle/weapons/WeaponWorld.h"

namespace {

using weapon_test::CardData;
using weapon_test::GameObject;
using weapon_test::json;
using weapon_test::Vector3;
using weapon_test::WeaponWorld;

// Bullets A, B and C fly 1, 2 and 4 units a second.
void AddBullets(WeaponWorld& w) {
    // The speeds are powers of two, so a flight of 4 units takes exactly 4, 2 or 1 s. The rotation
    // test can therefore compare whole lists of times for equality, and each time tells which
    // bullet was fired.
    w.AddBullet("A", "Bullet", {{"speed", 1}});
    w.AddBullet("B", "Bullet", {{"speed", 2}});
    w.AddBullet("C", "Bullet", {{"speed", 4}});
}

// Writes the template and instantiates it directly, without asking the weapon manager. The holder
// argument carries fields for the gun's WeaponFxHolder, so a test can take away or replace its
// muzzle.
Weapon* MakeGun(WeaponWorld& w, json bullets, json holder = json::object()) {
    w.AddWeapon("Gun", 5, {{"attachType", 1}, {"bullets", std::move(bullets)}}, std::move(holder));
    Weapon* gun = w.world.Instantiate(korv::engine::Resources::Load<GameObject>("Prefabs/Weapons/Gun"))->GetComponent<Weapon>();
    gun->transform()->SetPosition({0, 0, -1});  // the muzzle at the origin
    return gun;
}

// The number of expected times also sets how many shots are fired. A time of 0 stands for a shot
// that launched nothing.
struct RotationCase {
    std::vector<std::string> bullets;
    std::vector<float> times;
};

class BulletRotation : public ::testing::TestWithParam<RotationCase> {};

TEST_P(BulletRotation, ShotsUseTheBulletsInTurn) {
    WeaponWorld w;
    AddBullets(w);
    json list = json::array();
    // An empty name becomes a JSON null, which keeps its place in the list but names no bullet.
    for (const auto& b : GetParam().bullets) list.push_back(b.empty() ? json() : json("Prefabs/Bullets/" + b));
    Weapon* gun = MakeGun(w, list);
    std::vector<float> times;
    for (size_t shot = 0; shot < GetParam().times.size(); ++shot) times.push_back(gun->SpawnBullet({0, 0, 4}, false));
    EXPECT_EQ(times, GetParam().times);
}

// Five shots with three bullets show the wrap: 4/1, 4/2 and 4/4 s, then A and B again. An empty
// list must return 0 for each shot and not fail on the turn count.
INSTANTIATE_TEST_SUITE_P(Weapons, BulletRotation,
                         ::testing::Values(RotationCase{{"A"}, {4, 4, 4}},
                                           RotationCase{{"A", "B", "C"}, {4, 2, 1, 4, 2}},
                                           RotationCase{{}, {0, 0}},
                                           // an empty entry fires nothing and still takes its turn
                                           RotationCase{{"B", ""}, {2, 0, 2}}));

TEST(WeaponFiring, AShotStartsAtTheMuzzleAndAlignedFliesLevel) {
    WeaponWorld w;
    AddBullets(w);
    Weapon* gun = MakeGun(w, {"Prefabs/Bullets/B"});
    gun->transform()->SetPosition({0, 1, -1});
    // Aligning drops the target's height of 5 to the muzzle's 1. Without it the way would be about
    // 7.2 units and the time about 3.6 s.
    EXPECT_FLOAT_EQ(gun->SpawnBullet({0, 5, 6}, true), 3.0f);  // 6 units level at 2 per second
    GameObject* prefab = korv::engine::Resources::Load<GameObject>("Prefabs/Bullets/B");
    // Read before the second shot below, while the first pooled object is the only one in flight.
    Bullet* shot = w.pool->PoolOf(prefab)[0]->GetComponent<Bullet>();
    EXPECT_EQ(shot->transform()->position(), Vector3(0, 1, 0));
    EXPECT_EQ(shot->direction(), Vector3(0, 0, 1));
    // Not aligned, but the target is already at the muzzle's height, so the way is 2 units at 2
    // per second.
    EXPECT_FLOAT_EQ(gun->SpawnBullet({0, 1, 2}, false), 1.0f);
}

// Without a muzzle and alternatives the holder gives none: the weapon fires from its own node.
TEST(WeaponFiring, WithoutAnyMuzzleTheWeaponFiresFromItsOwnNode) {
    WeaponWorld w;
    AddBullets(w);
    Weapon* gun = MakeGun(w, {"Prefabs/Bullets/A"}, {{"point", nullptr}});
    EXPECT_EQ(gun->GetWeaponFx()->GetSpawnBulletPoint(), nullptr);
    EXPECT_EQ(gun->GetSpawnBulletPoint(), gun->transform());
    // The weapon's node stands one unit behind the origin, which makes the way 3 units. A shot
    // from the usual muzzle would take 2 s.
    EXPECT_FLOAT_EQ(gun->SpawnBullet({0, 0, 2}, false), 3.0f);  // from (0, 0, -1)
}

TEST(WeaponFiring, AlternativeMuzzlesAreDrawnWhenThereIsNoMainOne) {
    WeaponWorld w;
    AddBullets(w);
    Weapon* gun = MakeGun(w, {"Prefabs/Bullets/A"}, {{"point", nullptr}, {"points", {"Gun/Muzzle", "Gun/Body"}}});
    bool muzzle = false, body = false;
    // The muzzle is drawn anew on each call, so both flags are gathered over many calls. If the
    // draw is even, 40 calls miss one of the two points with a chance of about 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        const auto* point = gun->GetSpawnBulletPoint();
        muzzle = muzzle || point->name() == "Muzzle";
        body = body || point->name() == "Body";
    }
    EXPECT_TRUE(muzzle && body);
}

struct DrawCase {
    std::vector<std::string> ids;
};

class SoundDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(SoundDraw, NeverRepeatsAnIdUnlessItIsTheOnlyOne) {
    WeaponWorld w;
    GameObject* o = w.world.CreateGameObject("Gun");
    auto* fx = o->AddComponent<WeaponFxHolder>();
    const auto& ids = GetParam().ids;
    std::string previous;
    for (int i = 0; i < 50; ++i) {
        const std::string id = fx->DrawSoundId(ids);
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end());
        // A single id has to repeat, so the check for a change only applies to longer lists.
        if (ids.size() > 1) {
            EXPECT_NE(id, previous);
        }
        EXPECT_EQ(fx->lastRnd, id);
        previous = id;
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, SoundDraw,
                         ::testing::Values(DrawCase{{"a"}}, DrawCase{{"a", "b"}}, DrawCase{{"a", "b", "c"}}));

TEST(WeaponFiring, AnEmptyShotSoundIdIsLogged) {
    WeaponWorld w;
    CapturingLogSink log;
    GameObject* o = w.world.CreateGameObject("Gun");
    auto* fx = o->AddComponent<WeaponFxHolder>();
    fx->PlayShotSound();  // no ids: nothing
    // Checked between the two calls, so the warning found later can only come from the second one.
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    fx->shotSoundsId = {""};
    fx->PlayShotSound();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing sound weapon: Gun"));
}

TEST(WeaponFiring, TheTableLoadsTemplatesByIdNameOrTheCardsDefault) {
    WeaponWorld w;
    w.AddWeapon("Gun", 5, {{"attachType", 1}});
    w.AddWeapon("Fists", WeaponManager::DEFAULT_WEAPON_ID, {{"attachType", 5}});
    const CardData* rifle = w.AddCard(1, 10);
    const CardData* none = w.AddCard(2, 0);
    // The first card is looked up again after the second AddCard, so the pointer returned by the
    // earlier call is not used past that point.
    rifle = KorvaneServer::GameData::CardsDB::Get(1);
    // Card 1 names look 10, which leads to the gun with id 5. Card 2 has look 0 and gets the
    // default weapon, whereas a null card gets nothing at all.
    EXPECT_EQ(w.manager->GetWeapon(rifle)->name(), "Gun");
    EXPECT_EQ(w.manager->GetWeapon(none)->name(), "Fists");
    EXPECT_EQ(w.manager->GetWeapon(nullptr), nullptr);
    EXPECT_EQ(w.manager->GetWeaponByName("Fists")->id, WeaponManager::DEFAULT_WEAPON_ID);
    EXPECT_EQ(w.manager->GetWeaponById(77), nullptr);
    // The fists were added last, so this removes the default entry. The same card then yields null
    // instead of some other weapon.
    w.manager->weapons.pop_back();
    EXPECT_EQ(w.manager->GetWeapon(none), nullptr);
}

TEST(WeaponFiring, HitEffectsFallBackToTheDefault) {
    WeaponWorld w;
    GameObject* o = w.world.CreateGameObject("Gun");
    auto* fx = o->AddComponent<WeaponFxHolder>();
    GameObject* blood = w.world.CreateTemplate("Blood");
    GameObject* sparks = w.world.CreateTemplate("Sparks");
    fx->hitEffects = {{EffectsUnitType::Vexite, blood}, {EffectsUnitType::Machine, sparks}};
    EXPECT_EQ(fx->GetOnHitEffect(EffectsUnitType::Machine), sparks);
    // A type missing from the list yields null as long as no default is set. Once one is set,
    // another unlisted type gets it.
    EXPECT_EQ(fx->GetOnHitEffect(EffectsUnitType::Brinewarden), nullptr);
    fx->defaultHitEffect = blood;
    EXPECT_EQ(fx->GetOnHitEffect(EffectsUnitType::XRaySkull), blood);
}

TEST(WeaponFiring, EffectsPlayPooledAtTheEffectPointAndClearWithTheLook) {
    WeaponWorld w;
    w.WriteTemplate("Prefabs/Effects/Flash", {{"name", "Flash"}});
    Weapon* gun = MakeGun(w, json::array(), {{"effectPoint", "Gun/Muzzle"}, {"effects", {"Prefabs/Effects/Flash"}}});
    WeaponFxHolder* fx = gun->GetWeaponFx();
    // The list has one entry, so index 1 must be ignored. The single child counted below comes
    // from the call with index 0.
    fx->PlayEffect(1, nullptr);  // outside the list
    fx->PlayEffect(0, nullptr);
    korv::engine::Transform* muzzle = gun->transform()->Find("Muzzle");
    ASSERT_EQ(muzzle->childCount(), 1);
    EXPECT_EQ(muzzle->GetChild(0)->localPosition(), Vector3::zero());
    gun->Setup(10);
    EXPECT_EQ(muzzle->childCount(), 0);
    GameObject* flash = korv::engine::Resources::Load<GameObject>("Prefabs/Effects/Flash");
    // The copy has left the muzzle, yet the pool still lists its four objects: clearing hands the
    // effect back instead of using it up.
    EXPECT_EQ(w.pool->PoolOf(flash).size(), 4u);
}

TEST(WeaponFiring, TheEffectPointSwitcherLendsItsPointWhileEnabled) {
    WeaponWorld w;
    CapturingLogSink log;
    // Built as a template so that the switcher gets its holder and point before it is first
    // enabled. On a live object, as with Lone below, it is enabled inside AddComponent, when both
    // are still unset.
    GameObject* o = w.world.CreateTemplate("Gun");
    auto* fx = o->AddComponent<WeaponFxHolder>();
    GameObject* a = w.world.CreateTemplate("A");
    GameObject* b = w.world.CreateTemplate("B");
    a->transform()->SetParent(o->transform(), false);
    b->transform()->SetParent(o->transform(), false);
    fx->effectPoint = a->transform();
    auto* switcher = o->AddComponent<WeaponEffectPointSwitcher>();
    switcher->holder = fx;
    switcher->effectPoint = b->transform();
    GameObject* made = w.world.Instantiate(o);
    auto* holder = made->GetComponent<WeaponFxHolder>();
    auto* madeSwitcher = made->GetComponent<WeaponEffectPointSwitcher>();
    // Instantiating has already enabled the copy's switcher, so B is in place without a call.
    // Names are compared because the copy has its own nodes, not the template's A and B.
    EXPECT_EQ(holder->effectPoint->name(), "B");
    // Switching off must bring back the point the holder had before, so the switcher has to
    // remember it. Switching on again repeats the exchange.
    madeSwitcher->SetEnabled(false);
    EXPECT_EQ(holder->effectPoint->name(), "A");
    madeSwitcher->SetEnabled(true);
    EXPECT_EQ(holder->effectPoint->name(), "B");

    GameObject* lone = w.world.CreateGameObject("Lone");
    // The holder is still null when the component is enabled here. It logs the object's name and
    // switches itself off.
    auto* broken = lone->AddComponent<WeaponEffectPointSwitcher>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing holder of effect point: Lone"));
    EXPECT_FALSE(broken->enabled());
}

}  // namespace
