#pragma once
// The older character message window: a portrait, a speaker's name, a text
// and a background that fades in before the first message's labels show.
// While it is shown the device back key closes it.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "shell/HardwareButtonController.h"

namespace korv::engine {
class GameObject;
class Texture2D;
class UILabel;
class UISprite;
class UITexture;
class UITweener;
}  // namespace korv::engine

class GameMessageUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::UILabel> nameLabel, textLabel;
    korv::engine::Ref<korv::engine::UITexture> portrait;
    korv::engine::Ref<korv::engine::UISprite> portraitFrame;
    // Carries the alpha tween of the fade; its finish calls OnEndAnimateBackground.
    korv::engine::Ref<korv::engine::UISprite> background;
    korv::engine::Ref<korv::engine::GameObject> windowRoot;
    float windowScaleForHighDPI = 1;

    // The portrait at "Textures/Message window/" + name (the current window's lookup), or null.
    static korv::engine::Texture2D* GetPortrait(const std::string& _name);
    // A name without a portrait keeps the one shown.
    void SetPortrait(const std::string& portraitName);
    void SetNameAndText(const std::string& nameStr, const std::string& textStr);
    void SetEnabled(bool val, bool isFirstMessage);
    void StartAnimateBackground();
    bool IsEnabled() const;
    bool IsAnimate() const;
    // Ends the fade at once and shows the labels.
    void EndAnimation();
    void OnEndAnimateBackground();
    // The back key's action: hides the window.
    void deactivateBackKlick() { SetEnabled(false, false); }
    int MessageIndex() const { return _messageIndex; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    korv::engine::UITweener* BackgroundTween() const;
    void SetLabelsVisible(bool visible);

    int _messageIndex = 0;
    // The one back action of this window (the router compares actions by identity).
    FuncBack _backAction;
};
