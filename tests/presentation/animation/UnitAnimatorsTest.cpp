// The sample units' animator controllers and their events runner: the tagged
// states and parameters the unit animation reads, the clip events an attack,
// a hit and a death call, and the runner's landing dust on the ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Files.h"
#include "engine/ComponentType.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "presentation/animation/AnimatorEvents.h"
#include "presentation/effects/EffectsTypes.h"
#include "support/TempDir.h"

namespace {

using korv::engine::Animator;
using korv::engine::AnimatorController;
using korv::engine::GameObject;

// Records the names of the clip events it is sent.
class ClipEventLog : public korv::engine::Behaviour {
public:
    // Keeps arrival order and repeats, so a test can check which event came last, how many came
    // and whether one fired twice.
    std::vector<std::string> names;
    // Ties each handler to the name a clip event carries as its function name. An event with a
    // name not bound here adds nothing to the log, so counts taken from it cover these six names
    // only.
    static void Register() {
        korv::engine::ComponentTypes::Register<ClipEventLog>("UnitAnimatorsTestClipEventLog")
            .Message("OnWeaponEffect", &ClipEventLog::OnWeaponEffect)
            .Message("OnHitSpawnBullet", &ClipEventLog::OnHitSpawnBullet)
            .Message("OnHit", &ClipEventLog::OnHit)
            .Message("OnHitEffect", &ClipEventLog::OnHitEffect)
            .Message("OnDeathDisappearEffect", &ClipEventLog::OnDeathDisappearEffect)
            .Message("OnPlayStepSound", &ClipEventLog::OnPlayStepSound);
    }
    void OnWeaponEffect() { names.push_back("OnWeaponEffect"); }
    void OnHitSpawnBullet() { names.push_back("OnHitSpawnBullet"); }
    void OnHit() { names.push_back("OnHit"); }
    void OnHitEffect() { names.push_back("OnHitEffect"); }
    void OnDeathDisappearEffect() { names.push_back("OnDeathDisappearEffect"); }
    void OnPlayStepSound() { names.push_back("OnPlayStepSound"); }
};

struct SampleWorld {
    // The body runs after the members are built, so the component types are registered once the
    // world exists and before a test loads a controller or prefab that uses them.
    SampleWorld() {
        RegisterEffectsTypes();
        korv::engine::RegisterPhysicsTypes();
    }
    korv::test::TempDir dir;
    // Must stay declared after dir, because members are built in declaration order and this one
    // asks dir for a path. Teardown runs the other way: the world goes first, then the folder
    // setting, then the temporary directory.
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", dir.File("data")};
    korv::engine::World world;
};

class UnitControllers : public ::testing::TestWithParam<const char*> {};

TEST_P(UnitControllers, HoldTheTaggedStatesAndTheParametersTheUnitAnimationReads) {
    SampleWorld w;
    const auto* controller = korv::engine::Resources::Load<AnimatorController>(std::string("Animators/Units/") + GetParam());
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> tags, events;
    // Looks at layer 0 only, so a tag or event found on another layer wouldn't satisfy the checks
    // below.
    for (const auto& state : controller->layers[0].states) {
        tags.push_back(state.tag);
        for (const auto& e : state.events) events.push_back(e.functionName);
    }
    // The lists are searched for presence, so a controller may hold further states, repeat a tag
    // or carry other events and parameters without failing.
    for (const char* tag :
         {"Idle", "Run", "Jump", "Attack", "TakeDamage", "XRay", "Death", "AfterDeath", "Spawn", "Turn"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag;
    for (const char* name : {"OnWeaponEffect", "OnHitSpawnBullet", "OnHit", "OnHitEffect", "OnDeathDisappearEffect"})
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name;
    std::vector<std::string> parameters;
    for (const auto& p : controller->parameters) parameters.push_back(p.name);
    // Matches by name alone. A parameter of the right name but the wrong kind would pass here.
    for (const char* name : {"Walk", "Attack", "TakeDamage", "Death", "WeaponType", "FoeWeaponType", "TurnRight",
                             "TurnLeft", "TurnBack", "Jump", "DamageSide", "Random", "Aim", "AimSwitch", "Revive",
                             "Spawn", "Health", "PrevHealth", "Xray", "Idle", "IdleType", "DamageType", "UnitType"})
        EXPECT_NE(std::find(parameters.begin(), parameters.end(), name), parameters.end()) << name;
}

// A ranged attack flashes and shoots, a hit bursts, a death dissolves and ends lying dead.
TEST_P(UnitControllers, RequestsLeadThroughTheirStatesCallingTheirClipEvents) {
    SampleWorld w;
    ClipEventLog::Register();
    GameObject* model = w.world.CreateGameObject("Model");
    auto* animator = model->AddComponent<Animator>();
    animator->SetController(korv::engine::Resources::Load<AnimatorController>(std::string("Animators/Units/") + GetParam()));
    auto* log = model->AddComponent<ClipEventLog>();
    // Advances the world in 0.02 s steps, so run(0.2f) is about ten of them. Rounding in the
    // summed float can add a step, so no check should rest on an exact step count.
    const auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) w.world.Step(0.02f);
    };
    run(0.1f);
    // Set ahead of the attack request, so the first step that sees Attack already sees the weapon
    // kind too.
    animator->SetInteger("WeaponType", 2);
    animator->SetBool("Attack", true);
    run(0.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Attack"));
    // Nothing in this test takes requests back by itself, as only the bare animator is present.
    // Left true, the flag could start a second attack and add events to the log.
    animator->SetBool("Attack", false);
    run(1.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
    // Compares the whole list, so the flash has to come before the bullet and each exactly once.
    EXPECT_EQ(log->names, (std::vector<std::string>{"OnWeaponEffect", "OnHitSpawnBullet"}));

    animator->SetBool("TakeDamage", true);
    run(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("TakeDamage"));
    animator->SetBool("TakeDamage", false);
    EXPECT_EQ(log->names.back(), "OnHitEffect");

    animator->SetBool("Death", true);
    run(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("AfterDeath"));
    EXPECT_EQ(log->names.back(), "OnDeathDisappearEffect");
    // Two events from the attack, one from the hit and one from the death. The total shows that
    // nothing else was logged between the checks of the last name.
    EXPECT_EQ(log->names.size(), 4u);
    animator->SetBool("Death", false);
    // Revive and Idle are raised together, with Death dropped first, to bring the unit from lying
    // dead back to idle.
    animator->SetBool("Revive", true);
    animator->SetBool("Idle", true);
    run(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
    // A walk runs (its steps sound) until the idle request.
    animator->SetBool("Revive", false);
    // The run state leaves on the idle request, so Idle has to be down before Walk goes up or the
    // run wouldn't last.
    animator->SetBool("Idle", false);
    animator->SetBool("Walk", true);
    run(0.3f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Run"));
    // Dropping Walk isn't enough to stop: the unit is still running half a second later, and only
    // the Idle flag below ends it.
    animator->SetBool("Walk", false);
    run(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Run"));
    animator->SetBool("Idle", true);
    run(0.3f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
}

// Each value is appended to "Animators/Units/", so a new entry needs a controller resource of that
// name and then runs through both tests above.
INSTANTIATE_TEST_SUITE_P(Sample, UnitControllers, ::testing::Values("Soldier", "Machine"));

TEST(UnitEventsRunner, ADustCloudLandsOnTheGroundUnderAJump) {
    SampleWorld w;
    const GameObject* runnerTemplate = korv::engine::Resources::Load<GameObject>("Prefabs/Animation/UnitEvents");
    ASSERT_NE(runnerTemplate, nullptr);
    const auto* prefab = runnerTemplate->GetComponent<AnimatorEvents>();
    ASSERT_NE(prefab, nullptr);
    // Fatal on a mismatch, because the lines below index the first entry.
    ASSERT_EQ(prefab->Events.size(), 3u);
    EXPECT_EQ(prefab->Events[0].eventType, AnimEventType::Instantiate);
    ASSERT_TRUE(prefab->Events[0].effect);
    EXPECT_EQ(prefab->Events[0].effect->name(), "LandingDust");
    EXPECT_EQ(prefab->Events[0].stateName, "Base Layer.Jump");
    EXPECT_TRUE(prefab->Events[0].castToSurface);
    EXPECT_EQ(prefab->Events[0].rotation, Rotation::Random_Y);

    GameObject* ground = w.world.CreateGameObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    // The box is 1 high and centred at y = -0.5, so its top lies at -0.5 + 0.5 = 0. It reaches 5
    // each way along x and z, which puts the unit at (2, 3) above it.
    ground->AddComponent<korv::engine::BoxCollider>()->size = {10, 1, 10};
    GameObject* unit = w.world.CreateGameObject("Unit");
    unit->transform()->SetPosition({2, 1.5f, 3});  // in the air
    auto* animator = unit->AddComponent<Animator>();
    animator->SetController(korv::engine::Resources::Load<AnimatorController>("Animators/Units/Soldier"));
    // The runner is a copy made under the unit, and its target and animator are handed over before
    // the jump is requested, so it can follow the jump from its first step.
    auto* runner = w.world.Instantiate(runnerTemplate, unit->transform())->GetComponent<AnimatorEvents>();
    runner->SetTarget(unit->transform());
    runner->SetAnimator(animator);
    animator->SetBool("Jump", true);
    // One second of simulated time, in which the jump has to call for the dust.
    for (int i = 0; i < 60; ++i) w.world.Step(1.0f / 60);
    GameObject* dust = nullptr;
    // An instantiated copy carries its source's name with "(Clone)" added, so the search finds the
    // spawned effect and not the prefab.
    for (korv::engine::Transform* t : w.world.FindObjectsOfType<korv::engine::Transform>())
        if (t->gameObject()->name() == "LandingDust(Clone)") dust = t->gameObject();
    ASSERT_NE(dust, nullptr);
    // The dust keeps the unit's x and z but takes y from the ground's top, 0 rather than the
    // unit's 1.5. That difference is what shows the cast to the surface.
    EXPECT_NEAR(korv::engine::Vector3::Distance(dust->transform()->position(), {2, 0, 3}), 0, 1e-4f);
}

}  // namespace
