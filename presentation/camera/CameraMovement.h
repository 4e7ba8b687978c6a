#pragma once
// The battle camera rig: a pivot on the ground at the point the player looks
// at, carrying the view's heading, and the camera, its child, above it and
// looking at it. Touch and mouse input pan the pivot (with inertia), zoom the
// camera (with a rubber-band brake outside the zoom range) and turn the pivot
// (snapping to quarter turns); the pivot stays inside the level's bounds and
// rides at the height of the board cell under it. The battle logic moves the
// rig to units and points, saves and restores the camera's pose, and starts
// the attack, numbered and show tracks of the attack camera, the shaker and
// the path flights. One per level scene, on the camera's object.

#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector.h"
#include "shell/Momentum.h"
#include "shell/SmoothMovement.h"

class CameraMecanimMovement;
class CameraShake;
class CameraSplineMovement;
class Unit;

namespace korv::engine {
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace korv::engine

class CameraMovement : public korv::engine::Behaviour {
public:
    using Vector3 = korv::engine::Vector3;
    using Transform = korv::engine::Transform;

    KORV_NESTED_ENUM(GestureState, int, None = 0, Zoom = 1, Rotating = 2)

    static void RegisterType();

    korv::engine::Ref<korv::engine::Camera> mainCamera;
    korv::engine::Ref<korv::engine::GameObject> boundingBox;
    float moveTime = 0.15f;
    float rotationTime = 0.15f;
    float restoreTime = 0.15f;
    float heightTime = 0.05f;
    korv::engine::Ref<Transform> rootTransform;
    // The zoom range is strictly between minZoom and maxZoom (the camera's local
    // height); the initial values make it empty, so scenes set both.
    float maxZoom = 8;
    float defaultZoom = 16.48f;
    float minZoom = 20.75f;
    float scrollMul = 2;
    float scrollBrakeMul = 2;

    // Nothing for a missing object.
    void MoveTo(const korv::engine::GameObject* obj, bool force, bool dropVelocity);
    // Pans the pivot to the point, at once or over moveTime.
    void MoveTo(Vector3 position, bool force, bool dropVelocity);
    // Turns the pivot to a yaw (added to the current one); dropped while a turn runs.
    void Rotate(float degree, bool addToCurrent, bool force);
    void SaveTransform(bool force);
    void RestoreTransform(bool smooth);
    bool IsMove() const;
    bool IsRestores() const { return _isRestores; }
    void SetLockInput(bool val) { _lockInput = val; }
    bool IsInputLocked() const { return _lockInput; }
    // The attack camera over the attacker (first) and its targets.
    void StartTrackMove(const std::vector<Unit*>& units, bool foeDead, bool qte, float attackAngle);
    // A numbered track of the attack camera over the places.
    void StartTrackMove(const std::vector<Transform*>& positions, int trackId);
    // A show track: the enemy kind (a unit animation type) and whether one enemy is shown.
    void StartShowTrackMove(const std::vector<Transform*>& positions, int trackId, int unitType, bool oneEnemy);
    void SetParamFoeDead(bool dead);
    void SetParamXRayAndDamageSide(bool val, int damageSide);
    void Shake(float duration);
    void StartSplineMove(int splineId, Transform* trans);
    // A missing or already listed collider is ignored.
    void AddLevelBound(korv::engine::Collider* bound);
    void Init();

    // ---- state, read by the battle code and tests ----
    GestureState GetGestureState() const { return _gestureState; }
    bool IsRotate() const { return _isRotate; }
    bool IsZoomMove() const { return _isZoomMove; }
    bool IsSaved() const { return _saved; }
    Vector3 SavedPosition() const { return _savedPosition; }
    korv::engine::Quaternion SavedRotation() const { return _savedRotation; }
    Vector3 LastPositionInBox() const { return _lastPositionInBox; }
    Vector3 LastPositionInZoomRange() const { return _lastPositionInZoomRange; }
    bool NeedReturnToBox() const { return _needReturnToBox; }
    bool NeedReturnInZoomRange() const { return _needReturnInZoomRange; }
    const Momentum& GetMomentum() const { return _momentum; }
    bool IsLookAtStopped() const { return _stopUpdateLookAt; }
    const std::vector<korv::engine::Ref<korv::engine::Collider>>& LevelBounds() const { return _levelBounds; }
    // The quadrant mapping of a world move into the pivot's own axes.
    Vector3 Rotate(Vector3 val) const;

    void Awake() override;
    void Update() override;

private:
    bool IsInsideBox(Vector3 position) const;
    bool IsInsideZoomRange();
    void InputGoToPosition(Vector3 position, bool force);
    void InputGoToZoom(Vector3 position, bool force);
    void SetBoxPosition(Vector3 position);
    Transform* GetMainCameraTransform();
    float PivotYaw() const;

    // What the input step reads of the scene's input manager this frame.
    struct RigInput {
        bool present = false;
        bool scrolled = false;
        bool rotating = false;
        bool pressed = false;
        bool drag = false;
        int touchCount = 0;
        korv::engine::Vector2 delta;
        korv::engine::Vector2 position;
        float scrollDelta = 0;
        float rotationAngle = 0;
    };
    static RigInput ReadInput();
    // The world height of the board cell straight below the point (a ray from high
    // above against the layer "Cell"); false when it meets none.
    static bool CellHeightUnder(Vector3 point, float& height);

    void UpdateInput();
    void UpdateMomentum();
    void UpdatePan();
    void UpdateHeight();
    void Zoom(float scrollDelta);

    bool _isMove = false;
    SmoothMovement _mover;
    bool _isRotate = false;
    SmoothMovement _rotator;
    bool _startRotateByGesture = false;
    float _startRotationAngle = 0;
    bool _updateInput = true;
    bool _lockInput = false;
    Vector3 _lastPositionInBox;
    bool _needReturnToBox = false;
    bool _needMoveBox = true;
    Momentum _momentum{0.8f};
    korv::engine::Ref<CameraSplineMovement> _splineMovement;
    korv::engine::Ref<CameraMecanimMovement> _mecanimMovement;
    korv::engine::Ref<CameraShake> _shakeMovement;
    Vector3 _savedPosition;
    bool _saved = false;
    korv::engine::Quaternion _savedRotation;
    bool _isRestores = false;
    SmoothMovement _restorer;
    SmoothMovement _zoomMover;
    bool _isZoomMove = false;
    Vector3 _lastPositionInZoomRange;
    bool _needReturnInZoomRange = false;
    std::vector<korv::engine::Ref<korv::engine::Collider>> _levelBounds;
    SmoothMovement _heightMover;
    float _oldHeight = 0;
    bool _stopUpdateHeight = false;
    bool _stopUpdateLookAt = false;
    GestureState _gestureState = GestureState::None;
    korv::engine::Ref<Transform> _mainCameraTranform;
};
