#pragma once
// The two-button confirmation of the battle screen (dropping cards, equipping
// over equipped cards). Its owner sets it up, shows it and hides it: the
// dialog only hands the taps on.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class ConfirmDialog : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Action = std::function<void()>;
    static void RegisterType();

    Ref<korv::engine::Button> _confirmButton;
    Ref<korv::engine::Button> _denyButton;
    Ref<korv::engine::Text> _confirmText;
    Ref<korv::engine::Text> _confirmButtonText;
    Ref<korv::engine::Text> _denyButtonText;

    // The buttons' taps go to OnConfirmClick and OnDenyClick.
    void Awake() override;
    // Keeps both actions; the texts are shown as given (callers pass localised texts).
    void SetupConfirmDialog(Action confirmAction, Action denyAction, const std::string& confirmText,
                            const std::string& confirmButtonText, const std::string& denyButtonText);
    void OnConfirmClick();
    void OnDenyClick();

private:
    Action _confirmCallback;
    Action _denyCallback;
};

}  // namespace KorvaneCommon::UI
