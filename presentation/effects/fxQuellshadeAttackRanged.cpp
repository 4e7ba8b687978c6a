/*
 * Runs a bullet shot as a sequence of states, with one clock, EffectTime, reset at each change
 * that needs timing. Play places the effect and sets "delay"; Update then passes through "start",
 * where StepStart flies the bullet, and "targeting", where StepTargeting waits for the particles
 * to finish. At the end the state is "none" and the object is switched off. The target point,
 * start point and trail are required, and HasParts guards both Play and Update before they are
 * used.
 */
#include "presentation/effects/fxQuellshadeAttackRanged.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"

using korv::engine::Vector3;

void fxQuellshadeAttackRanged::RegisterType() {
    korv::engine::ComponentTypes::Register<fxQuellshadeAttackRanged>(TYPE_NAME)
        .Base<fxBaseAnimation>()
        .Field("BulletObject", &fxQuellshadeAttackRanged::BulletObject)
        .Field("TargetPoint", &fxQuellshadeAttackRanged::TargetPoint)
        .Field("StartPoint", &fxQuellshadeAttackRanged::StartPoint)
        .Field("ParticleTrail", &fxQuellshadeAttackRanged::ParticleTrail)
        .Field("ParticleShot", &fxQuellshadeAttackRanged::ParticleShot)
        .Field("ParticleTargetFX", &fxQuellshadeAttackRanged::ParticleTargetFX)
        .Field("BulletDelay", &fxQuellshadeAttackRanged::BulletDelay)
        .Field("BulletSpeed", &fxQuellshadeAttackRanged::BulletSpeed)
        .Field("SetParentNull", &fxQuellshadeAttackRanged::SetParentNull)
        .Field("SizeOverLifeTril", &fxQuellshadeAttackRanged::SizeOverLifeTril);
}

bool fxQuellshadeAttackRanged::HasParts() {
    if (TargetPoint && StartPoint && ParticleTrail) return true;
    // Update asks each frame, so the flag keeps the error from filling the log.
    if (!_reported) Log::Error("fxQuellshadeAttackRanged needs its target point, start point and trail: " + name());
    _reported = true;
    return false;
}

void fxQuellshadeAttackRanged::Start() {
    gameObject()->SetActive(false);
    firstParent = transform()->parent();
    // Remembered so that the trail can be set back to this size when the bullet arrives.
    if (ParticleTrail) sizePSStarted = ParticleTrail->startSize;
}

void fxQuellshadeAttackRanged::Play() {
    if (!HasParts()) return;
    EffectTime = 0;
    SizeOverLifeTril = 0;
    startShot = false;
    shotState = "delay";
    transform()->SetParent(StartPoint.get(), true);
    // Parenting to the start point first makes this local position place the effect on it.
    transform()->SetLocalPosition(Vector3());
    // Once detached, the effect no longer follows the start point during the delay.
    if (SetParentNull) transform()->SetParent(nullptr, true);
    gameObject()->SetActive(true);
    if (korv::engine::GameObject* bullet = BulletObject.get()) {
        bullet->SetActive(false);
        // The bullet waits, hidden, at the position the effect has just taken.
        bullet->transform()->SetPosition(transform()->position());
    }
}

void fxQuellshadeAttackRanged::Hide() {
    gameObject()->SetActive(false);
    transform()->SetParent(firstParent.get(), true);
}

void fxQuellshadeAttackRanged::SetTargetDirection(Vector3 targetDirection) {
    // Only the length of the direction is used: (3, 0, 4) puts the target 5 units along its
    // parent's z axis.
    if (TargetPoint) TargetPoint->SetLocalPosition(Vector3(0, 0, targetDirection.magnitude()));
}

void fxQuellshadeAttackRanged::Update() {
    if (HasParts()) {
        const float dt = korv::engine::Time::deltaTime();
        EffectTime += dt;
        if (shotState == "delay") {
            if (EffectTime >= BulletDelay) {
                EffectTime = 0;
                shotState = "start";
                // The start point may have moved during the delay, so its pose is taken again at
                // the moment of the shot.
                transform()->SetPosition(StartPoint->position());
                transform()->SetRotation(StartPoint->rotation());
            }
        } else if (shotState == "start") {
            StepStart(dt);
        } else if (shotState == "targeting") {
            StepTargeting();
        }
    }
    StepTimer();
}

void fxQuellshadeAttackRanged::StepStart(float dt) {
    korv::engine::GameObject* bullet = BulletObject.get();
    // True for the first frame of flight only, so the particles and the clip start once per shot.
    if (!startShot) {
        startShot = true;
        if (bullet) bullet->SetActive(true);
        ParticleTrail->Play();
        if (ParticleShot) ParticleShot->Play();
        if (auto* clips = StartPoint->gameObject()->GetComponent<korv::engine::Animation>()) clips->Play();
    }
    // Added per frame and not scaled by dt, so the growth depends on the frame rate.
    ParticleTrail->startSize += SizeOverLifeTril;
    if (!bullet) return;
    korv::engine::Transform* t = bullet->transform();
    const Vector3 target = TargetPoint->position();
    // The step's own result is what arrives: the world position read back
    // through a rotated parent may differ from it in the last bit.
    const Vector3 next = Vector3::MoveTowards(t->position(), target, BulletSpeed * dt);
    t->SetPosition(next);
    // An exact zero can be tested because MoveTowards returns the target itself once the step
    // covers the gap: with 0.3 left and a step of 0.5, it lands on the target.
    if (Vector3::Distance(next, target) != 0.0f) return;
    shotState = "targeting";
    ParticleTrail->Stop();
    ParticleTrail->startSize = sizePSStarted;
    // Restarts the clock so that the wait in StepTargeting counts from the arrival.
    EffectTime = 0;
}

void fxQuellshadeAttackRanged::StepTargeting() {
    float wait = 0;
    if (korv::engine::ParticleSystem* target = ParticleTargetFX.get()) {
        if (target->isStopped()) target->Play();
        // A particle emitted at the very end of the duration still lives its lifetime, so both are
        // added: 1 s and 0.5 s give a wait of 1.5 s.
        wait = target->duration + target->startLifetime;
    } else {
        wait = ParticleTrail->duration + ParticleTrail->startLifetime;
    }
    if (EffectTime < wait) return;
    shotState = "none";
    gameObject()->SetActive(false);
}
