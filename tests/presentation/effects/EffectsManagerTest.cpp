// The effects catalogue: the hit-effect choice and its fall-throughs, the
// X-ray extra effect, effects by id and by action type with their warnings,
// the quick-time-event marker, the main-target marker, and the pools made at
// the start step; spent effects handed back by DestroyOnFinish.

#include <gtest/gtest.h>

#include <string>

#include "battle/scene/SpawnObjectManager.h"
#include "battle/units/ViewWorld.h"
#include "core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "presentation/effects/DestroyOnFinish.h"
#include "presentation/effects/Effect.h"
#include "presentation/effects/EffectsManager.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Vector3;
using view_test::ViewWorld;
using UnitType = EffectsManager::UnitType;
using ActionType = EffectsManager::ActionType;

// Checks how the effects manager chooses templates from its catalogue and how it shows them
// through the object pools. The fixture keeps the manager on a switched-off object, so a test can
// fill the catalogue first; switching that object on and running one frame performs the start step
// that makes the pools. After that a play call takes an instance from a template's pool and places
// it at the target, and the tests read the same pool to see what was shown. The choice tests
// merely read the catalogue and need no pools. Failed lookups are seen through a captured log.
constexpr auto kRifle = EffectsManager::WeaponType::HeavyKestrun_3, kLaser = EffectsManager::WeaponType::Shield_7,
               kPlain = EffectsManager::WeaponType::SlugPistol_9;

class EffectsManagerTest : public ::testing::Test {
protected:
    EffectsManagerTest() {
        pools = w.world.CreateGameObject("Pools")->AddComponent<SpawnObjectManager>();
        GameObject* holder = w.world.CreateGameObject("Effects");
        // Switched off before the component is added, so the start step waits until a test has
        // filled the catalogue and switches the object on.
        holder->SetActive(false);
        effects = holder->AddComponent<EffectsManager>();
        target = w.world.CreateGameObject("Target");
        // Away from the origin and turned, so an effect left at the origin cannot pass for one
        // placed at the target.
        target->transform()->SetPosition({2, 0, 3});
        target->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    }
    // Makes a template, with an Effect component when an id is given. An id of 0 counts as given;
    // the default -1 leaves the component out, for templates that are referred to directly.
    GameObject* Template(const std::string& name, int32_t prefabId = -1) {
        GameObject* t = w.world.CreateTemplate(name);
        if (prefabId >= 0) t->AddComponent<Effect>()->prefabId = prefabId;
        return t;
    }
    // The catalogue of the cases: Brinewarden with a rifle entry, a laser entry without effect and a
    // family default; Vexite with a laser entry without effect and no default; nothing for Machine.
    void FillHitEffects() {
        effects->defaultOnHitEffect = globalDefault;
        // The second rifle entry and the second Vexite entry are there to lose: the first match
        // decides, and the names Later and SecondVexite are expected by no case.
        effects->onHitEffects = {
            {UnitType::Brinewarden, brineDefault, {{kRifle, brineRifle}, {kLaser, nullptr}, {kRifle, Template("Later")}}},
            {UnitType::Vexite, nullptr, {{kLaser, nullptr}, {kRifle, vexiteRifle}}},
            {UnitType::Vexite, Template("SecondVexite"), {}},
        };
    }

    // This must stay above the templates, whose initialisers call Template and so use this world.
    // Members are initialised in the order of their declaration.
    ViewWorld w;
    SpawnObjectManager* pools = nullptr;
    EffectsManager* effects = nullptr;
    GameObject* target = nullptr;
    GameObject* globalDefault = Template("Default");
    GameObject* brineDefault = Template("BrineDefault");
    GameObject* brineRifle = Template("BrineRifle");
    GameObject* vexiteRifle = Template("VexiteRifle");
};

struct HitCase {
    UnitType family;
    EffectsManager::WeaponType weapon;
    const char* expected;
};

class HitEffectChoice : public EffectsManagerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitEffectChoice, TheFirstEntryFallsThroughToTheFamilyThenTheGlobalDefault) {
    FillHitEffects();
    const GameObject* chosen = effects->GetOnHitEffect(GetParam().family, GetParam().weapon);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->name(), GetParam().expected);
}

