// GameUI: the battle panels' configuration and anchors.
#include "engine/ComponentType.h"
#include "engine/Transform.h"
#include "hud/BattleUiConfigs.h"
#include "hud/GameUI.h"

namespace korv::client {

void GameUI::RegisterBattlePanelFields() {
    engine::ComponentTypes::Register<GameUI>("GameUI")
        .Field("_battleUiConfigs", &GameUI::_battleUiConfigs)
        .Field("_initiativeBarAnchor", &GameUI::_initiativeBarAnchor)
        .Field("_initiativeBarInfoPanelAnchor", &GameUI::_initiativeBarInfoPanelAnchor);
}

}  // namespace korv::client
