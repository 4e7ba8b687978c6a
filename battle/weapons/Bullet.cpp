/*
 * Moves shots from their spawn point to a target and ends them there or when their life time runs
 * out. Init sets direction, distance and timer, enables the component and returns the flight time;
 * Update then counts the distance down until End plays the effect and gives the object up. The
 * grenade and missile keep the base's countdown but place themselves, tracking a straight-line
 * position and adding an arc to it. The laser keeps the base flight and stretches a line behind
 * it.
 */
#include "battle/weapons/Bullet.h"

#include <cmath>
#include <numbers>

#include "battle/scene/SpawnObjectManager.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/maths/Random.h"
#include "engine/render/LineRenderer.h"

using korv::engine::Vector3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void Bullet::RegisterType() {
    // Each derived type registers this base first, so repeated calls must leave the existing
    // registration alone.
    if (!korv::engine::TypeOf<Bullet>().name.empty()) return;
    korv::engine::ComponentTypes::Register<Bullet>(TYPE_NAME)
        .Field("speed", &Bullet::speed)
        .Field("lifeTime", &Bullet::lifeTime)
        .Field("useLifeTime", &Bullet::useLifeTime)
        .Field("onSpawnEffect", &Bullet::onSpawnEffect)
        .Field("onDestroyEffect", &Bullet::onDestroyEffect);
}

void Bullet::Awake() {
    _transform = transform();
    // The shot stays idle until Init enables it.
    SetEnabled(false);
    if (!SpawnObjectManager::IsExists()) return;
    if (onDestroyEffect) SpawnObjectManager::Instance()->CreateObjectsPool(onDestroyEffect.get(), 4);
    if (onSpawnEffect) SpawnObjectManager::Instance()->CreateObjectsPool(onSpawnEffect.get(), 4);
}

float Bullet::Init(Vector3 target) {
    SetEnabled(true);
    _direction = target - _transform->position();
    _distance = _direction.magnitude();
    // A target at the shot's own position gives a zero direction instead of a division by zero.
    _direction = _distance > 0.00001f ? _direction / _distance : Vector3::zero();
    _timer = 0;
    if (onSpawnEffect && SpawnObjectManager::IsExists())
        SpawnObjectManager::Instance()->Spawn(onSpawnEffect.get(), _transform->position(), _transform->rotation());
    // A distance of 10 at speed 20 returns 0.5 seconds; speed must not be 0.
    return _distance / speed;
}

void Bullet::Update() {
    const float dt = korv::engine::Time::deltaTime();
    _timer += dt;
    if (_distance > 0) {
        if (_changePosition) _transform->SetPosition(_transform->position() + _direction * speed * dt);
        // The last step is not shortened: with distance 5, speed 20 and frames of 0.1 s the rest
        // goes 3, 1, -1, so the shot ends on the third frame, 1 past the target. With a life time
        // in use, a shot that has covered its distance waits in place until the time is up.
        _distance -= speed * dt;
    }
    // Without a life time the shot ends at the target: also one whose
    // remaining distance lands on 0, or that starts at the target.
    if ((useLifeTime && _timer > lifeTime) || (!useLifeTime && _distance <= 0)) End();
}

// The end effect takes its place from the transform, so it is spawned before the object is given
// up.
void Bullet::End() {
    SetEnabled(false);
    if (onDestroyEffect && SpawnObjectManager::IsExists())
        SpawnObjectManager::Instance()->Spawn(onDestroyEffect.get(), _transform->position(), _transform->rotation());
    if (SpawnObjectManager::IsExists()) SpawnObjectManager::Instance()->DestroyObject(gameObject());
    else gameObject()->world().Destroy(gameObject());
}

// ---- grenade ----

void BulletGrenade::RegisterType() {
    Bullet::RegisterType();
    korv::engine::ComponentTypes::Register<BulletGrenade>(TYPE_NAME).Base<Bullet>();
}

float BulletGrenade::Init(Vector3 target) {
    const float time = Bullet::Init(target);
    _position = _transform->position();
    // Stops the base from moving the transform, which would add a second step on top of the arc.
    _changePosition = false;
    _overallDistance = _distance;
    return time;
}

void BulletGrenade::Update() {
    if (_distance > 0) {
        const float dt = korv::engine::Time::deltaTime();
        _position = _position + _direction * speed * dt;
        // The arc follows the share of the way flown: 0 at the start, 1 unit high at the middle
        // and back toward 0 at the target, whatever the range. The remaining distance is the one
        // before this frame's step, as the base reduces it afterwards.
        const float h = std::sin((1 - _distance / _overallDistance) * kPi);
        _transform->SetPosition(_position + Vector3(0, h, 0));
    }
    Bullet::Update();
}

// ---- laser ----

void BulletLaser::RegisterType() {
    Bullet::RegisterType();
    korv::engine::ComponentTypes::Register<BulletLaser>(TYPE_NAME)
        .Base<Bullet>()
        .Field("lineRenderer", &BulletLaser::lineRenderer);
}

float BulletLaser::Init(Vector3 target) {
    const float time = Bullet::Init(target);
    // Point 0 stays where the shot began, while LateUpdate moves point 1 along with the shot after
    // its step.
    if (lineRenderer) lineRenderer->SetPosition(0, _transform->position());
    return time;
}

void BulletLaser::LateUpdate() {
    if (lineRenderer) lineRenderer->SetPosition(1, _transform->position());
}

// ---- missile ----

void BulletMissile::RegisterType() {
    Bullet::RegisterType();
    korv::engine::ComponentTypes::Register<BulletMissile>(TYPE_NAME)
        .Base<Bullet>()
        .Field("minTrajectoryOffset", &BulletMissile::minTrajectoryOffset)
        .Field("maxTrajectoryOffset", &BulletMissile::maxTrajectoryOffset)
        .Field("hitAreaSize", &BulletMissile::hitAreaSize);
}

float BulletMissile::Init(Vector3 target) {
    using korv::engine::Random;
    // The area is centred on the target: a size of 2 around x = 5 gives a point between 4 and 6.
    // The flight time is then measured to that random point, not to the target itself.
    const Vector3 half = hitAreaSize * 0.5f;
    const float x = Random::Range(target.x - half.x, target.x + half.x);
    const float y = Random::Range(target.y - half.y, target.y + half.y);
    const float z = Random::Range(target.z - half.z, target.z + half.z);
    const float time = Bullet::Init(Vector3(x, y, z));
    _position = _transform->position();
    _changePosition = false;
    _overallDistance = _distance;
    _sign = 1;
    // Drawn once per shot, this is the height of the bow at mid-flight.
    _trajectoryOffset = Random::Range(minTrajectoryOffset, maxTrajectoryOffset);
    return time;
}

Vector3 BulletMissile::BowedPoint(Vector3 p, float d) const {
    // With an offset of 2 and 7.5 of 10 units left, the point is raised by 2 * sin(45 degrees),
    // about 1.41.
    return p + Vector3(0, 1, 0) * _trajectoryOffset * _sign * std::sin((1 - d / _overallDistance) * kPi);
}

void BulletMissile::Update() {
    if (_distance > 0) {
        const float dt = korv::engine::Time::deltaTime();
        _position = _position + _direction * speed * dt;
        _transform->SetPosition(BowedPoint(_position, _distance));
        // Looks at the point of the curve a ten-thousandth of a second ahead, so the nose follows
        // the bow rather than the straight line. The position must be set first, as the look
        // direction starts from it.
        _transform->LookAt(BowedPoint(_position + _direction * speed * 0.0001f, _distance - speed * 0.0001f));
    }
    Bullet::Update();
}
