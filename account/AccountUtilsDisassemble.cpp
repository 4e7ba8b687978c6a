// Disassembling cards for parts.

#include <algorithm>

#include "account/AccountUtils.h"
#include "account/OperationsCalculator.h"

namespace KorvaneServer::GameData {

int32_t AccountUtils::DissasembleCard(AccountData& account, int32_t cardId, int32_t count,
                                      const CardHook& dbModifyAccountCard, const CashHook& dbModifyAccountCash) {
    const AccountData::AccountCard* owned = account.cardsOwned.Find(cardId);
    // The request is cut to what the account owns: asking for 5 with 2 owned takes 2, and an
    // unowned card gives 0. The exit below leaves before cards or cash change.
    const int32_t n = std::min(owned ? owned->count : 0, count);
    if (n <= 0) return n;
    const int32_t removed = RemoveAccountCards(account, cardId, n, dbModifyAccountCard, false);
    // The reward is based on the number RemoveAccountCards reports as removed, not on the number
    // requested, and is credited before the hook runs so that the hook finds the new balance.
    account.AddCash(OperationsCalculator::GetDisassembleReward(cardId, removed), CashOperationType::DisassembleCard, -1);
    if (dbModifyAccountCash) dbModifyAccountCash(CashOperationType::DisassembleCard);
    return removed;
}

int32_t AccountUtils::DissasembleCard(AccountData& account, int32_t cardId, int32_t count) {
    return DissasembleCard(account, cardId, count, nullptr, nullptr);
}

}  // namespace KorvaneServer::GameData
