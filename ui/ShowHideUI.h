#pragma once
// An object shown and hidden through two named animations instead of being
// switched on and off: UIUtils::SetActive drives it. The hide animation's end
// event deactivates the object.

#include <string>

#include "engine/Component.h"

namespace korv::engine {
class Animator;
}

namespace KorvaneCommon::UI {

class ShowHideUI : public korv::engine::Behaviour {
public:
    // Scene data: the two "ends" messages, which the animations' end events send.
    static void RegisterType();

    // The animator to play on; the object's own when not set.
    korv::engine::Animator* _animator = nullptr;

    // The last requested state.
    bool IsActivated() const { return _isActivated; }

    void Awake() override;
    // Remembers the state and plays the show or hide animation from its start.
    virtual void Toggle(bool show);
    virtual void OnHideAnimationEnds();
    virtual void OnShowAnimationEnds() {}

protected:
    virtual std::string ShowAnimation() const { return "Show"; }
    virtual std::string HideAnimation() const { return "Hide"; }

private:
    bool _isActivated = false;
};

}  // namespace KorvaneCommon::UI
