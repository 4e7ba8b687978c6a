#pragma once
// Animates one number from a start to a target after an optional delay on
// real (unscaled) time, reporting every step. Enabled while it animates.

#include <functional>

#include "core/EnumNames.h"
#include "core/Event.h"
#include "engine/Component.h"

class SmoothValue : public korv::engine::Behaviour {
public:
    KORV_NESTED_ENUM(State, int, None = 0, Delay = 1, Update = 2)

    static void RegisterType();

    float duration = 1;
    float delay = 0;
    bool useFixedVelocity = false;
    float fixedVelocity = 1;

    korv::Event<> OnTargetValueReached;

    void Init(std::function<void(float)> onValueChange) { _onValueChange = std::move(onValueChange); }
    void SetStartValue(float value);
    void SetCurrentValue(float value);
    // While an animation runs it only moves the goal.
    void SetTargetValue(float target);
    float GetTargetValue() const { return _targetValue; }
    float GetCurrentValue() const { return _currentValue; }
    bool IsEnd() const { return _state == State::None; }
    State state() const { return _state; }
    // Values and the delay timer back to 0; the state stays.
    void Reset();
    void OnValueChange(float value);

    void Update() override;

private:
    void Begin();
    void Step(float deltaTime);
    void Finish();

    float _startValue = 0;
    float _targetValue = 0;
    float _currentValue = 0;
    float _delayTimer = 0;
    std::function<void(float)> _onValueChange;
    State _state = State::None;
};
