/*
 * Keeps the callback and the lock as independent state: changing one leaves the other as it was,
 * and a lock neither hides the button nor drops its callback.
 */
#pragma once
// A button of the big card: invokes its action when clicked, unless locked.

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
}

namespace KorvaneCommon::UI {

class CardActionButton : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void Awake() override;
    void OnClick();
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void LockAction(bool isLock) { _isActionLocked = isLock; }
    // Tells only whether a callback is set; a locked button still counts as active.
    bool IsCardActive() const { return static_cast<bool>(_callback); }
    korv::engine::Button* ButtonComponent() const { return _button.get(); }

private:
    korv::engine::Ref<korv::engine::Button> _button;
    std::function<void()> _callback;
    bool _isActionLocked = false;
};

}  // namespace KorvaneCommon::UI
