#pragma once
// The older skull box dialog: the box's name, its contents (its shown reward)
// and a button that runs the caller's action once and closes the dialog.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class UILabel;
}

class SkullsBoxUI;
class SmallRewardsPanel;

class SkullBoxDialog : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::UILabel> title, buttonOkLabel;
    Ref<SmallRewardsPanel> rewardsPanel;

    void Show(const SkullsBoxUI& skullBox, std::function<void()> callback, const std::string& buttonOkText);
    // The action at most once per Show, then closed.
    void OnButtonClick();
    void Close();

private:
    std::function<void()> _callback;
};
