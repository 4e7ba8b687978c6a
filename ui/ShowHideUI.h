#pragma once
// Objects shown and hidden through two named animations instead of being
// switched on and off: UIUtils::SetActive drives them. The animations' end
// events call the "ends" operations; the hide's end deactivates the object.
//   ShowHideUI              "Show" / "Hide"
//   ShowHideFrameUI         "ShowFrame" / "HideFrame" (a window frame)
//   ShowHideWithCallbackUI  "Show" / "Hide", a hide notice at its start and a callback at the ends

#include <functional>
#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"

namespace korv::engine {
class Animator;
}

namespace KorvaneCommon::UI {

class ShowHideUI : public korv::engine::Behaviour {
public:
    // Scene data: the two "ends" messages, which the animations' end events send.
    static void RegisterType();

    // The animator to play on; the object's own unless code sets another.
    korv::engine::Ref<korv::engine::Animator> _animator;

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

class ShowHideFrameUI : public ShowHideUI {
public:
    static void RegisterType();

protected:
    std::string ShowAnimation() const override { return "ShowFrame"; }
    std::string HideAnimation() const override { return "HideFrame"; }
};

class ShowHideWithCallbackUI : public ShowHideUI {
public:
    static void RegisterType();

    // Bound in the scene; raised after the stored callback when it has bindings.
    korv::engine::SceneEvent<> _presettedCallback;
    bool _callbackOnShow = true;
    bool _callbackOnHide = true;
    // Raised when a hide starts.
    korv::Event<> OnHide;

    // The callback of the next show or hide end (and of later ones unless onlyOnce).
    void SetCallback(std::function<void()> callback, bool onlyOnce);
    void Toggle(bool show) override;
    void OnShowAnimationEnds() override;
    void OnHideAnimationEnds() override;
    // Runs the stored callback (dropping it when it was for once), then the scene's bindings.
    void Callback();

private:
    std::function<void()> _callback;
    bool _onlyOnceCallback = false;
};

}  // namespace KorvaneCommon::UI
