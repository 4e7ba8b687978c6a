#include "engine/audio/Audio.h"

#include <cmath>

#include "core/Log.h"

namespace korv::engine {

std::unique_ptr<AudioClip> AudioClip::Create(const std::string& name, float length) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->length = length > 0.0f ? length : 0.0f;
    return clip;
}

std::vector<std::string> AudioMixer::Take() {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.what + ":" + c.clip);
    calls.clear();
    return out;
}

void AudioSource::RegisterType() {
    ComponentTypes::Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clipPath)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::Awake() {
    if (clip_ || clipPath.empty()) return;
    clip_ = Resources::Load<AudioClip>(clipPath);
    if (!clip_) Log::Error("Audio source of '" + gameObject()->Path() + "': no clip '" + clipPath + "'");
}

void AudioSource::OnEnable() {
    if (!joined_) {
        joined_ = true;
        AnimationSystem::Of(gameObject()->world()).Add(*this, *this, AnimationSystem::Group::Media);
    }
    if (playOnAwake && clip_) Play();
}

void AudioSource::Record(const char* what, const AudioClip* clip, float v) {
    AudioMixer::Of(gameObject()->world()).Record({gameObject()->Path(), what, clip ? clip->name() : std::string(), v});
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip_.get() == clip) return;
    clip_ = clip;
    main_ = Voice{};
}

void AudioSource::Play() {
    Record("Play", clip_.get(), volume);
    main_ = Voice{clip_, 0, clip_ != nullptr};
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Error("Audio source of '" + gameObject()->Path() + "': a one-shot without a clip");
        return;
    }
    Record("PlayOneShot", clip, volume * volumeScale);
    oneShots_.push_back(Voice{Ref<AudioClip>(clip), 0, true});
}

void AudioSource::Stop() {
    Record("Stop", clip_.get(), volume);
    main_.playing = false;
    main_.time = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (main_.playing && main_.clip) return true;
    for (const auto& v : oneShots_)
        if (v.playing && v.clip) return true;
    return false;
}

bool AudioSource::Move(Voice& voice, float seconds, bool looping) {
    if (!voice.playing || !voice.clip) return false;
    const float length = voice.clip->length;
    voice.time += seconds;
    if (voice.time < length) return true;
    if (looping && length > 0.0f) {
        voice.time = std::fmod(voice.time, length);
        return true;
    }
    voice.time = 0;
    voice.playing = false;
    return false;
}

void AudioSource::Advance(float, float unscaledDt) {
    if (AudioMixer::Of(gameObject()->world()).paused) return;
    const float seconds = unscaledDt * std::fabs(pitch);
    Move(main_, seconds, loop);
    std::erase_if(oneShots_, [&](Voice& v) { return !Move(v, seconds, false); });
}

void AudioListener::RegisterType() { ComponentTypes::Register<AudioListener>("AudioListener"); }

bool AudioListener::pause() { return AudioMixer::Of(World::Current()).paused; }

void AudioListener::SetPause(bool paused) {
    AudioMixer& mixer = AudioMixer::Of(World::Current());
    if (mixer.paused == paused) return;
    mixer.paused = paused;
    mixer.Record({"", paused ? "Pause" : "UnPause", "", mixer.volume});
}

float AudioListener::volume() { return AudioMixer::Of(World::Current()).volume; }

void AudioListener::SetVolume(float volume) { AudioMixer::Of(World::Current()).volume = volume; }

}  // namespace korv::engine
