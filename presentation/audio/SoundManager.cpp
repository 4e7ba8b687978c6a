/*
 * Runs the scene's sound on two pools of audio sources: a music list whose front is the current
 * track, and a ring of one-shot sources from which loops borrow. Names go through an XML table to
 * clips loaded from the resources, and FixedUpdate gives back the clips of sources that have
 * stopped. Music starts directly or through a crossfade coroutine that rotates the list, while two
 * SmoothValue components feed volume and pitch changes back in. Awake must fill the pools and
 * parse the table before anything can play; Start then applies the mute settings and begins the
 * ambient track.
 */
#include "presentation/audio/SoundManager.h"

#include <algorithm>

#include "battle/units/Unit.h"
#include "battle/units/UnitSounds.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "presentation/audio/TerrainStepSoundBox.h"
#include "shell/SmoothValue.h"
#include "ui/SettingsUI.h"

using korv::engine::AudioClip;
using korv::engine::AudioSource;
using korv::engine::GameObject;
using korv::engine::Ref;
using korv::engine::Vector3;

namespace korv::engine {
// These codecs describe the nested records so that the lists registered in RegisterType can be
// stored by member name. Each specialization has to be declared before the code that first uses
// it, so they stand ahead of RegisterType.
template <>
struct FieldCodec<SoundManager::AmbientMusic> : RecordCodec<SoundManager::AmbientMusic> {
    using R = SoundManager::AmbientMusic;
    // The function-local static builds the member table at the first call, which avoids depending
    // on the initialization order of globals.
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("soundId", &R::soundId)};
        return members;
    }
};
template <>
struct FieldCodec<SoundManager::DefaultStepSound> : RecordCodec<SoundManager::DefaultStepSound> {
    using R = SoundManager::DefaultStepSound;
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("terrainType", &R::terrainType)};
        return members;
    }
};
template <>
struct FieldCodec<SoundManager::StepSound> : RecordCodec<SoundManager::StepSound> {
    using R = SoundManager::StepSound;
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("soundsId", &R::soundsId)};
        return members;
    }
};
// The stepSounds member holds StepSound records, so this codec builds on the one above it.
template <>
struct FieldCodec<SoundManager::TerrainStepSound> : RecordCodec<SoundManager::TerrainStepSound> {
    using R = SoundManager::TerrainStepSound;
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("stepSounds", &R::stepSounds)};
        return members;
    }
};
template <>
struct FieldCodec<SoundManager::HitSound> : RecordCodec<SoundManager::HitSound> {
    using R = SoundManager::HitSound;
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("soundsId", &R::soundsId)};
        return members;
    }
};
template <>
struct FieldCodec<SoundManager::WeaponHitSound> : RecordCodec<SoundManager::WeaponHitSound> {
    using R = SoundManager::WeaponHitSound;
    static const RecordMembers<R>& Members() {
        static const RecordMembers<R> members = {Member("type", &R::type), Member("sounds", &R::sounds)};
        return members;
    }
};
}  // namespace korv::engine

namespace {

// Compares the clip's own name with a sound id, so the checks built on it match only if the clip
// is named like its key in the sound table. A null clip matches nothing, and callers can pass a
// source's clip without testing it.
bool ClipNamed(const AudioClip* clip, const std::string& name) { return clip && clip->name() == name; }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives the clip back to the resources unless another source still holds it.
void UnloadClip(AudioClip* clip) {
    if (clip) korv::engine::Resources::Unload(clip);
}

}  // namespace

