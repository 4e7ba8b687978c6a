#pragma once
// Small answers of the older toolkit to a click or a press: a click shows or
// hides a target (UIButtonActivateExtended), a target shows while pressed or
// while released (UIButtonPressSwitch), and a remembered shown state that is
// told to the object's components as "OnActivate" (UIShowHide).

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
}

class UIButtonActivateExtended : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> target;
    bool state = true;
    void OnClick();
};

class UIButtonPressSwitch : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> target;
    // The target shows while the pressed flag equals it.
    bool state = true;
    void OnPress(bool isPressed);
};

class UIShowHide : public korv::engine::Behaviour {
public:
    static void RegisterType();
    bool isActivated = false;
    void SetShow(bool isShow);
};
