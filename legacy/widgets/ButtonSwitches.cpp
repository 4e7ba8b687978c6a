/*
 * Three small components that turn a message into visibility or into a further message. Clicks and
 * presses reach them by the registered message names, and the first two do nothing without a
 * target. UIShowHide acts on its own object instead and passes the state on.
 */
#include "legacy/widgets/ButtonSwitches.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void UIButtonActivateExtended::RegisterType() {
    engine::ComponentTypes::Register<UIButtonActivateExtended>("OldToolkit.UIButtonActivateExtended")
        .Field("target", &UIButtonActivateExtended::target)
        .Field("state", &UIButtonActivateExtended::state)
        .Message("OnClick", &UIButtonActivateExtended::OnClick);
}

void UIButtonActivateExtended::OnClick() {
    if (target) UIUtils::SetActive(target.get(), state);
}

void UIButtonPressSwitch::RegisterType() {
    engine::ComponentTypes::Register<UIButtonPressSwitch>("OldToolkit.UIButtonPressSwitch")
        .Field("target", &UIButtonPressSwitch::target)
        .Field("state", &UIButtonPressSwitch::state)
        .Message("OnPress", &UIButtonPressSwitch::OnPress);
}

void UIButtonPressSwitch::OnPress(bool isPressed) {
    // With state true the target shows during the press and hides on release; with false it is the
    // other way round.
    if (target) target->SetActive(state == isPressed);
}

void UIShowHide::RegisterType() {
    engine::ComponentTypes::Register<UIShowHide>("OldToolkit.UIShowHide")
        .Field("isActivated", &UIShowHide::isActivated)
        .Message("SetShow", &UIShowHide::SetShow);
}

void UIShowHide::SetShow(bool isShow) {
    isActivated = isShow;
    // isActivated is stored first, so a receiver that reads it sees the new value. Having no
    // receiver is allowed.
    gameObject()->SendMessage("OnActivate", isShow, engine::SendMessageOptions::DontRequireReceiver);
}
