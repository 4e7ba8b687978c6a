// The death, show/hide, teleport and small scripts: the scarab moving on by
// each distance, the ranged manager's clip names, the fade past 0, the death
// parts restarted and hidden, the death with teleport back in its pool, the
// teleport copy and its late real object, the revive restart, the shield's
// shots and its short list, the lock-on flight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scene/SpawnObjectManager.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/FXEnergyFieldEffect.h"
#include "presentation/effects/FXVexiteWarriorFXresset.h"
#include "presentation/effects/fxAnimationProxy.h"
#include "presentation/effects/fxAttackRangedManagers.h"
#include "presentation/effects/fxDeath.h"
#include "presentation/effects/fxDeathWithTeleport.h"
#include "presentation/effects/fxLockAtTarget.h"
#include "presentation/effects/fxScarab.h"
#include "presentation/effects/fxShield.h"
#include "presentation/effects/fxShowHideObjectExample.h"
#include "presentation/effects/fxTeleportActivation.h"

namespace one_shot_effect_scripts_test {

namespace engine = korv::engine;
using engine::GameObject;
using engine::Vector3;

// An eighth of a second is exact in binary, so delays of 0.25, 0.5 and 1 s fall on exactly 2, 4
// and 8 steps with no rounding at the limit.
constexpr float kDt = 0.125f;

// Counts how often its object is switched on.
class EnableCounter : public engine::Behaviour {
public:
    // Adding the component to an active object already counts as one enable. Tests therefore
    // compare with 1 plus the restarts, or take a reading beforehand.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

struct EffectWorld {
    // The types are registered before a test makes its first object. This runs once for each
    // EffectWorld, so registering them repeatedly in one process has to work.
    EffectWorld() { RegisterEffectsTypes(); }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = world.CreateGameObject(name);
        if (parent) o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
    engine::World world;
};

TEST(OneShotEffectScriptsTest, EachTargetDistanceMovesTheScarabFurtherForward) {
    EffectWorld w;
    GameObject* unit = w.Make("Unit");
    GameObject* effect = w.Make("Scarab", unit);
    effect->transform()->SetLocalPosition({0.5f, 1, 2});
    auto* scarab = effect->AddComponent<fxScarabAtack01>();
    scarab->ActionAtack = true;
    scarab->SetTargetDirection({3, 0, 4});
    scarab->SetTargetDirection({0, -2, 0});
    // The lengths of the two vectors are added to local z: 2 + 5 + 2 = 9. Their directions play no
    // part, so x and y stay as they were.
    EXPECT_EQ(effect->transform()->localPosition(), Vector3(0.5f, 1, 9));
    w.Frames(1);
    EXPECT_EQ(effect->transform()->parent(), unit->transform()) << "attached while it attacks";
    scarab->ActionAtack = false;
    w.Frames(1);
    EXPECT_EQ(effect->transform()->parent(), nullptr);
    // The unit was never moved from the origin, which is why the world position after detaching
    // has the same numbers as the local one before.
    EXPECT_EQ(effect->transform()->position(), Vector3(0.5f, 1, 9)) << "its world pose kept";
}

struct SwitchCase {
    std::string clip;
    // Enables of fxRanged1..3 the call adds.
    std::vector<int> restarts;
    // An empty string means the log isn't checked for that case, not that it must be empty.
    std::string logged;
};

class RangedManagerTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RangedManagerTest, SwitchFXRestartsTheNamedEffectAndAlwaysPlaysTheClipOfThatName) {
    CapturingLogSink log;
    EffectWorld w;
    auto* manager = w.Make("Manager")->AddComponent<fxRangedManager>();
    std::vector<EnableCounter*> counters;
    for (auto* field : {&manager->fxRanged1, &manager->fxRanged2, &manager->fxRanged3}) {
        GameObject* fx = w.Make("Ranged");
        // The ranged objects are active when the counter is added, so each counter starts at 1.
        counters.push_back(fx->AddComponent<EnableCounter>());
        *field = fx;
    }
    GameObject* model = w.Make("Model");
    auto* clips = model->AddComponent<engine::Animation>();
    // With automatic play off, a clip that is playing afterwards must have been started by
    // SwitchFX.
    clips->playAutomatically = false;
    for (const char* name : {"AttackRanged01", "AttackRanged02", "AttackRanged03", "x"})
        clips->AddClip({name, 1, engine::WrapMode::Once});
    manager->VexiteModel = model;

