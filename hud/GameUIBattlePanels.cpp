// GameUI: the battle panels' configuration and anchors.
#include "data/tables/GameParameters.h"
#include "engine/ComponentType.h"
#include "engine/Transform.h"
#include "hud/BattleInfoPanelController.h"
#include "hud/BattleUiConfigs.h"
#include "hud/GameUI.h"

namespace korv::client {

// Exposes the battle panels' configuration and anchor members to the engine's component registry
// by name, and builds the battle info panel from them; the members must be filled in before
// MakeBattleInfoPanel runs.
void GameUI::RegisterBattlePanelFields() {
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_battleUiConfigs", &GameUI::_battleUiConfigs)
        .Field("_initiativeBarAnchor", &GameUI::_initiativeBarAnchor)
        .Field("_initiativeBarInfoPanelAnchor", &GameUI::_initiativeBarInfoPanelAnchor)
        .Field("_newBattleInfoPanelAnchor", &GameUI::_newBattleInfoPanelAnchor)
        .Field("_teamUnitBattlePanelsView", &GameUI::_teamUnitBattlePanelsView)
        .Field("_battleEnemiesCounterView", &GameUI::_battleEnemiesCounterView);
}

void GameUI::MakeBattleInfoPanel() {
    // With the parameter at 0, or the configuration or anchor missing, no controller is made and
    // _battleInfoPanelService keeps its value, so users of it must allow for null.
    if (GameParameters::newBattleInfoPanelIsActivated == 0 || !_battleUiConfigs || !_newBattleInfoPanelAnchor) return;
    const KorvaneClient::BattleUiConfigs* configs = _battleUiConfigs.get();
    // Assigning the new controller destroys any earlier one.
    _battleInfoPanelService = std::make_unique<KorvaneClient::BattleInfoPanelController>(
        configs->GetInitiativeBarInfoPanelConfig(), configs->GetBattleInfoPanelConfig(), configs->GetUnitStatusInfoConfig());
    _battleInfoPanelService->Init(_newBattleInfoPanelAnchor.get());
}

}  // namespace korv::client
