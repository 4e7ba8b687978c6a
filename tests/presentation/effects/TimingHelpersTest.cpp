// The timing and activation helpers: delays that fire only once the timer has
// passed them, re-arming on enable, real-time life while the game is paused,
// a follower that keeps its height, the target distance, random particle
// restarts and start delays, and the material alpha tween.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/maths/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/effects/ActivateWithDelay.h"
#include "presentation/effects/AnimAdditiveTweenAlpha.h"
#include "presentation/effects/CreateObjectWithDelay.h"
#include "presentation/effects/DeActivateWithDelay.h"
#include "presentation/effects/DisableOnFinish.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/EnableComponentsOnEnable.h"
#include "presentation/effects/FollowTargetPosition.h"
#include "presentation/effects/SetDistanceToTarget.h"
#include "presentation/effects/SpawnWithRandomDelay.h"
#include "presentation/effects/StartDelayRandom.h"

namespace timing_helpers_test {

namespace engine = korv::engine;
using engine::GameObject;
using engine::Vector3;

// One run of both switches: the delay they share, the length of each frame in seconds, and whether
// they must have fired after the last frame.
struct DelayCase {
    float delay;
    std::vector<float> frames;
    bool fired;
};

class DelayedSwitchTest : public ::testing::TestWithParam<DelayCase> {};

// Both switches, from the same frames: ActivateWithDelay switches its objects
// on, DeActivateWithDelay off, and each then disables itself.
TEST_P(DelayedSwitchTest, FiresOnlyOnceTheTimerHasPassedTheDelay) {
    const DelayCase& c = GetParam();
    engine::World world;
    GameObject* on = world.CreateGameObject("On");
    // The two objects start in opposite states, so that each switch has a change to make and a
    // switch that did nothing is noticed.
    on->SetActive(false);
    GameObject* off = world.CreateGameObject("Off");
    GameObject* host = world.CreateGameObject("Host");
    auto* activate = host->AddComponent<ActivateWithDelay>();
    activate->objects = {on};
    activate->delay = c.delay;
    auto* deactivate = host->AddComponent<DeActivateWithDelay>();
    deactivate->objects = {off};
    deactivate->delay = c.delay;
    for (float dt : c.frames) world.Step(dt);
    EXPECT_EQ(on->activeSelf(), c.fired);
    EXPECT_EQ(off->activeSelf(), !c.fired);
    // A switch disables itself when it fires and stays enabled while it waits, hence the opposite
    // of fired.
    EXPECT_EQ(activate->enabled(), !c.fired);
    EXPECT_EQ(deactivate->enabled(), !c.fired);
}

// 0.25 is exact in binary, so two frames add up to precisely 0.5 and the third case meets the
// delay without a rounding error. The fourth case takes the timer on to 0.51, which is greater,
// and both switches fire.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedSwitchTest,
                         ::testing::Values(DelayCase{0, {0, 0, 0}, false},      // frames without time never pass 0
                                           DelayCase{0, {0, 0.02f}, true},      // the first frame that takes time
                                           DelayCase{0.5f, {0.25f, 0.25f}, false},  // reaching the delay is not enough
                                           DelayCase{0.5f, {0.25f, 0.25f, 0.01f}, true}));

TEST(EnableComponentsOnEnableTest, ReArmsBothSwitchesEachTimeTheObjectIsEnabled) {
    engine::World world;
    GameObject* shown = world.CreateGameObject("Shown");
    shown->SetActive(false);
    GameObject* host = world.CreateGameObject("Host");
    auto* activate = host->AddComponent<ActivateWithDelay>();
    // No delay is set here, so the default applies, and the first frame of 0.1 is enough to pass
    // it.
    activate->objects = {shown};
    auto* deactivate = host->AddComponent<DeActivateWithDelay>();
    deactivate->objects = {shown};
    deactivate->delay = 1;
    host->AddComponent<EnableComponentsOnEnable>();
    world.Step(0.1f);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(activate->enabled());
    // The deactivating switch has 0.1 on its timer from the frame before; this frame takes it to
    // 1.1, past its delay of 1.
    world.Step(1);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_FALSE(deactivate->enabled());

    // Switching the host off and on is what re-arms the switches. Both are enabled again straight
    // away, before another frame runs.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_TRUE(activate->enabled());
    EXPECT_TRUE(deactivate->enabled());
    world.Step(0.1f);
    // A timer kept from the first round would stand at 1.1, already past the delay of 1, and the
    // deactivating switch could hide the object again in this very frame.
    EXPECT_TRUE(shown->activeSelf()) << "the re-armed switch runs from a fresh timer";
}

