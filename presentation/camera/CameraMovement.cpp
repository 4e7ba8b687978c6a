/*
 * Drives the battle camera by moving a pivot and the camera above it. Each frame, Update first
 * yields to an attack track, path flight, shake or restore; otherwise it reads input, applies
 * inertia, advances the turn, pan, zoom and height movers, and aims the camera at the pivot.
 * Commands such as MoveTo and Rotate mostly prepare a mover and set a flag that Update clears when
 * the mover finishes. In the remembered bounds and zoom positions, a zero vector means that none
 * is recorded.
 */
#include "presentation/camera/CameraMovement.h"

#include <algorithm>
#include <cmath>

#include "battle/units/Unit.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraMecanimMovement.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/CameraSplineMovement.h"
#include "shell/UtilitesScene.h"

namespace engine = korv::engine;
using engine::Quaternion;
using engine::Vector3;

void CameraMovement::RegisterType() {
    engine::ComponentTypes::Register<CameraMovement>("CameraMovement")
        .Field("mainCamera", &CameraMovement::mainCamera)
        .Field("boundingBox", &CameraMovement::boundingBox)
        .Field("moveTime", &CameraMovement::moveTime)
        .Field("rotationTime", &CameraMovement::rotationTime)
        .Field("restoreTime", &CameraMovement::restoreTime)
        .Field("heightTime", &CameraMovement::heightTime)
        .Field("rootTransform", &CameraMovement::rootTransform)
        .Field("maxZoom", &CameraMovement::maxZoom)
        .Field("defaultZoom", &CameraMovement::defaultZoom)
        .Field("minZoom", &CameraMovement::minZoom)
        .Field("scrollMul", &CameraMovement::scrollMul)
        .Field("scrollBrakeMul", &CameraMovement::scrollBrakeMul);
}

void CameraMovement::Awake() { Init(); }

void CameraMovement::Init() {
    // The box is detached with its world pose kept, so it does not trail the pivot by itself;
    // SetBoxPosition places it.
    if (boundingBox) boundingBox->transform()->SetParent(nullptr, true);
    _momentum = Momentum(0.8f);
    _splineMovement = GetComponent<CameraSplineMovement>();
    _shakeMovement = GetComponent<CameraShake>();
    _mecanimMovement = engine::World::Current().FindObjectOfType<CameraMecanimMovement>();
    Transform* camera = GetMainCameraTransform();
    // Aiming comes before saving so that the saved rotation already looks at the pivot.
    if (camera && rootTransform) camera->LookAt(rootTransform->position());
    SaveTransform(true);
    _mover = SmoothMovement();
    _rotator = SmoothMovement();
    _restorer = SmoothMovement();
    _zoomMover = SmoothMovement();
    _heightMover = SmoothMovement();
    // With no bounds listed, IsInsideBox accepts every point, so panning is free until
    // AddLevelBound is called.
    _levelBounds.clear();
    if (camera) {
        Vector3 local = camera->localPosition();
        local.y = defaultZoom;
        camera->SetLocalPosition(local);
        // The starting height doubles as the first position the zoom springs back to.
        _lastPositionInZoomRange = local;
    }
}

engine::Transform* CameraMovement::GetMainCameraTransform() {
    if (!_mainCameraTranform && mainCamera) _mainCameraTranform = mainCamera->transform();
    return _mainCameraTranform.get();
}

float CameraMovement::PivotYaw() const { return rootTransform ? rootTransform->eulerAngles().y : 0.0f; }

// ---- the frame step ----

