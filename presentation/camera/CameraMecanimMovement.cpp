/*
 * Runs camera tracks through an animator, one at a time. A Prepare overload stores the places and
 * sets the controller's parameters, Play puts the root on place 0 and raises a start parameter,
 * and LateUpdate then reads the state tags to attach the camera, move the root to place 1 and
 * finally call Stop. Play uses up the prepared flag, so each track needs its own Prepare. While
 * _isEnd is false, CameraMovement suspends its own frame step.
 */
#include "presentation/camera/CameraMecanimMovement.h"

#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "battle/weapons/Weapon.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "presentation/animation/AnimatorEvents.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/maths/Random.h"
#include "engine/render/Camera.h"

namespace engine = korv::engine;

void CameraMecanimMovement::RegisterType() {
    engine::ComponentTypes::Register<CameraMecanimMovement>("CameraMecanimMovement")
        .Field("root", &CameraMecanimMovement::root)
        .Field("rootBone", &CameraMecanimMovement::rootBone)
        .Field("eventsPrefab", &CameraMecanimMovement::eventsPrefab)
        .Field("animatedObject", &CameraMecanimMovement::animatedObject)
        .Field("blendToTrackDuration", &CameraMecanimMovement::blendToTrackDuration)
        .Message("OnSetRootOnEnemy", &CameraMecanimMovement::OnSetRootOnEnemy)
        .Message("OnSetRootOnUser", &CameraMecanimMovement::OnSetRootOnUser);
}

engine::Animator* CameraMecanimMovement::GetAnimator() const { return _animator.get(); }

bool CameraMecanimMovement::HasAnimator() const { return _animator.get() != nullptr; }

// A failed check disables the component, and the Prepare overloads and parameter setters then
// ignore their calls.
void CameraMecanimMovement::Awake() {
    if (!root || !rootBone || !animatedObject) {
        Log::Error("Some parameters is null");
        SetEnabled(false);
        return;
    }
    _animator = animatedObject->GetComponent<engine::Animator>();
    if (!_animator) {
        Log::Error("Animated object miss Animator");
        SetEnabled(false);
        return;
    }
    if (eventsPrefab) {
        AnimatorEvents* events = engine::World::Current().Instantiate(eventsPrefab.get(), transform());
        events->SetAnimator(_animator.get());
        events->SetTarget(transform());
    }
    using engine::Animator;
    // The names are hashed once here, so LateUpdate can compare state tags as integers every
    // frame.
    _paramRandom = Animator::StringToHash("Random");
    _paramWeaponType = Animator::StringToHash("WeaponType");
    _paramCameraType = Animator::StringToHash("CameraType");
    _paramStart = Animator::StringToHash("Start");
    _paramFoeDead = Animator::StringToHash("FoeDead");
    _paramQTE = Animator::StringToHash("QTE");
    _paramTrackId = Animator::StringToHash("TrackId");
    _paramStartTrack = Animator::StringToHash("StartTrack");
    _paramUnitType = Animator::StringToHash("UnitType");
    _paramEnemyUnitType = Animator::StringToHash("EnemyUnitType");
    _paramOneEnemy = Animator::StringToHash("OneEnemy");
    _paramXray = Animator::StringToHash("Xray");
    _paramDamageSide = Animator::StringToHash("DamageSide");
    _tagIdle = Animator::StringToHash("Idle");
    _tagCondition = Animator::StringToHash("Condition");
    _tagEnemy = Animator::StringToHash("Enemy");
    _tagDeath = Animator::StringToHash("Death");
}

