/*
 * Turns a key press into an engine message, sends messages for scene controls, and stores the
 * rounded-segments setting. In the intercept, Update detects the configured key, Send delivers the
 * message, and the input is then reset.
 */
#include "shell/HardwareButtonIntercept.h"

#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/input/Input.h"

namespace engine = korv::engine;

void HardwareButtonIntercept::RegisterType() {
    engine::ComponentTypes::Register<HardwareButtonIntercept>("HardwareButtonIntercept")
        .Field("target", &HardwareButtonIntercept::target)
        .Field("functionName", &HardwareButtonIntercept::functionName)
        .Field("button", &HardwareButtonIntercept::button);
}

void HardwareButtonIntercept::Update() {
    const bool pressed = (button == Button::Back && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ||
                         (button == Button::Menu && engine::Input::GetKeyDown(engine::KeyCode::Menu));
    if (!pressed) return;
    Send();
    // Happens even when Send had no function name, so an empty name still swallows the key.
    // Objects updated earlier in the frame have already seen it.
    engine::Input::ResetInputAxes();
}

void HardwareButtonIntercept::Send() {
    if (functionName.empty()) return;
    // The default is stored, so later sends go to the same object.
    if (!target) target = gameObject();
    target->SendMessage(functionName, engine::Ref<engine::Object>(gameObject()),
                        engine::SendMessageOptions::DontRequireReceiver);
}

void MessageSender::SendMessageToObject(const std::string& methodName) {
    if (target) target->SendMessage(methodName);
}

void ToggleRoundSegments::OnToggle(bool isOn) {
    korv::Preferences& preferences = korv::Preferences::Current();
    preferences.SetInt(PREFERENCE_KEY, isOn ? 1 : 0);
    // Saved at once instead of waiting for some later save.
    preferences.Save();
}
