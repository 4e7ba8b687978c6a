// The volley: each bullet one frame after its reload time since the volley
// was enabled (the clock never restarts), the glow particles and clip with
// each shot, "none" after the last; a template with fewer reload times than
// bullets stops at the list's end with an error; the volley's bullets fly to
// their target, or live timeToDie seconds with UseTime.

#include <gtest/gtest.h>

#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/effects/ParticleSystem.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/fxVexiteDestroyerAttackRanged.h"
#include "presentation/effects/fxVexiteDestroyerBulletControl.h"

namespace volley_scripts_test {

namespace engine = korv::engine;
using engine::GameObject;
using engine::Vector3;

// Two small worlds drive the effect scripts step by step, and the tests read the scripts' public
// fields and the objects' switches between steps. VolleyWorld wires the volley to plain bullet
// objects, a glow and a clip player while the volley's own object is off, so a test starts the
// clock itself with SetActive(true). BulletWorld does the like for one bullet's control, but has
// already run one step when a test receives it. Both worlds hold raw pointers to objects made by
// their engine world and never delete them.
constexpr float kDt = 0.1f;

struct VolleyWorld {
    explicit VolleyWorld(std::vector<float> reload, int bullets = 3) {
        RegisterEffectsTypes();
        effect = world.CreateGameObject("Volley");
        // Switched off before the component is added, so the volley is first enabled by the test,
        // when its bullets, reload times and glow are already filled in.
        effect->SetActive(false);
        volley = effect->AddComponent<fxVexiteDestroyerAttackRanged>();
        for (int i = 0; i < bullets; ++i) {
            GameObject* b = world.CreateGameObject("Bullet" + std::to_string(i));
            b->SetActive(false);
            volley->bulletsObject.emplace_back(b);
        }
        volley->reloadTime = std::move(reload);
        GameObject* glowObject = world.CreateGameObject("Glow");
        // The glow object stays off until playOnAwake is cleared. Otherwise switching it on could
        // start the particles, and isPlaying() would no longer tell that a shot was fired.
        glowObject->SetActive(false);
        glow = glowObject->AddComponent<engine::ParticleSystem>();
        glow->playOnAwake = false;
        glowObject->SetActive(true);
        glass = world.CreateGameObject("Glass");
        clips = glass->AddComponent<engine::Animation>();
        clips->playAutomatically = false;
        clips->AddClip({fxVexiteDestroyerAttackRanged::GLOW_CLIP, 1.0f, engine::WrapMode::Once});
        volley->GlowOnShot = glow;
        volley->WeaponGlowObject = glass;
    }
    // Reads each bullet's own switch. The bullets carry no script here that could turn them off,
    // so the count equals the shots fired since a test last switched them off.
    int ActiveBullets() const {
        int n = 0;
        for (const auto& b : volley->bulletsObject) n += b->activeSelf() ? 1 : 0;
        return n;
    }

    engine::World world;
    GameObject* effect = nullptr;
    GameObject* glass = nullptr;
    fxVexiteDestroyerAttackRanged* volley = nullptr;
    engine::ParticleSystem* glow = nullptr;
    engine::Animation* clips = nullptr;
};

TEST(VolleyScriptsTest, EachShotFiresOneFrameAfterItsReloadTimeSinceTheVolleyWasEnabled) {
    VolleyWorld w({0.2f, 0.4f, 0.6f});
    w.effect->SetActive(true);
    // Bullets switched on by the end of frames 1..8 of 0.1 s.
    const std::vector<int> expected = {0, 0, 1, 1, 2, 2, 3, 3};
    // The clock reaches 0.2 s in frame 2 and the bullet follows in frame 3; 0.4 s gives frame 5
    // and 0.6 s frame 7. A clock restarted at each shot would bring the second bullet later than
    // frame 5.
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        w.world.Step(kDt);
        EXPECT_EQ(w.ActiveBullets(), expected[frame]) << "frame " << frame + 1;
        // Index 2 is the third step, the one that fires the first bullet, so glow and clip must
        // start in that same frame.
        if (frame == 2) {
            EXPECT_TRUE(w.glow->isPlaying());
            EXPECT_TRUE(w.clips->IsPlaying(fxVexiteDestroyerAttackRanged::GLOW_CLIP));
        }
    }
    EXPECT_EQ(w.volley->stateFx, "none");
    EXPECT_EQ(w.volley->curentBullet, 3);
    // Eight additions of 0.1f need not give exactly 0.8f, hence the tolerance.
    EXPECT_NEAR(w.volley->fxTime, 0.8f, 1e-5f) << "never reset between shots";

    // No step runs between switching the volley on again and the checks, so the state, the bullet
    // index and the clock must be reset by the enabling itself.
    for (const auto& b : w.volley->bulletsObject) b->SetActive(false);
    w.effect->SetActive(false);
    w.effect->SetActive(true);
    EXPECT_EQ(w.volley->stateFx, "delay");
    EXPECT_EQ(w.volley->curentBullet, 0);
    EXPECT_EQ(w.volley->fxTime, 0.0f);
}

