// GameLogic: the HUD's battle panels fed from the rules units.
#include <algorithm>
#include <vector>

#include "battle/GameLogic.h"
#include "data/tables/GameParameters.h"
#include "protocol/session/ServerRequest.h"
#include "data/tables/MissionsDB.h"
#include "hud/BattleEnemiesCounter.h"
#include "hud/GameUI.h"
#include "hud/TeamUnitBattlePanelsController.h"
#include "hud/UnitsInitiativeBarController.h"
#include "rules/ai/Brain.h"
#include "rules/board/LevelData.h"
#include "rules/units/UnitEventsListener.h"

namespace korv::client {

// Picks the rules units that take turns, orders them and builds the HUD's turn bar, its info
// panel, the team panels and the kill counter from them. The bar shows the filtered list from
// ParticipatingUnits, while the team panels get the level's whole unit list. Without a HUD or a
// level nothing is built, so users of these services must expect null.
GameLogic::IInitiativeBarService* GameLogic::InitiativeBarService() { return _initiativeBarService.get(); }

std::vector<GameLogic::ServerUnit*> GameLogic::ParticipatingUnits() const {
    std::vector<ServerUnit*> units;
    if (!_level) return units;
    // A standing unit of a non-human team is left out until it is aggroed; a human team's unit
    // needs neither condition.
    for (ServerUnit* unit : _level->units)
        if (unit && unit->IsMovable() && !unit->IsBlind() &&
            (_level->IsUnitAggred(unit) || unit->aiBehavior != KorvaneServer::AI::Brain::BehaviorType::Standing ||
             _level->IsHuman(unit->team)))
            units.push_back(unit);
    return units;
}

void GameLogic::InitInitiativeBar(int32_t savedGameCurrentUnitId) {
    GameUI* ui = GetGameUI();
    if (!ui || !_level) return;
    // Returning here also skips the team panels further down, whatever their own switch says.
    if (GameParameters::initiativeBarIsActivated == 0) return;
    std::vector<ServerUnit*> units = ParticipatingUnits();
    // Lowest effort comes first and the turn index breaks ties: (effort, index) pairs (5,0),
    // (0,2), (0,1) become (0,1), (0,2), (5,0).
    std::stable_sort(units.begin(), units.end(), [](const ServerUnit* a, const ServerUnit* b) {
        if (a->GetEffort() != b->GetEffort()) return a->GetEffort() < b->GetEffort();
        return a->TurnIndex() < b->TurnIndex();
    });
    ServerUnit* savedCurrent = nullptr;
    if (savedGameCurrentUnitId >= 1) {
        auto it = std::find_if(units.begin(), units.end(),
                               [savedGameCurrentUnitId](const ServerUnit* u) { return u->id == savedGameCurrentUnitId; });
        // A saved unit that fails this test keeps its sorted place and gets no turn notice.
        if (it != units.end() && (*it)->GetEffort() == 0 && (*it)->GetActionsCount() > 1) {
            savedCurrent = *it;
            // Moves the unit to the front and keeps the others in order: A B C D with C saved
            // becomes C A B D. The pointer is taken before this, because afterwards the iterator's
            // position holds another unit.
            std::rotate(units.begin(), it, it + 1);
        }
    }
    if (ui->BattleUiConfigs() && ui->InitiativeBarAnchor()) {
        _initiativeBarService =
            std::make_unique<KorvaneClient::UnitsInitiativeBarController>(ui->BattleUiConfigs(), ui->InitiativeBarAnchor());
        _initiativeBarService->Init(units);
        if (savedCurrent && savedCurrent->UnitEventListeners()) savedCurrent->UnitEventListeners()->OnTurnPreparation(true);
    }
    if (GameParameters::initiativeBarUnitInfoPanelIsActivated != 0 && _initiativeBarService && ui->InitiativeBarInfoPanelAnchor()) {
        // The HUD's canvas is drawn over the screen: it has no camera of its own.
        _initiativeBarService->InitUnitInfoPanel(ui->InitiativeBarInfoPanelAnchor(), nullptr);
    }
    if (GameParameters::teamUnitPanelsAreActive != 0 && ui->TeamUnitBattlePanelsView() && ui->BattleUiConfigs()) {
        const KorvaneClient::BattleUiConfigs* configs = ui->BattleUiConfigs();
        _teamUnitBattlePanelsService = std::make_unique<KorvaneClient::TeamUnitBattlePanelsController>(
            configs->GetTeamUnitBattlePanelsConfig(), ui->TeamUnitBattlePanelsView(), configs->GetUnitStatusInfoConfig());
        _teamUnitBattlePanelsService->Init(_level->units);
    }
}

void GameLogic::MakeEnemiesCounter() {
    GameUI* ui = GetGameUI();
    if (!ui || !_level || !KorvaneServer::ServerRequest::missionData || !KorvaneServer::ServerRequest::missionData->IsCampaignMission()) return;
    _enemiesCounterService = std::make_shared<KorvaneClient::BattleEnemiesCounterController>(
        ui->BattleEnemiesCounterView(), _team, _level->GetEnemyKilledForTeam(_team));
    // The level keeps the callback, so a shared pointer in it would keep the counter alive; once
    // the counter is gone, lock() gives null and the kill is ignored.
    std::weak_ptr<KorvaneClient::BattleEnemiesCounterController> counter = _enemiesCounterService;
    _level->SubscribeEnemyKillingAmountChange([counter](int32_t team, int32_t killed) {
        if (auto living = counter.lock()) living->SetKilledEnemiesAmount(team, killed);
    });
}

}  // namespace korv::client