    // The call goes by name through SendMessage, so it also tests that the method can be found
    // that way and accepts a std::string.
    manager->gameObject()->SendMessage("SwitchFX", std::string(GetParam().clip));
    for (size_t i = 0; i < counters.size(); ++i)
        EXPECT_EQ(counters[i]->enables, 1 + GetParam().restarts[i]) << "fxRanged" << i + 1;
    EXPECT_TRUE(clips->IsPlaying(GetParam().clip));
    if (!GetParam().logged.empty()) {
        EXPECT_TRUE(log.Contains(GetParam().logged));
    }
}

// The clip "x" belongs to none of the three effects: nothing is restarted, but the clip must still
// play.
INSTANTIATE_TEST_SUITE_P(Cases, RangedManagerTest,
                         ::testing::Values(SwitchCase{"x", {0, 0, 0}, ""},
                                           SwitchCase{"AttackRanged01", {1, 0, 0}, ""},
                                           SwitchCase{"AttackRanged02", {0, 1, 0}, "AttackRanged02"},
                                           SwitchCase{"AttackRanged03", {0, 0, 1}, "AttackRanged03"}));

TEST(OneShotEffectScriptsTest, TheGunManagerRestartsItsEffectOnlyForTheGunClip) {
    EffectWorld w;
    auto* manager = w.Make("Manager")->AddComponent<fxManagerControlAttackRanged>();
    GameObject* fx = w.Make("Range");
    auto* counter = fx->AddComponent<EnableCounter>();
    manager->fxRange = fx;
    // A clip other than the gun's leaves the count at the 1 that came from adding the counter.
    manager->SwitchFX("AttackRanged01");
    EXPECT_EQ(counter->enables, 1);
    manager->SwitchFX(fxManagerControlAttackRanged::GUN_CLIP);
    EXPECT_EQ(counter->enables, 2);
}

TEST(OneShotEffectScriptsTest, AShownObjectFadesToZeroInOneHundredFramesAndOnPastIt) {
    EffectWorld w;
    GameObject* body = w.Make("Body");
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    engine::Material shared;
    renderer->SetSharedMaterial(&shared);
    GameObject* effect = w.Make("Fade");
    auto* fade = effect->AddComponent<fxShowHideObjectExample>();
    fade->showHideObj = body;
    fade->paramName = "_Cutoff";
    fade->Play();
    // Play() writes the starting value of 1 to the material at once, before any step.
    EXPECT_EQ(renderer->material()->GetFloat("_Cutoff"), 1.0f);
    EXPECT_EQ(shared.GetFloat("_Cutoff"), 0.0f) << "the renderer's own material instance";
    w.Frames(100);
    // Each frame takes off 0.01, and 100 of them lead from 1 to 0. As 0.01 isn't exact in binary,
    // the small errors add up and need a tolerance.
    EXPECT_NEAR(fade->param, 0.0f, 1e-5f);
    EXPECT_NEAR(renderer->material()->GetFloat("_Cutoff"), 0.0f, 1e-5f);
    w.Frames(1);
    EXPECT_NEAR(renderer->material()->GetFloat("_Cutoff"), -0.01f, 1e-5f) << "not clamped";
    fade->Hide();
    // Hide() sets param to 0 outright, also from the value below 0 reached here, so the comparison
    // can be exact.
    EXPECT_EQ(fade->param, 0.0f);
}

TEST(OneShotEffectScriptsTest, DeathRestartsItsPartsOnPlayAndSwitchesThemOffWithIt) {
    EffectWorld w;
    GameObject* effect = w.Make("Death");
    effect->SetActive(false);
    GameObject* part = w.Make("Sparks", effect);
    auto* counter = part->AddComponent<EnableCounter>();
    // The smoke is not a child of the effect, so switching the effect off would not hide it; the
    // script has to do that itself.
    GameObject* lingering = w.Make("Smoke");
    auto* death = effect->AddComponent<fxDeath>();
    death->DinamicParts = {part};
    death->DinamicFxPart = lingering;
    death->useTimer = true;
    death->timeToDeath = 0.25f;
    effect->SetActive(true);
    w.Frames(1);
    EXPECT_FALSE(effect->activeSelf()) << "off when it starts";
    EXPECT_FALSE(part->activeSelf());
    // The count so far includes adding the part and enabling the effect, so just the difference
    // made by Play() is tested.
    const int before = counter->enables;
    death->Play();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(part->activeSelf());
    EXPECT_EQ(counter->enables, before + 1);
    // Two steps of 0.125 s reach timeToDeath. The time is measured from Play(), not from the step
    // in which the effect first started.
    w.Frames(2);
    EXPECT_FALSE(effect->activeSelf()) << "the base timer at 0.25 s";
    EXPECT_FALSE(lingering->activeSelf()) << "hidden with the effect";
    EXPECT_FALSE(part->activeSelf());
}

TEST(OneShotEffectScriptsTest, ADeathWithTeleportShowsItsPartsAndGoesBackToThePoolAfterItsTime) {
    EffectWorld w;
    auto* pools = w.Make("Pools")->AddComponent<SpawnObjectManager>();
    GameObject* prefab = w.world.CreateTemplate("Vanish");
    GameObject* part = w.world.CreateTemplate("Sparks");
    part->transform()->SetParent(prefab->transform(), false);
    auto* death = prefab->AddComponent<fxDeathWithTeleport>();
    // The field points at the template's own child. A spawned effect must have it redirected to
    // its own copy of Sparks, which the checks on sparks below depend on.
    death->DinamicFxPart = part;
    death->TimeToHideObject = 0.5f;
    pools->CreateObjectsPool(prefab, 1);
    GameObject* effect = pools->Spawn(prefab);
    ASSERT_NE(effect, nullptr);
    // The script is taken from the spawned object, because changes to the prefab would not reach a
    // copy that already exists.
    auto* script = effect->GetComponent<fxDeathWithTeleport>();
    GameObject* body = w.Make("Body");
    body->SetActive(false);
    script->ObjectForTeleport = body;
    // The first step makes the script switch its object off. Play() has to come after it, or the
    // effect would be hidden again straight away.
    w.Frames(1);
    EXPECT_FALSE(effect->activeSelf()) << "off when it starts";
    script->Play();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_TRUE(body->activeSelf());
    GameObject* sparks = effect->transform()->Find("Sparks")->gameObject();
    EXPECT_TRUE(sparks->activeSelf());
    // Three steps are 0.375 s, still short of TimeToHideObject; the fourth reaches exactly 0.5 s.
    w.Frames(3);
    EXPECT_TRUE(effect->activeSelf());
    w.Frames(1);
    EXPECT_FALSE(effect->activeSelf()) << "handed back to the pool after 0.5 s";
    EXPECT_EQ(effect->transform()->parent(), pools->transform());
    EXPECT_FALSE(sparks->activeSelf()) << "its dynamic part goes off with it";
}

TEST(OneShotEffectScriptsTest, TheTeleportDrawsItsCopyWithTheTeleportMaterialAndShowsTheRealObjectLater) {
    EffectWorld w;
    engine::Texture2D skin(4, 4);
    engine::Material look;
    look.SetTexture("_MainTex", &skin);
    engine::Material teleport;
    GameObject* arriving = w.Make("Warrior");
    GameObject* mesh = w.Make("Mesh", arriving);
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&look);
    // The real renderer is off, so the check that the copy's renderer is enabled shows that the
    // script switched it on, and that it did so on the copy alone.
    renderer->SetEnabled(false);
    mesh->AddComponent<fxAnimationProxy>();
    GameObject* anchor = w.Make("Anchor");
    anchor->transform()->SetPosition({3, 0, 1});
    GameObject* effect = w.Make("Teleport");
    effect->SetActive(false);
    GameObject* light = w.Make("Light", effect);
    auto* fx = effect->AddComponent<fxTeleportActivation>();
    fx->ObjectForTeleport = arriving;
    fx->TargetToAtach = anchor;
    fx->MaterialTeleportObject = &teleport;
    fx->LightOnFloor = light->transform();
    // The effect is enabled after its fields are set, since the copy is made from them by the end
    // of the next step.
    effect->SetActive(true);
    w.Frames(1);

