#pragma once
// The intro video full screen: played on a camera's near plane through that
// camera's video player and audio source, with chosen scene objects hidden
// while it plays; reports its start, the watched fraction and errors to
// analytics when asked to. A tap (the scene's touch input) skips it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"

class FullScreenVideoPlayer : public korv::engine::Behaviour {
public:
    // Hidden while the video plays.
    std::vector<korv::engine::Ref<korv::engine::GameObject>> objectsToHide;
    // Shown while the video plays so that taps do not reach the scene (optional).
    korv::engine::Ref<korv::engine::GameObject> _cameraClickBlocker;
    // Carries the video player and the audio source; switched on only while the video plays.
    korv::engine::Ref<korv::engine::Camera> _camera;
    korv::engine::Ref<korv::engine::VideoClip> _videoClip;
    // Scene data names the clip by its resource path ("Videos/intro"); it is
    // loaded at start when no clip is given.
    std::string _videoClipPath;

    // Hides the objects, switches the camera on and plays; the callback runs when playback ends.
    void Play(std::function<void()> callback, bool sendStatistics);
    void TestPlay() { Play(nullptr, false); }
    // Ends playback at the current frame.
    void Stop();

    // How much was watched, 0 to 1.
    float currentPercent() const { return _currentPercent; }
    korv::engine::VideoPlayer* player() const { return _player.get(); }

    static void RegisterType();

protected:
    void Start() override;
    // While the video plays, a tap of the battle input skips it.
    void Update() override;

private:
    void OnPlaybackError(const std::string& message);
    // Natural end, skip or error.
    void OnEnd();
    void HideObjects();
    void RestoreObjects();

    korv::engine::Ref<korv::engine::VideoPlayer> _player;
    korv::engine::Ref<korv::engine::AudioSource> _audioPlayer;
    // Made at start: one visibility per hidden object.
    std::optional<std::vector<bool>> _objectsToHidePrevState;
    std::function<void()> _callback;
    bool _sendStatistics = false;
    float _currentPercent = 0;
};
