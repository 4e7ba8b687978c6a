/*
 * Runs its registrations once per process: a static flag makes each later call return at once.
 */
#include "engine/animation/MotionTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineInterpolator.h"
#include "engine/audio/Audio.h"
#include "engine/video/VideoPlayer.h"

namespace korv::engine {

void RegisterMotionTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call made during them would return instead of starting
    // over.
    done = true;
    Animator::RegisterType();
    Animation::RegisterType();
    SplineInterpolator::RegisterType();
    AudioSource::RegisterType();
    AudioListener::RegisterType();
    VideoPlayer::RegisterType();
    AnimatorController::RegisterLoader();
    AudioClip::RegisterLoader();
    // VideoClip is registered as a config asset, with its fields bound by name.
    ResourceStore::RegisterConfigAsset<VideoClip>("VideoClip")
        .Field("frameCount", &VideoClip::frameCount)
        .Field("frameRate", &VideoClip::frameRate)
        .Field("audioTrack", &VideoClip::audioTrack);
}

}  // namespace korv::engine