    EXPECT_EQ(fx->AnimationName, "VexiteWarrior_Idle");
    GameObject* copy = fx->GeneratedObject.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), anchor->transform());
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 0, 1));
    // The argument true makes the search include inactive objects, so the test doesn't depend on
    // whether the copy is showing yet.
    auto* copyRenderer = copy->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_NE(copyRenderer, nullptr);
    EXPECT_TRUE(copyRenderer->enabled());
    // The copy is drawn with an instance of the teleport material that takes over the texture of
    // the real object's material, so it keeps the look of the skin.
    EXPECT_EQ(copyRenderer->material()->GetTexture("_MainTex"), &skin);
    EXPECT_EQ(teleport.GetTexture("_MainTex"), nullptr) << "set on the copy's own instance";
    EXPECT_FALSE(renderer->enabled()) << "the real object keeps its look";
    EXPECT_FALSE(copy->GetComponentInChildren<fxAnimationProxy>(true)->enabled()) << "the copy's proxies are off";
    EXPECT_TRUE(mesh->GetComponent<fxAnimationProxy>()->enabled());

    fx->Play();
    EXPECT_FALSE(arriving->activeSelf());
    EXPECT_TRUE(effect->activeSelf());
    // Seven steps are 0.875 s after Play(); the eighth reaches the 1 s at which the real object
    // appears.
    w.Frames(7);
    EXPECT_FALSE(arriving->activeSelf());
    w.Frames(1);
    EXPECT_TRUE(arriving->activeSelf()) << "after TimeToShowObject (1 s)";
    EXPECT_FALSE(fx->playAnim);
}

