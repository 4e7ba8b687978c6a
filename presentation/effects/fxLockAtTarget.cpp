/*
 * Holds an effect still for a delay, then moves it toward a target object until it arrives.
 * Enabling clears the clock and the arrival flag, so the flight can run again.
 */
#include "presentation/effects/fxLockAtTarget.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using korv::engine::Vector3;

void fxLockAtTarget::RegisterType() {
    korv::engine::ComponentTypes::Register<fxLockAtTarget>(TYPE_NAME)
        .Field("ObjectToTarget", &fxLockAtTarget::ObjectToTarget)
        .Field("delay", &fxLockAtTarget::delay)
        .Field("speed", &fxLockAtTarget::speed);
}

void fxLockAtTarget::Start() {
    loaclTime = 0;
    targeting = false;
    if (ObjectToTarget) startPosition = ObjectToTarget->transform()->position();
    transform()->SetPosition(startPosition);
    Log::Debug("gavmo");
}

void fxLockAtTarget::OnEnable() {
    loaclTime = 0;
    targeting = false;
    transform()->SetLocalPosition(startPosition);
}

void fxLockAtTarget::Update() {
    if (targeting || !ObjectToTarget) return;
    const float dt = korv::engine::Time::deltaTime();
    loaclTime += dt;
    // Read anew each frame, so a moving target is followed until it is reached.
    const Vector3 target = ObjectToTarget->transform()->position();
    Vector3 now = transform()->position();
    if (loaclTime >= delay) {
        now = Vector3::MoveTowards(now, target, speed * dt);
        transform()->SetPosition(now);
    }
    // Compares squared lengths: 1e-10 means within 0.00001 units. An effect already at its target
    // finishes here even during the delay.
    if ((now - target).sqrMagnitude() < 1e-10f) targeting = true;
}
