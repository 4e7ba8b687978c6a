// GameUI: the rage bar of the player's main hero.
#include "battle/GameLogic.h"
#include "hud/GameUI.h"
#include "hud/RageBarUI.h"

namespace korv::client {

KorvaneCommon::UI::RageBarUI* GameUI::RageBar() const { return _rageBar.get(); }

void GameUI::SetRageProgressVisible(bool visible) {
    KorvaneCommon::UI::RageBarUI* bar = _rageBar.get();
    if (!bar) return;
    if (!visible) {
        bar->Hide(false);
        return;
    }
    // Calls back SetRageProgress when the HUD's unit is the main hero and has rage.
    if (GameLogic* battle = GameLogic::Get()) battle->UpdateRageProgress(GetUnit());
}

void GameUI::SetRageProgress(float ragePercent) {
    KorvaneCommon::UI::RageBarUI* bar = _rageBar.get();
    if (!bar) return;
    bar->SetRageProgress(ragePercent, false);
    // Outside the player's own turn it hides itself again after its delay.
    bar->Show(!IsUnitControlsVisible());
}

}  // namespace korv::client
