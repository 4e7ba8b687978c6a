#pragma once
// The dialog of one skulls-mode box: the box's name, the rewards shown as its
// contents and one button whose caption and action the screen chooses
// (collect the box, or only close the preview).

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

class SkullsBoxUI;
class SmallRewardsPanel;

class SkullBoxDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _title;
    korv::engine::Ref<korv::engine::Text> _buttonOkLabel;
    korv::engine::Ref<SmallRewardsPanel> rewardsPanel;

    // Title = the box's name, button = the localised buttonOkText, rewards = the box's shown
    // contents; the callback (may be empty) runs on the button; the back key closes the dialog.
    void Show(const SkullsBoxUI& skullBox, std::function<void()> callback, const std::string& buttonOkText);
    // Runs the callback once, then closes.
    void OnButtonClick();
    void Close();
    bool HasCallback() const { return static_cast<bool>(_callback); }

private:
    std::function<void()> _callback;
};

}  // namespace KorvaneCommon::UI
