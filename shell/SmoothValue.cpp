/*
 * Moves a float from its start value to a target and reports each new value through a callback.
 * SetTargetValue starts a run, either through the delay or straight through Begin. After that,
 * Update drives the state from Delay to Update and back to None in Finish.
 */
#include "shell/SmoothValue.h"

#include "engine/ComponentType.h"
#include "engine/Time.h"

void SmoothValue::RegisterType() {
    korv::engine::ComponentTypes::Register<SmoothValue>("SmoothValue")
        .Field("duration", &SmoothValue::duration)
        .Field("delay", &SmoothValue::delay)
        .Field("useFixedVelocity", &SmoothValue::useFixedVelocity)
        .Field("fixedVelocity", &SmoothValue::fixedVelocity);
}

void SmoothValue::SetStartValue(float value) {
    _startValue = value;
    _currentValue = value;
    OnValueChange(value);
}

void SmoothValue::SetCurrentValue(float value) {
    _currentValue = value;
    OnValueChange(value);
}

void SmoothValue::SetTargetValue(float target) {
    _targetValue = target;
    // A running animation keeps its state and timer; the next Step reads the new goal and takes
    // its speed from it.
    if (_state != State::None) return;
    if (delay > 0) {
        _delayTimer = 0;
        _state = State::Delay;
    } else {
        Begin();
    }
    SetEnabled(true);
}

void SmoothValue::Reset() {
    _startValue = 0;
    _targetValue = 0;
    _currentValue = 0;
    _delayTimer = 0;
}

void SmoothValue::OnValueChange(float value) {
    if (_onValueChange) _onValueChange(value);
}

void SmoothValue::Update() {
    const float deltaTime = korv::engine::Time::unscaledDeltaTime();
    if (_state == State::Delay) {
        _delayTimer += deltaTime;
        if (delay < _delayTimer) {
            _delayTimer = 0;
            Begin();
        }
    } else if (_state == State::Update) {
        // Also finishes at once when start and target are equal, as there is no way to travel.
        if (_currentValue != _targetValue && _startValue != _targetValue)
            Step(deltaTime);
        else
            Finish();
    }
}

void SmoothValue::Begin() {
    // Overwrites whatever SetCurrentValue stored during the delay.
    _currentValue = _startValue;
    OnValueChange(_startValue);
    _state = State::Update;
}

void SmoothValue::Step(float deltaTime) {
    // The overshoot check follows the way from start to target; a fixed velocity pointing the other way
    // therefore moves on and never reaches the target.
    const float towards = (_targetValue - _startValue) / (duration > 0 ? duration : 1.0f);
    const float velocity = useFixedVelocity ? fixedVelocity : towards;
    // With start 0, target 10 and duration 2 the speed is 5 per second, so a 0.1 s frame adds 0.5.
    float next = _currentValue + deltaTime * velocity;
    // Landing exactly on the target is what lets the equality test in Update end the run.
    if ((towards > 0 && next > _targetValue) || (towards < 0 && next < _targetValue)) next = _targetValue;
    _currentValue = next;
    OnValueChange(next);
}

void SmoothValue::Finish() {
    _currentValue = _targetValue;
    OnValueChange(_targetValue);
    // The next run starts where this one ended.
    _startValue = _targetValue;
    _state = State::None;
    OnTargetValueReached.Invoke();
    SetEnabled(false);
}
