// The unit animation's own rules on the clip-driven variant: the turn rule,
// the hit effect's choice, anchor and flags, hiding and showing, the event
// effects, the weapons in the hands, the death without animation and the
// clip questions; the turret's idle turning.

#include <gtest/gtest.h>

#include <string>

#include "battle/scene/SpawnObjectManager.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "core/Log.h"
#include "engine/render/Renderer.h"
#include "presentation/animation/AnimationWorld.h"
#include "presentation/animation/TurretIdleAnimation.h"
#include "presentation/effects/Disappear.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/fxDeath.h"

namespace unit_animation_test {

using animation_test::AnimationWorld;
using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Renderer;
using korv::engine::Transform;
using korv::engine::Vector3;
using TurnType = UnitAnimation::TurnType;
using Family = EffectsManager::UnitType;

// The one weapon type used both as a key in the effect lists and as the type of the test rifle, so
// a lookup by weapon finds its entry.
constexpr auto kRifle = Weapon::Type::HeavyKestrun_3;

// ---- the turn rule ----

struct TurnRuleCase {
    float oldYaw, newYaw;
    TurnType type;
    // The time as a share of rotateTime, or -1 for fullRotateTime.
    float share;
};

class TurnRule : public ::testing::TestWithParam<TurnRuleCase> {};

TEST_P(TurnRule, GivesTheClipAndTheTime) {
    AnimationWorld w;
    UnitLegacyAnimation* a = w.MakeLegacy("Soldier");
    const TurnRuleCase& c = GetParam();
    // The outputs start at None and -1. In the case from 10 to 13 degrees the expected type is
    // None as well, so it is the time, 0 instead of -1, that proves the outputs were written.
    TurnType type = TurnType::None;
    float time = -1;
    a->GetTurnTypeAndTime(Quaternion::Euler(0, c.oldYaw, 0), Quaternion::Euler(0, c.newYaw, 0), type, time);
    EXPECT_EQ(type, c.type);
    // A partial turn takes its share of a right angle: 45 degrees take 45 / 90 = 0.5 of
    // rotateTime. A turn about has a time of its own, fullRotateTime, and the share is not used.
    EXPECT_FLOAT_EQ(time, c.share < 0 ? a->fullRotateTime : a->rotateTime * c.share);
}

// The fraction of a degree is dropped, so 45.7 takes the same time as 45. A difference of 3
// degrees is no turn, while 5 degrees take 5 / 90. The way across zero is not shortened: from 350
// to 20 and from 20 to 350 both give Left with the whole rotateTime.
INSTANTIATE_TEST_SUITE_P(
    UnitAnimation, TurnRule,
    ::testing::Values(TurnRuleCase{0, 90, TurnType::Right, 1}, TurnRuleCase{90, 0, TurnType::Left, 1},
                      TurnRuleCase{0, 180, TurnType::Back, -1}, TurnRuleCase{10, 13, TurnType::None, 0},
                      TurnRuleCase{0, 45, TurnType::Right, 0.5f}, TurnRuleCase{0, 5, TurnType::Right, 5.0f / 90},
                      TurnRuleCase{0, 45.7f, TurnType::Right, 0.5f}, TurnRuleCase{315, 0, TurnType::Left, 1},
                      // Exactly 135 and 225 degrees are no turn about.
                      TurnRuleCase{0, 135, TurnType::Left, 1}, TurnRuleCase{0, 225, TurnType::Left, 1},
                      TurnRuleCase{135, 0, TurnType::Left, 1}, TurnRuleCase{270, 0, TurnType::Right, 1},
                      TurnRuleCase{0, 270, TurnType::Left, 1}, TurnRuleCase{350, 20, TurnType::Left, 1},
                      TurnRuleCase{20, 350, TurnType::Left, 1}, TurnRuleCase{0, 200, TurnType::Back, -1}));

// ---- the hit effect ----

class HitEffectTest : public ::testing::Test {
protected:
    HitEffectTest() {
        pools = w.world.CreateGameObject("Pools")->AddComponent<SpawnObjectManager>();
        GameObject* holder = w.world.CreateGameObject("Effects");
        // The holder is inactive while the lists are filled and is activated after that, so the
        // manager wakes up with its catalogue complete.
        holder->SetActive(false);
        effects = holder->AddComponent<EffectsManager>();
        // The catalogue is keyed by the target's family and then by the weapon that hit it; None_0
        // is the entry used when there is no damage weapon.
        effects->onHitEffects = {
            {Family::Brinewarden, nullptr, {{Weapon::Type::None_0, Template("BrineNone")}, {kRifle, Template("BrineRifle")}}},
            {Family::XRaySkull, nullptr, {{kRifle, Template("SkullRifle")}}},
        };
        effects->xRayAdditionalEffects = {{kRifle, Template("XRayExtra")}};
        holder->SetActive(true);
    }
    GameObject* Template(const std::string& name) { return w.world.CreateTemplate(name); }
    // A rifle, with an effects holder that has its own effect for Brinewarden and XRaySkull targets.
    Weapon* Rifle(bool withHolder, bool playHitInRoot = false) {
        // The weapon and its holder are set up on a template and instantiated at the end, so both
        // components find each other's settings at creation.
        GameObject* o = w.world.CreateTemplate("Rifle");
        o->AddComponent<Weapon>()->type = kRifle;
        if (withHolder) {
            auto* fx = o->AddComponent<WeaponFxHolder>();
            // The holder has an effect for both families on purpose of the skull case: the
            // catalogue's effect must win there although the weapon offers its own.
            fx->hitEffects = {{EffectsUnitType::Brinewarden, Template("OwnBrine")},
                              {EffectsUnitType::XRaySkull, Template("OwnSkull")}};
            fx->randomizeHitEffect = false;
            fx->rotateHitEffect = false;
            fx->playHitInRoot = playHitInRoot;
        }
        return w.world.Instantiate(o)->GetComponent<Weapon>();
    }
    // The names of the node's children (the spawned effects).
    static std::string Children(const Transform* node) {
        std::string names;
        for (const Transform* child : node->children())
            if (child->gameObject()->activeSelf()) names += (names.empty() ? "" : ",") + child->gameObject()->name();
        return names;
    }
    // A search from the end that may match no later than position 0 finds the prefix at the start
    // or not at all. Prefixes are compared because a spawned copy's name can carry an addition
    // such as "(Clone)".
    static bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

