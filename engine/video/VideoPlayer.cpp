/*
 * Runs a video as a clock over clip data. Prepare picks the clip by source and checks it; Play
 * resets the clock, hooks the camera and starts the audio; Advance then turns elapsed time into a
 * frame number. The camera's post-render event draws the card from that state. Stop and Fail clear
 * prepared_ but leave preparedClip_ as it was, so code that reports on the clip must test
 * prepared_ too.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePainter.h"

namespace korv::engine {

namespace {

// The URL's file name without its folders, query, fragment and extension.
std::string FileStem(const std::string& url) {
    // Query and fragment go first, so a slash or dot inside them can't be taken for the path's:
    // "a/intro.mp4?f=x/y.z" gives "intro".
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos) path = path.substr(slash + 1);
    const auto dot = path.find_last_of('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// Only plain names may reach the resource path.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

constexpr Color kCardColor{0.1f, 0.1f, 0.12f, 1};

}  // namespace

void VideoPlayer::RegisterType() {
    ComponentTypes::Register<VideoPlayer>("VideoPlayer")
        .Field("source", &VideoPlayer::source)
        .Field("clip", &VideoPlayer::clipPath)
        .Field("url", &VideoPlayer::url)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("skipOnDrop", &VideoPlayer::skipOnDrop)
        .Field("targetCamera", &VideoPlayer::targetCamera);
}

void VideoPlayer::OnEnable() {
    if (!joined_) {
        // Enabling can happen more than once; the flag keeps the player from joining the animation
        // system twice.
        joined_ = true;
        AnimationSystem::Of(gameObject()->world()).Add(*this, *this, AnimationSystem::Group::Media);
    }
    if (playOnAwake && !playing_) Play();
}

void VideoPlayer::OnDestroy() {
    if (hooked_) hooked_->onPostRender().Remove(hook_);
    hooked_ = nullptr;
}

// Moves the drawing hook when the wanted camera differs from the hooked one. The old hook is
// removed before hook_ is overwritten, since removal needs its id. With no camera, nothing stays
// hooked.
void VideoPlayer::HookCamera() {
    Camera* camera = targetCamera ? targetCamera.get() : GetComponent<Camera>();
    if (hooked_ == camera) return;
    if (hooked_) hooked_->onPostRender().Remove(hook_);
    hooked_ = camera;
    if (!camera) return;
    Ref<VideoPlayer> self(this);
    hook_ = camera->onPostRender().Add([self](Camera& c, FramePainter& painter) {
        if (self) self->DrawCard(c, painter);
    });
}

std::string VideoPlayer::CardText() const { return shownClipName() + " frame " + std::to_string(frame_); }

void VideoPlayer::DrawCard(Camera& camera, FramePainter& painter) const {
    if (renderMode != VideoRenderMode::CameraNearPlane || !isActiveAndEnabled() || !prepared_ || frame_ < 0) return;
    const Rect area = camera.pixelRect();
    painter.FillRect(area, kCardColor);
    // A twelfth of the area's height, at least 8: a height of 720 gives 60, while 60 would give 5
    // and becomes 8.
    const int fontSize = std::max(8, static_cast<int>(area.height / 12));
    painter.DrawText(CardText(), area, fontSize, Color::white());
}

void VideoPlayer::SetClip(VideoClip* clip) { clip_ = clip; }

void VideoPlayer::SetUrl(const std::string& address) { url = address; }

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* target) {
    if (track == 0) audioTarget_ = target;
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const { return track == 0 ? audioTarget_.get() : nullptr; }

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    if (track == 0) audioTrackEnabled_ = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const { return track == 0 && audioTrackEnabled_; }

uint64_t VideoPlayer::frameCount() const {
    return prepared_ && preparedClip_ && preparedClip_->frameCount > 0 ? static_cast<uint64_t>(preparedClip_->frameCount) : 0;
}

float VideoPlayer::frameRate() const { return prepared_ && preparedClip_ ? preparedClip_->frameRate : 0.0f; }

const std::string& VideoPlayer::shownClipName() const {
    static const std::string none;
    return prepared_ && preparedClip_ ? preparedClip_->name() : none;
}

VideoClip* VideoPlayer::FindUrlClip(std::string& error) const {
    const std::string stem = FileStem(url);
    if (!IsPlainName(stem)) {
        error = "The video URL '" + url + "' names no video";
        return nullptr;
    }
    VideoClip* found = Resources::Load<VideoClip>(kClipFolder + stem);
    if (!found) error = "The video of URL '" + url + "' is not shipped";
    return found;
}

void VideoPlayer::Fail(const std::string& message) {
    // State is cleared before the listeners run, so they find the player neither prepared nor
    // playing.
    prepared_ = false;
    playing_ = false;
    errorReceived.Invoke(*this, message);
}

void VideoPlayer::Prepare() {
    std::string error;
    VideoClip* found = nullptr;
    if (source == VideoSource::Url) {
        found = FindUrlClip(error);
    } else {
        // The clip loaded from clipPath is kept in clip_, so a later Prepare takes it without
        // looking at the path again.
        if (!clip_ && !clipPath.empty()) clip_ = Resources::Load<VideoClip>(clipPath);
        found = clip_.get();
        if (!found) error = "The video player has no clip";
    }
    // Advance divides by the rate and ends on frame count - 1, so both must be above 0. The
    // negated form also refuses a NaN rate.
    if (found && !(found->frameRate > 0.0f && found->frameCount > 0)) {
        error = "The video '" + found->name() + "' has no frames";
        found = nullptr;
    }
    if (!found) return Fail(error);
    preparedClip_ = found;
    prepared_ = true;
    prepareCompleted.Invoke(*this);
}

void VideoPlayer::Play() {
    if (!prepared_) Prepare();
    if (!prepared_) return;
    playing_ = true;
    frame_ = 0;
    time_ = 0;
    HookCamera();
    StartAudio();
}

void VideoPlayer::StartAudio() {
    if (audioOutputMode != VideoAudioOutputMode::AudioSource || !audioTrackEnabled_ || !audioTarget_) return;
    if (preparedClip_->audioTrack.empty()) return;
    AudioClip* track = Resources::Load<AudioClip>(preparedClip_->audioTrack);
    if (!track) {
        Log::Error("The video '" + preparedClip_->name() + "' has no audio track '" + preparedClip_->audioTrack + "'");
        return;
    }
    audioTarget_->SetClip(track);
    audioTarget_->Play();
}

void VideoPlayer::Stop() {
    // Read before the flag is cleared: the audio source is stopped only when the video was still
    // playing, not after it reached its end.
    const bool wasPlaying = playing_;
    playing_ = false;
    prepared_ = false;
    frame_ = -1;
    time_ = 0;
    if (wasPlaying && audioOutputMode == VideoAudioOutputMode::AudioSource && audioTarget_) audioTarget_->Stop();
}

void VideoPlayer::Advance(float, float unscaledDt) {
    if (!playing_ || !preparedClip_) return;
    const double rate = preparedClip_->frameRate;
    const int64_t count = preparedClip_->frameCount;
    time_ += unscaledDt;
    // Capped at the count before the cast, so a long time can't overflow. A due equal to the count
    // means the last frame has had its full time.
    int64_t due = static_cast<int64_t>(std::min(std::floor(time_ * rate), static_cast<double>(count)));
    // At rate 30, frame 10 and time 0.5, due is 15 but becomes 11, and the clock is set back to
    // 11/30 so that lateness doesn't pile up.
    if (!skipOnDrop && due > frame_ + 1) {
        due = frame_ + 1;
        time_ = static_cast<double>(due) / rate;
    }
    if (due < count) {
        frame_ = due;
        return;
    }
    // The last frame stays set and prepared_ is kept, so the card can remain visible. playing_ is
    // cleared before the event, so a listener that calls Play restarts from frame 0 and isn't
    // undone here.
    frame_ = count - 1;
    playing_ = false;
    loopPointReached.Invoke(*this);
}

}  // namespace korv::engine