TEST(VolleyScriptsTest, FewerReloadTimesThanBulletsStopAtTheListsEndWithAnErrorNamingTheVolley) {
    // Set up before the volley exists, so that it is listening when the error is logged.
    CapturingLogSink log;
    VolleyWorld w({0.1f});
    w.effect->SetActive(true);
    // Bullet 0 goes off in frame 2; the remaining steps give the volley time to look for a second
    // reload time and stop.
    for (int i = 0; i < 6; ++i) w.world.Step(kDt);
    EXPECT_EQ(w.ActiveBullets(), 1);
    EXPECT_EQ(w.volley->stateFx, "none");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no reload time for bullet 1: Volley"));
}

TEST(VolleyScriptsTest, AVolleyWithoutBulletsEndsAtOnce) {
    VolleyWorld w({0.1f}, 0);
    w.effect->SetActive(true);
    w.world.Step(kDt);
    // With a reload time of 0.1 s a first bullet would be due in this second frame, so a silent
    // glow afterwards shows that no shot was made.
    w.world.Step(kDt);
    EXPECT_EQ(w.volley->stateFx, "none");
    EXPECT_FALSE(w.glow->isPlaying());
}

TEST(VolleyScriptsTest, TheTargetPointMovesToTheTargetDistance) {
    VolleyWorld w({0.1f});
    // Target is still null here: the call has to get through without one.
    w.volley->SetTargetDirection({3, 0, 4});
    GameObject* target = w.world.CreateGameObject("Target");
    w.volley->Target = target->transform();
    // Just the length of the direction counts: the square root of 9 + 16 is 5, set as local z,
    // while x and y become 0.
    w.volley->SetTargetDirection({3, 0, 4});
    EXPECT_EQ(target->transform()->localPosition(), Vector3(0, 0, 5));
}

struct BulletWorld {
    BulletWorld() {
        RegisterEffectsTypes();
        shot = world.CreateGameObject("Shot");
        shot->transform()->SetPosition({0, 1, 0});
        bullet = world.CreateGameObject("Bolt");
        target = world.CreateGameObject("Aim");
        target->transform()->SetPosition({0, 1, 1.5f});
        control = shot->AddComponent<fxVexiteDestroyerBulletControl>();
        control->bullet = bullet;
        control->targetObject = target;
        // This step lets the control start up with both references set; by the end of it the shot
        // has switched itself off, which the tests rely on before they switch it on.
        world.Step(kDt);
    }
    engine::World world;
    GameObject* shot = nullptr;
    GameObject* bullet = nullptr;
    GameObject* target = nullptr;
    fxVexiteDestroyerBulletControl* control = nullptr;
};

TEST(VolleyScriptsTest, ABulletFliesAtTenUnitsASecondAndSwitchesItselfOffOnArrival) {
    BulletWorld w;
    EXPECT_EQ(w.control->bulletSpeed, 10.0f);
    EXPECT_EQ(w.control->timeToDie, 2.0f);
    EXPECT_FALSE(w.shot->activeSelf()) << "off until the volley shoots it";
    w.shot->SetActive(true);
    // Checked before any step: enabling alone puts the bullet at the shot's position.
    EXPECT_EQ(w.bullet->transform()->position(), Vector3(0, 1, 0));
    w.world.Step(kDt);
    EXPECT_EQ(w.bullet->transform()->position(), Vector3(0, 1, 1));
    EXPECT_TRUE(w.shot->activeSelf());
    // The first step covers 10 * 0.1 = 1 unit. A full second one would end at z = 2, so the bullet
    // has to be stopped at the target's 1.5.
    w.world.Step(kDt);
    EXPECT_EQ(w.bullet->transform()->position(), Vector3(0, 1, 1.5f));
    EXPECT_TRUE(w.control->FlagAction);
    EXPECT_FALSE(w.shot->activeSelf());
}

TEST(VolleyScriptsTest, WithUseTimeABulletWithoutMotionLivesTimeToDie) {
    BulletWorld w;
    w.control->UseTime = true;
    w.control->NoMotion = true;
    w.control->timeToDie = 0.5f;
    w.shot->SetActive(true);
    // Four steps of 0.125 s add up to exactly 0.5 in binary, which allows the exact comparison of
    // localTime below. The step run by the constructor is not counted in it.
    for (int i = 0; i < 4; ++i) w.world.Step(0.125f);
    EXPECT_EQ(w.bullet->transform()->position(), Vector3(0, 1, 1.5f)) << "put on the target at once";
    EXPECT_FALSE(w.shot->activeSelf());
    EXPECT_EQ(w.control->localTime, 0.5f);
}

}  // namespace volley_scripts_test
