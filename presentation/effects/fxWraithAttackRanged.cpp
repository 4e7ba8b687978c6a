/*
 * shotState runs from "delay" through "start" and "targeting" to "none", and OnEnable sets it back
 * to "delay". EffectTime is zeroed on entering "start" and "targeting", so it measures time within
 * the current state. StepStart handles the flight, one step per frame, and itself moves the state
 * on when the bullet arrives. The trail's start size is changed during the flight and put back at
 * its end.
 */
#include "presentation/effects/fxWraithAttackRanged.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using korv::engine::Vector3;

void fxWraithAttackRanged::RegisterType() {
    korv::engine::ComponentTypes::Register<fxWraithAttackRanged>(TYPE_NAME)
        .Field("BulletObject", &fxWraithAttackRanged::BulletObject)
        .Field("TargetPoint", &fxWraithAttackRanged::TargetPoint)
        .Field("StartPoint", &fxWraithAttackRanged::StartPoint)
        .Field("ParticleTrail", &fxWraithAttackRanged::ParticleTrail)
        .Field("ParticleShot", &fxWraithAttackRanged::ParticleShot)
        .Field("ParticleTargetFX", &fxWraithAttackRanged::ParticleTargetFX)
        .Field("BulletDelay", &fxWraithAttackRanged::BulletDelay)
        .Field("BulletSpeed", &fxWraithAttackRanged::BulletSpeed)
        .Field("SizeOverLifeTril", &fxWraithAttackRanged::SizeOverLifeTril);
}

bool fxWraithAttackRanged::HasParts() {
    // Update and StepStart use all six references without further tests, so they rely on this
    // check having passed in the same frame.
    if (BulletObject && TargetPoint && StartPoint && ParticleTrail && ParticleShot && ParticleTargetFX) return true;
    if (!_reported) Log::Error("fxWraithAttackRanged needs its bullet, points and three particle systems: " + name());
    _reported = true;
    return false;
}

void fxWraithAttackRanged::OnEnable() {
    targetFx = false;
    EffectTime = 0;
    SizeOverLifeTril = 0;
    startShot = false;
    shotState = "delay";
    if (!HasParts()) return;
    // An earlier run leaves the bullet on and at the target, so it is hidden and brought back
    // here.
    BulletObject->SetActive(false);
    BulletObject->transform()->SetPosition(transform()->position());
    // Kept because the flight changes startSize; StepStart restores this value on arrival.
    sizePSStarted = ParticleTrail->startSize;
}

void fxWraithAttackRanged::SetTargetDirection(Vector3 targetDirection) {
    // Needs only the target point, so it works even if other parts are absent. The direction's
    // length alone is used, along local z.
    if (TargetPoint) TargetPoint->SetLocalPosition(Vector3(0, 0, targetDirection.magnitude()));
}

void fxWraithAttackRanged::Update() {
    if (!HasParts()) return;
    const float dt = korv::engine::Time::deltaTime();
    EffectTime += dt;
    if (shotState == "delay") {
        if (EffectTime >= BulletDelay) {
            EffectTime = 0;
            shotState = "start";
            // The pose is read when the delay ends, not on enable, so movement of the start point
            // during the wait is taken into account.
            transform()->SetPosition(StartPoint->position());
            transform()->SetRotation(StartPoint->rotation());
        }
    } else if (shotState == "start") {
        StepStart(dt);
    } else if (shotState == "targeting") {
        if (ParticleTargetFX->isStopped() && !targetFx) {
            // Keeps the particles from being played again if they stop before the state ends.
            targetFx = true;
            ParticleTargetFX->Play();
        }
        // Allows for particles emitted at the very end to live out their time: a duration of 2 and
        // a lifetime of 0.5 end the state after 2.5 seconds.
        if (EffectTime >= ParticleTargetFX->duration + ParticleTargetFX->startLifetime) shotState = "none";
    }
}

void fxWraithAttackRanged::StepStart(float dt) {
    // StepStart runs every frame of the flight, but the bullet and its particles must be started
    // only on the first.
    if (!startShot) {
        startShot = true;
        BulletObject->SetActive(true);
        ParticleTrail->Play();
        ParticleShot->Play();
    }
    ParticleTrail->startSize += SizeOverLifeTril;
    korv::engine::Transform* t = BulletObject->transform();
    const Vector3 target = TargetPoint->position();
    const Vector3 next = Vector3::MoveTowards(t->position(), target, BulletSpeed * dt);
    t->SetPosition(next);
    // Compares squared lengths, so the bullet counts as arrived within 0.00001 units; MoveTowards
    // stops at the target, so this is reached without overshooting.
    if ((next - target).sqrMagnitude() >= 1e-10f) return;
    shotState = "targeting";
    ParticleTrail->Stop();
    ParticleTrail->startSize = sizePSStarted;
    EffectTime = 0;
}
