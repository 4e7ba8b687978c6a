/*
 * Passes a button's click on to a scene event, through a listener that lives from Awake to
 * OnDestroy.
 */
#include "ui/ClickMessages.h"

#include "engine/ui/Selectable.h"

namespace KorvaneCommon::UI {

void ClickMessages::RegisterType() {
    korv::engine::ComponentTypes::Register<ClickMessages>("ClickMessages").Field("onClick", &ClickMessages::onClick);
}

void ClickMessages::Awake() {
    korv::engine::Button* button = GetComponent<korv::engine::Button>();
    if (!button) return;
    const korv::engine::Ref<ClickMessages> self(this);
    _listener = button->onClick.AddListener([self] {
        if (ClickMessages* messages = self.get()) messages->onClick.Invoke();
    });
}

// The button may already be gone or never have existed, so both it and the listener id are checked
// before removal.
void ClickMessages::OnDestroy() {
    korv::engine::Button* button = GetComponent<korv::engine::Button>();
    if (button && _listener) button->onClick.RemoveListener(_listener);
    _listener = {};
}

}  // namespace KorvaneCommon::UI