void SoundManager::RegisterType() {
    korv::engine::ComponentTypes::Register<SoundManager>(SINGLETON_NAME)
        .Field("m_SoundConfig", &SoundManager::m_SoundConfig)
        .Field("mute", &SoundManager::mute)
        .Field("locationType", &SoundManager::locationType)
        .Field("crossfadeDuration", &SoundManager::crossfadeDuration)
        .Field("slowMotionPitch", &SoundManager::slowMotionPitch)
        .Field("battleThemeFullVolumePlayCount", &SoundManager::battleThemeFullVolumePlayCount)
        .Field("battleThemeFadeDuration", &SoundManager::battleThemeFadeDuration)
        .Field("maxBattleThemeVolume", &SoundManager::maxBattleThemeVolume)
        .Field("minBattleThemeVolume", &SoundManager::minBattleThemeVolume)
        .Field("volumeRolloffMinDistance", &SoundManager::volumeRolloffMinDistance)
        .Field("ambientMusic", &SoundManager::ambientMusic)
        .Field("battleThemesId", &SoundManager::battleThemesId)
        .Field("bossThemesId", &SoundManager::bossThemesId)
        .Field("victoryThemeId", &SoundManager::victoryThemeId)
        .Field("defeatThemeId", &SoundManager::defeatThemeId)
        .Field("defaultStepSounds", &SoundManager::defaultStepSounds)
        .Field("stepSounds", &SoundManager::stepSounds)
        .Field("weaponHitSounds", &SoundManager::weaponHitSounds)
        .Field("settingAudioSource", &SoundManager::settingAudioSource);
}

// Clones the template under this object if one is set, adding a source when the clone has none;
// otherwise makes a bare child, "OneShot0" for index 0. The rolloff distance is written last, so
// it also replaces the template's value.
AudioSource* SoundManager::MakeOneShotSource(int index) {
    GameObject* owner = gameObject();
    korv::engine::World& world = owner->world();
    AudioSource* source = nullptr;
    if (const GameObject* model = settingAudioSource.get()) {
        GameObject* copy = world.Instantiate(model, owner->transform());
        source = copy->GetComponent<AudioSource>();
        if (!source) source = copy->AddComponent<AudioSource>();
    } else {
        GameObject* object = world.CreateGameObject("OneShot" + std::to_string(index), owner->scene());
        object->transform()->SetParent(owner->transform(), false);
        source = object->AddComponent<AudioSource>();
    }
    source->minDistance = volumeRolloffMinDistance;
    return source;
}

void SoundManager::Awake() {
    // Sources already on the object become the music list, and the next line tops it up to two,
    // because a crossfade needs one source to fade out and another to fade in. An object with one
    // source gets one more.
    for (AudioSource* source : gameObject()->GetComponents<AudioSource>()) _audioSources.emplace_back(source);
    while (_audioSources.size() < 2) _audioSources.emplace_back(gameObject()->AddComponent<AudioSource>());

    for (int i = 0; i < ONE_SHOT_BUFFER_SIZE; ++i) _oneShotSources.emplace_back(MakeOneShotSource(i));

    SmoothValue* volume = gameObject()->AddComponent<SmoothValue>();
    volume->Init([this](float v) { OnSmoothVolumeChange(v); });
    volume->duration = battleThemeFadeDuration;
    _smoothVolumeChange = volume;
    // No duration is set for the pitch smoother here, as SlowMotion supplies one at each call.
    SmoothValue* pitch = gameObject()->AddComponent<SmoothValue>();
    pitch->Init([this](float v) { OnSmoothPitchChange(v); });
    _smoothPitchChange = pitch;

    // Without a table name, or after a failed load or parse, the document stays null and
    // GetAudioClip returns null for every name.
    if (m_SoundConfig.empty()) return;
    const korv::engine::TextAsset* config = korv::engine::Resources::Load<korv::engine::TextAsset>(m_SoundConfig);
    if (!config) {
        Log::Error("SoundManager: no sound table '" + m_SoundConfig + "'");
        return;
    }
    std::string error;
    m_SoundConfigXML = korv::engine::XmlDocument::TryParse(config->text(), &error);
    if (!m_SoundConfigXML) Log::Error("SoundManager: sound table '" + m_SoundConfig + "': " + error);
}

void SoundManager::Start() {
    // The mute settings go first because a direct music start leaves the source's volume as it
    // finds it.
    UpdateSoundAndMusicSettings(false);
    PlayAmbient();
}

