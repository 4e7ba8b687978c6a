#pragma once
// Idle turning of a turret unit: while the unit is free (no logic drives it,
// it is alive and not hurt) it waits a random pause, then turns with
// animation to its board facing plus a random extra yaw. A busy, dead or hurt
// turret restarts its pause at the longest one.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/maths/Vector.h"

class Unit;
class UnitMecanimAnimation;

class TurretIdleAnimation : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "TurretIdleAnimation";

    // Smallest and largest extra yaw in degrees.
    korv::engine::Vector2 _rotateRange{};
    // Shortest and longest pause in seconds.
    korv::engine::Vector2 _timeRange{};

    static void RegisterType();

    void Start() override;
    void Update() override;

    float timer() const { return _timer; }

private:
    korv::engine::Ref<Unit> _unit;
    korv::engine::Ref<UnitMecanimAnimation> _unitAnimation;
    // Seconds to the next idle turn.
    float _timer = 0;
};
