#pragma once
// The hero dialog of the battle screen (and of the main lobby screen): a
// speaker's portrait, name and line over a window. The first line of a run
// opens with the reveal animation, during which name and line stay hidden;
// a tap can cut the reveal short. While shown, the back key closes it.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Texture2D;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameMessageUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    // Animation state names.
    static constexpr const char* REVEAL_ANIM = "Reveal";
    static constexpr const char* IDLE_ANIM = "Idle";
    // Where the portraits are among the shipped resources.
    static constexpr const char* PORTRAITS_PATH = "Textures/Message window/";

    Ref<korv::engine::Text> _nameLabel;
    Ref<korv::engine::Text> _textLabel;
    Ref<korv::engine::Image> _portrait;
    Ref<korv::engine::Image> _portraitFrame;
    Ref<korv::engine::Image> _background;
    Ref<korv::engine::GameObject> _windowRoot;
    float _windowScaleForHighDPI = 1;
    // The dialog's animator; looked up on the dialog's own object when not set.
    Ref<korv::engine::Animator> _animator;
    // The full-screen button whose tap moves on to the next line (the battle
    // screen wires it to its message queue).
    Ref<korv::engine::Button> _nextButton;

    GameMessageUI();
    ~GameMessageUI() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetEnabled(bool val, bool isFirstMessage);
    void SetPortrait(const std::string& portraitName);
    void SetNameAndText(const std::string& nameStr, const std::string& textStr);
    bool IsEnabled() const;
    bool IsAnimate() const { return !_isRevealAnimationEnds; }
    void EndAnimation();
    void StartAnimateBackground();
    // The reveal's end (its clip event).
    void OnEndAnimateBackground();

    // The portrait texture of that name, or none (a missing or unreadable picture is logged).
    static korv::engine::Texture2D* GetPortrait(const std::string& name);

    int MessageIndex() const { return _messageIndex; }
    korv::engine::Button* NextButton() const;

private:
    void SetLabelsVisible(bool visible);

    int _messageIndex = 0;
    bool _isRevealAnimationEnds = true;
    // The sprite the portrait shows (it covers the whole texture).
    std::unique_ptr<korv::engine::Sprite> _portraitSprite;
};

}  // namespace KorvaneCommon::UI
