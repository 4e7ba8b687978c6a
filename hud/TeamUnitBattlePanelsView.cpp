/*
 * Registers the three view components with the engine's component types, pairing each type and
 * field name with the class or member it stands for. The names are plain strings that the compiler
 * does not check against the members, so a renamed or added reference has to be matched here by
 * hand.
 */
#include "hud/TeamUnitBattlePanelsView.h"

#include "engine/ComponentType.h"

namespace KorvaneClient {

void TeamUnitBattlePanelsView::RegisterType() {
    using V = TeamUnitBattlePanelsView;
    // Without a bound _canvasGroup the controller's TogglePanelsVisibility logs a warning and
    // leaves the panels as they are.
    korv::engine::ComponentTypes::Register<V>("TeamUnitBattlePanelsView")
        .Field("_canvasGroup", &V::_canvasGroup)
        .Field("_allyTeamUnitPanelAnchor", &V::_allyTeamUnitPanelAnchor)
        .Field("_enemyTeamUnitPanelAnchor", &V::_enemyTeamUnitPanelAnchor);
}

void TeamBattleUnitPortraitPanelView::RegisterType() {
    using V = TeamBattleUnitPortraitPanelView;
    korv::engine::ComponentTypes::Register<V>("TeamBattleUnitPortraitPanelView")
        .Field("_unitPortrait", &V::_unitPortrait)
        .Field("_portraitButton", &V::_portraitButton)
        .Field("_effortLabel", &V::_effortLabel)
        .Field("_healthBar", &V::_healthBar)
        .Field("_levelText", &V::_levelText)
        .Field("_classIcon", &V::_classIcon)
        .Field("_teamIdentifierImage", &V::_teamIdentifierImage)
        .Field("_skullCanvasGroup", &V::_skullCanvasGroup)
        .Field("_statusesLeftContainer", &V::_statusesLeftContainer)
        .Field("_statusesRightContainer", &V::_statusesRightContainer)
        .Field("_portraitHightlightCanvasGroup", &V::_portraitHightlightCanvasGroup);
}

void UnitTeamPanelStatusItemView::RegisterType() {
    using V = UnitTeamPanelStatusItemView;
    // _statusDurationObj binds a GameObject, while the other fields here bind components.
    korv::engine::ComponentTypes::Register<V>("UnitTeamPanelStatusItemView")
        .Field("_statusIcon", &V::_statusIcon)
        .Field("_statusValueText", &V::_statusValueText)
        .Field("_statusDurationObj", &V::_statusDurationObj)
        .Field("_statusDurationText", &V::_statusDurationText)
        .Field("_positiveNegativeBorder", &V::_positiveNegativeBorder)
        .Field("_canvasGroup", &V::_canvasGroup);
}

}  // namespace KorvaneClient
