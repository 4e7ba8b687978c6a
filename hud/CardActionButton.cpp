/*
 * Hooks the Button on the same object at Awake and forwards its clicks to the stored callback,
 * dropping them while locked or without a callback.
 */
#include "hud/CardActionButton.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void CardActionButton::RegisterType() { engine::ComponentTypes::Register<CardActionButton>("CardActionButton"); }

void CardActionButton::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
    if (_button) _button->onClick.AddListener([this] { OnClick(); });
}

void CardActionButton::OnClick() {
    if (_callback && !_isActionLocked) _callback();
}

}  // namespace KorvaneCommon::UI
