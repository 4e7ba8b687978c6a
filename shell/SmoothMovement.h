#pragma once
// Moves and turns a transform to a goal over a fixed time with a quintic
// ease-out. Owned by its user, whose per-frame code calls Update.

#include "core/EnumNames.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class SmoothMovement {
public:
    KORV_NESTED_ENUM(RotateDirection, int, SHORTEST = 0, CLOCKWISE = 1, ANTICLOCKWISE = 2)

    // Starts a move; nothing without a transform or with a time of 0 or less. dropVelocity has no effect.
    void Prepare(korv::engine::Transform* transform, korv::engine::Vector3 destination,
                 korv::engine::Quaternion rotation, float moveTime, bool local, bool dropVelocity = false);
    // One frame of the move on the frame's scaled time; true while moving.
    bool Update();

    void SetRotateDirection(RotateDirection direction) { _rotateDirection = direction; }
    void SetUseSmooth(bool useSmooth) { _useSmooth = useSmooth; }
    // Ends the move where it is.
    void Stop() { _isMove = false; }
    bool IsMove() const { return _isMove; }
    float Progress() const { return _progress; }

private:
    bool MoveStep();
    bool RotationStep(float deltaTime);
    korv::engine::Quaternion YawTurn(float share) const;
    korv::engine::Vector3 CurrentPosition() const;
    korv::engine::Quaternion CurrentRotation() const;

    bool _useSmooth = true;
    float _breakDistance = 0.01f;
    float _rotationBreakTime = 0.0001f;
    RotateDirection _rotateDirection = RotateDirection::SHORTEST;

    korv::engine::Ref<korv::engine::Transform> _transform;
    bool _local = false;
    float _moveTime = 0;
    korv::engine::Vector3 _destination;
    korv::engine::Vector3 _direction;
    float _distance = 0;
    float _currentDistance = 0;
    korv::engine::Quaternion _destinationRotation;
    korv::engine::Quaternion _startRotation;
    float _currentRotateTime = 0;
    float _timer = 0;
    float _progress = 0;
    bool _isMove = false;
};
