/*
 * Plays a video clip through the player found on a camera and puts the scene back afterwards.
 * Start must run first: it finds the player, configures it and sizes the visibility list. Play
 * hides the objects, stores the callback and starts the clip. A natural end, a skip through Stop
 * and an error through OnPlaybackError then meet in OnEnd, which reports, restores the scene and
 * runs the callback. _currentPercent carries the watched fraction to it.
 */
#include "shell/FullScreenVideoPlayer.h"

#include "battle/input/InputManager.h"

#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Resources.h"
#include "services/analytics/AnalyticsHelper.h"

namespace engine = korv::engine;

void FullScreenVideoPlayer::Start() {
    if (!_videoClip && !_videoClipPath.empty()) _videoClip = engine::Resources::Load<engine::VideoClip>(_videoClipPath);
    // Sized once, one slot per object. RestoreObjects refuses to work if objectsToHide has another
    // length by then.
    _objectsToHidePrevState = std::vector<bool>(objectsToHide.size(), false);
    if (_camera) {
        _audioPlayer = _camera->GetComponent<engine::AudioSource>();
        _player = _camera->GetComponent<engine::VideoPlayer>();
    }
    if (!_player) {
        Log::Error("Can't find VideoPlayer!");
        return;
    }
    _player->renderMode = engine::VideoRenderMode::CameraNearPlane;
    _player->targetCamera = _camera;
    _player->source = engine::VideoSource::VideoClip;
    _player->SetClip(_videoClip.get());
    _player->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    _player->SetTargetAudioSource(0, _audioPlayer.get());
    _player->EnableAudioTrack(0, true);
    _player->playOnAwake = false;
    if (_audioPlayer) _audioPlayer->playOnAwake = false;
    // The handlers stay registered with the player, so they hold an engine reference and test it
    // before calling into this component.
    engine::Ref<FullScreenVideoPlayer> self(this);
    _player->errorReceived.Add([self](engine::VideoPlayer&, const std::string& message) {
        if (self) self->OnPlaybackError(message);
    });
    _player->loopPointReached.Add([self](engine::VideoPlayer&) {
        if (self) self->OnEnd();
    });
    _player->skipOnDrop = true;
    _sendStatistics = false;
}

void FullScreenVideoPlayer::Play(std::function<void()> callback, bool sendStatistics) {
    // Without a player nothing is hidden and the callback is dropped, not run.
    if (!_player) {
        Log::Error("Can't find VideoPlayer!");
        return;
    }
    HideObjects();
    if (_cameraClickBlocker) _cameraClickBlocker->SetActive(true);
    _camera->SetEnabled(true);
    // Everything the end needs is in place before playback starts: a clip that cannot be
    // played raises its error at once, and that error ends the playback.
    _callback = std::move(callback);
    _sendStatistics = sendStatistics;
    if (_sendStatistics) AnalyticsHelper::OnIntroAction(true, 0, "");
    // Assumes a full viewing, as the loop-point handler goes straight to OnEnd without computing a
    // fraction. Stop and OnPlaybackError overwrite it. It must be set before Play, or an immediate
    // error's 0 would be replaced by 1.
    _currentPercent = 1;
    _player->Play();
}

void FullScreenVideoPlayer::Update() {
    if (_player && _player->isPlaying() && InputManager::IsExists() && InputManager::Instance()->IsClicked()) Stop();
}

void FullScreenVideoPlayer::Stop() {
    if (!_player) return;
    // Before the video is prepared the frame count is 0: nothing was watched.
    const uint64_t frameCount = _player->frameCount();
    // Skipping at frame 150 of 600 gives 0.25. The casts matter: integer division would give 0
    // until the last frame.
    _currentPercent =
        frameCount == 0 ? 0.0f : static_cast<float>(_player->frame()) / static_cast<float>(frameCount);
    _player->Stop();
    OnEnd();
}

void FullScreenVideoPlayer::OnPlaybackError(const std::string& message) {
    Log::Error("Playback error! " + message);
    if (_sendStatistics) AnalyticsHelper::OnIntroAction(false, 0, message);
    // Set before OnEnd, which reports this value; otherwise the 1 from Play would count as fully
    // watched.
    _currentPercent = 0;
    OnEnd();
}

void FullScreenVideoPlayer::OnEnd() {
    if (_sendStatistics) AnalyticsHelper::OnIntroAction(false, _currentPercent, "");
    if (_camera) _camera->SetEnabled(false);
    RestoreObjects();
    if (_cameraClickBlocker) _cameraClickBlocker->SetActive(false);
    // Runs last, so the callback finds the camera off and the blocker hidden.
    if (_callback) _callback();
}

void FullScreenVideoPlayer::HideObjects() {
    for (size_t i = 0; i < objectsToHide.size(); ++i) {
        engine::GameObject* object = objectsToHide[i].get();
        if (!object) continue;
        // Saved before the object is switched off, so one that was already inactive stays inactive
        // after the video.
        if (_objectsToHidePrevState && i < _objectsToHidePrevState->size()) (*_objectsToHidePrevState)[i] = object->activeSelf();
        object->SetActive(false);
    }
}

void FullScreenVideoPlayer::RestoreObjects() {
    // Holds before Start has run or after the list was resized; indexes would not match, so the
    // objects keep their present state.
    if (!_objectsToHidePrevState || _objectsToHidePrevState->size() != objectsToHide.size()) {
        Log::Error(korv::Format("RestoreCameras: isNull = {0}", !_objectsToHidePrevState));
        return;
    }
    for (size_t i = 0; i < objectsToHide.size(); ++i)
        if (engine::GameObject* object = objectsToHide[i].get()) object->SetActive((*_objectsToHidePrevState)[i]);
}

// The scene field "_videoClip" fills the path string, not the clip reference; Start turns the path
// into a clip.
void FullScreenVideoPlayer::RegisterType() {
    engine::ComponentTypes::Register<FullScreenVideoPlayer>("FullScreenVideoPlayer")
        .Field("objectsToHide", &FullScreenVideoPlayer::objectsToHide)
        .Field("_cameraClickBlocker", &FullScreenVideoPlayer::_cameraClickBlocker)
        .Field("_camera", &FullScreenVideoPlayer::_camera)
        .Field("_videoClip", &FullScreenVideoPlayer::_videoClipPath);
}
