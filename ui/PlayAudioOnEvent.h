#pragma once
// Components that play a sound on an event, through the scene's audio
// listener (one is added to a camera when the scene has none); none of them
// plays while sound effects are muted.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace korv::engine {
class AudioClip;
class AudioListener;
class AudioSource;
class Button;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class PlayAudioOnEvent : public korv::engine::UIBehaviour {
public:
    static void RegisterType();

    // The clip's resource path, loaded when the component awakes.
    std::string _audioClip;
    float _volume = 1;
    float _pitch = 1;

    void Awake() override;
    // Plays the clip (screens call it).
    virtual void Play();
    // The clip once on the listener's source at the volume; the source, or
    // null without a clip, at a volume of 0.01 or less, or without a listener.
    static korv::engine::AudioSource* PlaySound(korv::engine::AudioClip* clip, float volume, float pitch);
    static void ResetForTests();

protected:
    static void RegisterFields();
    // Plays the clip unless sound is muted.
    void PlayClip(korv::engine::AudioClip* clip) const;
    korv::engine::Ref<korv::engine::AudioClip> clip_;

private:
    static inline korv::engine::Ref<korv::engine::AudioListener> mListener;
};

// Plays each time its object becomes active.
class PlayAudioOnActivate : public PlayAudioOnEvent {
public:
    static void RegisterType();
    void OnEnable() override { Play(); }
};

// Plays on a click: its clip while the button is interactable, the disabled clip otherwise.
class PlayAudioOnButtonClick : public PlayAudioOnEvent, public korv::engine::IPointerClickHandler {
public:
    static void RegisterType();
    std::string _disabledAudioClip;
    korv::engine::Ref<korv::engine::Button> _button;
    void Awake() override;
    void OnPointerClick(korv::engine::PointerEventData& data) override;

private:
    korv::engine::Ref<korv::engine::AudioClip> disabledClip_;
};

}  // namespace KorvaneCommon::UI

namespace KorvaneCommon::UI::Audio {

// Plays on every click.
class PlayAudioOnClickUI : public PlayAudioOnEvent, public korv::engine::IPointerClickHandler {
public:
    static void RegisterType();
    void OnPointerClick(korv::engine::PointerEventData&) override { Play(); }
};

}  // namespace KorvaneCommon::UI::Audio