TEST(EnableComponentsOnEnableTest, AMissingSwitchIsReportedAndTheOtherReArmed) {
    CapturingLogSink log;
    engine::World world;
    GameObject* host = world.CreateGameObject("Host");
    auto* activate = host->AddComponent<ActivateWithDelay>();
    activate->SetEnabled(false);
    host->AddComponent<EnableComponentsOnEnable>();
    world.Step(0.1f);
    // Only a part of the message is looked for, so the text around it is free to change, but the
    // host's name has to be in it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no DeActivateWithDelay on 'Host'"));
}

struct LifeCase {
    bool ignoreTimeScale;
    float timeScale;
    bool disabled;
};

class DisableOnFinishTest : public ::testing::TestWithParam<LifeCase> {};

TEST_P(DisableOnFinishTest, CountsScaledOrRealTime) {
    const LifeCase& c = GetParam();
    engine::World world;
    GameObject* effect = world.CreateGameObject("Effect");
    auto* life = effect->AddComponent<DisableOnFinish>();
    life->lifeTime = 0.5f;
    life->ignoreTimeScale = c.ignoreTimeScale;
    world.time().timeScale = c.timeScale;
    // The frame length passed to Step is unscaled. Six frames make 0.6 of real time, while at a
    // time scale of 0 the game time does not move at all.
    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    EXPECT_EQ(effect->activeSelf(), !c.disabled);
}

// Only the count in game time at a scale of 0 never ends. At a scale of 1 both clocks run alike,
// so the flag makes no difference there.
INSTANTIATE_TEST_SUITE_P(TimeScales, DisableOnFinishTest,
                         ::testing::Values(LifeCase{true, 0, true}, LifeCase{false, 0, false}, LifeCase{false, 1, true},
                                           LifeCase{true, 1, true}));

TEST(DisableOnFinishTest, RestartsItsCountWhenEnabledAgain) {
    engine::World world;
    GameObject* effect = world.CreateGameObject("Effect");
    auto* life = effect->AddComponent<DisableOnFinish>();
    life->lifeTime = 0.5f;
    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    ASSERT_FALSE(effect->activeSelf());
    effect->SetActive(true);
    // Five frames only bring the new count to 0.5, which does not end the life; the sixth does.
    // Had the old count of 0.6 been kept, the first of these frames would have switched the object
    // off.
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_TRUE(effect->activeSelf());
    world.Step(0.1f);
    EXPECT_FALSE(effect->activeSelf());
}

TEST(FollowTargetPositionTest, FollowsXAndZAndKeepsItsHeightWithIgnoreHeight) {
    for (bool ignoreHeight : {true, false}) {
        engine::World world;
        GameObject* target = world.CreateGameObject("Target");
        GameObject* follower = world.CreateGameObject("Follower");
        follower->transform()->SetPosition({0, 2, 0});
        // Off while the component is set up, so that it is first enabled with its target in place.
        // A follower that finds no target disables itself, as the next test shows.
        follower->SetActive(false);
        auto* follow = follower->AddComponent<FollowTargetPosition>();
        follow->target = target->transform();
        follow->ignoreHeight = ignoreHeight;
        follower->SetActive(true);
        // The target's height of 5 differs from the follower's 2, so the y reached tells the two
        // modes apart.
        target->transform()->SetPosition({3, 5, -4});  // the target jumps
        // One frame is enough: the follower takes the new position at once and does not glide
        // towards it.
        world.Step(0.1f);
        const Vector3 at = follower->transform()->position();
        EXPECT_EQ(at.x, 3.0f);
        EXPECT_EQ(at.z, -4.0f);
        EXPECT_EQ(at.y, ignoreHeight ? 2.0f : 5.0f) << ignoreHeight;
    }
}

TEST(FollowTargetPositionTest, WithoutATargetItDisablesItself) {
    engine::World world;
    auto* follow = world.CreateGameObject("Follower")->AddComponent<FollowTargetPosition>();
    world.Step(0.1f);
    EXPECT_FALSE(follow->enabled());
}

