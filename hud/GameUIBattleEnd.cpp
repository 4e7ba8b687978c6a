// GameUI: the daily reward opened from the battle, revive, the battle end with
// its end screens, and the end of an arena game.
#include <string>

#include "account/AccountData.h"
#include "account/OperationsCalculator.h"
#include "battle/GameLogic.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "progression/DailyRewardDialog.h"
#include "hud/EndGameScreenUI.h"
#include "hud/EndGameScreens.h"
#include "hud/VictoryChallengesScreenUI.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/MissionObjectivesUI.h"
#include "hud/PopupFxUI.h"
#include "hud/ReviveDialogUI.h"
#include "hud/TargetsPanel.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/LevelData.h"
#include "shell/LobbyServices.h"
#include "ui/HighlightSwappers.h"
#include "ui/UIUtils.h"

namespace korv::client {

using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::OperationsCalculator;
using namespace KorvaneCommon::UI;

// Takes a battle from its result to the matching end screen, and back into play when the hero is
// revived. ShowLevelEnd records the result through OnLevelEnd and, directly or after the victory
// effect, reaches ShowEndGameScreen, which picks the screen by mode. HideLevelEnd clears the
// result flags and runs before the revive request is sent. The daily reward dialog is tied to the
// rewards screen by a subscription that lasts until that screen reports being hidden.
void GameUI::MakeEndPopups() {
    if (!_popupVictoryFxPrefab || !_victoryDialog || _victoryDialog->transform()->childCount() == 0) return;
    engine::Transform* parent = _victoryDialog->transform()->GetChild(0);
    PopupFxUI* effect = engine::World::Current().Instantiate(_popupVictoryFxPrefab.get(), parent);
    effect->gameObject()->SetActive(false);
    _popupVictoryFx = effect;
}

// ---- daily reward ----

void GameUI::OnDailyRewardScreenClick() {
    if (!_dailyRewardDialog) return;
    _dailyRewardDialog->gameObject()->SetActive(true);
    _dailyRewardDialog->Activate(this);
    // From here OnRewardsScreenShow is called back, and it is what closes the dialog and ends the
    // subscription.
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Subscribe(this);
}

void GameUI::OnRewardsScreenShow(bool show) {
    // Only the hiding of the rewards screen matters, and only while the dialog is open; other
    // notifications leave the subscription in place.
    if (show || !_dailyRewardDialog || !_dailyRewardDialog->gameObject()->activeSelf()) return;
    _dailyRewardDialog->Close();
    _dailyRewardDialog->OnDeactivated();
    _dailyRewardDialog->gameObject()->SetActive(false);
    if (RewardsScreenUI* screen = RewardsScreenUI::Instance()) screen->Unsubscribe(this);
}

// ---- revive ----

void GameUI::SetReviveButtonVisible(bool visible) {
    if (_reviveButton) _reviveButton->SetActive(visible);
}

void GameUI::OnReviveClick() {
    if (IsPvp()) return;
    const std::vector<int32_t> price = OperationsCalculator::GetReviveCost();
    const KorvaneServer::GameData::AccountData* account = ServerRequest::account();
    // The rune dialog opens only when the account can already pay. Otherwise the lobby's cash
    // check takes over and continues to ReviveConfirmed through its callback.
    if (account && account->HasEnoughCash(price) && _useReviveRuneDialog) {
        GameLogic* logic = GameLogic::Get();
        const KorvaneServer::GameData::LevelData* level = logic ? logic->GetLevel() : nullptr;
        // The flag is false only for a known arena level; with no logic or no level it is true.
        _useReviveRuneDialog->Show(!(level && level->IsArena()));
        return;
    }
    LobbyServices::Current().CheckEnoughCash(price, [this] { ReviveConfirmed(); });
}

void GameUI::OnReviveButtonClick() {
    LobbyServices::Current().CheckEnoughCash(OperationsCalculator::GetReviveCost(), [this] { ReviveConfirmed(); });
}

// The end state is undone before the request goes out, so _gameEnded is already false when the
// revived battle continues and LogicEnded resets the unit controls again.
void GameUI::ReviveConfirmed() {
    if (_useReviveRuneDialog) _useReviveRuneDialog->Close();
    SetReviveButtonVisible(false);
    HideLevelEnd();
    ServerRequest::ReviveMainHero();
}

void GameUI::HideLevelEnd() {
    _gameEnded = false;
    _isVictory = false;
    SetMainObjectiveVisible(true);
    if (GameLogic* logic = GameLogic::Get()) logic->SetUnitControlsVisible(true, false);
    if ((IsPvp() || IsPveArena() || IsSkullsArena()) && _popupVictoryFx) _popupVictoryFx->gameObject()->SetActive(false);
    if (_victoryDialog) _victoryDialog->SetActive(false);
    if (_defeatDialog) _defeatDialog->SetActive(false);
}

// ---- battle end ----

void GameUI::ShowLevelEnd(bool victory) {
    ResetSpeed(false, false);  // not to 1
    OnLevelEnd(victory);
    if (!victory) {
        ShowEndGameScreen(_newDefeatScreen.get());
        return;
    }
    // These modes have no victory effect to wait for. In the others the effect calls
    // OnEndShowVictoryScreen when it is done, so the end screen follows it.
    if (IsCampaignMission() || IsSkullsArena()) {
        OnEndShowVictoryScreen();
        return;
    }
    if (_popupVictoryFx)
        _popupVictoryFx->Show([this] { OnEndShowVictoryScreen(); }, "", false);
    else
        OnEndShowVictoryScreen();  // no effect to wait for
    if (_victoryDialog) UIUtils::SetActive(_victoryDialog.get(), true);
}

// Only records the result and clears the battle controls; it opens no screen, which lets
// AbandonRoutine use it on its own.
void GameUI::OnLevelEnd(bool victory) {
    _gameEnded = true;
    _isVictory = victory;
    SetControlsVisible(false, true);
    // A card in play may have left the lock on, since SetCurrentUseCardVisible and CardRemoved set
    // it.
    _isInputLocked = false;
    SetMainObjectiveVisible(false);
    SetObjectivesDialogVisible(false, true);
}

void GameUI::OnEndShowVictoryScreen() {
    if (_victoryChallengeScreen) ShowEndGameScreen(_newVictoryScreen.get());
}

void GameUI::ShowDefeatScreen() { ShowEndGameScreen(_newDefeatScreen.get()); }

// The pause runs on real time, so battle speed does not change it. A PvP defeat then takes the
// same route as a victory and ends on _newVictoryScreen.
engine::Routine GameUI::PvpDefeatRoutine() {
    co_await engine::WaitForSecondsRealtime{2};
    OnEndShowVictoryScreen();
}

void GameUI::HideEndPopupsAndDialogs() {
    if (_popupVictoryFx) _popupVictoryFx->gameObject()->SetActive(false);
    if (_popupDefeatFx) _popupDefeatFx->gameObject()->SetActive(false);
    if (_victoryDialog) _victoryDialog->SetActive(false);
    if (_defeatDialog) _defeatDialog->SetActive(false);
}

void GameUI::ShowEndGameScreen(EndGameScreenUI* screen) {
    // The screens below are handed the quest manager, so it is created first if the battle ended
    // before Init ran.
    if (!QuestManager()) Init();
    if (_mainQuestContainer) _mainQuestContainer->SetActive(false);
    HideEndPopupsAndDialogs();
    // Modes other than campaign, PvP and PvE arena ignore the screen argument. A skulls arena, for
    // example, gets _victoryChallengeScreen whether it was won or lost.
    if (!IsCampaignMission() && !IsPvp() && !IsPveArena()) {
        if (_victoryChallengeScreen) {
            _victoryChallengeScreen->Show();
            _victoryChallengeScreen->Init(QuestManager(), false);
        }
        return;
    }
    if (!screen) return;
    screen->Init(QuestManager(), IsCampaignMission() || IsPveArena(), IsPvp());
    screen->Show();
}

// ---- arena end ----

void GameUI::OnArenaStopClick() { ServerRequest::EndArenaGame(); }

void GameUI::OnEndArenaGame() {
    if (_isVictory) return;
    const bool defeatDialogShown = _defeatDialog && _defeatDialog->activeSelf();
    // Goes on only after a defeat the player has seen or an exit the player asked for through
    // AbandonRoutine.
    if (!defeatDialogShown && !_wantsToSkipGame) return;
    if (GameLogic* logic = GameLogic::Get()) logic->AbortGame();
    if (IsSkullsArena())
        OnEndShowVictoryScreen();
    else
        ShowEndGameScreen(_newDefeatScreen.get());
}

}  // namespace korv::client
