#pragma once
// Flies the camera on its object along one of the scene's paths, once, with
// the path's rotations. A path can be flown relative to a target: its object
// takes the target's pose for the flight and gets its own back at the end.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector.h"

class Spline;

namespace korv::engine {
class SplineInterpolator;
class Transform;
}  // namespace korv::engine

class CameraSplineMovement : public korv::engine::Behaviour {
public:
    static void RegisterType();

    std::vector<korv::engine::Ref<Spline>> splines;

    // Nothing for a negative id, without paths or for an id past them.
    void StartMove(int splineId, korv::engine::Transform* trans);
    bool IsMove() const { return _isMove; }

    void Awake() override;

private:
    void OnMoveEnd();

    korv::engine::Ref<korv::engine::SplineInterpolator> _interpolator;
    bool _isMove = false;
    korv::engine::Ref<Spline> _currentSpline;
    korv::engine::Quaternion _splineRotation;
    korv::engine::Vector3 _splinePosition;
};
