#pragma once
// The animator-driven attack camera. An animated rig holds the authored camera
// moves in its animator controller; the battle code places the rig's root on
// the attacker (later on the target), sets the controller's parameters, and
// hangs the camera on the rig's bone while a state other than "Idle" and
// "Condition" is current. Entering "Idle" again ends the track and gives the
// camera back to its parent; the rig then restores the camera's pose.
//
// Parameters: "Random", "WeaponType", "CameraType", "Start", "FoeDead", "QTE",
// "TrackId", "StartTrack", "UnitType", "EnemyUnitType", "OneEnemy", "Xray",
// "DamageSide". State tags: "Idle", "Condition", "Enemy", "Death".

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "shell/SmoothMovement.h"

class AnimatorEvents;
class Unit;

namespace korv::engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace korv::engine

class CameraMecanimMovement : public korv::engine::Behaviour {
public:
    // The number of values of the "Random" parameter.
    static constexpr int RND_TRACKS = 100;

    static void RegisterType();

    korv::engine::Ref<korv::engine::Transform> root;
    korv::engine::Ref<korv::engine::Transform> rootBone;
    // The events runner template (optional): its copy fires the controller's events on this rig.
    korv::engine::Ref<AnimatorEvents> eventsPrefab;
    korv::engine::Ref<korv::engine::GameObject> animatedObject;
    float blendToTrackDuration = 1.5f;

    // An attack over the attacker units[0] and its targets; ignored while disabled or for no units.
    void Prepare(const std::vector<Unit*>& units, bool foeDead, bool qte);
    // A numbered track over the places; ignored while disabled or for no places.
    void Prepare(const std::vector<korv::engine::Transform*>& positions, int trackId);
    // The same, then "OneEnemy" when prepared.
    void Prepare(const std::vector<korv::engine::Transform*>& positions, int trackId, bool oneEnemy);
    // Starts the prepared track with the camera; nothing unprepared or without a camera.
    void Play(korv::engine::Camera* camera);
    bool IsEnd() const { return _isEnd; }
    void SetRotationAngle(float angle) { _rotationAngle = angle; }
    void SetParamFoeDead(bool dead);
    void SetParamXRayAndDamageSide(bool val, int damageSide);
    void SetEnemyUnitType(int unitType);
    void SetBlendToTrack(bool val) { _blendToTrack = val; }
    // Animation event hooks: the root to the target (marked as there), or back to the attacker.
    void OnSetRootOnEnemy();
    void OnSetRootOnUser();
    void Stop();

    const std::vector<Unit*>& Units() const { return _units; }
    bool IsPrepared() const { return _isPrepared; }
    float RotationAngle() const { return _rotationAngle; }
    korv::engine::Animator* GetAnimator() const;

    void Awake() override;
    void LateUpdate() override;

private:
    void SetRootOn(int index);
    void AttachCamera();
    bool HasAnimator() const;

    std::vector<Unit*> _units;
    std::vector<korv::engine::Ref<korv::engine::Transform>> _positions;
    korv::engine::Ref<korv::engine::Animator> _animator;
    int32_t _paramRandom = 0;
    int32_t _paramWeaponType = 0;
    int32_t _paramCameraType = 0;
    int32_t _paramStart = 0;
    int32_t _paramFoeDead = 0;
    int32_t _paramQTE = 0;
    int32_t _paramTrackId = 0;
    int32_t _paramStartTrack = 0;
    int32_t _paramUnitType = 0;
    int32_t _paramEnemyUnitType = 0;
    int32_t _paramOneEnemy = 0;
    int32_t _paramXray = 0;
    int32_t _paramDamageSide = 0;
    int32_t _tagIdle = 0;
    int32_t _tagCondition = 0;
    int32_t _tagEnemy = 0;
    int32_t _tagDeath = 0;
    bool _isPrepared = false;
    bool _isPreparedWithTrackId = false;
    bool _isEnd = true;
    bool _moveStarted = false;
    korv::engine::Ref<korv::engine::Camera> _camera;
    korv::engine::Ref<korv::engine::Transform> _cameraParent;
    float _rotationAngle = 0;
    bool _blendToTrack = false;
    bool _rootOnEnemy = false;
    SmoothMovement _toTrackMovement;
};
