/*
 * Plays sound effects by resource path for components that react to clicks, activation or a direct
 * call. Clips are loaded once in Awake; a play then passes through PlayClip, which checks the mute
 * setting, to the static PlaySound, which does not check it. PlaySound works through one listener,
 * cached in a static that all these components share, and keeps one audio source beside it.
 */
#include "ui/PlayAudioOnEvent.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "ui/SettingsUI.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

namespace {

// An empty path means no sound was wanted and stays quiet; a path that finds no clip is logged
// with the owner's path. Both give null, which PlaySound later turns into silence.
engine::Ref<engine::AudioClip> LoadClip(const std::string& path, const engine::GameObject& owner) {
    if (path.empty()) return nullptr;
    engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) Log::Error("Sound of '" + owner.Path() + "': no clip '" + path + "'");
    return clip;
}

bool Usable(const engine::AudioListener* listener) {
    return listener && listener->enabled() && listener->gameObject()->activeInHierarchy();
}

}  // namespace

void PlayAudioOnEvent::RegisterFields() {
    engine::ComponentTypes::Register<PlayAudioOnEvent>("PlayAudioOnEvent")
        .Field("_audioClip", &PlayAudioOnEvent::_audioClip)
        .Field("_volume", &PlayAudioOnEvent::_volume)
        .Field("_pitch", &PlayAudioOnEvent::_pitch);
}

void PlayAudioOnEvent::RegisterType() { RegisterFields(); }

void PlayAudioOnEvent::ResetForTests() { mListener = nullptr; }

void PlayAudioOnEvent::Awake() { clip_ = LoadClip(_audioClip, *gameObject()); }

void PlayAudioOnEvent::Play() { PlayClip(clip_.get()); }

void PlayAudioOnEvent::PlayClip(engine::AudioClip* clip) const {
    if (!SettingsUI::IsSoundMuted()) PlaySound(clip, _volume, _pitch);
}

engine::AudioSource* PlayAudioOnEvent::PlaySound(engine::AudioClip* clip, float volume, float pitch) {
    if (!clip || volume <= 0.01f) return nullptr;
    // The cached listener may have gone or been switched off since the last play, so it is looked
    // up again. One is added to a camera only when the search finds none.
    if (!Usable(mListener.get())) {
        mListener = engine::FindObjectOfType<engine::AudioListener>();
        if (!mListener) {
            engine::Camera* camera = engine::Camera::main();
            if (!camera) {
                const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
                camera = cameras.empty() ? nullptr : cameras.front();
            }
            if (camera) mListener = camera->gameObject()->AddComponent<engine::AudioListener>();
        }
    }
    engine::AudioListener* listener = mListener.get();
    // Checked again because a found or newly added listener can still be disabled or sit on an
    // inactive object.
    if (!Usable(listener)) return nullptr;
    engine::AudioSource* source = listener->GetComponent<engine::AudioSource>();
    if (!source) source = listener->gameObject()->AddComponent<engine::AudioSource>();
    // The source is reused by later plays, so its pitch stays as the last play left it, while the
    // volume goes with each shot.
    source->pitch = pitch;
    source->PlayOneShot(clip, volume);
    return source;
}

void PlayAudioOnActivate::RegisterType() {
    RegisterFields();
    engine::ComponentTypes::Register<PlayAudioOnActivate>("PlayAudioOnActivate").Base<PlayAudioOnEvent>();
}

void PlayAudioOnButtonClick::RegisterType() {
    RegisterFields();
    engine::ComponentTypes::Register<PlayAudioOnButtonClick>("PlayAudioOnButtonClick")
        .Base<PlayAudioOnEvent>()
        .Field("_disabledAudioClip", &PlayAudioOnButtonClick::_disabledAudioClip)
        .Field("_button", &PlayAudioOnButtonClick::_button);
}

void PlayAudioOnButtonClick::Awake() {
    PlayAudioOnEvent::Awake();
    disabledClip_ = LoadClip(_disabledAudioClip, *gameObject());
}

void PlayAudioOnButtonClick::OnPointerClick(engine::PointerEventData&) {
    const engine::Button* button = _button.get();
    // Without a button set, the normal clip plays.
    PlayClip(button && !button->IsInteractable() ? disabledClip_.get() : clip_.get());
}

}  // namespace KorvaneCommon::UI

namespace KorvaneCommon::UI::Audio {

void PlayAudioOnClickUI::RegisterType() {
    RegisterFields();
    korv::engine::ComponentTypes::Register<PlayAudioOnClickUI>("PlayAudioOnClickUI").Base<PlayAudioOnEvent>();
}

}  // namespace KorvaneCommon::UI::Audio
