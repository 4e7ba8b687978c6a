#include "hud/HudTypes.h"

#include "hud/CardActionButton.h"
#include "hud/CardHeaderUI.h"
#include "hud/CardInfoPanel.h"
#include "hud/CardUI.h"
#include "hud/CardUsingHint.h"
#include "hud/MovingOnDemandObject.h"
#include "hud/RageButtonUI.h"
#include "hud/UIFixedRotate.h"
#include "hud/UIFixedScaler.h"
#include "engine/ui/Selectable.h"

void HudTypes::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    using namespace KorvaneCommon::UI;
    UIFixedRotate::RegisterType();
    UIFixedScaler::RegisterType();
    MovingOnDemandObject::RegisterType();
    CardHeaderUI::RegisterType();
    CardActionButton::RegisterType();
    CardUsingHint::RegisterType();
    CardInfoElement::RegisterType();
    CardInfoPanel::RegisterType();
    CardUI::RegisterType();
    ::RageButtonUI::RegisterType();
}