// Loop sources are not swept here: they have left the ring, and their clips are released when the
// loop is stopped.
void SoundManager::FixedUpdate() {
    KillStoppedSounds(_oneShotSources);
    KillStoppedSounds(_audioSources);
}

// Takes the clip off each source that has finished, but leaves the source in its list, so the
// order and length of the ring and of the music list do not change.
void SoundManager::KillStoppedSounds(std::deque<Ref<AudioSource>>& sndList) {
    for (const Ref<AudioSource>& ref : sndList) {
        AudioSource* source = ref.get();
        if (!source || !source->clip() || source->isPlaying()) continue;
        AudioClip* clip = source->clip();
        // The clip is detached before the unload, so that this source no longer counts as a holder
        // of it.
        source->SetClip(nullptr);
        UnloadClip(clip);
    }
}

// Reads the listener's global pause state, which is separate from the sound and music mute flags
// kept here.
bool SoundManager::IsListenerMuted() { return korv::engine::AudioListener::pause(); }

// Finds the element named after the sound under "sound" and loads the resource in its "path"
// attribute; the name "hit" selects "sound/hit". An element without that attribute is reported
// like a missing one, as not found in the config.
AudioClip* SoundManager::GetAudioClip(const std::string& name) {
    if (name.empty() || !m_SoundConfigXML) return nullptr;
    const korv::engine::XmlNode node = m_SoundConfigXML->SelectSingleNode("sound/" + name);
    if (node) {
        if (const std::optional<std::string> path = node.Attribute("path")) {
            AudioClip* clip = korv::engine::Resources::Load<AudioClip>(*path);
            if (!clip) Log::Error("Audio clip '" + name + "', not found in Resources!");
            return clip;
        }
    }
    Log::Error("Audio clip '" + name + "', not found in config!");
    return nullptr;
}

// Takes the source at the front of the ring and puts it at the back, so the least recently used
// one is always next. When the ring has gone round, a new sound cuts off the one still playing on
// its source; each borrowed loop source makes that happen sooner. While sounds are muted nothing
// is started, so nothing becomes audible halfway through after unmuting.
void SoundManager::PlayOneShot(AudioClip* clip, Vector3 position, float volume, float pitch) {
    if (!clip || _soundMuted) return;
    // Loops may have taken every source out of the ring: the sound is dropped.
    if (_oneShotSources.empty()) return;
    Ref<AudioSource> ref = _oneShotSources.front();
    _oneShotSources.pop_front();
    if (AudioSource* source = ref.get()) {
        source->transform()->SetPosition(position);
        source->volume = volume;
        source->pitch = pitch;
        source->SetClip(clip);
        source->loop = false;
        source->Play();
    }
    _oneShotSources.push_back(ref);
}

void SoundManager::PlayOneShotSoundAtPosition(const std::string& name, Vector3 position) {
    PlayOneShot(GetAudioClip(name), position, 1, 1);
}

void SoundManager::PlayFxSoundAtPosition(const std::string& name, Vector3 position, float volume, float pitch) {
    PlayOneShot(GetAudioClip(name), position, volume, pitch);
}

// Plays the sound at the camera's position. If there is no main camera, the first one found in the
// world serves, and with no camera at all the sound is skipped.
void SoundManager::PlayGUISound(const std::string& name, float volume, float pitch) {
    korv::engine::Camera* camera = korv::engine::Camera::main();
    if (!camera) {
        const std::vector<korv::engine::Camera*> cameras = gameObject()->world().FindObjectsOfType<korv::engine::Camera>();
        if (!cameras.empty()) camera = cameras.front();
    }
    if (!camera) return;
    PlayFxSoundAtPosition(name, camera->transform()->position(), volume, pitch);
}

// Stops only the first match from the front of the ring, the least recently used one. The clip
// stays on the source until the next FixedUpdate sweep. Loops are not reached, since their sources
// are outside the ring.
void SoundManager::StopOneShotSound(const std::string& clipId) {
    for (const Ref<AudioSource>& ref : _oneShotSources)
        if (AudioSource* source = ref.get(); source && ClipNamed(source->clip(), clipId)) {
            source->Stop();
            return;
        }
}

