#pragma once
// The older toolkit's button: a localised caption on its labels, a normal and
// a highlighted look, a disabled overlay and an attention marker; its click
// goes through the toolkit's button message to the target's named function,
// with the click sound, which a disabled button swaps for its own.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class AudioClip;
class BoxCollider;
class GameObject;
class UIButtonMessage;
class UIPlaySound;
class UISprite;
}  // namespace korv::engine

class GameButtonUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::BoxCollider> colliderToResize;
    korv::engine::Ref<korv::engine::UISprite> image;
    korv::engine::Ref<korv::engine::GameObject> highlight, marker, disableOverlay;
    korv::engine::Ref<korv::engine::UIButtonMessage> buttonMessage;
    // The button message keeps working while the button is disabled.
    bool leaveMessageEnabled = false;
    korv::engine::Ref<korv::engine::UIPlaySound> playSound;
    // Played in place of the click clip while the button is disabled.
    korv::engine::Ref<korv::engine::AudioClip> soundWhenDisabled;
    // Share of the button's width or height given to its shrinking labels (0.1 to 1).
    float textBoundsPart = 1;
    // Localisation key of the caption; empty for none.
    std::string text;
    korv::engine::Ref<korv::engine::GameObject> normal;
    bool hideNormalIfDisabled = false;
    // The highlighted look shows while the finger is down.
    bool isPressSwithButton = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The caption's key again in the new language.
    void OnLocalize();

    // Every label below the button (not on its own object) shows the text, or the key's text with doLocalize.
    void SetText(const std::string& text, bool doLocalize);
    void SetVisible(bool visible);
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool on);
    void SetHighlight(bool on);
    bool IsHighlight() const { return _isHighlight; }
    void SetImageName(const std::string& name);
    // Sprites below the button get the width, its shrinking labels the width times
    // textBoundsPart (truncated), the click area the width.
    void SetWidth(int width);
    void SetHeight(int height);
    // The button message's target and function (a button made already keeps them).
    void SetTarget(korv::engine::GameObject* target, const std::string& functionName);
    void SetMarkerVisible(bool visible);
    void OnPress(bool isPressed);
    // The first label's text (what the button shows).
    std::string Text() const;

private:
    korv::engine::Ref<korv::engine::AudioClip> _originalSound;
    bool _isHighlight = false;
    bool _originalSwitchSounds = false;
    // The click clip and its switch setting are remembered (at the first change of state).
    bool _soundRemembered = false;
    bool _isEnabled = true;
    korv::ListenerId _languageListener{};
};
