#pragma once
// The older toolkit's animated popup: showing it restarts its tweens (and
// those below it), writes its optional text and plays its click sound; the
// end of its animation (its tween's finish callback "OnEndAnimation", or
// the break timer when one is set) runs the end callback and, with autoHide,
// hides it.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/oldui/OldToolkit.h"

class PopupFxUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    bool autoHide = true;
    // Seconds of game time after which the animation counts as ended; -1 (or any value up to 0): none.
    float animationBreakTimer = -1;

    void Show(std::function<void()> onAnimationEnd, const std::string& text, bool doLocalize);
    void OnEndAnimation();
    bool HasAnimBreakTimer() const { return animationBreakTimer > 0; }
    korv::engine::UILabel* TextLabel() const { return _textLabel.get(); }

    void Awake() override;
    void Update() override;

private:
    void FindTextLabel();

    std::function<void()> _onAnimationEnd;
    bool _initilize = false;
    float _timer = 0;
    korv::engine::Ref<korv::engine::UILabel> _textLabel;
};
