/*
 * Eases the engine's time scale between two speeds. EaseToward stores the target and enables the
 * behaviour, Update moves the scale each frame and disables the behaviour on arrival, and
 * ResetSpeed cuts the easing short.
 */
#include "battle/scene/GameSpeed.h"

#include <cmath>

#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/Time.h"
#include "engine/maths/Mathf.h"

using korv::engine::Time;

void GameSpeed::RegisterType() {
    korv::engine::ComponentTypes::Register<GameSpeed>(TYPE_NAME)
        .Field("normalSpeed", &GameSpeed::normalSpeed)
        .Field("maxSpeed", &GameSpeed::maxSpeed)
        .Field("changeSpeedDuration", &GameSpeed::changeSpeedDuration);
}

void GameSpeed::EaseToward(GameSpeedState state, float target) {
    if (_gameSpeedState == state) return;
    _gameSpeedState = state;
    // Starting from the live time scale keeps a switch made in mid-easing free of a jump.
    _currentSpeed = Time::timeScale();
    _targetSpeed = target;
    SetEnabled(true);
}

void GameSpeed::IncreaseSpeed() { EaseToward(GameSpeedState::Increased, maxSpeed); }

void GameSpeed::DecreaseSpeed() { EaseToward(GameSpeedState::Normal, normalSpeed); }

void GameSpeed::ResetSpeed(bool toOne) {
    _gameSpeedState = GameSpeedState::Normal;
    Time::SetTimeScale(toOne ? 1.0f : normalSpeed);
    // Zero means no target, so GetTargetSpeed falls back to the time scale.
    _targetSpeed = 0;
    SetEnabled(false);
}

int32_t GameSpeed::GetTargetSpeed() const {
    return korv::ToInt32(_targetSpeed > 0 ? _targetSpeed : Time::timeScale());
}

void GameSpeed::Update() {
    _currentSpeed = korv::engine::Mathf::SmoothDamp(_currentSpeed, _targetSpeed, _currentVelocity, changeSpeedDuration,
                                                    Time::deltaTime());
    Time::SetTimeScale(_currentSpeed);
    // At 1.995 toward 2 the gap of 0.005 is under 0.01, so the scale is set to exactly 2 and the
    // easing ends.
    if (std::fabs(_currentSpeed - _targetSpeed) >= STOP_DISTANCE) return;
    Time::SetTimeScale(_targetSpeed);
    _currentVelocity = 0;
    SetEnabled(false);
}
