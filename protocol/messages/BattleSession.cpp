#include "protocol/messages/BattleSession.h"

namespace KorvaneServer {

void BattleSession::SetPVP(bool isPVP, KorvaneServer::GameType gameType) {
    _isPvp = isPVP;
    _gameType = gameType;
}

void BattleSession::ResetForTests() { SetPVP(false, KorvaneServer::GameType::UNDEFINED); }

}  // namespace KorvaneServer
