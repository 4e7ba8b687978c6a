/*
 * Holds the session's account and battle values in static members and answers the mission script's
 * questions from them. Setting an account also installs this session as the provider behind
 * SessionAccount, so the account rules see the same object.
 */
#include "protocol/messages/BattleSession.h"

#include "account/AccountData.h"
#include "account/AccountUtils.h"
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

int32_t BattleSession::GetLevelSpecialParameter(int32_t kind, int32_t index) {
    constexpr int32_t RANDOM = 0, SKULLS_MULTIPLIER = 3, SELECTED_WAVE = 4;
    switch (kind) {
        case RANDOM:
            // The sign is tested before the cast, since -1 as size_t would become a huge index.
            return index >= 0 && static_cast<size_t>(index) < randomNumbers.size()
                       ? randomNumbers[static_cast<size_t>(index)]
                       : 0;
        case SELECTED_WAVE: return SelectedWave;
        case SKULLS_MULTIPLIER:
            return _account ? GameData::AccountUtils::GetAccountRating(
                                  *_account, GameData::AccountData::PlayerRating::SkullsMultiplier)
                            : 0;
        default: return 0;
    }
}

void BattleSession::SetPVP(bool isPVP, KorvaneServer::GameType gameType) {
    _isPvp = isPVP;
    _gameType = gameType;
}

// Destroys the account held before, so pointers taken earlier from account() must not be used
// afterwards. With null the provider is still installed and answers null.
void BattleSession::SetAccount(std::unique_ptr<GameData::AccountData> account) {
    _account = std::move(account);
    SessionAccount::SetProvider(&g_sessionAccount);
}

void BattleSession::ResetForTests() {
    SetPVP(false, KorvaneServer::GameType::UNDEFINED);
    _account.reset();
    // Restores the size as well as the zeros, in case a battle put in a list of another length.
    randomNumbers.assign(RANDOM_NUMBERS_COUNT, 0);
    SelectedWave = -1;
    precalculatedChallengeRewards.Clear();
    _photonListener = nullptr;
    ISessionAccount* previous = SessionAccount::SetProvider(nullptr);
    // Takes out only this session's provider; one installed by someone else is put back.
    if (previous != &g_sessionAccount) SessionAccount::SetProvider(previous);
}

}  // namespace KorvaneServer
