/*
 * OnEnable starts a flight by rewinding the clock and putting the bullet at this object's
 * position, and Update moves it until the end condition holds. The object then switches itself
 * off, so enabling it again is what launches the next flight. Both steps need the bullet and the
 * target, which HasParts tests.
 */
#include "presentation/effects/fxVexiteDestroyerBulletControl.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using korv::engine::Vector3;

void fxVexiteDestroyerBulletControl::RegisterType() {
    korv::engine::ComponentTypes::Register<fxVexiteDestroyerBulletControl>(TYPE_NAME)
        .Field("bullet", &fxVexiteDestroyerBulletControl::bullet)
        .Field("bulletSpeed", &fxVexiteDestroyerBulletControl::bulletSpeed)
        .Field("timeToDie", &fxVexiteDestroyerBulletControl::timeToDie)
        .Field("UseTime", &fxVexiteDestroyerBulletControl::UseTime)
        .Field("NoMotion", &fxVexiteDestroyerBulletControl::NoMotion)
        .Field("targetObject", &fxVexiteDestroyerBulletControl::targetObject);
}

bool fxVexiteDestroyerBulletControl::HasParts() {
    if (bullet && targetObject) return true;
    if (!_reported) Log::Error("fxVexiteDestroyerBulletControl needs its bullet and target object: " + name());
    // Never cleared, so a component with a missing part logs once although Update asks every
    // frame.
    _reported = true;
    return false;
}

void fxVexiteDestroyerBulletControl::Start() {
    // A flight therefore begins with the next enabling after Start.
    gameObject()->SetActive(false);
    FlagAction = false;
}

void fxVexiteDestroyerBulletControl::OnEnable() {
    FlagAction = false;
    localTime = 0;
    if (!HasParts()) return;
    bullet->SetActive(true);
    bullet->transform()->SetPosition(transform()->position());
}

void fxVexiteDestroyerBulletControl::Update() {
    if (FlagAction || !HasParts()) return;
    const float dt = korv::engine::Time::deltaTime();
    localTime += dt;
    korv::engine::Transform* t = bullet->transform();
    const Vector3 target = targetObject->transform()->position();
    // The target is read anew each frame, so a moving one is followed. MoveTowards does not
    // overshoot: at speed 10 a 0.02 second frame covers at most 0.2 units.
    const Vector3 next = NoMotion ? target : Vector3::MoveTowards(t->position(), target, bulletSpeed * dt);
    t->SetPosition(next);
    // The squared limit means within 0.00001 units. With UseTime, a bullet that arrives early
    // stays at the target until the time is up.
    const bool done = UseTime ? localTime >= timeToDie : (next - target).sqrMagnitude() < 1e-10f;
    if (!done) return;
    FlagAction = true;
    gameObject()->SetActive(false);
}
