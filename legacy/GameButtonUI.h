#pragma once
// The older toolkit's button: a localised caption on its labels, a normal and
// a highlighted look, a disabled overlay and an attention marker. The older
// toolkit calls the handlers of the screens by name; the button itself only
// shows its state.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class BoxCollider;
class GameObject;
class UISprite;
}  // namespace korv::engine

class GameButtonUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::BoxCollider> colliderToResize;
    korv::engine::Ref<korv::engine::UISprite> image;
    korv::engine::Ref<korv::engine::GameObject> highlight, marker, disableOverlay, normal;
    // Share of the button's width or height given to its labels (0.1 to 1).
    float textBoundsPart = 1;
    // Localisation key of the caption; empty for none.
    std::string text;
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
    // Sprites below the button get the width, the click area too.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetMarkerVisible(bool visible);
    void OnPress(bool isPressed);
    // The first label's text (what the button shows).
    std::string Text() const;

private:
    bool _isHighlight = false;
    bool _isEnabled = true;
    korv::ListenerId _languageListener{};
};
