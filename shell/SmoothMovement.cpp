/*
 * Eases a transform to a goal over several frames. Prepare fixes direction, distance and start
 * rotation once; Update then turns elapsed time into _progress and runs MoveStep and RotationStep,
 * which finish independently. The move ends when both are done, and _local decides whether local
 * or world values are read and written throughout.
 */
#include "shell/SmoothMovement.h"

#include <cmath>

#include "core/Log.h"
#include "engine/Time.h"
#include "engine/maths/Mathf.h"

namespace engine = korv::engine;

namespace {

bool SameComponents(engine::Quaternion a, engine::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Wraps an angle into 0 up to 360: fmod keeps the sign, so -90 stays -90 and becomes 270, while
// 450 becomes 90.
float Positive(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

engine::Vector3 PositiveAngles(engine::Quaternion rotation) {
    const engine::Vector3 e = rotation.eulerAngles();
    return {Positive(e.x), Positive(e.y), Positive(e.z)};
}

}  // namespace

void SmoothMovement::Prepare(engine::Transform* transform, engine::Vector3 destination, engine::Quaternion rotation,
                             float moveTime, bool local, bool) {
    // Returning here leaves a move that is already running untouched. It also keeps _moveTime
    // above zero, which the divisions in Update and RotationStep need.
    if (moveTime <= 0 || transform == nullptr) return;
    _moveTime = moveTime;
    _local = local;
    _transform = transform;

    _destination = destination;
    _direction = destination - CurrentPosition();
    _currentDistance = 0;
    _distance = _direction.magnitude();
    // Normalises the direction; a distance near zero gets a zero vector instead of a division by
    // almost nothing.
    _direction = _distance > 0.00001f ? _direction * (1.0f / _distance) : engine::Vector3::zero();

    _destinationRotation = rotation;
    _startRotation = CurrentRotation();
    // Equal rotations start with the turn already used up, so RotationStep returns false at once.
    _currentRotateTime = SameComponents(_startRotation, _destinationRotation) ? _moveTime : 0;

    _isMove = true;
    _timer = 0;
}

bool SmoothMovement::Update() {
    if (!_isMove) return false;
    if (!_transform) {
        _isMove = false;
        return false;
    }
    const float deltaTime = engine::Time::deltaTime();
    _timer += deltaTime;
    // Fast at first, then slow: at half the time, (0.5 - 1)^5 + 1 = 0.96875. Past the full time it
    // exceeds 1, and the two steps cut that back to the goal.
    _progress = std::pow(_timer / _moveTime - 1.0f, 5.0f) + 1.0f;
    // Both steps run before their results are joined; calling them inside the || would skip the
    // turn while the move is still going.
    const bool moved = MoveStep();
    const bool turned = RotationStep(deltaTime);
    _isMove = moved || turned;
    return _isMove;
}

bool SmoothMovement::MoveStep() {
    if (_distance <= 0) return false;
    const float oldDistance = _currentDistance;
    const float newDistance = _distance * _progress;
    float step = newDistance - _currentDistance;
    _currentDistance = newDistance;
    // Once less than 0.01 is left, or the goal is overshot, this step covers exactly the rest. A
    // distance of 10 gets there after about three quarters of the time.
    if (_distance - newDistance < _breakDistance) {
        _currentDistance = _distance;
        step = _distance - oldDistance;
    }
    // The step is added to the present position, so a shift that other code makes during the move
    // is kept.
    const engine::Vector3 delta = _direction * step;
    if (_local)
        _transform->SetLocalPosition(_transform->localPosition() + delta);
    else
        _transform->SetPosition(_transform->position() + delta);
    if (_currentDistance >= _distance) {
        // A zero distance marks the move as done, so later frames that only turn leave the
        // position alone.
        _distance = 0;
        return false;
    }
    return true;
}

bool SmoothMovement::RotationStep(float deltaTime) {
    if (_currentRotateTime >= _moveTime) return false;
    // Smooth turning follows the same eased progress as the move; otherwise the turn advances
    // evenly by frame time.
    float time = _useSmooth ? _moveTime * _progress : _currentRotateTime + deltaTime;
    if (_moveTime - time < _rotationBreakTime) time = _moveTime;
    _currentRotateTime = time;
    const float share = time / _moveTime;
    const engine::Quaternion rotation = _rotateDirection == RotateDirection::SHORTEST
                                            ? engine::Quaternion::Slerp(_startRotation, _destinationRotation, share)
                                            : YawTurn(share);
    if (_local)
        _transform->SetLocalRotation(rotation);
    else
        _transform->SetRotation(rotation);
    return _currentRotateTime < _moveTime;
}

engine::Quaternion SmoothMovement::YawTurn(float share) const {
    const engine::Vector3 start = PositiveAngles(_startRotation);
    engine::Vector3 end = PositiveAngles(_destinationRotation);
    float* const endAxes[] = {&end.x, &end.y, &end.z};
    const float startAxes[] = {start.x, start.y, start.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (_rotateDirection == RotateDirection::CLOCKWISE) {
            // Raising the end above the start forces an increasing angle: from 350 to 10 the end
            // becomes 370, a turn of 20 degrees.
            if (*endAxes[axis] < startAxes[axis]) *endAxes[axis] += 360.0f;
        } else {
            Log::Error("Anticlockwise not implemented");
        }
    }
    const float yaw = start.y + engine::Mathf::Clamp01(share) * (end.y - start.y);
    // Only yaw is kept; pitch and roll are set to zero from the first step on.
    return engine::Quaternion::Euler(0, yaw, 0);
}

engine::Vector3 SmoothMovement::CurrentPosition() const {
    return _local ? _transform->localPosition() : _transform->position();
}

engine::Quaternion SmoothMovement::CurrentRotation() const {
    return _local ? _transform->localRotation() : _transform->rotation();
}