// Three levels are walked. Brinewarden with the laser finds an entry without effect and drops to
// the family default. Vexite with the laser finds the same but has no family default either, so it
// ends at the global one, and the later Vexite entry is not consulted. Machine has no entry at all
// and goes straight to the global default.
INSTANTIATE_TEST_SUITE_P(Cases, HitEffectChoice,
                         ::testing::Values(HitCase{UnitType::Brinewarden, kRifle, "BrineRifle"},
                                           HitCase{UnitType::Brinewarden, kPlain, "BrineDefault"},
                                           HitCase{UnitType::Brinewarden, kLaser, "BrineDefault"},
                                           HitCase{UnitType::Vexite, kRifle, "VexiteRifle"},
                                           HitCase{UnitType::Vexite, kLaser, "Default"},
                                           HitCase{UnitType::Vexite, kPlain, "Default"},
                                           HitCase{UnitType::Machine, kRifle, "Default"}));

// Here an entry without effect is an answer in itself and gives null, unlike in the hit-effect
// choice, where it falls through to a default. The first match wins again, so the second laser
// entry is not reached.
TEST_F(EffectsManagerTest, AnXRayEntryWithoutEffectGivesNoneAndAWeaponWithoutEntryTheDefault) {
    GameObject* xrayDefault = Template("XRayDefault");
    GameObject* skull = Template("Skull");
    effects->defaultXRayAdditionalEffect = xrayDefault;
    effects->xRayAdditionalEffects = {{kLaser, nullptr}, {kRifle, skull}, {kLaser, Template("Never")}};
    EXPECT_EQ(effects->GetXRayAdditionalEffect(kLaser), nullptr);
    EXPECT_EQ(effects->GetXRayAdditionalEffect(kRifle), skull);
    EXPECT_EQ(effects->GetXRayAdditionalEffect(kPlain), xrayDefault);
}

TEST_F(EffectsManagerTest, AnEffectByIdIsSpawnedOnTheObjectAndAnUnknownIdWarns) {
    GameObject* spark = Template("Spark", 12);
    effects->effects = {spark->GetComponent<Effect>()};
    // The catalogue has to be complete by now, since the start step in the next frame reads it to
    // make the four pooled copies.
    effects->gameObject()->SetActive(true);
    w.Frame();
    ASSERT_EQ(pools->PoolOf(spark).size(), 4u);
    effects->PlayEffectOnObject(12, target);
    GameObject* shown = pools->PoolOf(spark)[0];
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform()->parent(), target->transform());
    // A zero local position under the target puts the effect at the target's own place in the
    // world, (2, 0, 3).
    EXPECT_EQ(shown->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(shown->transform()->position(), Vector3(2, 0, 3));

    // Emptying the catalogue leaves the pools as they are, so the still inactive second copy can
    // prove that the unknown id spawned nothing.
    effects->effects.clear();
    CapturingLogSink log;
    effects->PlayEffectOnObject(12, target);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EffectsManager: Can't find effect with prefab id : 12"));
    EXPECT_FALSE(pools->PoolOf(spark)[1]->activeSelf()) << "nothing spawned";
    CapturingLogSink quiet;
    // The catalogue is still empty, so a lookup would warn here. The silence shows that a null
    // target ends the call before the lookup.
    effects->PlayEffectOnObject(12, nullptr);  // no object: nothing, not even a warning
    EXPECT_FALSE(quiet.Contains(LogLevel::Warning, "EffectsManager"));
}

TEST_F(EffectsManagerTest, AnActionTypeWithoutDefaultEffectWarnsWithItsName) {
    GameObject* heal = Template("HealGlow", 0);
    // Damage has an entry without effect and Jump has no entry. Both must end in the same warning,
    // each with the name of its own type.
    effects->defaultActionEffects = {{ActionType::Heal, heal->GetComponent<Effect>()}, {ActionType::Damage, nullptr}};
    effects->gameObject()->SetActive(true);
    w.Frame();
    effects->PlayDefaultActionEffectOnObject(ActionType::Heal, target);
    EXPECT_EQ(pools->PoolOf(heal)[0]->transform()->parent(), target->transform());
    CapturingLogSink log;
    effects->PlayDefaultActionEffectOnObject(ActionType::Damage, target);
    effects->PlayDefaultActionEffectOnObject(ActionType::Jump, target);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EffectsManager: Can't find effect for action with type : Damage"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "EffectsManager: Can't find effect for action with type : Jump"));
}