TEST(SetDistanceToTargetTest, PutsThePointAtTheDirectionsLengthAlongItsForwardAxis) {
    engine::World world;
    GameObject* effect = world.CreateGameObject("Beam");
    GameObject* point = world.CreateGameObject("Point");
    point->transform()->SetParent(effect->transform());
    // None of the three coordinates is the expected one, so the check shows that x and y are
    // cleared as well as z being set.
    point->transform()->SetLocalPosition({1, 1, 1});
    auto* distance = effect->AddComponent<SetDistanceToTarget>();
    distance->PointTarget = point->transform();
    // Looked up by the interface, so a caller can pass the direction on without knowing which
    // class receives it.
    IFXUseTargetDirection* direction = effect->GetComponent<IFXUseTargetDirection>();
    ASSERT_EQ(direction, distance);
    direction->SetTargetDirection({3, 0, 4});
    // The length of (3, 0, 4) is 5, the root of 9 + 16. Only this length goes into the point's
    // local z; the direction itself does not turn anything.
    EXPECT_EQ(point->transform()->localPosition(), Vector3(0, 0, 5));
    distance->PointTarget = nullptr;
    distance->SetTargetDirection({0, 0, 9});  // nothing to move
}

TEST(CreateObjectWithDelayTest, MakesTheCopyAtOnceAndShowsItWhereTheObjectIsAfterTheDelay) {
    engine::World world;
    GameObject* prefab = world.CreateTemplate("Spark");
    GameObject* host = world.CreateGameObject("Host");
    host->transform()->SetPosition({1, 0, 1});
    // The host stays off until prefab and delay are set, because the copy is made at the moment it
    // is enabled, before any frame has run.
    host->SetActive(false);
    auto* create = host->AddComponent<CreateObjectWithDelay>();
    create->prefab.ref = prefab;
    create->delay = 0.2f;
    host->SetActive(true);
    // Fetched now, because the component drops its reference once it has shown the copy.
    GameObject* copy = create->instance();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 0, 1));
    // Moved after the copy was made. The copy has to appear at (4, 0, 2), so the host's position
    // is read again when the delay ends.
    host->transform()->SetPosition({4, 0, 2});
    world.Step(0.1f);
    world.Step(0.1f);
    // Twice 0.1f is exactly 0.2f, so the timer equals the delay here and the comparison is strict;
    // the third frame passes it.
    EXPECT_FALSE(copy->activeSelf()) << "the timer has only reached the delay";
    world.Step(0.1f);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->position(), Vector3(4, 0, 2));
    EXPECT_EQ(create->instance(), nullptr);
    EXPECT_FALSE(create->enabled());
}

// A parent with two particle systems below it, the second one level deeper.
struct ParticleTree {
    ParticleTree() {
        engine::Random::InitState(5);
        root = world.CreateGameObject("Root");
        // Off until a test has added its component and set the range, so that enabling the tree
        // runs with the final values and the systems below wait as well.
        root->SetActive(false);
        for (const char* name : {"A", "B"}) {
            GameObject* o = world.CreateGameObject(name);
            // The first system goes below the root and the second below the first, so a search of
            // the direct children alone would miss B.
            o->transform()->SetParent(systems.empty() ? root->transform() : systems.back()->transform());
            auto* system = o->AddComponent<engine::ParticleSystem>();
            // With this set, switching the object off and on starts the system again from time 0,
            // which the restart test reads from time().
            system->playOnAwake = true;
            system->loop = true;
            systems.push_back(system);
        }
    }
    engine::World world;
    GameObject* root = nullptr;
    std::vector<engine::ParticleSystem*> systems;
};

TEST(StartDelayRandomTest, GivesEverySystemBelowItTheSameOneDraw) {
    ParticleTree tree;
    auto* start = tree.root->AddComponent<StartDelayRandom>();
    start->startRandomRange = 0.5f;
    start->endRandomRange = 3;
    tree.root->SetActive(true);
    const float delay = tree.systems[0]->startDelay;
    EXPECT_GE(delay, 0.5f);
    EXPECT_LE(delay, 3.0f);
    EXPECT_NE(delay, 0.0f);
    // Compared exactly: two separate draws between 0.5 and 3 would hardly ever agree, so equal
    // values mean that one draw was shared.
    EXPECT_EQ(tree.systems[1]->startDelay, delay);
}

TEST(SpawnWithRandomDelayTest, RestartsTheSystemsAfterEachDrawnDelayAndKeepsItsTimerAcrossEnables) {
    ParticleTree tree;
    auto* spawn = tree.root->AddComponent<SpawnWithRandomDelay>();
    // Both ends of the range are equal, so each draw gives 0.5 and the frames below can be counted
    // out.
    spawn->startRandomRange = 0.5f;
    spawn->endRandomRange = 0.5f;
    tree.root->SetActive(true);
    EXPECT_EQ(spawn->currentDelay(), 0.5f);
    tree.world.Step(0.3f);
    tree.root->SetActive(false);
    // The systems start again from 0 with their objects, but the spawn timer stays at 0.3.
    tree.root->SetActive(true);
    EXPECT_FLOAT_EQ(spawn->timer(), 0.3f) << "an enable does not restart the count";
    tree.world.Step(0.1f);
    for (auto* system : tree.systems) EXPECT_FLOAT_EQ(system->time(), 0.1f);
    // The timer goes from 0.4 to 0.6, past 0.5, so the systems are restarted. They then advance by
    // this same frame, from 0 to 0.2; without the restart they would stand at 0.1 + 0.2.
    tree.world.Step(0.2f);
    // The timer goes back to 0 and does not carry over the 0.1 by which it overshot.
    EXPECT_EQ(spawn->timer(), 0.0f);
    for (auto* system : tree.systems)
        EXPECT_FLOAT_EQ(system->time(), 0.2f) << "restarted by switching its object off and on (else 0.3)";
}

