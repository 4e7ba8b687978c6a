#pragma once
// Audio as timing, without sound: clips have a length, sources play them and
// report isPlaying from the clip's length and their pitch, on real time (time
// scale 0 does not stop them; the listener's pause does). Every call goes to
// the world's AudioMixer record, which tests read.
//
// A clip shipped as data: "<path>.asset.json" = {"type": "AudioClip", "fields": {"length": 2.5}}.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationSystem.h"

namespace korv::engine {

class AudioClip : public ConfigAsset {
public:
    // Seconds.
    float length = 0;

    static std::unique_ptr<AudioClip> Create(const std::string& name, float length);
};

// One recorded call.
struct AudioCall {
    // The source's object path ("" for the listener).
    std::string source;
    // "Play", "PlayOneShot", "Stop", "Pause" or "UnPause".
    std::string what;
    std::string clip;
    float volume = 0;
};

class AudioMixer : public WorldService {
public:
    explicit AudioMixer(World&) {}
    static AudioMixer& Of(World& world) { return world.Service<AudioMixer>(); }

    std::vector<AudioCall> calls;
    // The listener's pause: no source advances while it is set.
    bool paused = false;
    float volume = 1;

    void Record(AudioCall call) { calls.push_back(std::move(call)); }
    // The calls as "what:clip" texts, and cleared.
    std::vector<std::string> Take();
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
    };
    void Record(const char* what, const AudioClip* clip, float volume);
    bool Move(Voice& voice, float seconds, bool looping);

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
