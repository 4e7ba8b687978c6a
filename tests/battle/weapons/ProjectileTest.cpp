// Projectiles: flight times, the end by distance or by life time, the
// grenade's arc, the missile's aim and bow, the laser's line, and the pool.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/LineRenderer.h"
#include "battle/weapons/WeaponWorld.h"

namespace {

using weapon_test::CardData;
using weapon_test::GameObject;
using weapon_test::json;
using weapon_test::Vector3;
using weapon_test::WeaponWorld;

// An eighth of a second is exact in binary, so frame times add up without rounding: 16 frames are
// exactly 2 s, and a speed of 5 moves exactly 0.625 units per frame. The exact position checks and
// the frame counts below depend on this.
constexpr float kDt = 0.125f;

// Frames until the projectile is back in its pool (its object off), at most limit.
int FramesToEnd(WeaponWorld& w, Bullet* bullet, int limit = 100) {
    // The frame is stepped before the check, so the result counts the frames run, starting from 1.
    // A projectile that outlives the limit gives -1, which matches no expected count.
    for (int frame = 1; frame <= limit; ++frame) {
        w.Frame(kDt);
        if (!bullet->gameObject()->activeSelf()) return frame;
    }
    return -1;
}

// A case with useLifeTime off also has lifeTime 0, which shows that the life time is ignored then
// and does not end the shot at once.
struct FlightCase {
    bool useLifeTime;
    float lifeTime;
    // Frames of 0.125 s until the end.
    int frames;
};

class ShotFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(ShotFlight, EndsAtTheTargetOrWhenItsLifeIsOver) {
    const FlightCase& c = GetParam();
    WeaponWorld w;
    w.AddBullet("Slug", "Bullet", {{"speed", 5}, {"useLifeTime", c.useLifeTime}, {"lifeTime", c.lifeTime}});
    Bullet* bullet = w.SpawnBullet("Slug", {0, 1, 0});
    EXPECT_FLOAT_EQ(bullet->Init({10, 1, 0}), 2.0f);
    // The life time has to be passed, not just reached: 24 frames are exactly 3 s, so the second
    // case ends in frame 25, at 3.125 s.
    EXPECT_EQ(FramesToEnd(w, bullet), c.frames);
    // The object is off by now, but its transform still holds the last position. In the life time
    // case the shot has waited at the target for 9 frames without flying past it.
    EXPECT_EQ(bullet->transform()->position(), Vector3(10, 1, 0));  // stopped at the target
}

INSTANTIATE_TEST_SUITE_P(Weapons, ShotFlight,
                         ::testing::Values(FlightCase{false, 0, 16},   // 10 units at 5 per second: 2 s
                                           FlightCase{true, 3, 25}));  // at the target after 2 s, ends past 3 s

TEST(Projectiles, AShotAtItsMuzzleTakesNoTimeAndEndsInItsFirstStep) {
    WeaponWorld w;
    w.AddBullet("Slug", "Bullet", {{"speed", 5}});
    Bullet* bullet = w.SpawnBullet("Slug", {2, 0, 2});
    // Launch point and target coincide, so there is no distance to divide or to take a direction
    // from. The time must be exactly 0 and the direction the zero vector.
    EXPECT_EQ(bullet->Init({2, 0, 2}), 0.0f);
    EXPECT_EQ(bullet->direction(), Vector3::zero());
    EXPECT_EQ(FramesToEnd(w, bullet), 1);
}

class GrenadeArc : public ::testing::TestWithParam<float> {};

// Whatever the distance the arc is a half sine of height 1: 0 at launch, 1 at half the way.
TEST_P(GrenadeArc, IsOneUnitHighAtHalfTheWay) {
    const float distance = GetParam();
    WeaponWorld w;
    // The speed grows with the distance, so each case flies for 2 s and the same index in heights
    // means the same share of the way.
    w.AddBullet("Grenade", "BulletGrenade", {{"speed", distance / 2}});  // 16 frames of flight
    Bullet* grenade = w.SpawnBullet("Grenade", {0, 0, 0});
    EXPECT_FLOAT_EQ(grenade->Init({0, 0, distance}), 2.0f);
    std::vector<float> heights;
    for (int frame = 0; frame < 16; ++frame) {
        w.Frame(kDt);
        heights.push_back(grenade->transform()->position().y);
    }
    // The height comes from the way covered before the step, so it lags one frame behind: the
    // first frame still gives 0, and heights[8], from the ninth frame, belongs to 8/16 of the way.
    EXPECT_FLOAT_EQ(heights[0], 0.0f);
    EXPECT_NEAR(heights[8], 1.0f, 1e-5f);  // the step that starts at half the distance
    for (float h : heights) EXPECT_LE(h, 1.0f + 1e-5f);
    EXPECT_FALSE(grenade->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Weapons, GrenadeArc, ::testing::Values(2.0f, 10.0f, 40.0f));

TEST(Projectiles, AMissileWithoutHitAreaAimsAtTheTargetUnderABowOfTheDrawnHeight) {
    WeaponWorld w;
    w.AddBullet("Missile", "BulletMissile", {{"speed", 5}, {"hitAreaSize", {0, 0, 0}}});
    // The bow's height is drawn for each shot, so the range is checked over many shots. Each
    // missile flies to its end before the next is spawned.
    for (int shot = 0; shot < 20; ++shot) {
        auto* missile = static_cast<BulletMissile*>(w.SpawnBullet("Missile", {0, 0, 0}));
        EXPECT_FLOAT_EQ(missile->Init({0, 0, 10}), 2.0f);
        EXPECT_EQ(missile->direction(), Vector3(0, 0, 1));
        EXPECT_GE(missile->trajectoryOffset(), 0.2f);
        EXPECT_LE(missile->trajectoryOffset(), 0.5f);
        float top = 0;
        while (missile->gameObject()->activeSelf()) {
            w.Frame(kDt);
            top = std::max(top, missile->transform()->position().y);
        }
        // The flight has 16 steps, an even number, so one step falls on the middle of the bow and
        // the highest sampled position can be compared with the drawn height itself.
        EXPECT_NEAR(top, missile->trajectoryOffset(), 1e-5f);
    }
}

TEST(Projectiles, AMissileAimsInsideItsHitArea) {
    WeaponWorld w;
    w.AddBullet("Missile", "BulletMissile", {{"speed", 5}, {"hitAreaSize", {2, 0, 4}}});
    for (int shot = 0; shot < 20; ++shot) {
        Bullet* missile = w.SpawnBullet("Missile", {0, 0, 0});
        missile->Init({0, 0, 10});
        // The launch point is the origin, so direction times distance is the aim point itself.
        const Vector3 aim = missile->direction() * missile->distance();
        // The hit area gives full sizes centred on the target: 2 wide allows x from -1 to 1, and 4
        // deep allows z from 8 to 12. The small tolerance covers rounding from rebuilding the
        // point.
        EXPECT_LE(std::fabs(aim.x), 1.0f + 1e-4f);
        EXPECT_NEAR(aim.y, 0.0f, 1e-5f);
        EXPECT_GE(aim.z, 8.0f - 1e-4f);
        EXPECT_LE(aim.z, 12.0f + 1e-4f);
        // The farthest aim is about 12.04 units away, roughly 2.4 s or 20 frames at speed 5, so 30
        // frames end this missile before the next one is spawned.
        w.Frames(30, kDt);
    }
}

TEST(Projectiles, ALaserLineRunsFromTheLaunchPointToTheHeadAndGoesWithIt) {
    WeaponWorld w;
    w.AddBullet("Laser", "BulletLaser", {{"speed", 5}, {"lineRenderer", "Laser"}},
                json::array({{{"type", "LineRenderer"}, {"fields", {{"positions", {{0, 0, 0}, {0, 0, 0}}}}}}}));
    auto* laser = static_cast<BulletLaser*>(w.SpawnBullet("Laser", {1, 1, 0}));
    ASSERT_TRUE(laser->lineRenderer);
    laser->Init({1, 1, 10});
    for (int frame = 1; frame <= 4; ++frame) {
        w.Frame(kDt);
        EXPECT_EQ(laser->lineRenderer->GetPosition(0), Vector3(1, 1, 0));
        EXPECT_EQ(laser->lineRenderer->GetPosition(1), laser->transform()->position());
        EXPECT_FLOAT_EQ(laser->transform()->position().z, 0.625f * static_cast<float>(frame));
    }
    // The whole flight of 10 units takes 16 frames and four have been run above, which leaves 12.
    EXPECT_EQ(FramesToEnd(w, laser), 12);
    EXPECT_FALSE(laser->lineRenderer->isVisible());
}

TEST(Projectiles, AnEndedProjectileIsPooledAgainAndPlaysItsEndEffect) {
    WeaponWorld w;
    w.WriteTemplate("Prefabs/Effects/Impact", {{"name", "Impact"}});
    w.AddBullet("Slug", "Bullet", {{"speed", 5}, {"onDestroyEffect", "Prefabs/Effects/Impact"}});
    Bullet* first = w.SpawnBullet("Slug", {0, 0, 0});
    first->Init({0, 0, 1.25f});  // two steps of 0.625
    FramesToEnd(w, first);
    GameObject* impact = korv::engine::Resources::Load<GameObject>("Prefabs/Effects/Impact");
    const auto effects = w.pool->PoolOf(impact);
    // One effect was played, yet the pool holds four objects, so it is filled ahead of need. Only
    // the first is looked at, as the one handed out.
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_TRUE(effects[0]->activeSelf());
    EXPECT_EQ(effects[0]->transform()->position(), Vector3(0, 0, 1.25f));
    Bullet* second = w.SpawnBullet("Slug", {0, 0, 0});
    // The same pointer shows that the ended projectile was handed out again. The unchanged pool
    // size below shows that no further copies were made for the second shot.
    EXPECT_EQ(second, first);
    GameObject* prefab = korv::engine::Resources::Load<GameObject>("Prefabs/Bullets/Slug");
    EXPECT_EQ(w.pool->PoolOf(prefab).size(), 4u);
}

}  // namespace
