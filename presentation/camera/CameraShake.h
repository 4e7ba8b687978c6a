#pragma once
// Shakes the camera on its object for a while: each frame the camera stands at
// a random point round where it was when the shake began, the radius shrinking
// linearly from `intensity` to nothing; at the end it gets back its pose. The
// component is disabled while idle, and the rig leaves the camera alone while
// it is enabled.

#include "engine/Component.h"
#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector.h"

class CameraShake : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // Radius of the shake at its start.
    float intensity = 0.3f;

    // Remembers the camera's world pose and starts shaking for that many seconds.
    void Shake(float duration);
    // The shaker is idle (disabled).
    bool IsEnd() const { return !enabled(); }

    void Awake() override;
    void Update() override;

private:
    float _duration = 0;
    float _timer = 0;
    korv::engine::Vector3 _originPosition;
    korv::engine::Quaternion _originRotation;
};
