#pragma once
// Visual projectiles fired by weapons: a straight shot (Bullet), a lobbed
// grenade, a beam from the muzzle to its moving head (BulletLaser) and a
// missile on a bowed path toward a random point near its target. A
// projectile decides nothing: it flies from the muzzle toward a point, plays
// an effect at launch and at its end, and goes back to the scene's pool. Init
// tells its flight time; there is no collision test. It steps on the scaled
// frame time, only between Init and its end.

#include "battle/weapons/PrefabLink.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/maths/Vector.h"

namespace korv::engine {
class LineRenderer;
}

class Bullet : public korv::engine::Behaviour {
public:
    using GameObject = korv::engine::GameObject;
    using Vector3 = korv::engine::Vector3;

    static constexpr const char* TYPE_NAME = "Bullet";

    // World units per second.
    float speed = 5;
    // Seconds of life with useLifeTime.
    float lifeTime = 0;
    // End by time instead of by distance.
    bool useLifeTime = false;
    PrefabLink<GameObject> onSpawnEffect;
    PrefabLink<GameObject> onDestroyEffect;

    static void RegisterType();

    // Launches toward the world point from where the projectile stands; the
    // flight time (launch distance / speed).
    virtual float Init(Vector3 target);

    float timer() const { return _timer; }
    float distance() const { return _distance; }
    Vector3 direction() const { return _direction; }

    void Awake() override;
    // The per-frame step: the timer, the move, the end.
    void Update() override;

protected:
    // Plays the end effect and goes back to the pool.
    void End();

    float _timer = 0;
    // Still to fly, world units.
    float _distance = 0;
    // Unit vector from the launch point to the target.
    Vector3 _direction;
    korv::engine::Transform* _transform = nullptr;
    // Whether the base step moves the node (variants that place it themselves clear it).
    bool _changePosition = true;
};

// A half sine of height 1 along world up over the straight line, whatever the distance.
class BulletGrenade : public Bullet {
public:
    static constexpr const char* TYPE_NAME = "BulletGrenade";
    static void RegisterType();

    float Init(Vector3 target) override;
    void Update() override;

protected:
    // The point on the straight line.
    Vector3 _position;
    float _overallDistance = 0;
};

// A two-point line from the launch point to the head.
class BulletLaser : public Bullet {
public:
    static constexpr const char* TYPE_NAME = "BulletLaser";
    static void RegisterType();

    korv::engine::Ref<korv::engine::LineRenderer> lineRenderer;

    float Init(Vector3 target) override;
    // After all frame steps: the line's end follows the head.
    void LateUpdate() override;
};

// Aims at a point drawn in a box around the target and flies a bow above the
// line, its nose along the bow's tangent.
class BulletMissile : public Bullet {
public:
    static constexpr const char* TYPE_NAME = "BulletMissile";
    static void RegisterType();

    float minTrajectoryOffset = 0.2f;
    float maxTrajectoryOffset = 0.5f;
    // Size of the box around the target aimed into.
    Vector3 hitAreaSize;

    float Init(Vector3 target) override;
    void Update() override;

    float trajectoryOffset() const { return _trajectoryOffset; }

protected:
    // p raised by the bow at remaining distance d.
    Vector3 BowedPoint(Vector3 p, float d) const;

    Vector3 _position;
    float _overallDistance = 0;
    // 1: the bow points up.
    float _sign = 1;
    float _trajectoryOffset = 0;
};
