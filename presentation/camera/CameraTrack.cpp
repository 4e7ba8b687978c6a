/*
 * Play has PlayLogic fill the step list and starts step 0. PrepareStep sets up the manager's boxes
 * for a step, and LateUpdate copies the current box's pose to the camera until the step's time is
 * up. Prepare has to come before Play, because without a manager PrepareStep ends the track at
 * once.
 */
#include "presentation/camera/CameraTrack.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraTrackManager.h"

namespace engine = korv::engine;

void CameraTrack::RegisterType() { engine::ComponentTypes::Register<CameraTrack>("CameraTrack"); }

void CameraTrack::Awake() {
    _trackLogic.clear();
    SetEnabled(false);
}

void CameraTrack::Prepare(CameraTrackManager* trackManager, engine::Camera* camera, const std::vector<Unit*>& units) {
    (void)units;
    _trackManager = trackManager;
    _camera = camera;
}

void CameraTrack::Play() {
    SetEnabled(true);
    // SetCamera appends, so without clearing first a replay would run the old steps again before
    // the new ones.
    _trackLogic.clear();
    _currentLogicIndex = 0;
    _timer = 0;
    _isEnd = false;
    PlayLogic();
    if (_trackLogic.empty()) {
        SetEnabled(false);
        _isEnd = true;
        return;
    }
    PrepareStep(0);
}

void CameraTrack::SetCamera(CameraBoxes box, Units target, float playTime) {
    _trackLogic.push_back(TrackLogic{box, target, playTime});
}

// Each step holds the camera for its own time, counted from the step's start.
void CameraTrack::PrepareStep(int index) {
    _currentLogicIndex = index;
    _timer = 0;
    // An index equal to the step count is the normal end, reached after the last step.
    if (index >= static_cast<int>(_trackLogic.size()) || !_trackManager) {
        _isEnd = true;
        return;
    }
    const TrackLogic& step = _trackLogic[static_cast<size_t>(index)];
    // NONE takes value 0, so the enum is one ahead of the manager's unit list: UNIT (1) becomes
    // index 0 and TARGET2 (4) index 3.
    if (step.target != Units::NONE) _trackManager->SetBoxesRootTarget(static_cast<int>(step.target) - 1);
    _trackManager->StartBoxAnimation(static_cast<int>(step.box));
    _currentBox = _trackManager->GetBox(static_cast<int>(step.box));
    if (!_currentBox) _isEnd = true;
}

void CameraTrack::LateUpdate() {
    if (_isEnd) {
        SetEnabled(false);
        return;
    }
    _timer += engine::Time::deltaTime();
    const TrackLogic& step = _trackLogic[static_cast<size_t>(_currentLogicIndex)];
    if (_timer < step.playTime) {
        if (_camera && _currentBox) {
            _camera->transform()->SetPosition(_currentBox->transform()->position());
            _camera->transform()->SetRotation(_currentBox->transform()->rotation());
        }
        return;
    }
    PrepareStep(_currentLogicIndex + 1);
}