void SoundManager::PlayLoopSoundAtPosition(const korv::engine::Object* owner, const std::string& clipName,
                                           Vector3 position) {
    if (!owner || clipName.empty()) return;
    // The map is keyed by the raw pointer, so a new object at a destroyed one's address can find
    // the old entry; the empty owner reference tells the two apart.
    auto entry = _loopSources.find(owner);
    if (entry != _loopSources.end() && !entry->second.owner) {
        // An owner gone without stopping its loops: its sources go back to the ring first.
        StopAllLoopSounds(owner);
        // The call above erased the entry and invalidated the iterator; setting it to end makes
        // the code below create a new list.
        entry = _loopSources.end();
    }
    if (entry != _loopSources.end()) {
        // An owner has at most one loop for a clip name, so repeating the request neither restarts
        // the sound nor moves it.
        for (const Ref<AudioSource>& ref : entry->second.sources)
            if (ref && ClipNamed(ref->clip(), clipName)) return;
    } else {
        entry = _loopSources.emplace(owner, LoopList{Ref<korv::engine::Object>(const_cast<korv::engine::Object*>(owner)), {}}).first;
    }
    // There is no mute check as in PlayOneShot. A loop begun while muted runs on a source that the
    // mute change set to volume 0, and unmuting makes it audible.
    AudioClip* clip = GetAudioClip(clipName);
    if (!clip) return;
    if (_oneShotSources.empty()) return;
    Ref<AudioSource> ref = _oneShotSources.front();
    // The source leaves the ring for as long as the loop lasts, so neither PlayOneShot nor the
    // sweep in FixedUpdate can touch it.
    _oneShotSources.pop_front();
    AudioSource* source = ref.get();
    if (!source) return;
    source->transform()->SetPosition(position);
    source->SetClip(clip);
    source->loop = true;
    source->Play();
    entry->second.sources.push_back(ref);
}

void SoundManager::StopLoopSound(const korv::engine::Object* owner, const std::string& clipName) {
    auto entry = _loopSources.find(owner);
    if (entry == _loopSources.end()) return;
    auto& sources = entry->second.sources;
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        AudioSource* source = it->get();
        if (!source || !ClipNamed(source->clip(), clipName)) continue;
        source->Stop();
        AudioClip* clip = source->clip();
        source->SetClip(nullptr);
        // The loop flag is cleared before the source goes back to the ring for one-shot use.
        source->loop = false;
        UnloadClip(clip);
        // The reference is copied to the ring before the erase, which invalidates the iterator.
        _oneShotSources.push_back(*it);
        sources.erase(it);
        // Erasing the entry also destroys the list that "sources" refers to, so nothing may use it
        // after this line.
        if (sources.empty()) _loopSources.erase(entry);
        return;
    }
}

// The owner serves only as a key and is never dereferenced, so the call also works for an owner
// that is already destroyed, as PlayLoopSoundAtPosition needs. Sources that no longer exist are
// not put back in the ring.
void SoundManager::StopAllLoopSounds(const korv::engine::Object* owner) {
    auto entry = _loopSources.find(owner);
    if (entry == _loopSources.end()) return;
    for (const Ref<AudioSource>& ref : entry->second.sources) {
        AudioSource* source = ref.get();
        if (!source) continue;
        source->Stop();
        AudioClip* clip = source->clip();
        source->SetClip(nullptr);
        source->loop = false;
        UnloadClip(clip);
        _oneShotSources.push_back(ref);
    }
    _loopSources.erase(entry);
}

std::vector<AudioSource*> SoundManager::LoopSourcesOf(const korv::engine::Object* owner) const {
    std::vector<AudioSource*> out;
    auto entry = _loopSources.find(owner);
    if (entry == _loopSources.end()) return out;
    for (const Ref<AudioSource>& ref : entry->second.sources)
        if (ref) out.push_back(ref.get());
    return out;
}

