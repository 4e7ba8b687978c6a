#pragma once
// The video player, without decoding: a clip is data (frame count, frame
// rate, an optional audio track), and frames advance by real frame time while
// it plays. A URL is matched by its file name among the shipped clip data
// ("https://host/video/intro.mp4" plays "Videos/intro.asset.json"); an
// unknown one raises the error notice. Reaching the last frame raises the
// end notice and stops playback.
//
// Clip data: {"type": "VideoClip", "fields": {"frameCount": 1200, "frameRate": 30, "audioTrack": "Sounds/intro"}}
// (the audio track is the resource path of an audio clip).
//
// Rendered on the camera's near plane, a prepared video shows as a plain card
// over the camera's picture: the clip's name and the frame number.

#include <cstdint>
#include <string>

#include "core/Event.h"
#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationSystem.h"

namespace korv::engine {

class AudioClip;
class AudioSource;
class Camera;
class FramePainter;

class VideoClip : public ConfigAsset {
public:
    int frameCount = 0;
    float frameRate = 30;
    std::string audioTrack;

    // Seconds.
    float length() const { return frameRate > 0.0f ? static_cast<float>(frameCount) / frameRate : 0.0f; }
};

KORV_ENUM(VideoSource, int, VideoClip, Url)
KORV_ENUM(VideoRenderMode, int, CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly)
KORV_ENUM(VideoAudioOutputMode, int, None, AudioSource, Direct, APIOnly)

class VideoPlayer : public Behaviour, public IAnimated {
public:
    static void RegisterType();
    // Where the shipped clip data of URLs lies.
    static constexpr const char* kClipFolder = "Videos/";

    VideoSource source = VideoSource::VideoClip;
    // The resource path of the clip ("clip" in scene data), used when no clip was set by code.
    std::string clipPath;
    std::string url;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    bool playOnAwake = true;
    // Late frames are dropped to keep time; without it every frame is shown, one per engine frame at most.
    bool skipOnDrop = true;
    // The camera it draws on; its own object's camera when none is set.
    Ref<Camera> targetCamera;

    VideoClip* clip() const { return clip_.get(); }
    void SetClip(VideoClip* clip);
    void SetUrl(const std::string& address);

    void SetTargetAudioSource(int track, AudioSource* source);
    AudioSource* GetTargetAudioSource(int track) const;
    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const;

    // Finds the clip; raises the prepared notice, or the error notice.
    void Prepare();
    bool isPrepared() const { return prepared_; }
    // Plays from the start (preparing first when needed).
    void Play();
    // Stops and forgets the prepared clip: the frame goes back to -1 and the frame count to 0.
    void Stop();
    bool isPlaying() const { return playing_; }
    // The frame shown: -1 before the first.
    int64_t frame() const { return frame_; }
    // 0 until prepared.
    uint64_t frameCount() const;
    float frameRate() const;
    // Seconds played.
    double time() const { return time_; }
    // The name of the clip being shown (empty when none is prepared).
    const std::string& shownClipName() const;
    // The card's text: "<clip name> frame <frame>".
    std::string CardText() const;

    korv::Event<VideoPlayer&> prepareCompleted;
    korv::Event<VideoPlayer&> loopPointReached;
    korv::Event<VideoPlayer&, const std::string&> errorReceived;

    void Advance(float dt, float unscaledDt) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The shipped clip of the URL, or null with the reason.
    VideoClip* FindUrlClip(std::string& error) const;
    void Fail(const std::string& message);
    void StartAudio();
    // Draws on the target camera from now on (and no longer on another).
    void HookCamera();
    void DrawCard(Camera& camera, FramePainter& painter) const;

    Ref<VideoClip> clip_;
    Ref<VideoClip> preparedClip_;
    Ref<AudioSource> audioTarget_;
    bool audioTrackEnabled_ = true;
    bool prepared_ = false;
    bool playing_ = false;
    int64_t frame_ = -1;
    double time_ = 0;
    bool joined_ = false;
    Ref<Camera> hooked_;
    korv::ListenerId hook_;
};

}  // namespace korv::engine
