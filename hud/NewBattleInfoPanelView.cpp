/*
 * Registers the two view components of the battle information panel with the engine, each under
 * its own type name and with its members bound to field names. There is no other behaviour here:
 * the views only hold references, and these tables are what links a name to a member.
 */
#include "hud/NewBattleInfoPanelView.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

namespace KorvaneClient {

void NewBattleInfoPanelView::RegisterType() {
    using V = NewBattleInfoPanelView;
    // Each string is the name its member is registered under. Renaming a member leaves the string
    // as it is, so the two are kept in step by hand, and a new member is not registered until it
    // gets a line here.
    korv::engine::ComponentTypes::Register<V>("NewBattleInfoPanelView")
        .Field("_missionInfoHeaderText", &V::_missionInfoHeaderText)
        .Field("_mainObjectiveContent", &V::_mainObjectiveContent)
        .Field("_optionalObjectivesContent", &V::_optionalObjectivesContent)
        .Field("_panelsSeparator", &V::_panelsSeparator)
        .Field("_allyTeamHeader", &V::_allyTeamHeader)
        .Field("_enemyTeamHeader", &V::_enemyTeamHeader)
        .Field("_allyTeamInfoContent", &V::_allyTeamInfoContent)
        .Field("_enemyTeamInfoContent", &V::_enemyTeamInfoContent)
        .Field("_closeButtons", &V::_closeButtons)
        .Field("_canvasGroup", &V::_canvasGroup)
        .Field("_rootContent", &V::_rootContent)
        .Field("_objectivesPanelsRootRect", &V::_objectivesPanelsRootRect)
        .Field("_mainObjectivePanelRect", &V::_mainObjectivePanelRect)
        .Field("_optionalObjectivesPanelRect", &V::_optionalObjectivesPanelRect)
        .Field("_separatorRect", &V::_separatorRect)
        .Field("_teamsPanelsRootRect", &V::_teamsPanelsRootRect)
        .Field("_teamsHeadersRect", &V::_teamsHeadersRect)
        .Field("_teamsUnitsInfoRect", &V::_teamsUnitsInfoRect);
}

void BattleInfoObjectiveView::RegisterType() {
    using V = BattleInfoObjectiveView;
    // The fields form three pairs: a template, a text and a rectangle for each variant of the row.
    korv::engine::ComponentTypes::Register<V>("BattleInfoObjectiveView")
        .Field("_mainObjectiveTemplate", &V::_mainObjectiveTemplate)
        .Field("_optionalObjectiveTemplate", &V::_optionalObjectiveTemplate)
        .Field("_mainObjectiveText", &V::_mainObjectiveText)
        .Field("_optionalObjectiveText", &V::_optionalObjectiveText)
        .Field("_mainObjectiveRect", &V::_mainObjectiveRect)
        .Field("_optionalObjectiveRect", &V::_optionalObjectiveRect);
}

}  // namespace KorvaneClient