// A null unit still takes a slot in _positions, so index 0 stays the attacker and index 1 the
// first target; SetRootOn later warns about such a slot and leaves the root where it is. Without
// an attacker's weapon, the weapon and camera types fall back to 0.
void CameraMecanimMovement::Prepare(const std::vector<Unit*>& units, bool foeDead, bool qte) {
    if (!enabled() || !HasAnimator() || units.empty()) return;
    _positions.clear();
    for (Unit* unit : units) _positions.emplace_back(unit ? unit->GetTransform() : nullptr);
    const Weapon* weapon = units[0] ? units[0]->GetWeapon(false) : nullptr;
    _animator->SetInteger(_paramWeaponType, weapon ? static_cast<int>(weapon->animationType) : 0);
    _animator->SetInteger(_paramCameraType, weapon ? static_cast<int>(weapon->cameraType) : 0);
    _animator->SetBool(_paramFoeDead, foeDead);
    _animator->SetBool(_paramQTE, qte);
    if (const UnitAnimation* attacker = units[0] ? units[0]->GetAnimation() : nullptr)
        _animator->SetInteger(_paramUnitType, static_cast<int>(attacker->unitType));
    if (units.size() >= 2)
        if (const UnitAnimation* target = units[1] ? units[1]->GetAnimation() : nullptr)
            _animator->SetInteger(_paramEnemyUnitType, static_cast<int>(target->unitType));
    _units = units;
    _isPrepared = true;
    _isPreparedWithTrackId = false;
}

void CameraMecanimMovement::Prepare(const std::vector<engine::Transform*>& positions, int trackId) {
    if (!enabled() || !HasAnimator() || positions.empty()) return;
    _positions.assign(positions.begin(), positions.end());
    _animator->SetInteger(_paramTrackId, trackId);
    _isPrepared = true;
    _isPreparedWithTrackId = true;
}

void CameraMecanimMovement::Prepare(const std::vector<engine::Transform*>& positions, int trackId, bool oneEnemy) {
    Prepare(positions, trackId);
    if (_isPrepared) _animator->SetBool(_paramOneEnemy, oneEnemy);
}

void CameraMecanimMovement::Play(engine::Camera* camera) {
    if (!_isPrepared || !camera || !HasAnimator()) return;
    // SetRootOn returns early when place 0 is null, so the scale is reset beforehand and does not
    // carry over from the last track.
    root->SetLocalScale(engine::Vector3::one());
    SetRootOn(0);
    _camera = camera;
    // The parent is recorded only when no track is running. During a track the camera may already
    // hang on rootBone, and recording that would make Stop hand it back to the bone.
    if (_isEnd) _cameraParent = camera->transform()->parent();
    _animator->SetInteger(_paramRandom, engine::Random::Range(0, RND_TRACKS));
    _animator->SetBool(_isPreparedWithTrackId ? _paramStartTrack : _paramStart, true);
    _isPrepared = false;
    _isPreparedWithTrackId = false;
    // From here LateUpdate watches the states. The animator must have begun leaving "Idle" by the
    // next LateUpdate, since a settled "Idle" ends the track at once.
    _isEnd = false;
    _moveStarted = false;
    _rootOnEnemy = false;
}

void CameraMecanimMovement::SetParamFoeDead(bool dead) {
    if (enabled() && HasAnimator()) _animator->SetBool(_paramFoeDead, dead);
}

void CameraMecanimMovement::SetParamXRayAndDamageSide(bool val, int damageSide) {
    if (!enabled() || !HasAnimator()) return;
    _animator->SetBool(_paramXray, val);
    _animator->SetInteger(_paramDamageSide, damageSide);
}

// Tracks prepared from places carry no units, so the caller supplies the target's type separately,
// as StartShowTrackMove does between Prepare and Play.
void CameraMecanimMovement::SetEnemyUnitType(int unitType) {
    if (enabled() && HasAnimator()) _animator->SetInteger(_paramEnemyUnitType, unitType);
}

void CameraMecanimMovement::OnSetRootOnEnemy() {
    SetRootOn(1);
    // Keeps LateUpdate from placing the root a second time when an "Enemy" or "Death" state is
    // current.
    _rootOnEnemy = true;
}

// The _rootOnEnemy mark is kept, so once the target has been shown, LateUpdate does not pull the
// root back to it.
void CameraMecanimMovement::OnSetRootOnUser() { SetRootOn(0); }

// An index past the stored places is ignored, so a track with a single place stays at place 0 even
// in an "Enemy" state.
void CameraMecanimMovement::SetRootOn(int index) {
    if (index < 0 || _positions.empty() || index >= static_cast<int>(_positions.size()) || !root) return;
    engine::Transform* place = _positions[static_cast<size_t>(index)].get();
    if (!place) {
        Log::Warning("Null position");
        return;
    }
    // The place's pose is copied once; the root does not follow a place that moves later. The
    // rotation must be written before the pitch below, which turns about the root's own right
    // axis.
    root->SetPosition(place->position());
    root->SetRotation(place->rotation());
    root->SetLocalScale(place->localScale());
    // The pitch at the attacker: whole degrees count (an infinite angle converts to a non-zero value).
    if (index == 0 && korv::ToInt32(_rotationAngle) != 0)
        root->SetRotation(engine::Quaternion::AngleAxis(_rotationAngle, root->right()) * root->rotation());
}