void CameraMovement::Update() {
    if (_mecanimMovement && !_mecanimMovement->IsEnd()) {
        // The mark outlives the track: the camera is not aimed at the pivot again until
        // RestoreTransform clears it.
        _stopUpdateLookAt = true;
        return;
    }
    if ((_splineMovement && _splineMovement->IsMove()) || (_shakeMovement && _shakeMovement->enabled())) return;
    // Input and the other movers wait until the restore is over, so nothing else writes the
    // camera's pose meanwhile.
    if (_isRestores) {
        _isRestores = _restorer.Update();
        return;
    }
    if (!_isRotate && engine::Input::GetButtonDown("Jump")) Rotate(90, true, false);
    UpdateInput();
    UpdateMomentum();
    _isRotate = _rotator.Update();
    UpdatePan();
    _isZoomMove = _zoomMover.Update();
    UpdateHeight();
    Transform* camera = GetMainCameraTransform();
    // Aiming comes last, so it uses the positions that this frame's pan, zoom and height steps
    // have produced.
    if (!_stopUpdateLookAt && camera && rootTransform) camera->LookAt(rootTransform->position());
}

// At the end of a pan this undoes what MoveTo had suspended: input is read again, the box may
// follow and the height tracking resumes.
void CameraMovement::UpdatePan() {
    if (!_isMove || !rootTransform) return;
    const bool moving = _mover.Update();
    SetBoxPosition(rootTransform->position());
    if (moving) return;
    _isMove = false;
    _updateInput = true;
    _needMoveBox = true;
    _stopUpdateHeight = false;
}

void CameraMovement::UpdateInput() {
    if (!_updateInput || _lockInput || !rootTransform) return;
    const RigInput input = ReadInput();
    if (!input.present) return;
    const bool scrolled = input.scrolled;
    const bool rotating = input.rotating;
    const bool dragging = input.pressed && input.drag;

    // The first gesture seen is kept, with turning ahead of zooming when both start together. Two
    // resting fingers keep it too: a pinch that pauses stays a zoom until at most one touch is
    // left.
    if (_gestureState == GestureState::None) {
        if (rotating)
            _gestureState = GestureState::Rotating;
        else if (scrolled)
            _gestureState = GestureState::Zoom;
    }
    if (input.touchCount <= 1 && !rotating && !scrolled) _gestureState = GestureState::None;

    // Once a turning gesture ends, the pivot snaps to a quarter turn in the gesture's direction.
    // At yaw 120 the share is 1.33 and f is 0.33: a negative angle gives -30 and ends at 90, a
    // positive one gives 60 and ends at 180.
    if (!rotating && _startRotateByGesture) {
        const float yaw = PivotYaw();
        const float share = yaw / 90.0f;
        const float f = share - std::floor(share);
        const float d = input.rotationAngle < 0 ? (0 - f) * 90.0f : (1 - f) * 90.0f;
        Rotate(d, true, false);
        _startRotateByGesture = false;
    }

    // When the zoom gesture is over, a camera left outside the range glides back. Clearing the
    // flag starts the glide once, not every frame.
    if (_gestureState != GestureState::Zoom && !_isZoomMove && _lastPositionInZoomRange != Vector3::zero() &&
        _needReturnInZoomRange) {
        InputGoToZoom(_lastPositionInZoomRange, false);
        _needReturnInZoomRange = false;
        return;
    }

    // With no gesture under way, a pivot dragged out of the bounds glides back to its last inside
    // position, unless a pan is still running.
    if (!scrolled && !rotating && !dragging) {
        if (_isMove) return;
        if (_lastPositionInBox != Vector3::zero() && _needReturnToBox) {
            InputGoToPosition(_lastPositionInBox, false);
            _needReturnToBox = false;
        }
        return;
    }

    if (dragging && input.touchCount < 2) {
        // Grabbing the view during a pan ends that pan on the spot: a forced move to the current
        // position clears _isMove but keeps the last inside position.
        if (_isMove) InputGoToPosition(rootTransform->position(), true);
        const engine::Vector2 delta = input.delta;
        const engine::Vector2 position = input.position;
        const Vector3 w1 = UtilitesScene::ScreenPointToWorld(
            Vector3(position.x + delta.x, position.y + delta.y, 0), mainCamera.get());
        const Vector3 w0 = UtilitesScene::ScreenPointToWorld(Vector3(position.x, position.y, 0), mainCamera.get());
        const Vector3 move(w0.x - w1.x, 0, w0.z - w1.z);
        // Inertia stores the world move; UpdateMomentum maps it to the pivot's axes itself, using
        // the yaw of that moment.
        _momentum.AddMove(move);
        Vector3 step = Rotate(move);
        // Outside the bounds a drag is braked by ten times the distance to the last inside
        // position: 2 units away, a step of 1 becomes 0.05. The floor of 1e-8 prevents a division
        // by zero.
        if (!IsInsideBox(rootTransform->position()))
            step = step / (10.0f * std::max(Vector3::Distance(rootTransform->position(), _lastPositionInBox), 1e-8f));
        rootTransform->Translate(step);
        if (IsInsideBox(rootTransform->position()))
            _lastPositionInBox = rootTransform->position();
        else
            _needReturnToBox = true;
        return;
    }

    if (_gestureState == GestureState::Zoom) {
        Zoom(input.scrollDelta);
    } else if (_gestureState == GestureState::Rotating) {
        // A snap still running would fight the fingers, so it is stopped first.
        _rotator.Stop();
        _isRotate = false;
        if (!_startRotateByGesture) {
            _startRotationAngle = PivotYaw();
            _startRotateByGesture = true;
        }
        // The yaw is set from the angle at the gesture's start, not added to the current one, so
        // nothing accumulates: from 90, an input angle of 20 gives 110 and a later -15 gives 75.
        rootTransform->SetRotation(Quaternion::Euler(0, _startRotationAngle + input.rotationAngle, 0));
    }
}

