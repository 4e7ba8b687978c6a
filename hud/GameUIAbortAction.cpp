// GameUI: restart, exit, abandoning the battle, stopping the running action,
// and the way back to the lobby with its interstitial gate.
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/UtilitesAccount.h"
#include "battle/GameLogic.h"
#include "core/AdsService.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "hud/BigCardContainer.h"
#include "hud/CardsPanel.h"
#include "hud/CurrentUseCardPanel.h"
#include "hud/EndGameScreenUI.h"
#include "hud/VictoryChallengesScreenUI.h"
#include "hud/EndTurnPanel.h"
#include "hud/EquipSlot.h"
#include "hud/EquipSlotsPanel.h"
#include "hud/GameUI.h"
#include "hud/GhostCardController.h"
#include "hud/TargetsPanel.h"
#include "protocol/session/ServerRequest.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "ui/HighlightSwappers.h"
#include "ui/MessageBox.h"

namespace korv::client {

using KorvaneServer::ServerRequest;
using namespace KorvaneCommon::UI;

// Turns the player's restart and exit clicks into server requests and scene changes. Leaving a
// running battle goes through AbandonRoutine, which first waits for AbortActionRoutine to bring
// the running action to rest and only then tells the server that the battle is over. GoToLobby is
// the last step of the exits made here and loads the lobby scene. The paths branch on _gameEnded
// and _isVictory, which OnLevelEnd sets, and on the battle mode.
void GameUI::OnRestartClick() {
    if (IsPvp()) return;
    if (_gameEnded) {
        ServerRequest::RestartGame();
        return;
    }
    MessageBox::ShowMessage("dialog_text_restart_mission", "", nullptr, "button_ok",
                            MakeAction([] { ServerRequest::RestartGame(); }), "button_cancel", nullptr);
}

void GameUI::OnExitClick() {
    if (IsPvp() && _gameEnded) {
        GoToLobby();
        return;
    }
    const bool defeatScreenShown = _newDefeatScreen && _newDefeatScreen->gameObject()->activeSelf();
    const bool afterMissionShown = _victoryChallengeScreen && _victoryChallengeScreen->gameObject()->activeSelf();
    // A finished non-PvP battle skips the question. After a lost campaign mission with the defeat
    // screen up, AbandonRoutine still runs so that the abort is sent; with the same screen up in a
    // PvE arena, the lobby loads directly.
    if (!IsPvp() && _gameEnded &&
        (_isVictory || ((IsPveArena() || IsSkullsArena()) && afterMissionShown) || defeatScreenShown)) {
        if (defeatScreenShown && !IsPveArena())
            StartCoroutine(AbandonRoutine());
        else
            GoToLobby();
        return;
    }
    MessageBox::ShowMessage("dialog_text_abort_mission", "", nullptr, "button_ok",
                            MakeAction([this] { AbortConfirmed(); }), "button_cancel", nullptr);
}

void GameUI::AbortConfirmed() { StartCoroutine(AbandonRoutine()); }

engine::Routine GameUI::AbandonRoutine() {
    // OnEndArenaGame reads this flag and goes on to the end screen even when no defeat dialog is
    // up.
    _wantsToSkipGame = true;
    if (IsPvp() && _gameEnded) co_return;
    // The battle must not be closed while an action is still running, so the rest waits for the
    // abort routine to finish.
    co_await StartAbortAction();
    const bool arena = IsPveArena() || IsSkullsArena();
    if (arena) {
        // Records the defeat before the request, so that OnEndArenaGame does not return early on
        // _isVictory.
        OnLevelEnd(false);
        ServerRequest::EndArenaGame();
    } else {
        ServerRequest::AbortGame();
    }
    SetMenuDialogVisible(false, false);
    if (IsPvp() || arena) co_return;  // the battle end comes from the server
    if (KorvaneServer::GameData::AccountData* account = ServerRequest::account())
        KorvaneServer::GameData::AccountUtils::RetireMates(*account);
    UtilitesAccount::SaveAccount(false);
    GoToLobby();
}

engine::Coroutine GameUI::StartAbortAction() { return StartCoroutine(AbortActionRoutine()); }

engine::Routine GameUI::AbortActionRoutine() {
    GameLogic* logic = GameLogic::Get();
    if (!logic) co_return;
    // A false result means there is nothing to wait for, so the logic is cancelled at once.
    if (!logic->StopCurrentLogic()) {
        logic->CancelCurrentLogic();
        co_return;
    }
    SetMenuDialogVisible(false, false);
    // GameLogic is fetched anew on each check because it can disappear during the wait; a null one
    // ends the wait too.
    co_await engine::WaitUntil{[] {
        GameLogic* current = GameLogic::Get();
        return !current || !current->LogicProcessorIsWorking();
    }};
    if (GameLogic* current = GameLogic::Get()) current->CancelCurrentLogic();
}

void GameUI::GoToLobby() {
    ResetSpeed(false, true);
    if (_popupMessagerController) _popupMessagerController->CleanUp();
    IAdsService& ads = AdsService::Current();
    if (ads.CanShowInterstitial()) {
        Log::Debug("Try to show interstitial");
        ads.ShowInterstitial();
    } else if (const KorvaneServer::GameData::AccountData* account = ServerRequest::account();
               account && account->paymentsCount == 0) {
        ++AdsService::_winsAfterInterstitial;
    }
    UGUISceneLoaderLogic::LoadScene(LOBBY_SCENE_NAME);
}

}  // namespace korv::client
