#pragma once
// The scene's one audio component: every sound goes through it. Sound names
// resolve through the sound table (XML: a root "sound" whose children are
// named after the sounds and carry the clip's resource "path") to clips in
// the resources. Music plays on a small queue of sources (the front one is
// current) with crossfades on real time: the location's ambience, battle and
// boss themes (battle themes fade down after some full plays), victory and
// defeat. Effects play on a ring of 16 one-shot sources; a looping sound
// takes a source out of the ring for its owner until it stops. Step sounds go
// by unit kind and terrain, hit sounds by weapon and armour kind; slow motion
// bends the pitch; the player's mute settings apply at start and on request.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/Transform.h"
#include "engine/maths/Vector.h"
#include "engine/xml/XmlDocument.h"
#include "presentation/audio/SoundManagerEnums.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class AudioClip;
class AudioSource;
class GameObject;
class TextAsset;
}  // namespace korv::engine

class SmoothValue;
class TerrainStepSoundBox;
class Unit;

class SoundManager : public SceneSingleton<SoundManager> {
public:
    using Vector3 = korv::engine::Vector3;
    using AudioClip = korv::engine::AudioClip;
    using AudioSource = korv::engine::AudioSource;
    using GameObject = korv::engine::GameObject;
    using UnitType = SoundManagerEnums::UnitType;
    using WeaponType = SoundManagerEnums::WeaponType;
    using ArmorType = SoundManagerEnums::ArmorType;
    using LocationType = SoundManagerEnums::LocationType;
    KORV_NESTED_ENUM(TerrainType, int32_t, GroundWet = 0, GroundDry = 1, Stone = 2, Metal = 3, Puddles = 4)

    static constexpr const char* SINGLETON_NAME = "SoundManager";
    static constexpr int ONE_SHOT_BUFFER_SIZE = 16;

    struct AmbientMusic {
        LocationType type = LocationType::Jungle;
        std::string soundId;
    };
    struct DefaultStepSound {
        LocationType type = LocationType::Jungle;
        TerrainType terrainType = TerrainType::GroundWet;
    };
    struct StepSound {
        UnitType type = UnitType::Brinewarden;
        std::vector<std::string> soundsId;
    };
    struct TerrainStepSound {
        TerrainType type = TerrainType::GroundWet;
        std::vector<StepSound> stepSounds;
    };
    struct HitSound {
        ArmorType type = ArmorType::Metal;
        std::vector<std::string> soundsId;
    };
    struct WeaponHitSound {
        WeaponType type = WeaponType::None;
        std::vector<HitSound> sounds;
    };

    // Scene values. m_SoundConfig is the resource path of the sound table (a text asset).
    std::string m_SoundConfig;
    std::optional<korv::engine::XmlDocument> m_SoundConfigXML;
    bool mute = false;
    LocationType locationType = LocationType::Jungle;
    float crossfadeDuration = 0;
    float slowMotionPitch = 0.01f;
    int battleThemeFullVolumePlayCount = 2;
    float battleThemeFadeDuration = 1;
    float maxBattleThemeVolume = 0.6f;
    float minBattleThemeVolume = 0.3f;
    float volumeRolloffMinDistance = 5;
    std::vector<AmbientMusic> ambientMusic;
    std::vector<std::string> battleThemesId;
    std::vector<std::string> bossThemesId;
    std::string victoryThemeId;
    std::string defeatThemeId;
    std::vector<DefaultStepSound> defaultStepSounds;
    std::vector<TerrainStepSound> stepSounds;
    std::vector<WeaponHitSound> weaponHitSounds;
    korv::engine::TemplateRef<GameObject> settingAudioSource;

    static void RegisterType();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void UpdateSoundAndMusicSettings(bool tempMute);
    void PlayOneShotSoundAtPosition(const std::string& name, Vector3 position);
    void PlayFxSoundAtPosition(const std::string& name, Vector3 position, float volume, float pitch);
    void PlayGUISound(const std::string& name, float volume, float pitch);
    void StopOneShotSound(const std::string& clipId);
    void PlayLoopSoundAtPosition(const korv::engine::Object* owner, const std::string& clipName, Vector3 position);
    void StopLoopSound(const korv::engine::Object* owner, const std::string& clipName);
    void StopAllLoopSounds(const korv::engine::Object* owner);
    void PlayAmbient();
    void PlayBattleTheme();
    void PlayVictoryTheme();
    void PlayDefeatTheme();
    void SetBossThemeActive(bool active);
    bool IsPlayingBattleTheme() const;
    bool IsPlayingBossTheme() const;
    void PlayStepSound(UnitType unitType, Vector3 position);
    void PlayHitSound(const Unit* unit, WeaponType weaponType);
    void RegisterStepSoundBox(TerrainStepSoundBox* box);
    void SlowMotion(float duration, bool fadeIn);

    // Read-only views for the scene's other parts and for tests.
    const std::deque<korv::engine::Ref<AudioSource>>& musicSources() const { return _audioSources; }
    const std::deque<korv::engine::Ref<AudioSource>>& oneShotSources() const { return _oneShotSources; }
    // The looping sources of an owner (empty when it loops nothing).
    std::vector<AudioSource*> LoopSourcesOf(const korv::engine::Object* owner) const;
    bool soundMuted() const { return _soundMuted; }
    bool musicMuted() const { return _musicMuted; }
    const std::string& lastPicked() const { return lastRnd; }

    // A uniformly random name, never the last pick while the list offers another.
    std::string getRandom(const std::vector<std::string>& strArray);

    static bool IsListenerMuted();

private:
    AudioClip* GetAudioClip(const std::string& name);
    AudioClip* PlayAudio(const std::string& audioId, float crossfade, float volume, bool loop);
    void PlayAudio(AudioClip* audio, float crossfade, float volume, bool loop);
    void PlayAudio(AudioSource* source, AudioClip* audio, bool loop);
    korv::engine::Routine Crossfade(korv::engine::Ref<AudioClip> audio, float duration, float volume, bool loop);
    korv::engine::Routine BattleThemeVolumeFade(float playTimeDelay, float targetVolume);
    void PlayOneShot(AudioClip* clip, Vector3 position, float volume, float pitch);
    bool IsPlaying(const std::string& clipId) const;
    bool IsPlaying(const AudioClip* clip) const;
    bool IsPlayingOneOf(const std::vector<std::string>& clips) const;
    AudioSource* FrontMusic() const;
    void OnSmoothVolumeChange(float val);
    void OnSmoothPitchChange(float val);
    void KillStoppedSounds(std::deque<korv::engine::Ref<AudioSource>>& sndList);
    AudioSource* MakeOneShotSource(int index);

    struct LoopList {
        korv::engine::Ref<korv::engine::Object> owner;
        std::vector<korv::engine::Ref<AudioSource>> sources;
    };

    std::deque<korv::engine::Ref<AudioSource>> _audioSources;
    std::deque<korv::engine::Ref<AudioSource>> _oneShotSources;
    std::map<const korv::engine::Object*, LoopList> _loopSources;
    std::vector<korv::engine::Ref<TerrainStepSoundBox>> _stepSoundBoxes;
    korv::engine::Ref<SmoothValue> _smoothVolumeChange;
    korv::engine::Ref<SmoothValue> _smoothPitchChange;
    bool _bossThemeActivated = false;
    bool _soundMuted = false;
    bool _musicMuted = false;
    std::string lastRnd;
};
