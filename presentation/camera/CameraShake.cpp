/*
 * Shake stores the pose and enables the component; Update then counts the timer down and, once it
 * runs out, restores the pose and disables the component again.
 */
#include "presentation/camera/CameraShake.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/maths/Random.h"

namespace engine = korv::engine;

void CameraShake::RegisterType() {
    engine::ComponentTypes::Register<CameraShake>("CameraShake").Field("intensity", &CameraShake::intensity);
}

void CameraShake::Awake() {
    SetEnabled(false);
    _duration = 0;
    _timer = 0;
}

void CameraShake::Shake(float duration) {
    _duration = duration;
    _timer = duration;
    _originPosition = transform()->position();
    _originRotation = transform()->rotation();
    SetEnabled(true);
}

void CameraShake::Update() {
    // A duration of zero or less stops here, before the division by `_duration`.
    if (!(_timer > 0)) {
        SetEnabled(false);
        return;
    }
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) {
        // Offsets start from the stored origin, so they never add up. With intensity 0.3, duration
        // 2 and 0.5 seconds left, the radius is at most 0.075.
        transform()->SetPosition(_originPosition + engine::Random::insideUnitSphere() * intensity * _timer / _duration);
        return;
    }
    transform()->SetPosition(_originPosition);
    transform()->SetRotation(_originRotation);
    SetEnabled(false);
    _timer = 0;
    _duration = 0;
}