AudioSource* SoundManager::FrontMusic() const { return _audioSources.empty() ? nullptr : _audioSources.front().get(); }

AudioClip* SoundManager::PlayAudio(const std::string& audioId, float crossfade, float volume, bool loop) {
    // This flag prevents music from starting at all, whereas the music setting only brings the
    // volume to 0 and lets tracks run on. The null result tells PlayBattleTheme that there is no
    // track to schedule a fade for.
    if (mute) return nullptr;
    AudioClip* clip = GetAudioClip(audioId);
    if (!clip) {
        Log::Error("Audio resource - " + audioId + ", not found!");
        return nullptr;
    }
    PlayAudio(clip, crossfade, volume, loop);
    return clip;
}

void SoundManager::PlayAudio(AudioClip* audio, float crossfade, float volume, bool loop) {
    if (mute) return;
    AudioSource* front = FrontMusic();
    // The direct start covers a silent front source, where there is nothing to fade out, and a
    // crossfade of 0, which Crossfade could not divide by.
    if (crossfade == 0 || !front || !front->isPlaying()) {
        if (front) PlayAudio(front, audio, loop);
        return;
    }
    // Ends a crossfade still running and a battle theme fade still waiting, both of which belong
    // to the older track. It has to come before StartCoroutine, or it would stop the new crossfade
    // as well.
    StopAllCoroutines();
    StartCoroutine(Crossfade(Ref<AudioClip>(audio), crossfade, volume, loop));
}

void SoundManager::PlayAudio(AudioSource* source, AudioClip* audio, bool loop) {
    if (mute || !source) return;
    // The old clip is released unless it is the one about to play, since unloading that would take
    // away the clip being started.
    if (AudioClip* old = source->clip(); old && old != audio) {
        source->SetClip(nullptr);
        UnloadClip(old);
    }
    source->SetClip(audio);
    source->loop = loop;
    source->Play();
}

// Moves the current source to the back of the list and starts the new clip on the next one. The
// caller must pass a duration other than 0 and a list that is not empty; the clip-taking PlayAudio
// checks both.
korv::engine::Routine SoundManager::Crossfade(Ref<AudioClip> audio, float duration, float volume, bool loop) {
    // Sources A and B in the order A, B become B, A at once. From here on FrontMusic returns the
    // incoming track and the back of the list is the outgoing one, which BattleThemeVolumeFade
    // relies on.
    Ref<AudioSource> current = _audioSources.front();
    _audioSources.pop_front();
    _audioSources.push_back(current);
    Ref<AudioSource> target = _audioSources.front();
    if (target) {
        target->volume = 0;
        PlayAudio(target.get(), audio.get(), loop);
    }
    // The fade-out starts from the volume the source really has, so there is no jump. With a
    // duration of 2 s, a source at 0.8 falls by 0.4 per second while a new one aimed at 1 rises by
    // 0.5, and both arrive together.
    const float oldRate = current ? current->volume / duration : 0.0f;
    const float newRate = volume / duration;
    // With music muted the loop is skipped: the new track runs at volume 0 and the old one stops
    // at once. Unmuting sets the volume later, in UpdateSoundAndMusicSettings.
    const bool musicMuted = SettingsUI::IsMusicMuted();
    float elapsed = 0;
    while (elapsed < duration && !musicMuted) {
        // Unscaled time keeps the fade at its real length when the game's time scale changes. The
        // clamps below absorb the overshoot of the last frame.
        const float dt = korv::engine::Time::unscaledDeltaTime();
        elapsed += dt;
        if (current) current->volume = std::clamp(current->volume - oldRate * dt, 0.0f, 1.0f);
        if (target) target->volume = std::clamp(target->volume + newRate * dt, 0.0f, volume);
        co_await korv::engine::WaitForNextFrame{};
    }
    // The stopped source keeps its clip only until the next FixedUpdate sweep.
    if (current) current->Stop();
}

