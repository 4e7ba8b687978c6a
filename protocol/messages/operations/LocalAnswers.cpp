/*
 * Gives local request handlers a checked account reference and a constant reward.
 */
#include "protocol/messages/operations/LocalAnswers.h"

#include "account/OperationsCalculator.h"
#include "core/Exceptions.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

GameData::AccountData& LocalAnswers::Account() {
    GameData::AccountData* account = AbstractOperation::account();
    // This check lets callers use the reference without testing for null themselves.
    if (!account) throw korv::InvalidOperationException("Local answer: the session holds no account");
    return *account;
}

GameUtils::CashAndCardsReward LocalAnswers::FixedReward() {
    GameUtils::CashAndCardsReward reward;
    reward.cards = std::vector<int32_t>{5600, 5610, 5620};
    // The amounts are told apart by position alone, so reordering them changes the currencies.
    reward.cash = GameData::OperationsCalculator::CreateCashArray(500, 100, 2, 1, 0);
    return reward;
}

}  // namespace KorvaneServer::Operations
