#pragma once
// The battle speed switch: normal or increased. A switch eases the engine's
// time scale toward its speed with a critically damped smoothing (smoothing
// time changeSpeedDuration) until it is within 0.01, then sets it exactly; a
// reset sets it at once. Everything on scaled time runs with it. The battle
// screen owns the player's choice; the switch stores nothing.

#include <cstdint>

#include "core/EnumNames.h"
#include "engine/Component.h"

class GameSpeed : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "GameSpeed";
    static constexpr float STOP_DISTANCE = 0.01f;

    KORV_NESTED_ENUM(GameSpeedState, int32_t, None = 0, Normal = 1, Increased = 2)

    float normalSpeed = 1;
    float maxSpeed = 2;
    float changeSpeedDuration = 0.3f;

    static void RegisterType();

    void IncreaseSpeed();
    void DecreaseSpeed();
    // Normal at once: the time scale 1 (toOne) or normalSpeed, no easing.
    void ResetSpeed(bool toOne);
    bool IsSpeedNormal() const { return _gameSpeedState == GameSpeedState::Normal; }
    // The speed eased toward, else the current time scale, truncated.
    int32_t GetTargetSpeed() const;
    GameSpeedState state() const { return _gameSpeedState; }

    // The easing is off until a switch.
    void Awake() override { SetEnabled(false); }
    // One step of the easing on the frame's scaled time.
    void Update() override;

private:
    void EaseToward(GameSpeedState state, float target);

    float _currentSpeed = 0;
    float _currentVelocity = 0;
    float _targetSpeed = 0;
    GameSpeedState _gameSpeedState = GameSpeedState::Normal;
};
