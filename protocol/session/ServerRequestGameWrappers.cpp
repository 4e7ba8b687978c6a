// The wrappers that join, leave and keep up games (the battle commands
// themselves are in ServerRequestWrappers.cpp).

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "core/SceneLoading.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/operations/AbortMatchMakingRequest.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/messages/operations/StartGameRequest.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/WrapperSupport.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/SyncGameRequest.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

namespace {

// The lobby's requested game type, and the game no longer counts as loaded.
void BeforeStartingAGame(GameType requested) {
    ILobbyController& lobby = ClientServices::Lobby();
    if (lobby.Exists()) lobby.SetCurrentlyRequestedGameType(requested);
    ConnectionLogic::IsLoadedGame = false;
}

// The session account when a request can go out (offline play answers in
// process, so it needs no connection); otherwise disconnects, loads the
// connection scene and gives null.
GameData::AccountData* AccountToStartWith() {
    const bool canSend = ServerRequest::isOfflinePlay || ServerRequest::CanSendRequest();
    GameData::AccountData* holder = ServerRequest::account();
    if (canSend && holder) return holder;
    ServerRequest::Disconnect();
    korv::SceneLoading::LoadConnectionScene();
    return nullptr;
}

}  // namespace

void ServerRequest::StartGame(int32_t missionId, const std::vector<Enums::PlayerUnits>& selectedMates,
                              Enums::ArmorType selectedArmor, bool isPvp, ResponseListener listener,
                              bool isWaitForRealOpponent, int32_t selectedWave) {
    BeforeStartingAGame(KorvaneServer::GameType::UNDEFINED);
    GameData::AccountData* holder = AccountToStartWith();
    if (!holder) return;
    holder->selectedMates = selectedMates;
    holder->selectedArmor = selectedArmor;
    holder->savedMissionId = missionId;
    SelectedWave() = selectedWave;
    // Offline no game-ready event comes: the session takes the mission's row as
    // that event would, so that the local battle plays this mission (its type,
    // creep levels, id), not the one played before or a record of the scene alone.
    if (isOfflinePlay) {
        const GameData::MissionData* row = GameData::MissionsDB::TryGet(missionId);
        missionData = row ? std::make_shared<GameData::MissionData>(*row) : nullptr;
    }
    Send<StartGameRequest>(std::move(listener), [&](StartGameRequest& r) {
        r.missionId = missionId;
        r.isPvp = isPvp;
        r.selectedMates = selectedMates;
        r.selectedArmor = selectedArmor;
        r.isWaitForRealPlayer = isWaitForRealOpponent;
        r.currentWave = selectedWave;
    });
}

void ServerRequest::StartPVPDuel(int32_t unitId, ResponseListener listener) {
    BeforeStartingAGame(KorvaneServer::GameType::PVP_DUEL);
    GameData::AccountData* holder = AccountToStartWith();
    if (!holder) return;
    holder->selectedMates.clear();
    holder->selectedArmor = Enums::ArmorType::PowerArmor;
    holder->savedMissionId = -1;
    Send<StartGameRequest>(std::move(listener), [&](StartGameRequest& r) {
        r.missionId = -1;
        r.isPvp = true;
        r.selectedMates.clear();
        r.selectedArmor = Enums::ArmorType::PowerArmor;
        r.selectedDuelUnit = unitId;
        r.gameType = KorvaneServer::GameType::PVP_DUEL;
    });
}

bool ServerRequest::StartTutorialMission(bool isRestart) {
    if (!account()) return false;
    const int32_t missionId = GameParameters::newTutorialMissionId;
    if (isRestart) {
        missionData = std::make_shared<GameData::MissionData>(*GameData::MissionsDB::Get(missionId));
        Send<ReconnectGameRequest>({}, [](ReconnectGameRequest& r) { r.forceRestart = true; });
    } else {
        StartGame(missionId, {}, Enums::ArmorType::PowerArmor, false, {}, false, -1);
    }
    return true;
}

void ServerRequest::ReconnectGame() {
    const GameData::AccountData* holder = account();
    if (!holder) throw korv::InvalidOperationException("ReconnectGame: there is no session account");
    missionData = std::make_shared<GameData::MissionData>(*GameData::MissionsDB::Get(holder->savedMissionId));
    Send<ReconnectGameRequest>({});
}

void ServerRequest::AbortMatchMaking(bool playWithBot, ResponseListener listener) {
    Send<AbortMatchMakingRequest>(std::move(listener), [&](AbortMatchMakingRequest& r) { r.playWithBot = playWithBot; });
}

void ServerRequest::EndArenaGame() { Send<EndArenaGameRequest>({}); }

void ServerRequest::ReviveMainHero() { ExecuteGameOperation(std::make_shared<ReviveMainHeroRequest>()); }

void ServerRequest::PlayerReadyForTurn() {
    if (!IsPvp()) return;
    Execute(std::make_shared<Operations::PlayerReadyForTurn>(GameUtilsCore::CurrentTime()));
}

void ServerRequest::ReserveQteTime() {
    if (!IsPvp()) return;
    Send<GameOperations::ReserveQteTimeRequest>({});
}

void ServerRequest::SendSyncGameRequest(const korv::List<SyncGameResponse::UnitInfo>& units) {
    Send<GameOperations::SyncGameRequest>({}, [&](GameOperations::SyncGameRequest& r) { r.units = units; });
}

}  // namespace KorvaneServer
