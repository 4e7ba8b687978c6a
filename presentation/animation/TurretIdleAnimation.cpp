/*
 * Start finds the unit and its animation on the same object; Update then runs a single timer down
 * and, once it drops below zero, orders one turn and draws the next pause.
 */
#include "presentation/animation/TurretIdleAnimation.h"

#include "battle/units/Unit.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/maths/Random.h"
#include "presentation/animation/UnitMecanimAnimation.h"
#include "shell/UtilitesScene.h"

void TurretIdleAnimation::RegisterType() {
    korv::engine::ComponentTypes::Register<TurretIdleAnimation>(TYPE_NAME)
        .Field("_rotateRange", &TurretIdleAnimation::_rotateRange)
        .Field("_timeRange", &TurretIdleAnimation::_timeRange);
}

void TurretIdleAnimation::Start() {
    _unit = GetComponent<Unit>();
    _unitAnimation = GetComponent<UnitMecanimAnimation>();
}

void TurretIdleAnimation::Update() {
    Unit* unit = _unit.get();
    UnitMecanimAnimation* animation = _unitAnimation.get();
    if (!unit || !animation) return;
    if (unit->HasCurrentsLogic() || unit->IsDead() || animation->IsTakeDamage()) {
        _timer = _timeRange.y;
        return;
    }
    // The timer stands still during a turn, so the pause is counted from its end.
    if (unit->IsRotate()) return;
    _timer -= korv::engine::Time::deltaTime();
    if (_timer >= 0) return;
    korv::engine::Quaternion rotation = unit->GetTransformToRotate()->rotation();
    // Starting from the board facing keeps random offsets from adding up: with a range of -30 to
    // 30, the turret stays within 30 degrees of it.
    UtilitesScene::SetDirection(rotation, unit->GetDirection());
    korv::engine::Vector3 euler = rotation.eulerAngles();
    euler.y += korv::engine::Random::Range(_rotateRange.x, _rotateRange.y);
    unit->Rotate(korv::engine::Quaternion::Euler(euler), true, false);
    _timer = korv::engine::Random::Range(_timeRange.x, _timeRange.y);
}
