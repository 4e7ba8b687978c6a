/*
 * Passes a lock flag on to five HUD panels and switches the end-turn panel's object on or off. The
 * panels are references bound through the fields named in RegisterType, and a missing one is
 * skipped while the rest still get the call. The lock state isn't stored here, so it can't be
 * asked for or sent again later.
 */
#include "hud/UnitUIController.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BigCardContainer.h"
#include "hud/CardUI.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void UnitUIController::RegisterType() {
    engine::ComponentTypes::Register<UnitUIController>("UnitUIController")
        .Field("_bigCardContainer", &UnitUIController::_bigCardContainer)
        .Field("_cardsPanel", &UnitUIController::_cardsPanel)
        .Field("_equipSlotsPanel", &UnitUIController::_equipSlotsPanel)
        .Field("_targetsPanel", &UnitUIController::_targetsPanel)
        .Field("_endTurnPanel", &UnitUIController::_endTurnPanel)
        .Field("_currentUseCardPanel", &UnitUIController::_currentUseCardPanel)
        .Field("_unitTracker", &UnitUIController::_unitTracker)
        .Field("_ghostCardController", &UnitUIController::_ghostCardController);
}

// The big card, the ghost card and the unit tracker get no call from here. A panel added to the
// class joins the common lock only once it has its own line below.
void UnitUIController::LockUI(bool isLock) {
    if (_equipSlotsPanel) _equipSlotsPanel->LockSlots(isLock);
    if (_cardsPanel) _cardsPanel->LockUI(isLock);
    if (_targetsPanel) _targetsPanel->LockUI(isLock);
    if (_endTurnPanel) _endTurnPanel->LockUI(isLock);
    if (_currentUseCardPanel) _currentUseCardPanel->LockUI(isLock);
}

void UnitUIController::ToggleEndPanel(bool isEnabled) {
    if (_endTurnPanel) UIUtils::SetActive(_endTurnPanel->gameObject(), isEnabled);
}

}  // namespace KorvaneCommon::UI
