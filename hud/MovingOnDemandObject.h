#pragma once
// Moves its object from one point to another in a given time on request (the
// hand slides its cards with it) and tells whether the move has ended. A new
// move replaces a running one, which then never reports its end.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/maths/Vector.h"

namespace KorvaneCommon::UI {

class MovingOnDemandObject : public korv::engine::Behaviour {
public:
    static void RegisterType();

    float Duration() const { return _duration; }
    korv::engine::Vector3 InitialPosition() const { return _initialPosition; }
    korv::engine::Vector3 EndPosition() const { return _endPosition; }
    bool IsMoving() const { return _isMoving; }

    // World positions, or local ones when isLocalMovement.
    void Move(float duration, korv::engine::Vector3 initialPosition, korv::engine::Vector3 endPosition,
              bool isLocalMovement);

    void Awake() override { _isMoving = false; }

private:
    korv::engine::Routine Moving(bool isLocalMovement);
    void Place(korv::engine::Vector3 position, bool isLocalMovement);

    float _duration = 0;
    korv::engine::Vector3 _initialPosition, _endPosition;
    bool _isMoving = false;
    korv::engine::Coroutine _movingCoroutine;
};

}  // namespace KorvaneCommon::UI
