#pragma once
// Lets a scene object take the back or menu key itself: on the press, the named
// message goes to the target (its own object by default) with this object as
// the argument, and the press is hidden from later readers of the frame.

#include <string>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class HardwareButtonIntercept : public korv::engine::Behaviour {
public:
    KORV_NESTED_ENUM(Button, int, Back = 0, Menu = 1)

    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> target;
    std::string functionName;
    Button button = Button::Back;

    void Update() override;
    void Send();
};

// Deactivates its object when it starts.
class HideOnStart : public korv::engine::Behaviour {
public:
    void Start() override { gameObject()->SetActive(false); }
};

// Sends an engine message to a target (its own object by default) for controls bound in scene data.
class MessageSender : public korv::engine::Behaviour {
public:
    korv::engine::Ref<korv::engine::GameObject> target;
    void Start() override {
        if (!target) target = gameObject();
    }
    void SendMessageToObject(const std::string& methodName);
};

// Stores whether health bars are drawn in rounded segments.
class ToggleRoundSegments : public korv::engine::Behaviour {
public:
    static inline const std::string PREFERENCE_KEY = "RoundedSegmentedHealth";
    void OnToggle(bool isOn);
};

// Components placed by designers that do nothing.
class DCECardContainer : public korv::engine::Behaviour {};
class SpecialOfferImagesManager : public korv::engine::Behaviour {};
class NewBehaviourScript : public korv::engine::Behaviour {};
class OfferRewardScrollItem : public korv::engine::Behaviour {};
class NewUpgradeScreenUI : public korv::engine::Behaviour {};
