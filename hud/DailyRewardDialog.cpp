/*
 * Counts the calls made to the dialog and remembers the battle screen it was opened from, so that
 * Close can give input back.
 */
#include "hud/DailyRewardDialog.h"

#include "engine/ComponentType.h"
#include "engine/ui/Selectable.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "ui/HighlightSwappers.h"

namespace KorvaneCommon::UI {

void DailyRewardDialog::RegisterType() {
    korv::engine::ComponentTypes::Register<DailyRewardDialog>("DailyRewardDialog");
}

void DailyRewardDialog::Activate(korv::client::GameUI* gameUI) {
    ++activations;
    _gameUI = gameUI;
}

korv::client::GameUI* DailyRewardDialog::ActivatedFor() const { return _gameUI.get(); }

void DailyRewardDialog::Close() {
    ++closes;
    // Unlocking comes before the reference is dropped; opened from the lobby there is none, and
    // only the count changes.
    if (_gameUI) _gameUI->SetLockInput(false);
    _gameUI = nullptr;
}

}  // namespace KorvaneCommon::UI