// One zoom step. Outside the range the step is braked by the squared distance
// from the last in-range position (20 times more below minZoom); a brake of 0
// (the camera on that very position) makes the step change nothing.
void CameraMovement::Zoom(float scrollDelta) {
    Transform* camera = GetMainCameraTransform();
    if (!camera) return;
    // Stops a glide back into range, which would otherwise overwrite this step.
    _zoomMover.Stop();
    _isZoomMove = false;
    const Vector3 local = camera->localPosition();
    float height = scrollDelta * scrollMul;
    if (!IsInsideZoomRange()) {
        // With scrollBrakeMul 2, a camera 1 unit from the last in-range position has a brake of 4:
        // a step of 2 shrinks to 0.5, or to 0.025 below minZoom.
        const float distance = scrollBrakeMul * (local - _lastPositionInZoomRange).magnitude();
        const float brake = distance * distance;
        if (!(brake > 0)) return;
        height = local.y < minZoom ? height / (20.0f * brake) : height / brake;
    }
    Vector3 world = camera->position();
    // A positive scroll lowers the camera: a delta of 1 with scrollMul 2 brings it down 2 units
    // when unbraked.
    world.y -= height;
    camera->SetPosition(world);
    if (IsInsideZoomRange())
        _lastPositionInZoomRange = local;
    else
        _needReturnInZoomRange = true;
}

// Inertia must come after UpdateInput: a glide back into the bounds started there resets the
// momentum and sets _isMove, which keeps this step from pushing the pivot out again.
void CameraMovement::UpdateMomentum() {
    _momentum.Update(engine::Time::deltaTime());
    if (_isMove || !_updateInput || !_momentum.IsMomentumLeft() || !rootTransform) return;
    if (ReadInput().pressed) return;
    const Vector3 before = rootTransform->position();
    rootTransform->Translate(Rotate(_momentum.val));
    // The step is tried first and taken back if it leaves the bounds, so inertia stops at the edge
    // and does not overshoot as a drag can.
    if (!IsInsideBox(rootTransform->position())) {
        rootTransform->SetPosition(before);
        _momentum.Reset();
    }
    _lastPositionInBox = rootTransform->position();
}

void CameraMovement::UpdateHeight() {
    // A smooth MoveTo sets this stop, because the pan and height movers would otherwise both write
    // the pivot's position.
    if (_stopUpdateHeight || !rootTransform) return;
    _heightMover.Update();
    const Vector3 pivot = rootTransform->position();
    float height = 0;
    if (!CellHeightUnder(pivot, height)) return;
    // The comparison is with the last height aimed at, not the pivot's own, so a climb in progress
    // is not restarted each frame.
    if (height == _oldHeight) return;
    _oldHeight = height;
    _heightMover.Prepare(rootTransform.get(), Vector3(pivot.x, height, pivot.z), rootTransform->rotation(), heightTime,
                         false);
    Log::Debug("Height Mover Prepare");
}

