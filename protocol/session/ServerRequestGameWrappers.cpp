// The wrappers that join, leave and keep up games (the battle commands
// themselves are in ServerRequestWrappers.cpp).

#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/operations/AbortMatchMakingRequest.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/session/WrapperSupport.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/SyncGameRequest.h"

namespace KorvaneServer {

using namespace Operations;
using Wrappers::Send;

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
