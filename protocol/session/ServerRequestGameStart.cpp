// The wrappers that start a battle and reset the account.

#include "account/AccountData.h"
#include "core/SceneLoading.h"
#include "protocol/messages/operations/ResetAccountProgressRequest.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"

namespace KorvaneServer {

// Builds two session requests and hands them to Execute with the caller's listener: one starts a
// battle, the other resets the account's progress. Starting a battle first marks the game as not
// loaded, then checks the account and the connection, and only then writes the player's choice
// into both the account and the request.
void ServerRequest::StartGame(int32_t missionId,
                              const std::vector<GameData::AccountDataEnums::PlayerUnits>& selectedMates,
                              GameData::AccountDataEnums::ArmorType selectedArmor, bool isPvp,
                              ResponseListener listener, bool isWaitForRealOpponent, int32_t selectedWave) {
    ConnectionLogic::IsLoadedGame = false;
    // Offline play answers in process, so only an online session needs the connection.
    if (!account() || (!isOfflinePlay && !CanSendRequest())) {
        // Nothing has been written to the account yet at this point, and this path returns without
        // calling the listener.
        Disconnect();
        korv::SceneLoading::LoadConnectionScene();
        return;
    }
    GameData::AccountData& player = *account();
    // The account keeps the choice as well as the request: ReconnectGame later looks up the
    // mission through savedMissionId.
    player.selectedMates = selectedMates;
    player.selectedArmor = selectedArmor;
    player.savedMissionId = missionId;
    auto request = std::make_shared<Operations::StartGameRequest>();
    request->missionId = missionId;
    request->isPvp = isPvp;
    request->selectedMates = selectedMates;
    request->selectedArmor = selectedArmor;
    request->isWaitForRealPlayer = isWaitForRealOpponent;
    request->currentWave = selectedWave;
    SelectedWave() = selectedWave;
    Execute(std::move(request), std::move(listener));
}

void ServerRequest::ResetAccountProgress(ResponseListener listener) {
    Execute(std::make_shared<Operations::ResetAccountProgressRequest>(), std::move(listener));
}

}  // namespace KorvaneServer