TEST_F(EffectsManagerTest, OnlyTheSecondOfTwoQuickTimeMarkersIsRememberedAndSwitchedOff) {
    GameObject* marker = Template("Diamond");
    effects->preparingQteEffect = marker;
    effects->gameObject()->SetActive(true);
    w.Frame();
    GameObject* other = w.world.CreateGameObject("Other");
    // The pool holds one marker, so the second call has to add another. The manager remembers a
    // single instance, and the second replaces the first.
    effects->PlayPrepareQteEffectOnObject(target);
    GameObject* first = effects->preparingQteEffectInstance();
    effects->PlayPrepareQteEffectOnObject(other);  // the pool of one grows
    GameObject* second = effects->preparingQteEffectInstance();
    ASSERT_NE(first, second);
    EXPECT_EQ(second->transform()->parent(), nullptr) << "not parented";
    // Stopping acts on the remembered marker alone, so the first one stays visible, and a later
    // read still gives the second.
    effects->StopPrepareQteEffectOnObject();
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(effects->preparingQteEffectInstance(), second) << "the reference stays";
}

TEST_F(EffectsManagerTest, TheStartStepPoolsEveryCatalogueTemplateAndAFamilyOnRequest) {
    FillHitEffects();
    GameObject* rage = Template("Rage");
    GameObject* arrow = Template("Arrow");
    effects->rageEffect = rage;
    effects->mainTargetEffect = arrow;
    effects->gameObject()->SetActive(true);
    w.Frame();
    EXPECT_EQ(pools->PoolOf(globalDefault).size(), 4u);
    EXPECT_EQ(pools->PoolOf(rage).size(), 1u);
    EXPECT_EQ(pools->PoolOf(arrow).size(), 4u);
    // Hit effects of a family are not pooled by the start step; they wait for CreatePoolForUnit,
    // which pools the weapon entries of the family asked for and leaves other families alone.
    EXPECT_TRUE(pools->PoolOf(brineRifle).empty());
    effects->CreatePoolForUnit(UnitType::Brinewarden);
    EXPECT_EQ(pools->PoolOf(brineRifle).size(), 4u);
    EXPECT_TRUE(pools->PoolOf(brineDefault).empty()) << "the family default is made on demand";
    EXPECT_TRUE(pools->PoolOf(vexiteRifle).empty());

    GameObject* marker = effects->CreateAndParentMainTargetEffect(target);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), target->transform());
    EXPECT_EQ(effects->CreateAndParentMainTargetEffect(nullptr), nullptr);
    // The rage effect is placed at the target's position but not parented to it, so it does not
    // follow the target as the main-target marker does.
    effects->PlayRageEffectOnObject(target);
    EXPECT_EQ(pools->PoolOf(rage)[0]->transform()->position(), Vector3(2, 0, 3));
    EXPECT_EQ(pools->PoolOf(rage)[0]->transform()->parent(), nullptr);
}

TEST_F(EffectsManagerTest, ASpentBurstGoesBackToItsPoolWithoutItsParticles) {
    GameObject* burst = Template("Burst", 5);
    burst->AddComponent<DestroyOnFinish>()->lifeTime = 0.3f;
    auto* sparks = burst->AddComponent<korv::engine::ParticleSystem>();
    // One burst of eight with no steady emission makes the count exactly eight. The particles live
    // 5 s, far longer than the test, so a count of zero at the end must come from the return to
    // the pool and not from old age.
    sparks->burstCount = 8;
    sparks->emissionRate = 0;
    sparks->startLifetime = 5;
    effects->effects = {burst->GetComponent<Effect>()};
    effects->gameObject()->SetActive(true);
    w.Frame();
    effects->PlayEffectOnObject(5, target);
    GameObject* shown = pools->PoolOf(burst)[0];
    // The life of 0.3 s counts from the spawn. Three frames of 0.1 s reach it without ending it,
    // and the fourth goes past it and hands the object back.
    w.Frame(0.1f);
    EXPECT_EQ(shown->GetComponent<korv::engine::ParticleSystem>()->particleCount(), 8);
    w.Frame(0.1f);
    w.Frame(0.1f);
    EXPECT_TRUE(shown->activeSelf()) << "0.3 s is not yet over";
    w.Frame(0.1f);
    EXPECT_FALSE(shown->activeSelf());
    // Back in the pool means switched off and parented to the pools' object again, so a spent
    // effect no longer hangs on its target.
    EXPECT_EQ(shown->transform()->parent(), pools->transform());
    EXPECT_EQ(shown->GetComponent<korv::engine::ParticleSystem>()->particleCount(), 0);
}

}  // namespace
