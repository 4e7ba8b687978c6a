/*
 * Gives each kept unit its own portrait panel under one of the view's two anchors and fades the
 * whole set through the view's one canvas group. Init fills _panels and ends by applying the
 * stored visibility setting through TogglePanelsVisibility. Release walks the same list to unhook
 * the panels from their units. The destructor runs it before the panels are freed, so the units
 * must still be alive at that point.
 */
#include "hud/TeamUnitBattlePanelsController.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "rules/units/UnitEventsListener.h"
#include "ui/SettingsUI.h"

namespace KorvaneClient {

namespace engine = korv::engine;
using KorvaneServer::ServerUnit;

namespace {
constexpr const char* TEAM_PANELS_SELF = "KorvaneClient.TeamUnitBattlePanelsController";
}

TeamUnitBattlePanelsController::TeamUnitBattlePanelsController(const TeamUnitBattlePanelsConfig* teamUnitBattlePanelsConfig,
                                                               TeamUnitBattlePanelsView* teamUnitBattlePanelsView,
                                                               const UnitStatusInfoConfig* unitStatusInfoConfig)
    : _teamUnitBattlePanelsView(teamUnitBattlePanelsView), _teamUnitBattlePanelsConfig(teamUnitBattlePanelsConfig),
      _unitStatusInfoConfig(unitStatusInfoConfig) {}

TeamUnitBattlePanelsController::~TeamUnitBattlePanelsController() {
    // Stops a running fade before this object goes; with the view gone there is no group to reach
    // and only the unhooking is left.
    if (TeamUnitBattlePanelsView* view = _teamUnitBattlePanelsView.get())
        if (view->CanvasGroup()) engine::Tweens::Kill(view->CanvasGroup());
    Release();
}

void TeamUnitBattlePanelsController::Release() {
    for (const PanelPtr& panel : _panels) {
        ServerUnit* unit = panel->GetServerUnit();
        if (unit && unit->UnitEventListeners()) unit->UnitEventListeners()->RemoveListener(panel.get());
    }
}

void TeamUnitBattlePanelsController::Init(const std::vector<ServerUnit*>& serverUnits) {
    TeamUnitBattlePanelsView* view = _teamUnitBattlePanelsView.get();
    if (!view) return;
    std::vector<ServerUnit*> shown;
    for (ServerUnit* unit : serverUnits)
        if (unit && (unit->IsMainHero() || unit->IsMate())) shown.push_back(unit);
    // Stable, so heroes and mates each keep their incoming order: mate A, hero B, mate C, hero D
    // becomes B, D, A, C.
    std::stable_partition(shown.begin(), shown.end(), [](const ServerUnit* unit) { return unit->IsMainHero(); });
    const korv::client::GameLogic* logic = korv::client::GameLogic::Get();
    for (ServerUnit* unit : shown) {
        auto panel = std::make_unique<TeamBattleUnitPortraitPanelController>(_teamUnitBattlePanelsConfig, _unitStatusInfoConfig);
        // Without a GameLogic no unit counts as ours, and every panel lands under the enemy
        // anchor.
        const bool ours = logic && logic->IsOurTeam(unit->team);
        panel->Init(unit, ours ? view->AllyTeamUnitPanelAnchor() : view->EnemyTeamUnitPanelAnchor());
        _panels.push_back(std::move(panel));
    }
    TogglePanelsVisibility(KorvaneCommon::UI::SettingsUI::TeamPanelsAreVisible());
}

void TeamUnitBattlePanelsController::TogglePanelsVisibility(bool isVisible) {
    TeamUnitBattlePanelsView* view = _teamUnitBattlePanelsView.get();
    engine::CanvasGroup* group = view ? view->CanvasGroup() : nullptr;
    if (!group) {
        Log::Warning(korv::Format("{0}: panel view canvas group field is null", TEAM_PANELS_SELF));
        return;
    }
    // Two fades on one group would fight over its alpha, so the earlier one is killed first.
    engine::Tweens::Kill(group);
    engine::Tweens::FadeTo(group, isVisible ? 1.0f : 0.0f, _teamUnitBattlePanelsConfig->TeamPanelsShowHideAnimationDuration());
    // Input follows the flag at once, so panels stop taking taps while they are still fading out.
    group->interactable = isVisible;
    group->blocksRaycasts = isVisible;
}

}  // namespace KorvaneClient