// Waits out the full-volume period in unscaled time, then hands the front source's volume to the
// smoother, which moves it to the target through OnSmoothVolumeChange.
korv::engine::Routine SoundManager::BattleThemeVolumeFade(float playTimeDelay, float targetVolume) {
    if (!IsPlayingOneOf(battleThemesId)) co_return;
    float elapsed = 0;
    while (elapsed < playTimeDelay) {
        co_await korv::engine::WaitForNextFrame{};
        elapsed += korv::engine::Time::unscaledDeltaTime();
    }
    // After a crossfade the back of the list is the outgoing source. If it is still playing, the
    // crossfade is writing the front volume itself, and the smoother must not compete with it.
    AudioSource* last = _audioSources.empty() ? nullptr : _audioSources.back().get();
    if (last && last->isPlaying()) co_return;
    AudioSource* front = FrontMusic();
    SmoothValue* smoother = _smoothVolumeChange.get();
    if (!front || !smoother) co_return;
    smoother->Reset();
    // Starting from the present volume prevents a jump when the fade sets in.
    smoother->SetStartValue(front->volume);
    smoother->SetTargetValue(targetVolume);
}

// Looks at every music source, so during a crossfade the outgoing track still counts as playing.
// One-shot and loop sources are not considered.
bool SoundManager::IsPlaying(const std::string& clipId) const {
    for (const Ref<AudioSource>& ref : _audioSources)
        if (ref && ref->isPlaying() && ClipNamed(ref->clip(), clipId)) return true;
    return false;
}

bool SoundManager::IsPlaying(const AudioClip* clip) const {
    for (const Ref<AudioSource>& ref : _audioSources)
        if (ref && ref->isPlaying() && clip && ref->clip() == clip) return true;
    return false;
}

bool SoundManager::IsPlayingOneOf(const std::vector<std::string>& clips) const {
    if (clips.empty()) return false;
    for (const Ref<AudioSource>& ref : _audioSources)
        if (ref && ref->isPlaying() && ref->clip() && Contains(clips, ref->clip()->name())) return true;
    return false;
}

void SoundManager::PlayAmbient() {
    for (const AmbientMusic& entry : ambientMusic) {
        // The first entry for the location decides, and later ones for the same location are
        // ignored. If its track is already playing it goes on without a restart.
        if (entry.type != locationType) continue;
        if (!IsPlaying(entry.soundId)) PlayAudio(entry.soundId, crossfadeDuration, 1, true);
        return;
    }
}

void SoundManager::PlayBattleTheme() {
    const std::vector<std::string>& themes = _bossThemeActivated ? bossThemesId : battleThemesId;
    // Any playing theme from the chosen list is enough to leave the music alone, so repeated calls
    // do not change the track.
    if (themes.empty() || IsPlayingOneOf(themes)) return;
    // After a defeat the theme starts with no crossfade, directly on the front source in place of
    // the defeat track.
    const float crossfade = IsPlaying(defeatThemeId) ? 0.0f : crossfadeDuration;
    const std::string& name = themes[static_cast<size_t>(GameUtilsCore::Random(static_cast<int32_t>(themes.size())))];
    // The fade is started after PlayAudio because a crossfade stops all coroutines first, and
    // because the fade gives up at once if no battle theme is playing. With a 60 s clip and a play
    // count of 2 the volume starts to drop after 120 s.
    if (AudioClip* clip = PlayAudio(name, crossfade, maxBattleThemeVolume, true))
        StartCoroutine(BattleThemeVolumeFade(clip->length * static_cast<float>(battleThemeFullVolumePlayCount),
                                             minBattleThemeVolume));
}

// Both end themes cut in without a crossfade and play once; the check keeps a repeated call from
// restarting them.
void SoundManager::PlayVictoryTheme() {
    if (!IsPlaying(victoryThemeId)) PlayAudio(victoryThemeId, 0, 1, false);
}

