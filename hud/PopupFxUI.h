#pragma once
// An animated pop-up effect (rage, overwatch, turn changes, victory, defeat,
// short texts) with an end callback: showing it restarts its animation; its
// end (an animation event, the break timer, or a close) runs the callback,
// after a delay when one is set, and hides the effect when it hides itself.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {
class Text;
}

namespace KorvaneCommon::UI {

class PopupFxUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    bool _autoHide = true;
    // Seconds after which the effect ends by itself; -1: none.
    float _animationBreakTimer = -1;
    korv::engine::Ref<korv::engine::Text> _textLabel;
    // Seconds between the end and the end callback.
    float _timeDelay = 0;

    void Update() override;
    void Show(std::function<void()> onAnimationEnd, const std::string& text, bool doLocalize);
    void OnEndAnimation();
    bool HasAnimBreakTimer() const { return _animationBreakTimer > 0; }
    bool IsTicking() const { return _isTicking; }

private:
    std::function<void()> _onAnimationEnd;
    bool _initilize = false;
    bool _isTicking = false;
    float _timer = 0;
};

}  // namespace KorvaneCommon::UI
