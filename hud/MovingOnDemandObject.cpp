/*
 * Slides an object in a straight line from one position to another over a given time, in local or
 * world space. Move stores the endpoints and starts a coroutine that places the object once per
 * frame.
 */
#include "hud/MovingOnDemandObject.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void MovingOnDemandObject::RegisterType() {
    engine::ComponentTypes::Register<MovingOnDemandObject>("MovingOnDemandObject");
}

void MovingOnDemandObject::Move(float duration, engine::Vector3 initialPosition, engine::Vector3 endPosition,
                                bool isLocalMovement) {
    // The coroutine reads its endpoints from the members, so an older one left running would also
    // move the object along the new path.
    if (_movingCoroutine) StopCoroutine(_movingCoroutine);
    _duration = duration;
    _initialPosition = initialPosition;
    _endPosition = endPosition;
    _movingCoroutine = StartCoroutine(Moving(isLocalMovement));
}

void MovingOnDemandObject::Place(engine::Vector3 position, bool isLocalMovement) {
    if (isLocalMovement) transform()->SetLocalPosition(position);
    else transform()->SetPosition(position);
}

engine::Routine MovingOnDemandObject::Moving(bool isLocalMovement) {
    _isMoving = true;
    float elapsed = 0;
    Place(_initialPosition, isLocalMovement);
    ::Log::Error("Start moving");
    while (elapsed < _duration) {
        // With a duration of 2 and 0.5 elapsed the share is 0.25, a quarter of the way.
        const float share = std::min(std::max(elapsed / _duration, 0.0f), 1.0f);
        Place(_initialPosition + (_endPosition - _initialPosition) * share, isLocalMovement);
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame{};
    }
    ::Log::Error("End moving");
    _isMoving = false;
    // The loop ends before the share reaches 1, so this step lands exactly on the end. A zero or
    // negative duration skips the loop and jumps here.
    Place(_endPosition, isLocalMovement);
    _movingCoroutine = {};
}

}  // namespace KorvaneCommon::UI