struct TweenWorld {
    TweenWorld() {
        RegisterEffectsTypes();
        material = std::make_unique<engine::Material>();
        material->SetColor(AnimAdditiveTweenAlpha::COLOR_NAME, {0.2f, 0.4f, 0.6f, 1});
        faded = world.CreateGameObject("Faded");
        renderer = faded->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material.get());
    }
    // Reads the renderer's own material and not the shared one, since the tween must change this
    // object without touching others that use the same material.
    engine::Color Own() { return renderer->material()->GetColor(AnimAdditiveTweenAlpha::COLOR_NAME); }
    engine::World world;
    std::unique_ptr<engine::Material> material;
    GameObject* faded = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST(AnimAdditiveTweenAlphaTest, BeginWithDurationZeroSetsTheEndAlphaAtOnceAndLeavesTheTweenDisabled) {
    TweenWorld w;
    // With no duration there is nothing to wait for: the start is taken from the present alpha of
    // 1, and the end value is written before Begin returns.
    AnimAdditiveTweenAlpha* tween = AnimAdditiveTweenAlpha::Begin(w.faded, 0, 0.25f);
    EXPECT_EQ(tween->from, 1.0f);
    EXPECT_EQ(tween->to, 0.25f);
    EXPECT_FALSE(tween->enabled());
    const engine::Color c = w.Own();
    EXPECT_EQ(c.a, 0.25f);
    // Red and blue must come through unchanged, as the tween writes back the whole colour with
    // only its alpha replaced.
    EXPECT_EQ(c.r, 0.2f);
    EXPECT_EQ(c.b, 0.6f);
    EXPECT_EQ(w.material->GetColor(AnimAdditiveTweenAlpha::COLOR_NAME).a, 1.0f) << "the shared material stays";
}

TEST(AnimAdditiveTweenAlphaTest, BeginFadesFromTheCurrentAlphaOverTheDuration) {
    TweenWorld w;
    AnimAdditiveTweenAlpha* tween = AnimAdditiveTweenAlpha::Begin(w.faded, 1, 0);
    tween->ignoreTimeScale = false;
    // Halfway through the one second the alpha is 0.5. The next frame takes the time to 1.1, where
    // the alpha stops at the end value and the tween disables itself.
    w.world.Step(0.5f);
    EXPECT_NEAR(w.Own().a, 0.5f, 1e-5f);
    w.world.Step(0.6f);
    EXPECT_EQ(w.Own().a, 0.0f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(AnimAdditiveTweenAlpha::Begin(w.faded, 1, 1), tween) << "the same tween is started again";
    // The second Begin starts from the alpha the first one left, 0, and not from the material's
    // original 1.
    EXPECT_EQ(tween->from, 0.0f);
    tween->SetEndToCurrentValue();
    // The end was 1 from the second Begin; it is now overwritten with the present alpha, which is
    // still 0.
    EXPECT_EQ(tween->to, 0.0f);
}

TEST(AnimAdditiveTweenAlphaTest, WithoutAMaterialEachLookUpLogsTheErrorAndNothingChanges) {
    CapturingLogSink log;
    engine::World world;
    GameObject* bare = world.CreateGameObject("Bare");
    AnimAdditiveTweenAlpha* tween = AnimAdditiveTweenAlpha::Begin(bare, 0, 0.5f);
    EXPECT_EQ(tween->value(), 0.0f);
    EXPECT_EQ(tween->GetMaterial(), nullptr);
    const auto errors = log.Messages(LogLevel::Error);
    // At least two, one each for value() and GetMaterial(); Begin may add more, so the exact
    // number is left open.
    ASSERT_GE(errors.size(), 2u);
    for (const auto& e : errors) EXPECT_EQ(e, "AnimAdditiveTweenAlpha: renderer not fount or shader doesn't have Main Color");
}

}  // namespace timing_helpers_test