TEST(OneShotEffectScriptsTest, TheReviveRestartBringsItsEnergyFieldsBackAndPlaysTheRevivedObjectsClips) {
    EffectWorld w;
    GameObject* effect = w.Make("Revive");
    GameObject* fieldObject = w.Make("Field", effect);
    auto* field = fieldObject->AddComponent<FXEnergyFieldEffect>();
    field->LifeTime = 40;
    field->delay_min = field->delay_max = 6;
    // The field is inactive and put into death by hand, so the restart has to search inactive
    // children and can't rely on the field being stepped.
    fieldObject->SetActive(false);
    field->state = FXEnergyFieldEffect::AnimationState::death;
    field->LifeTimeCount = 0;
    GameObject* body = w.Make("Body");
    auto* clips = body->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    clips->AddClip({"Revive", 1, engine::WrapMode::Once});
    clips->clip = "Revive";
    auto* revive = effect->AddComponent<FXVexiteWarriorFXresset>();
    revive->ObjectForRevive = body;
    effect->SetActive(false);
    // Everything checked below happens within this call, as no step follows it.
    revive->Play();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(field->state, FXEnergyFieldEffect::AnimationState::delay) << "inactive fields too";
    EXPECT_EQ(field->LifeTimeCount, 40.0f);
    EXPECT_EQ(field->animationValue, 6.0f);
    EXPECT_TRUE(clips->IsPlaying("Revive"));
}

TEST(OneShotEffectScriptsTest, TheShieldShowsItsObjectsOneByOneAndAShortListStopsAtItsEnd) {
    CapturingLogSink log;
    EffectWorld w;
    auto* shield = w.Make("Shield")->AddComponent<fxShield>();
    std::vector<GameObject*> fx = {w.Make("Wave0"), w.Make("Wave1")};
    // Two objects face a shot count of 3, so the third shot has nothing to show. It must log an
    // error, and the script must not read past the list.
    shield->fxList = {fx[0], fx[1]};
    shield->delayShot = 0.25f;
    // A shot falls due every 0.25 s, which is every second step: Wave0 on step 2, Wave1 on step 4
    // and the missing third on step 6.
    w.Frames(1);
    EXPECT_FALSE(fx[0]->activeSelf());
    w.Frames(1);
    ASSERT_TRUE(fx[0]->activeSelf());
    // The size is drawn at random and this test sets no seed, so a range is checked instead of a
    // value.
    const float scale = fx[0]->transform()->localScale().x;
    EXPECT_GE(scale, 1.0f);
    EXPECT_LE(scale, 3.0f);
    EXPECT_FALSE(fx[1]->activeSelf());
    w.Frames(2);
    EXPECT_TRUE(fx[1]->activeSelf());
    w.Frames(4);
    // The count still goes up for the shot without an object, so the series ends instead of trying
    // the same shot on each frame.
    EXPECT_EQ(shield->curShot, shield->shotCount);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fxShield has 2 objects for 3 shots: Shield"));

    // The message rewinds the shield at once: shown objects are hidden and the shot count goes
    // back to 0.
    shield->gameObject()->SendMessage("setActionFx");
    EXPECT_FALSE(fx[0]->activeSelf());
    EXPECT_EQ(shield->curShot, 0);
}

TEST(OneShotEffectScriptsTest, TheLockOnWaitsItsDelayThenFliesToTheTargetAndStops) {
    CapturingLogSink log;
    EffectWorld w;
    GameObject* target = w.Make("Target");
    target->transform()->SetPosition({0, 0, 0});
    GameObject* effect = w.Make("Lock");
    auto* lock = effect->AddComponent<fxLockAtTarget>();
    lock->ObjectToTarget = target;
    lock->delay = 0.25f;
    lock->speed = 4;
    // Effect and target both stand at the origin, so the script finds itself on the target in its
    // first step.
    w.Frames(1);
    EXPECT_TRUE(log.Contains("gavmo"));
    EXPECT_TRUE(lock->targeting) << "it starts on the target";
    target->transform()->SetPosition({0, 0, 1});
    // The first step has already set targeting and run the clock, so both are put back by hand to
    // begin a fresh flight with its full delay.
    lock->targeting = false;
    lock->loaclTime = 0;
    w.Frames(1);
    EXPECT_EQ(effect->transform()->position(), Vector3(0, 0, 0)) << "waits its delay";
    w.Frames(1);
    // The delay is over at the second step, and that step already moves: 4 * 0.125 = 0.5. The next
    // one covers the rest of the distance of 1.
    EXPECT_EQ(effect->transform()->position(), Vector3(0, 0, 0.5f));
    w.Frames(1);
    EXPECT_TRUE(lock->targeting);
    // Once it has arrived, the effect stays where it is and doesn't follow a target that moves on.
    target->transform()->SetPosition({0, 0, 5});
    w.Frames(1);
    EXPECT_EQ(effect->transform()->position(), Vector3(0, 0, 1)) << "stopped";
}

}  // namespace one_shot_effect_scripts_test