// ---- moves ----

void CameraMovement::MoveTo(const engine::GameObject* obj, bool force, bool dropVelocity) {
    if (!obj) return;
    MoveTo(obj->transform()->position(), force, dropVelocity);
}

// A commanded move forgets the last inside position, so UpdateInput will not pull the pivot away
// from its new place. A smooth move also blocks input until UpdatePan sees it finish; a forced one
// is done at once and leaves input on.
void CameraMovement::MoveTo(Vector3 position, bool force, bool dropVelocity) {
    _momentum.Reset();
    _lastPositionInBox = Vector3::zero();
    _isMove = !force;
    _updateInput = force;
    if (!rootTransform) return;
    if (force) {
        rootTransform->SetPosition(position);
        SetBoxPosition(position);
        _needMoveBox = true;
        _stopUpdateHeight = false;
    } else {
        _mover.Prepare(rootTransform.get(), position, rootTransform->rotation(), moveTime, false, dropVelocity);
        _stopUpdateHeight = true;
    }
}

// A pan caused by the player differs from a commanded one: the box stays put, input stays on and
// the last inside position survives. The box flag must be cleared before MoveTo, whose forced
// branch would otherwise shift the box; the other two are set after it because MoveTo overwrites
// them.
void CameraMovement::InputGoToPosition(Vector3 position, bool force) {
    const Vector3 lastInBox = _lastPositionInBox;
    _needMoveBox = false;
    MoveTo(position, force, true);
    _updateInput = true;
    _lastPositionInBox = lastInBox;
}

void CameraMovement::InputGoToZoom(Vector3 position, bool force) {
    Transform* camera = GetMainCameraTransform();
    // The zoom glide works on the camera's local position, so the pivot can pan or turn underneath
    // it.
    _isZoomMove = !force;
    if (!camera) return;
    if (force)
        camera->SetLocalPosition(position);
    else
        _zoomMover.Prepare(camera, position, camera->localRotation(), moveTime, true);
}

void CameraMovement::SetBoxPosition(Vector3 position) {
    if (_needMoveBox && boundingBox) boundingBox->transform()->SetPosition(Vector3(position.x, 0, position.z));
}

// The flag is raised even for a forced turn, so a second call before the next Update is dropped.
void CameraMovement::Rotate(float degree, bool addToCurrent, bool force) {
    if (_isRotate) return;
    _isRotate = true;
    if (addToCurrent) degree += PivotYaw();
    degree = UtilitesScene::ClampAngle(degree);
    const Quaternion target = Quaternion::Euler(0, degree, 0);
    if (!rootTransform) return;
    if (force)
        rootTransform->SetRotation(target);
    else
        _rotator.Prepare(rootTransform.get(), rootTransform->position(), target, rotationTime, false);
}

// Near yaw 90 a world move of (1, 0, 2) becomes (-2, 0, 1), as world x then runs along the pivot's
// z. The windows around the quarter turns absorb small angle errors; any yaw outside them, such as
// 45, leaves the move unchanged.
Vector3 CameraMovement::Rotate(Vector3 val) const {
    const float yaw = PivotYaw();
    if (yaw > 170 && yaw < 190) return Vector3(-val.x, -val.y, -val.z);
    if (yaw > 80 && yaw < 110) return Vector3(-val.z, val.y, val.x);
    if (yaw > 260 && yaw < 280) return Vector3(val.z, val.y, -val.x);
    return val;
}

// ---- the saved pose ----

void CameraMovement::SaveTransform(bool force) {
    // Without force an earlier saved pose wins, so when tracks follow each other, the pose from
    // before the first one is kept.
    if (_saved && !force) return;
    // In the middle of a restore the camera is between two poses, so the pose it was heading for
    // stays the saved one.
    if (_isRestores) {
        _restorer.Stop();
        _isRestores = false;
    } else if (Transform* camera = GetMainCameraTransform()) {
        _savedPosition = camera->localPosition();
        _savedRotation = camera->localRotation();
    }
    _saved = true;
}

