#pragma once
// The older toolkit's modal message box: a text and up to three buttons
// (each made by its button reference), one registered box reached through
// class-wide calls. Nothing registers one on its own: without a registered
// box the class-wide calls do nothing. Its buttons' clicks come to
// OnButtonClick; the device back key hides a shown box without an action.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/MessageBox.h"

namespace korv::engine {
class GameObject;
class UILabel;
}  // namespace korv::engine

class ButtonReference;

class MessageBox : public korv::engine::Behaviour {
public:
    using UIAction = KorvaneCommon::UI::UIAction;
    // A button's caption key; none hides the button (an empty key still shows it).
    using Caption = std::optional<std::string>;
    static void RegisterType();

    korv::engine::Ref<korv::engine::UILabel> textLabel;
    korv::engine::Ref<ButtonReference> leftButton, middleButton, rightButton;
    korv::engine::Ref<korv::engine::GameObject> alertIcon;

    static void SetInstance(MessageBox* box) { _instance = box; }
    static bool IsExists() { return _instance.get() != nullptr; }
    static bool IsShowing();
    static bool IsShowingWithAction(const UIAction& action);
    static void ShowMessage(bool doLocalize, const std::string& text, const Caption& middleButtonText,
                            UIAction middleAction, const Caption& leftButtonText, UIAction leftAction,
                            const Caption& rightButtonText, UIAction rightAction);
    static void ShowMessage(const std::string& text, const Caption& middleButtonText, UIAction middleAction,
                            const Caption& leftButtonText, UIAction leftAction, const Caption& rightButtonText,
                            UIAction rightAction) {
        ShowMessage(true, text, middleButtonText, std::move(middleAction), leftButtonText, std::move(leftAction),
                    rightButtonText, std::move(rightAction));
    }
    static void SetAlertIconVisible(bool visible);
    static void HideMessage();

    void Show(bool doLocalize, const std::string& text, const Caption& middleButtonText, UIAction middleAction,
              const Caption& leftButtonText, UIAction leftAction, const Caption& rightButtonText, UIAction rightAction);
    void Close();
    // The target of the three buttons' clicks: the clicked object.
    void OnButtonClick(korv::engine::GameObject* button);
    void OnDestroy() override;

private:
    static inline korv::engine::Ref<MessageBox> _instance;
    UIAction _leftAction, _rightAction, _middleAction;
};