void SoundManager::PlayDefeatTheme() {
    if (!IsPlaying(defeatThemeId)) PlayAudio(defeatThemeId, 0, 1, false);
}

void SoundManager::SetBossThemeActive(bool active) {
    // The flag is set first because PlayBattleTheme reads it to choose its list. If no battle
    // theme is playing, the change waits for the next PlayBattleTheme.
    _bossThemeActivated = active;
    if (IsPlayingOneOf(battleThemesId)) PlayBattleTheme();
}

bool SoundManager::IsPlayingBattleTheme() const { return IsPlayingOneOf(battleThemesId); }

bool SoundManager::IsPlayingBossTheme() const { return IsPlayingOneOf(bossThemesId); }

// Picks a name while avoiding the one returned last. That memory is shared by step and hit sounds,
// so a pick is compared with the latest of either kind. An empty list gives an empty name, for
// which GetAudioClip returns null.
std::string SoundManager::getRandom(const std::vector<std::string>& strArray) {
    if (strArray.empty()) return {};
    const int32_t count = static_cast<int32_t>(strArray.size());
    int32_t index = GameUtilsCore::Random(count);
    // A repeat moves to a neighbour, upwards except at the end: of three names, a repeated index 0
    // becomes 1 and a repeated 2 becomes 1. A single name has no neighbour and is repeated.
    if (strArray[static_cast<size_t>(index)] == lastRnd && count > 1) index = index == count - 1 ? index - 1 : index + 1;
    lastRnd = strArray[static_cast<size_t>(index)];
    return lastRnd;
}

// Narrows the choice in steps: the location gives a default terrain, a box around the position may
// replace it, the terrain selects a scheme, and the unit type selects the names to draw from.
void SoundManager::PlayStepSound(UnitType unitType, Vector3 position) {
    const DefaultStepSound* defaults = nullptr;
    for (const DefaultStepSound& entry : defaultStepSounds)
        if (entry.type == locationType) {
            defaults = &entry;
            break;
        }
    // A location without a default entry gets no step sounds, even inside a box, because the boxes
    // are looked at only afterwards.
    if (!defaults) return;
    TerrainType terrain = defaults->terrainType;
    // Where boxes overlap, the one registered first wins; boxes that no longer exist are passed
    // over.
    for (const Ref<TerrainStepSoundBox>& box : _stepSoundBoxes)
        if (box && box->Contains(position)) {
            terrain = box->terrainType;
            break;
        }
    const TerrainStepSound* scheme = nullptr;
    for (const TerrainStepSound& entry : stepSounds)
        if (entry.type == terrain) {
            scheme = &entry;
            break;
        }
    const std::string terrainName = korv::EnumToString(terrain);
    if (!scheme) {
        Log::Warning("Can't find step sound scheme for " + terrainName);
        return;
    }
    const StepSound* step = nullptr;
    for (const StepSound& entry : scheme->stepSounds)
        if (entry.type == unitType) {
            step = &entry;
            break;
        }
    const std::string unitName = korv::EnumToString(unitType);
    if (!step) {
        Log::Warning("Can't find step sound scheme for " + terrainName + " unit " + unitName);
        return;
    }
    AudioClip* clip = GetAudioClip(getRandom(step->soundsId));
    if (!clip) {
        Log::Warning("Null step sound for " + terrainName + " unit " + unitName);
        return;
    }
    PlayOneShot(clip, position, 1, 1);
}