void CameraMovement::RestoreTransform(bool smooth) {
    if (!_saved) return;
    // Clearing the mark lets the next unforced save take a fresh pose.
    _saved = false;
    _stopUpdateLookAt = false;
    Transform* camera = GetMainCameraTransform();
    if (!camera) return;
    if (smooth) {
        _isRestores = true;
        _restorer.Prepare(camera, _savedPosition, _savedRotation, restoreTime, true);
    } else {
        camera->SetLocalPosition(_savedPosition);
        camera->SetLocalRotation(_savedRotation);
    }
}

// Turns, zoom glides and shakes do not count as moves here.
bool CameraMovement::IsMove() const {
    return _isMove || (_splineMovement && _splineMovement->IsMove()) ||
           (_mecanimMovement && !_mecanimMovement->IsEnd()) || _isRestores;
}

// ---- tracks, shake, paths, bounds ----

void CameraMovement::StartTrackMove(const std::vector<Unit*>& units, bool foeDead, bool qte, float attackAngle) {
    if (!_mecanimMovement) return;
    SaveTransform(true);
    // The angle must be set before Play, which places the root on the attacker and applies the
    // pitch there.
    _mecanimMovement->SetRotationAngle(attackAngle);
    _mecanimMovement->Prepare(units, foeDead, qte);
    _mecanimMovement->Play(mainCamera.get());
}

void CameraMovement::StartTrackMove(const std::vector<Transform*>& positions, int trackId) {
    if (!_mecanimMovement) return;
    SaveTransform(false);
    _mecanimMovement->Prepare(positions, trackId);
    _mecanimMovement->Play(mainCamera.get());
}

void CameraMovement::StartShowTrackMove(const std::vector<Transform*>& positions, int trackId, int unitType,
                                        bool oneEnemy) {
    if (!_mecanimMovement) return;
    SaveTransform(false);
    _mecanimMovement->Prepare(positions, trackId, oneEnemy);
    _mecanimMovement->SetEnemyUnitType(unitType);
    _mecanimMovement->Play(mainCamera.get());
}

void CameraMovement::SetParamFoeDead(bool dead) {
    if (_mecanimMovement) _mecanimMovement->SetParamFoeDead(dead);
}

void CameraMovement::SetParamXRayAndDamageSide(bool val, int damageSide) {
    if (_mecanimMovement) _mecanimMovement->SetParamXRayAndDamageSide(val, damageSide);
}

void CameraMovement::Shake(float duration) {
    if (_shakeMovement) _shakeMovement->Shake(duration);
}

void CameraMovement::StartSplineMove(int splineId, Transform* trans) {
    // Without a path component nothing is saved either, so no pose is left waiting for a restore.
    if (!_splineMovement) return;
    SaveTransform(false);
    _splineMovement->StartMove(splineId, trans);
}

void CameraMovement::AddLevelBound(engine::Collider* bound) {
    if (!bound) return;
    for (const auto& listed : _levelBounds)
        if (listed.get() == bound) return;
    _levelBounds.emplace_back(bound);
}

// Being inside one bound is enough. The point is tested at height 0, so a bound must reach that
// level to count, and the pivot's own height plays no part.
bool CameraMovement::IsInsideBox(Vector3 position) const {
    if (_levelBounds.empty()) return true;
    const Vector3 ground(position.x, 0, position.z);
    for (const auto& bound : _levelBounds)
        if (bound && bound->bounds().Contains(ground)) return true;
    return false;
}

bool CameraMovement::IsInsideZoomRange() {
    Transform* camera = GetMainCameraTransform();
    if (!camera) return false;
    const float height = camera->localPosition().y;
    // Both limits are excluded: a camera exactly at maxZoom counts as outside.
    return height > minZoom && height < maxZoom;
}