    AnimationWorld w;
    SpawnObjectManager* pools = nullptr;
    EffectsManager* effects = nullptr;
};

struct ChoiceCase {
    const char* name;
    Family family;
    // 0 no damage weapon, 1 a rifle without holder, 2 with holder, 3 with holder playing in the root.
    int weapon;
    const char* expected;
    bool inRoot;
};

class UnitHitEffectChoice : public HitEffectTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(UnitHitEffectChoice, TakesTheCatalogueOrTheWeaponsOwnAtItsAnchor) {
    const ChoiceCase& c = GetParam();
    // The family is set on the template, before the unit is instantiated from it.
    UnitLegacyAnimation* a = w.MakeLegacy("Target", [&](UnitLegacyAnimation& u) { u.unitEffectsType = c.family; });
    // Number 0 leaves the unit without a damage weapon; 2 and 3 both carry a holder, and 3 also
    // asks it to play in the root.
    if (c.weapon > 0) a->SetDamageWeapon(Rifle(c.weapon >= 2, c.weapon == 3));
    a->OnHitEffect();
    const std::string atChest = Children(a->chestPoint.get());
    std::string atRoot;
    // The unit's own "Mesh" and "Chest" are children of the root as well, so the loop keeps just a
    // name that begins with the expected effect.
    for (const Transform* child : a->transform()->children())
        if (StartsWith(child->gameObject()->name(), c.expected)) atRoot = child->gameObject()->name();
    if (c.inRoot) {
        EXPECT_TRUE(StartsWith(atRoot, c.expected)) << atRoot;
        // An effect played in the root must replace the one at the chest, not come in addition to
        // it.
        EXPECT_EQ(atChest, "");
    } else {
        EXPECT_TRUE(StartsWith(atChest, c.expected)) << atChest;
    }
}

// "OwnBrine" appears in two rows with the same family, and what differs is the holder's root flag.
// That separates the choice of the effect from the choice of its anchor.
INSTANTIATE_TEST_SUITE_P(
    UnitAnimation, UnitHitEffectChoice,
    ::testing::Values(ChoiceCase{"NoWeapon", Family::Brinewarden, 0, "BrineNone", false},
                      ChoiceCase{"CatalogueForTheWeapon", Family::Brinewarden, 1, "BrineRifle", false},
                      ChoiceCase{"HoldersOwn", Family::Brinewarden, 2, "OwnBrine", false},
                      ChoiceCase{"XRaySkullKeepsTheCatalogue", Family::XRaySkull, 2, "SkullRifle", false},
                      ChoiceCase{"PlayHitInRoot", Family::Brinewarden, 3, "OwnBrine", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitEffectTest, InXRayNothingIsSpawned) {
    UnitLegacyAnimation* a = w.MakeLegacy("Target");
    a->SetXRay(true);
    a->OnHitEffect();
    EXPECT_EQ(Children(a->chestPoint.get()), "");
    a->SetXRay(false);
    a->OnHitEffect();
    // The same unit spawns again after the X-ray is switched off, so the empty chest above was due
    // to the state and not to the setup.
    EXPECT_TRUE(StartsWith(Children(a->chestPoint.get()), "BrineNone"));
}

TEST_F(HitEffectTest, TheOffsetIsRandomInsideATenthAndTheEffectFacesTheDamager) {
    UnitLegacyAnimation* damager = w.MakeLegacy("Damager");
    damager->transform()->SetPosition({5, 0, 0});
    UnitLegacyAnimation* a = w.MakeLegacy("Target");
    // Stores where the damager stands; the hits that follow turn their effects toward that
    // position.
    a->SetDamageSide(damager->unit());
    EXPECT_EQ(a->damagerPosition(), Vector3(5, 0, 0));
    // The offset is drawn anew for a hit, so several hits try the limits with different numbers.
    for (int i = 0; i < 6; ++i) a->OnHitEffect();
    int seen = 0;
    for (const Transform* child : a->chestPoint->children()) {
        // Local to the chest point: x and y lie between 0 and 0.1, and z stays exactly 0.
        const Vector3 local = child->localPosition();
        EXPECT_GE(local.x, 0.0f);
        EXPECT_LE(local.x, 0.1f);
        EXPECT_GE(local.y, 0.0f);
        EXPECT_LE(local.y, 0.1f);
        EXPECT_EQ(local.z, 0.0f);
        // Looking along +x, toward the damager at the effect's own height.
        EXPECT_NEAR(child->forward().x, 1.0f, 1e-3f);
        ++seen;
    }
    // Without this count the test would also pass if no effect had been spawned, since the loop
    // would then check nothing.
    EXPECT_EQ(seen, 6);
}

TEST_F(HitEffectTest, TheXRayExtraIsLeftInTheWorldTurnedByTheSideAngle) {
    GameObject* board = w.world.CreateGameObject("Board");
    UnitLegacyAnimation* a = w.MakeLegacy("Target", [](UnitLegacyAnimation& u) { u.xRayAdditionalOnHitEffect = true; });
    a->transform()->SetParent(board->transform(), false);
    a->OnHitEffect();
    // The unit itself is the one child of the board, so a second child would be an extra spawned
    // without a damage weapon.
    EXPECT_EQ(board->transform()->children().size(), 1u) << "without damage weapon there is no extra";
    a->SetDamageWeapon(Rifle(false));
    a->OnHitEffect();
    bool found = false;
    // The extra is searched for among the scene's roots: it must be a child of neither the unit
    // nor the board, and so it stays where the hit took place.
    for (const auto& root : w.world.sceneManager().GetActiveScene()->GetRootGameObjects())
        if (StartsWith(root->name(), "XRayExtra")) {
            found = true;
            EXPECT_NEAR(root->transform()->position().y, a->chestPoint->position().y, 1e-4f);
        }
    EXPECT_TRUE(found);
}

TEST_F(HitEffectTest, MissingChestPointOrCatalogueWarns) {
    CapturingLogSink log;
    UnitLegacyAnimation* a = w.MakeLegacy("Target", [](UnitLegacyAnimation& u) { u.chestPoint = nullptr; });
    a->OnHitEffect();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing chest point"));
    // The second unit has a chest point, so it gets past the first warning and meets the missing
    // catalogue.
    w.world.DestroyImmediate(effects->gameObject());
    UnitLegacyAnimation* b = w.MakeLegacy("Other");
    b->OnHitEffect();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EffectsManager is null"));
}

// ---- hiding and showing ----

class MeshTest : public ::testing::Test {
protected:
    // A unit whose model has three renderers, the third switched off.
    UnitLegacyAnimation* Make() {
        return w.MakeLegacy("Soldier", [&](UnitLegacyAnimation& u) {
            for (int i = 0; i < 3; ++i) {
                GameObject* part = w.world.CreateTemplate("Part" + std::to_string(i));
                // The parts hang under the template's mesh, so the instance has its own copies,
                // and its renderer list refers to those.
                part->transform()->SetParent(u.mesh->transform(), false);
                auto* r = part->AddComponent<korv::engine::MeshRenderer>();
                // The third renderer starts off, which makes "110" the normal look. A show that
                // turned on too much would give "111".
                r->SetEnabled(i != 2);
                u.renderers.push_back(r);
            }
        });
    }
    // One digit for a renderer in list order, so "100" means that just the first is on.
    static std::string On(UnitLegacyAnimation* a) {
        std::string on;
        for (const auto& r : a->renderers) on += r->enabled() ? '1' : '0';
        return on;
    }
    AnimationWorld w;
};

TEST_F(MeshTest, TwoHidesAndOneShowRestoreExactlyWhatWasOn) {
    UnitLegacyAnimation* a = Make();
    a->TurnOffMesh();
    // The second hide finds everything off already. It must not replace the remembered list with
    // an empty one, or the show would no longer know that the third renderer was off before.
    a->TurnOffMesh();
    EXPECT_EQ(On(a), "000");
    a->TurnOnMesh();
    EXPECT_EQ(On(a), "110");
    // The list is used up by the show; leftovers would mix with what the next hide remembers.
    EXPECT_TRUE(a->turnedOffRenderers().empty());
}

TEST_F(MeshTest, AShowWithoutHideSwitchesEveryRendererOn) {
    UnitLegacyAnimation* a = Make();
    // With nothing remembered there is no earlier state to restore, so the third renderer, off
    // from the start, comes on too.
    a->TurnOnMesh();
    EXPECT_EQ(On(a), "111");
}

TEST_F(MeshTest, ByIndexTheRememberedListFollows) {
    UnitLegacyAnimation* a = Make();
    a->TurnOffMesh();
    // The hide remembered renderers 0 and 1. Showing 0 on its own takes it off the list, and 1 is
    // left.
    a->TurnOnMeshByIndex(0);
    EXPECT_EQ(On(a), "100");
    EXPECT_EQ(a->turnedOffRenderers().size(), 1u);
    a->TurnOffMeshByIndex(2);  // already off: not remembered
    // Index 7 lies beyond the three renderers and is ignored.
    a->TurnOffMeshByIndex(7);
    EXPECT_EQ(a->turnedOffRenderers().size(), 1u);
    // Shows the remembered renderer 1 next to 0, which is on already. Had index 2 been remembered
    // above, the result would be "111".
    a->TurnOnMesh();
    EXPECT_EQ(On(a), "110");
}

TEST_F(MeshTest, HideWithDurationShowsAgainAfterTheSummedFrameTimes) {
    UnitLegacyAnimation* a = Make();
    a->OnHideObjectWithDuration(0.5f);
    EXPECT_EQ(On(a), "000");
    // Four frames add up to 0.4 s, short of the 0.5 asked for, and three more bring 0.7. Neither
    // check stands at 0.5 itself, so rounding in the sum of tenths cannot decide the result.
    w.Frames(4, 0.1f);
    EXPECT_EQ(On(a), "000");
    w.Frames(3, 0.1f);
    EXPECT_EQ(On(a), "110");
}

// ---- event effects ----

TEST(UnitAnimationEffects, PlayAndStopByKindOfEntry) {
    AnimationWorld w;
    // The pool manager has to exist before the unit, because the unit creates the pool for its
    // instanced effect while it is being made.
    w.world.CreateGameObject("Pools")->AddComponent<SpawnObjectManager>();
    GameObject* spark = w.world.CreateTemplate("Spark");
    UnitLegacyAnimation* a = w.MakeLegacy("Soldier", [&](UnitLegacyAnimation& u) {
        GameObject* glow = w.world.CreateTemplate("Glow");
        glow->transform()->SetParent(u.mesh->transform(), false);
        glow->SetActive(false);
        // Three kinds of entry: a template copied to the chest from a pool, an object of the model
        // that is switched on in place, and an entry with no effect at all.
        u.effectsData = {{spark, u.chestPoint, true, true}, {glow, nullptr, false, false}, {nullptr, nullptr, false, true}};
    });
    SpawnObjectManager* pools = SpawnObjectManager::Instance();
    EXPECT_EQ(pools->PoolOf(spark).size(), 4u) << "the instanced entry's pool is made at creation";
    a->OnPlayEffect(0);
    ASSERT_EQ(a->chestPoint->children().size(), 1u);
    EXPECT_EQ(a->chestPoint->children()[0]->localPosition(), Vector3());
    GameObject* glow = a->mesh->transform()->Find("Glow")->gameObject();
    a->OnPlayEffect(1);
    EXPECT_TRUE(glow->activeSelf());
    // The entry without an effect and the index 9 past the end of the list are both passed over.
    a->OnPlayEffect(2);
    a->OnPlayEffect(9);
    CapturingLogSink log;
    a->OnStopEffect(1);
    // An effect that is part of the model can be switched off again, since the entry refers to the
    // very object that plays. For a pooled copy the entry knows the template alone, hence the
    // warning below.
    EXPECT_FALSE(glow->activeSelf());
    a->OnStopEffect(0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't stop instance of effect: Spark"));
    EXPECT_EQ(a->chestPoint->children().size(), 1u) << "an instance is not stopped";
}

TEST(UnitAnimationEffects, DeathAndEventEffectsWithAnArtScriptPlayInPlace) {
    AnimationWorld w;
    w.world.CreateGameObject("Pools")->AddComponent<SpawnObjectManager>();
    UnitLegacyAnimation* a = w.MakeLegacy("Soldier", [&](UnitLegacyAnimation& u) {
        for (const char* name : {"Death", "Burst"}) {
            GameObject* effect = w.world.CreateTemplate(name);
            effect->transform()->SetParent(u.mesh->transform(), false);
            // This component is what makes the difference: the "Burst" entry has the same anchor
            // and flags as the pooled spark of the test before, yet it is played where it stands.
            effect->AddComponent<fxDeath>();
        }
        u.onDeathEffect = u.mesh->transform()->Find("Death")->gameObject();
        u.effectsData = {{u.mesh->transform()->Find("Burst")->gameObject(), u.chestPoint, true, true}};
    });
    // After the first frame both effects are off, so being active later can come only from the two
    // handler calls.
    w.Frames(1, 0.1f);
    GameObject* death = a->mesh->transform()->Find("Death")->gameObject();
    GameObject* burst = a->mesh->transform()->Find("Burst")->gameObject();
    ASSERT_FALSE(death->activeSelf());
    ASSERT_FALSE(burst->activeSelf());
    a->OnDeathEffect();
    a->OnPlayEffect(0);
    EXPECT_TRUE(death->activeSelf()) << "the unit's own death effect played";
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(death->transform()->parent(), a->mesh->transform());
    EXPECT_TRUE(a->chestPoint->children().empty()) << "no copy taken from the pool";
}

TEST(UnitAnimationEffects, DeathWithoutClipPlayerLeavesACopyOfTheDeathEffect) {
    AnimationWorld w;
    GameObject* burst = w.world.CreateTemplate("Burst");
    UnitLegacyAnimation* a = w.MakeLegacy("Barrel", [&](UnitLegacyAnimation& u) {
        u.onDeathEffect = burst;
        // The clip player is removed from the template, so the unit is created without one and has
        // no death clip to play.
        u.mesh->GetComponent<korv::engine::Animation>()->gameObject()->world().DestroyImmediate(
            u.mesh->GetComponent<korv::engine::Animation>());
    });
    a->transform()->SetPosition({3, 0, 2});
    ASSERT_FALSE(a->HasAnimationController());
    // With no clip there is no animation event to start the effect later, so the copy must be
    // there as soon as the call returns.
    a->Death();
    int copies = 0;
    for (const auto& root : w.world.sceneManager().GetActiveScene()->GetRootGameObjects())
        if (root->name().rfind("Burst", 0) == 0) {
            ++copies;
            // The copy is placed where the unit stands, not at the template's own position.
            EXPECT_EQ(root->transform()->position(), Vector3(3, 0, 2));
        }
    EXPECT_EQ(copies, 1);
}

TEST(UnitAnimationEffects, TheWeaponEffectHandlersWarnForAWeaponWithoutHolder) {
    AnimationWorld w;
    UnitLegacyAnimation* a = w.MakeLegacy("Soldier");
    // The sink starts empty after the unit is made, so the check for no warnings covers just the
    // call that follows.
    CapturingLogSink log;
    a->OnWeaponEffect();
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << "no weapon: nothing";
    auto* gun = w.world.CreateGameObject("Gun")->AddComponent<Weapon>();
    a->SetWeapon(gun, nullptr);
    a->OnWeaponEffect();
    a->OnWeaponShotSound();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Weapon Gun doesn't contains FX"));
    // The second hand is empty: the current weapon stays.
    a->ActivateWeaponByIndex(2);
    a->ActivateWeaponByIndex(1);
    // Asking for the empty second hand and then for the first one both end with the gun; the unit
    // is not left without a weapon.
    EXPECT_EQ(a->GetWeapon(), gun);
}

TEST(UnitAnimationEffects, EventHandlersAreCalledByName) {
    AnimationWorld w;
    UnitLegacyAnimation* a = w.MakeLegacy("Soldier", [&](UnitLegacyAnimation& u) {
        // No renderer list is filled in here, and still the mesh's own renderer has to react to
        // the hide message.
        auto* r = u.mesh->AddComponent<korv::engine::MeshRenderer>();
        (void)r;
    });
    a->gameObject()->SendMessage("OnHideObject");
    EXPECT_FALSE(a->mesh->GetComponent<korv::engine::MeshRenderer>()->enabled());
    // The renderer is already hidden by the message before. The timed hide must still bring it
    // back, which works because the first hide remembered it.
    a->gameObject()->SendMessage("OnHideObjectWithDuration", 0.1);
    w.Frames(3, 0.1f);
    EXPECT_TRUE(a->mesh->GetComponent<korv::engine::MeshRenderer>()->enabled());
}

// ---- the death dissolve ----

struct DissolveCase {
    const char* name;
    // Whether a rules unit is attached; when it is false the kind is not used.
    bool bound;
    KorvaneServer::GameData::AccountData::PlayerUnits kind;
    bool dissolves;
};

class DeathDissolve : public ::testing::TestWithParam<DissolveCase> {};

TEST_P(DeathDissolve, StartsForEveryoneButTheMainHero) {
    using korv::engine::Material;
    using korv::engine::Shader;
    AnimationWorld w;
    animation_test::RecordingListener listener;
    Material own(Shader::Find("Standard"));
    Material fade(Shader::Find("Standard"));
    UnitMecanimAnimation* a = w.MakeMecanim("Soldier", [&](UnitMecanimAnimation& u) {
        u.mesh->AddComponent<korv::engine::MeshRenderer>()->SetSharedMaterials({&own});
        auto* dissolve = u.gameObject()->AddComponent<DisappearAlpha>();
        // The dissolve needs a material of its own to change to, beside the one the renderer
        // starts with.
        dissolve->disappearMaterial = &fade;
        dissolve->disappearTime = 0.8f;
        u.onDeathDisappearEffect = dissolve;
    });
    a->SetListener(&listener);
    // The player kind is known through the rules unit alone; an unbound view cannot be told to be
    // the main hero, and it dissolves.
    if (GetParam().bound) a->unit()->SetUnit(w.MakeRulesUnit(1, GetParam().kind), true);
    w.Frame();
    a->gameObject()->SendMessage("OnDeathDisappearEffect");
    // A dissolve that has begun has something to restore, so this flag shows the start, and the
    // listener must hear of it exactly as often.
    EXPECT_EQ(a->onDeathDisappearEffect->canRestore(), GetParam().dissolves);
    EXPECT_EQ(listener.disappears, GetParam().dissolves ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    UnitAnimation, DeathDissolve,
    ::testing::Values(DissolveCase{"NoUnit", false, KorvaneServer::GameData::AccountData::PlayerUnits::None, true},
                      DissolveCase{"Enemy", true, KorvaneServer::GameData::AccountData::PlayerUnits::None, true},
                      DissolveCase{"MainHero", true, KorvaneServer::GameData::AccountData::PlayerUnits::Hero, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the clip questions ----

TEST(UnitLegacyAnimation, WalkingOnlyWhileTheWalkClipPlaysAndAfterDeathWhileTheDeathClipDoesNot) {
    AnimationWorld w;
    UnitLegacyAnimation* a = w.MakeLegacy("Barrel");
    EXPECT_TRUE(a->IsAfterDeath()) << "also before any death";
    a->Walk(true);
    EXPECT_TRUE(a->IsWalk());
    a->Walk(false);
    EXPECT_FALSE(a->IsWalk());
    a->Jump();
    a->Spawn();
    // Jump and Spawn have no clip on this variant, so calling them leaves both questions answered
    // with no.
    EXPECT_FALSE(a->IsJump());
    EXPECT_FALSE(a->IsSpawn());
    a->Death();
    EXPECT_TRUE(a->IsDeath());
    // While the die clip plays the unit is dying and not yet past its death; the two answers
    // change places when the clip ends.
    EXPECT_FALSE(a->IsAfterDeath());
    // Twelve frames make 1.2 s, enough for the one-second clip to run out.
    w.Frames(12, 0.1f);
    EXPECT_FALSE(a->IsDeath());
    EXPECT_TRUE(a->IsAfterDeath());
    a->Turn(TurnType::None);
    EXPECT_TRUE(a->animationController()->IsPlaying("turn")) << "the turn clip whatever the type";
    EXPECT_EQ(a->GetDamageSide(), 0);
}

// ---- the turret ----

TEST(TurretIdleAnimation, ABusyTurretNeverTurnsAndRestartsAtTheLongestPause) {
    AnimationWorld w;
    UnitMecanimAnimation* a = w.MakeMecanim("Turret", [&](UnitMecanimAnimation& u) {
        auto* idle = u.gameObject()->AddComponent<TurretIdleAnimation>();
        idle->_timeRange = {0.5f, 2.0f};
        // Equal limits leave one possible angle, so the random draw cannot produce a turn too
        // small to notice.
        idle->_rotateRange = {40, 40};
    });
    auto* idle = a->GetComponent<TurretIdleAnimation>();
    Unit* unit = a->unit();
    ASSERT_NE(unit, nullptr);
    // With the animator switched off no state changes, and the damage flag set below stays until
    // the test clears it.
    a->GetAnimator()->SetEnabled(false);
    // Thirty frames are 3 s, longer than the longest pause of 2 s. A timer that kept running would
    // have ended within the loop and started a turn.
    for (int i = 0; i < 30; ++i) {
        a->TakeDamage();  // hurt the whole time
        w.Frame(0.1f);
        // Being busy puts the timer back to the upper limit of the range, so the count starts anew
        // from 2 s once the turret is free.
        EXPECT_FLOAT_EQ(idle->timer(), 2.0f);
        EXPECT_FALSE(unit->IsRotate());
    }
    a->GetAnimator()->SetBool("TakeDamage", false);
    bool turned = false;
    // Up to 2.5 s are allowed for a pause of 2 s. The loop stops at the first turn, so the timer
    // read afterwards is the newly drawn pause.
    for (int i = 0; i < 25 && !turned; ++i) {
        w.Frame(0.1f);
        turned = unit->IsRotate();
    }
    EXPECT_TRUE(turned) << "free, it turns once the longest pause is over";
    // The new pause comes from the configured range, 0.5 to 2 s, and is no longer fixed at the
    // upper limit.
    EXPECT_GE(idle->timer(), 0.5f);
    EXPECT_LE(idle->timer(), 2.0f);
}

}  // namespace unit_animation_test
