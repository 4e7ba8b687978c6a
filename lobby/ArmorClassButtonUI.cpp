/*
 * Registers the button as a component built on GameButtonUI and exposes its lock reference as a
 * field.
 */
#include "lobby/ArmorClassButtonUI.h"

#include "engine/ComponentType.h"

namespace KorvaneCommon::UI {

void ArmorClassButtonUI::RegisterType() {
    RegisterFields();
    korv::engine::ComponentTypes::Register<ArmorClassButtonUI>("ArmorClassButtonUI")
        .Base<GameButtonUI>()
        .Field("_armorLock", &ArmorClassButtonUI::_armorLock);
}

}  // namespace KorvaneCommon::UI
