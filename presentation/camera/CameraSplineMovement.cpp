/*
 * StartMove saves the chosen path's pose, optionally lends the path the target's pose, and starts
 * the interpolator with OnMoveEnd as its callback. OnMoveEnd switches the interpolator off and
 * puts the saved pose back. The two share one saved pose and one current path, so the state covers
 * a single flight at a time.
 */
#include "presentation/camera/CameraSplineMovement.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/SplineInterpolator.h"
#include "shell/Spline.h"

namespace engine = korv::engine;

void CameraSplineMovement::RegisterType() {
    engine::ComponentTypes::Register<CameraSplineMovement>("CameraSplineMovement")
        .Field("splines", &CameraSplineMovement::splines);
}

void CameraSplineMovement::Awake() {
    _interpolator = GetComponent<engine::SplineInterpolator>();
    SetEnabled(false);
}

void CameraSplineMovement::StartMove(int splineId, engine::Transform* trans) {
    if (splineId < 0 || splines.empty() || splineId >= static_cast<int>(splines.size())) return;
    Spline* spline = splines[static_cast<size_t>(splineId)].get();
    if (!spline || !_interpolator) return;
    _currentSpline = spline;
    engine::Transform* path = spline->transform();
    // Saved before the target's pose overwrites it, and also without a target, because OnMoveEnd
    // restores the pose in both cases.
    _splineRotation = path->rotation();
    _splinePosition = path->position();
    if (trans) {
        path->SetRotation(trans->rotation());
        path->SetPosition(trans->position());
    }
    spline->PrepareInterpolator(_interpolator.get(), transform());
    _interpolator->SetEnabled(true);
    _interpolator->StartInterpolation([this] { OnMoveEnd(); }, true);
    _isMove = true;
}

void CameraSplineMovement::OnMoveEnd() {
    _isMove = false;
    if (_interpolator) _interpolator->SetEnabled(false);
    // The pose goes back only if the reference still yields a path.
    if (Spline* spline = _currentSpline.get()) {
        spline->transform()->SetRotation(_splineRotation);
        spline->transform()->SetPosition(_splinePosition);
    }
}
