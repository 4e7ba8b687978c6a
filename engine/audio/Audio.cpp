/*
 * Plays clips by mixing them in software, one block of interleaved stereo floats for each frame.
 * The first call to reach the mixer in a frame opens the block through Begin; each AudioSource
 * adds its voices in Advance and then moves them on, and at the end of the frame Deliver clamps
 * the sum and passes it to the sink. The sources share the mixer's block, pause flag, volume and
 * listener position. Plays, stops and pause changes are also logged in the mixer's calls, stamped
 * with frame and sample.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/WavDecoder.h"

namespace korv::engine {

// A length that is negative or not a number becomes 0.
std::unique_ptr<AudioClip> AudioClip::Create(const std::string& name, float length) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->length = length > 0.0f ? length : 0.0f;
    return clip;
}

namespace {
constexpr int kRate = 48000;
}

AudioMixer::AudioMixer(World& world) : world_(world) {
    // The callback holds this, so the mixer must stay alive and in place for as long as the world
    // may run it.
    world.AddPhaseWork(FramePhase::EndOfFrame, [this] { Deliver(); });
}

void AudioMixer::Record(AudioCall call) {
    call.frame = world_.time().frameCount;
    // Counts the stereo frames delivered so far, so a call made before this frame's delivery is
    // stamped with the start of its block.
    call.sample = rendered_;
    calls.push_back(std::move(call));
}

// Does its work once per frame, however many callers come. The block's length is the difference of
// two rounded totals, so rounding never builds up: at 144 frames a second the totals run 333, 667,
// 1000 and the blocks 333, 334, 333.
void AudioMixer::Begin() {
    const int frame = world_.time().frameCount;
    if (frame == frame_) return;
    frame_ = frame;
    delivered_ = false;
    const int64_t before = static_cast<int64_t>(std::llround(realTime_ * kRate));
    realTime_ += static_cast<double>(world_.time().unscaledDeltaTime);
    const int64_t after = static_cast<int64_t>(std::llround(realTime_ * kRate));
    block_.assign(static_cast<size_t>(std::max<int64_t>(0, after - before)) * 2, 0.0f);
    hasListener_ = false;
    if (AudioListener* listener = world_.FindObjectOfType<AudioListener>()) {
        hasListener_ = true;
        listener_ = listener->transform()->position();
    }
}

std::span<float> AudioMixer::Block() {
    Begin();
    // Empty once the block has gone out, so nothing is mixed into sound already sent.
    return delivered_ ? std::span<float>() : std::span<float>(block_);
}

const Vector3* AudioMixer::ListenerPosition() {
    Begin();
    return hasListener_ ? &listener_ : nullptr;
}

void AudioMixer::Deliver() {
    // Opens the block if no source did, so that a silent frame still sends its share of zeros and
    // the sink keeps time.
    Begin();
    if (delivered_) return;
    delivered_ = true;
    for (float& v : block_) v = std::clamp(v, -1.0f, 1.0f);
    if (sink_) sink_->Write(block_);
    rendered_ += static_cast<int64_t>(block_.size() / 2);
    // The swap keeps the block just sent in last_ and hands its former storage back for reuse.
    last_.swap(block_);
    block_.clear();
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
    // A clip set from code before this wins over the path.
    if (clip_ || clipPath.empty()) return;
    clip_ = Resources::Load<AudioClip>(clipPath);
    if (!clip_) Log::Error("Audio source of '" + gameObject()->Path() + "': no clip '" + clipPath + "'");
}

void AudioSource::OnEnable() {
    // Joins the animation system once, however often the component is enabled again; playOnAwake,
    // in contrast, starts the clip at each enabling.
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
    // The main voice is emptied and stays silent until Play; running one-shots hold their own
    // clips and go on.
    main_ = Voice{};
}

void AudioSource::Play() {
    // Recorded even without a clip; the voice then starts as not playing.
    Record("Play", clip_.get(), volume);
    main_ = Voice{clip_, 0, clip_ != nullptr};
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::Error("Audio source of '" + gameObject()->Path() + "': a one-shot without a clip");
        return;
    }
    Record("PlayOneShot", clip, volume * volumeScale);
    // Each call adds a voice, so one-shots overlap. The scale is fixed here, but the source's
    // volume is applied at mixing, so later changes reach sounds already playing.
    oneShots_.push_back(Voice{Ref<AudioClip>(clip), 0, true, volumeScale});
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

float AudioSource::SpatialGain(AudioMixer& mixer) {
    if (spatialBlend <= 0) return 1;
    const Vector3* listener = mixer.ListenerPosition();
    if (!listener) return 1;
    const float distance = Vector3::Distance(transform()->position(), *listener);
    const float nearest = minDistance > 0 ? minDistance : 0.0001f;
    // Keeps the clamp's bounds in order when maxDistance is below the near one. Beyond the far
    // bound the gain stops falling but does not reach zero.
    const float farthest = std::max(nearest, maxDistance);
    const float rolled = nearest / std::clamp(distance, nearest, farthest);
    const float blend = std::min(spatialBlend, 1.0f);
    // With nearest 1, distance 4 and blend 0.5, rolled is 0.25 and the gain 0.5 + 0.125 = 0.625.
    return (1 - blend) + blend * rolled;
}

// Adds the voice to the block, resampling by linear interpolation; its time is left for Move to
// change. At pitch 1.5 the read positions are 0, 1.5, 3, so the second output lies midway between
// clip frames 1 and 2. A negative pitch plays forwards at the same speed.
void AudioSource::Mix(const Voice& voice, float gain, bool looping, std::span<float> block) const {
    if (!voice.playing || !voice.clip || gain == 0) return;
    const std::vector<float>& samples = voice.clip->samples;
    const int64_t frames = static_cast<int64_t>(samples.size() / 2);
    if (frames == 0) return;
    const double step = std::fabs(static_cast<double>(pitch));
    double at = static_cast<double>(voice.time) * kRate;
    const size_t count = block.size() / 2;
    for (size_t k = 0; k < count; ++k, at += step) {
        double pos = at;
        if (looping) {
            pos = std::fmod(pos, static_cast<double>(frames));
        } else if (pos >= static_cast<double>(frames)) {
            break;
        }
        const int64_t i = static_cast<int64_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(i));
        int64_t j = i + 1;
        // The last frame blends into the first when looping, so the seam is smooth; otherwise it
        // blends with itself.
        if (j >= frames) j = looping ? 0 : frames - 1;
        for (int c = 0; c < 2; ++c) {
            const float a = samples[static_cast<size_t>(i * 2 + c)];
            const float b = samples[static_cast<size_t>(j * 2 + c)];
            block[k * 2 + c] += (a + (b - a) * frac) * gain;
        }
    }
}

void AudioSource::Advance(float, float unscaledDt) {
    AudioMixer& mixer = AudioMixer::Of(gameObject()->world());
    // Voices keep their positions while paused, and the mixer still delivers silence.
    if (mixer.paused) return;
    if (std::span<float> block = mixer.Block(); !block.empty()) {
        const float gain = (mute ? 0.0f : volume) * mixer.volume * SpatialGain(mixer);
        Mix(main_, gain, loop, block);
        for (const Voice& v : oneShots_) Mix(v, gain * v.scale, false, block);
    }
    // Voices move after mixing, as the block begins at their present time. They move even when
    // muted or when there is no block, so a silent sound still ends on time.
    const float seconds = unscaledDt * std::fabs(pitch);
    Move(main_, seconds, loop);
    // The predicate moves the voice as well as testing it, which works because erase_if calls it
    // exactly once for each element.
    std::erase_if(oneShots_, [&](Voice& v) { return !Move(v, seconds, false); });
}

void AudioClip::RegisterLoader() {
    ResourceStore::RegisterConfigAsset<AudioClip>("AudioClip").Field("length", &AudioClip::length);
    // A .wav file beside the path wins; the config asset, which gives only a length, is the
    // fallback. The clip is named after the last part of the path, "ui/click" giving "click".
    ResourceStore::RegisterLoader(std::type_index(typeid(AudioClip)), [](World&, const std::string& path) {
        const std::string file = path + ".wav";
        if (std::optional<std::string> bytes = ResourceStore::ReadBytes(file)) {
            const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
            const size_t slash = path.find_last_of('/');
            std::unique_ptr<AudioClip> clip = DecodeWavClip(std::span<const uint8_t>(data, bytes->size()),
                                                            slash == std::string::npos ? path : path.substr(slash + 1), file);
            LoadedAsset out;
            out.asset = clip.get();
            out.owned = std::move(clip);
            return out;
        }
        return ResourceStore::LoadConfigAsset(std::type_index(typeid(AudioClip)), path);
    });
}

void AudioListener::RegisterType() { ComponentTypes::Register<AudioListener>("AudioListener"); }

bool AudioListener::pause() { return AudioMixer::Of(World::Current()).paused; }

void AudioListener::SetPause(bool paused) {
    AudioMixer& mixer = AudioMixer::Of(World::Current());
    // Only real changes are recorded, so repeated pauses leave one entry.
    if (mixer.paused == paused) return;
    mixer.paused = paused;
    mixer.Record({"", paused ? "Pause" : "UnPause", "", mixer.volume});
}

float AudioListener::volume() { return AudioMixer::Of(World::Current()).volume; }

void AudioListener::SetVolume(float volume) { AudioMixer::Of(World::Current()).volume = volume; }

}  // namespace korv::engine
