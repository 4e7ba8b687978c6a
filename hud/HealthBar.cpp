/*
 * Ties the health bar's links to the names under which scene data supplies them; the class has no
 * other code here, and users reach the links through the header's accessors, testing each for
 * null.
 */
#include "hud/HealthBar.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/SmoothValue.h"

namespace KorvaneClient {

void HealthBar::RegisterType() {
    korv::engine::ComponentTypes::Register<HealthBar>("HealthBar")
        .Field("_healthBar", &HealthBar::_healthBar)
        .Field("_barSmoothValue", &HealthBar::_barSmoothValue)
        .Field("_healthValueText", &HealthBar::_healthValueText)
        .Field("_textSmoothValue", &HealthBar::_textSmoothValue)
        .Field("_fillImage", &HealthBar::_fillImage);
}

}  // namespace KorvaneClient