void CameraMecanimMovement::AttachCamera() {
    if (!_camera || !rootBone) return;
    engine::Transform* camera = _camera->transform();
    camera->SetParent(rootBone.get(), false);
    // With the local pose cleared, the camera coincides with the bone and the animation alone
    // drives it.
    camera->SetLocalPosition(engine::Vector3::zero());
    camera->SetLocalRotation(engine::Quaternion::identity());
    camera->SetLocalScale(engine::Vector3::one());
}

void CameraMecanimMovement::LateUpdate() {
    if (!HasAnimator()) return;
    // Finishes a blend begun further down: the camera is hung on the bone before the animator,
    // paused for the blend, runs again.
    if (_toTrackMovement.IsMove() && !_toTrackMovement.Update()) {
        AttachCamera();
        _animator->speed = 1;
    }
    if (_isEnd) return;
    const engine::AnimatorStateInfo current = _animator->GetCurrentAnimatorStateInfo(0);
    const engine::AnimatorStateInfo next = _animator->GetNextAnimatorStateInfo(0);
    const bool currentIdle = current.tagHash == _tagIdle;
    // The track ends as soon as a transition into "Idle" begins, or when "Idle" is current and
    // settled. Leaving "Idle" meets neither case: the current tag is still "Idle" but a transition
    // is running, so the track goes on.
    if ((!currentIdle && next.tagHash == _tagIdle) || (currentIdle && !_animator->IsInTransition(0))) {
        Stop();
        return;
    }
    if (!currentIdle && current.tagHash != _tagCondition && _camera &&
        _camera->transform()->parent() == _cameraParent.get() && !_moveStarted) {
        if (_blendToTrack) {
            // The blend aims at the bone's world pose as read now, so the animator is paused to
            // hold the bone still until the camera arrives.
            _animator->speed = 0;
            _toTrackMovement.Prepare(_camera->transform(), rootBone->position(), rootBone->rotation(),
                                     blendToTrackDuration, false);
        } else {
            AttachCamera();
        }
        // During a blend the camera is still under its old parent, so without this mark the blend
        // would be prepared anew every frame.
        _moveStarted = true;
    }
    if (current.tagHash == _tagEnemy && !_rootOnEnemy) {
        SetRootOn(1);
        _rootOnEnemy = true;
    }
    // Runs only if neither the animation event nor an "Enemy" state has moved the root to the
    // target during this track. It also hides the target's damage display, which needs a second
    // unit with a Health.
    if (current.tagHash == _tagDeath && !_rootOnEnemy) {
        SetRootOn(1);
        _rootOnEnemy = true;
        if (_units.size() >= 2 && _units[1])
            if (Health* health = _units[1]->GetHealth()) health->SetDamageVisible(false);
    }
}

void CameraMecanimMovement::Stop() {
    // A blend cut short would leave the animator paused for every later track.
    if (_toTrackMovement.IsMove()) {
        _toTrackMovement.Stop();
        if (HasAnimator()) _animator->speed = 1;
    }
    // The local pose is kept as it is, so the camera takes its former view again once its saved
    // local pose is written back, as CameraMovement::RestoreTransform does.
    if (_camera) _camera->transform()->SetParent(_cameraParent.get(), false);
    _isEnd = true;
    if (HasAnimator()) {
        _animator->SetBool(_paramStart, false);
        _animator->SetBool(_paramStartTrack, false);
        _animator->SetBool(_paramFoeDead, false);
        _animator->SetBool(_paramOneEnemy, false);
        _animator->SetBool(_paramXray, false);
        _animator->SetInteger(_paramTrackId, 0);
    }
    // Tracks over places set no angle of their own, so an angle left from an attack would pitch
    // their first place too.
    _rotationAngle = 0;
}