// Selects by weapon type first, then by the armor type in the unit's UnitSounds. A unit without
// that component stays silent with no warning, while a gap in the tables is logged.
void SoundManager::PlayHitSound(const Unit* unit, WeaponType weaponType) {
    if (!unit) return;
    const WeaponHitSound* scheme = nullptr;
    for (const WeaponHitSound& entry : weaponHitSounds)
        if (entry.type == weaponType) {
            scheme = &entry;
            break;
        }
    const std::string weaponName = korv::EnumToString(weaponType);
    if (!scheme) {
        Log::Warning("Can't find hit sound scheme for : " + weaponName);
        return;
    }
    const UnitSounds* sounds = unit->GetComponent<UnitSounds>();
    if (!sounds) return;
    const HitSound* hit = nullptr;
    for (const HitSound& entry : scheme->sounds)
        if (entry.type == sounds->armorType) {
            hit = &entry;
            break;
        }
    if (!hit) {
        Log::Warning("Can't find hit sound scheme for : " + weaponName +
                           " unit armor: " + korv::EnumToString(sounds->armorType));
        return;
    }
    AudioClip* clip = GetAudioClip(getRandom(hit->soundsId));
    korv::engine::Transform* at = unit->GetTransform();
    if (!at) return;
    // The clip may be null here, which PlayOneShot ignores.
    PlayOneShot(clip, at->position(), 1, 1);
}

// Keeps each box once, in the order of registration, which decides between overlapping boxes in
// PlayStepSound.
void SoundManager::RegisterStepSoundBox(TerrainStepSoundBox* box) {
    if (!box) return;
    for (const Ref<TerrainStepSoundBox>& known : _stepSoundBoxes)
        if (known.get() == box) return;
    _stepSoundBoxes.emplace_back(box);
}

void SoundManager::SlowMotion(float duration, bool fadeIn) {
    SmoothValue* smoother = _smoothPitchChange.get();
    AudioSource* front = FrontMusic();
    if (!smoother) return;
    smoother->Reset();
    smoother->duration = duration;
    // Starting from the current pitch lets a call in mid-change reverse smoothly. Fading in heads
    // for slowMotionPitch, fading out for the normal pitch of 1.
    smoother->SetStartValue(front ? front->pitch : 1.0f);
    smoother->SetTargetValue(fadeIn ? slowMotionPitch : 1.0f);
}

void SoundManager::OnSmoothVolumeChange(float val) {
    // Values are dropped while music is muted, since a running fade would otherwise make the
    // silenced track audible again.
    if (SettingsUI::IsMusicMuted()) return;
    if (AudioSource* front = FrontMusic()) front->volume = val;
}

void SoundManager::OnSmoothPitchChange(float val) {
    for (const Ref<AudioSource>& ref : _audioSources)
        if (ref) ref->pitch = val;
    // Only sources now in the ring are reached, and PlayOneShot writes its own pitch when it next
    // uses one.
    for (const Ref<AudioSource>& ref : _oneShotSources)
        if (ref) ref->pitch = val;
}

// The temporary mute is combined with the player's settings, so lifting it cannot unmute what the
// settings keep off.
void SoundManager::UpdateSoundAndMusicSettings(bool tempMute) {
    const bool soundMuted = tempMute || SettingsUI::IsSoundMuted();
    // Volumes are written only when the state changes; a repeated call with the same result leaves
    // running fades and individual volumes alone.
    if (soundMuted != _soundMuted) {
        _soundMuted = soundMuted;
        const float volume = soundMuted ? 0.0f : 1.0f;
        for (const Ref<AudioSource>& ref : _oneShotSources)
            if (ref) ref->volume = volume;
        // Borrowed loop sources are missing from the ring and need a pass of their own.
        for (const auto& [owner, list] : _loopSources)
            for (const Ref<AudioSource>& ref : list.sources)
                if (ref) ref->volume = volume;
    }
    const bool musicMuted = tempMute || SettingsUI::IsMusicMuted();
    if (musicMuted != _musicMuted) {
        _musicMuted = musicMuted;
        for (const Ref<AudioSource>& ref : _audioSources) {
            AudioSource* source = ref.get();
            if (!source) continue;
            // Unmuting puts battle and boss themes straight at their lowered volume, without
            // another full-volume period, and any other track at 1.
            if (musicMuted)
                source->volume = 0;
            else if (source->clip() &&
                     (Contains(battleThemesId, source->clip()->name()) || Contains(bossThemesId, source->clip()->name())))
                source->volume = minBattleThemeVolume;
            else
                source->volume = 1;
        }
    }
}
