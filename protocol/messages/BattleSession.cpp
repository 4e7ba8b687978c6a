#include "protocol/messages/BattleSession.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"

namespace KorvaneServer {

namespace {

// Answers SessionAccount::Get() with the session's account.
class BattleSessionAccount : public ISessionAccount {
public:
    GameData::AccountData* Account() const override { return BattleSession::account(); }
};

BattleSessionAccount g_sessionAccount;

}  // namespace

std::unique_ptr<GameData::AccountData> BattleSession::_account;

GameData::AccountData* BattleSession::account() { return _account.get(); }

void BattleSession::SetPVP(bool isPVP, KorvaneServer::GameType gameType) {
    _isPvp = isPVP;
    _gameType = gameType;
}

void BattleSession::SetAccount(std::unique_ptr<GameData::AccountData> account) {
    _account = std::move(account);
    SessionAccount::SetProvider(&g_sessionAccount);
}

void BattleSession::ResetForTests() {
    SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    _account.reset();
    _photonListener = nullptr;
    ISessionAccount* previous = SessionAccount::SetProvider(nullptr);
    if (previous != &g_sessionAccount) SessionAccount::SetProvider(previous);
}

}  // namespace KorvaneServer
