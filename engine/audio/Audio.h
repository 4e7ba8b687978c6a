#pragma once
// Audio: clips have a length, sources play them and report isPlaying from the
// clip's length and their pitch, on real time (time scale 0 does not stop
// them; the listener's pause does). Every call goes to the world's AudioMixer
// record, which tests read.
//
// A clip is "<path>.wav" (decoded to 48 kHz stereo samples, see WavDecoder.h)
// or, silent, "<path>.asset.json" = {"type": "AudioClip", "fields": {"length": 2.5}}.
//
// In the animation phase every playing voice mixes the frame's real time into
// the mixer's block: its samples read at its pitch (linear interpolation),
// times its volume (0 when muted) and the listener's volume, rolled off with
// the distance to the listener by its spatialBlend (inverse from minDistance,
// no further past maxDistance); nothing while the listener is paused. At the
// frame's end the block, clamped to [-1, 1], goes to the mixer's sink.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

class AudioClip : public ConfigAsset {
public:
    // Seconds.
    float length = 0;
    // Interleaved stereo frames at 48 kHz; empty for a silent clip.
    std::vector<float> samples;
    bool decoded = false;

    static std::unique_ptr<AudioClip> Create(const std::string& name, float length);
    // Loads "<path>.wav" when present, else the silent "<path>.asset.json".
    static void RegisterLoader();
};

// One recorded call.
struct AudioCall {
    // The source's object path ("" for the listener).
    std::string source;
    // "Play", "PlayOneShot", "Stop", "Pause" or "UnPause".
    std::string what;
    std::string clip;
    float volume = 0;
    // The frame of the call and the first mixed sample of that frame.
    int frame = 0;
    int64_t sample = 0;
};

// Where the mixer's blocks go: a device, a file, or nowhere.
class IAudioSink {
public:
    virtual ~IAudioSink() = default;
    // One frame's interleaved stereo block at 48 kHz, each sample in [-1, 1].
    virtual void Write(std::span<const float> block) = 0;
};

class AudioMixer : public WorldService {
public:
    explicit AudioMixer(World& world);
    static AudioMixer& Of(World& world) { return world.Service<AudioMixer>(); }

    std::vector<AudioCall> calls;
    // The listener's pause: no source advances while it is set.
    bool paused = false;
    float volume = 1;

    void Record(AudioCall call);
    // The calls as "what:clip" texts, and cleared.
    std::vector<std::string> Take();

    // Not owned; null for none. The sink must outlive the world or be reset.
    void SetSink(IAudioSink* sink) { sink_ = sink; }
    // This frame's block (sized from the frame's real time); voices add into it.
    std::span<float> Block();
    // The listener's position this frame, if the scene has a listener.
    const Vector3* ListenerPosition();
    // Samples (stereo frames) handed to the sink so far.
    int64_t renderedFrames() const { return rendered_; }
    // The last block handed on, for tests.
    const std::vector<float>& lastBlock() const { return last_; }

private:
    void Begin();
    void Deliver();

    World& world_;
    IAudioSink* sink_ = nullptr;
    std::vector<float> block_;
    std::vector<float> last_;
    int frame_ = -1;
    bool delivered_ = true;
    double realTime_ = 0;
    int64_t rendered_ = 0;
    bool hasListener_ = false;
    Vector3 listener_;
};

class AudioSource : public Behaviour, public IAnimated {
public:
    static void RegisterType();

    // The resource path of the clip loaded when it awakes ("clip" in scene data).
    std::string clipPath;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    AudioClip* clip() const { return clip_.get(); }
    // A new clip stops what the source plays.
    void SetClip(AudioClip* clip);

    // Plays the clip from its start.
    void Play();
    // Plays the clip once over whatever plays, at volume times the scale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    // Stops the clip and the one-shots.
    void Stop();
    // The clip or a one-shot is playing.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return main_.time; }

    void Advance(float dt, float unscaledDt) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Voice {
        Ref<AudioClip> clip;
        float time = 0;
        bool playing = false;
        float scale = 1;
    };
    void Record(const char* what, const AudioClip* clip, float volume);
    bool Move(Voice& voice, float seconds, bool looping);
    void Mix(const Voice& voice, float gain, bool looping, std::span<float> block) const;
    float SpatialGain(AudioMixer& mixer);

    Ref<AudioClip> clip_;
    Voice main_;
    std::vector<Voice> oneShots_;
    bool joined_ = false;
};

// The listener: its pause holds every source of the world.
class AudioListener : public Behaviour {
public:
    static void RegisterType();
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace korv::engine
