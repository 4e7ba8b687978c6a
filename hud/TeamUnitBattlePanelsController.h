#pragma once
// The two columns of team portrait panels at the sides of the battle screen:
// one panel for every main hero and mate (heroes first), under the player's
// side or the other side, shown or hidden together.

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "hud/BattleUiConfigs.h"
#include "hud/TeamBattleUnitPortraitPanelController.h"
#include "hud/TeamUnitBattlePanelsView.h"

namespace KorvaneClient {

class ITeamUnitBattlePanelsService {
public:
    virtual ~ITeamUnitBattlePanelsService() = default;
    virtual void Init(const std::vector<KorvaneServer::ServerUnit*>& serverUnits) = 0;
    virtual void TogglePanelsVisibility(bool isVisible) = 0;
};

class TeamUnitBattlePanelsController : public ITeamUnitBattlePanelsService {
public:
    using PanelPtr = std::unique_ptr<TeamBattleUnitPortraitPanelController>;

    TeamUnitBattlePanelsController(const TeamUnitBattlePanelsConfig* teamUnitBattlePanelsConfig,
                                   TeamUnitBattlePanelsView* teamUnitBattlePanelsView, const UnitStatusInfoConfig* unitStatusInfoConfig);
    // Takes its panels off their units.
    ~TeamUnitBattlePanelsController() override;
    TeamUnitBattlePanelsController(const TeamUnitBattlePanelsController&) = delete;
    TeamUnitBattlePanelsController& operator=(const TeamUnitBattlePanelsController&) = delete;

    void Init(const std::vector<KorvaneServer::ServerUnit*>& serverUnits) override;
    void TogglePanelsVisibility(bool isVisible) override;

    const std::vector<PanelPtr>& Panels() const { return _panels; }
    // Takes every panel off its unit; the owner calls it when the scene ends.
    void Release();

private:
    korv::engine::Ref<TeamUnitBattlePanelsView> _teamUnitBattlePanelsView;
    const TeamUnitBattlePanelsConfig* _teamUnitBattlePanelsConfig;
    const UnitStatusInfoConfig* _unitStatusInfoConfig;
    // The panels stay registered with their units for the whole battle.
    std::vector<PanelPtr> _panels;
};

}  // namespace KorvaneClient
