/*
 * Changes an account's card counts and rating counters in memory, and passes the results on
 * through hooks, the log and analytics. Setting a rating goes through the same path as changing
 * it, so both are reported alike.
 */
#include "account/AccountUtils.h"

#include <string>

#include "account/AnalyticsService.h"
#include "core/Log.h"
#include "core/Numbers.h"

namespace KorvaneServer::GameData {

void AccountUtils::AddAccountCard(AccountData& account, int32_t cardId, int32_t count,
                                  const CardHook& dbModifyAccountCard, const CardHook& dbAddAccountCard,
                                  std::optional<CashOperationType> operationType) {
    if (AccountData::AccountCard* owned = account.cardsOwned.Find(cardId)) {
        owned->count += count;
        if (dbModifyAccountCard) dbModifyAccountCard(*owned);
    } else {
        account.cardsOwned.Add(cardId, AccountData::AccountCard(cardId, count));
        // The record is looked up again so that the hook gets the one stored in the account, not
        // the temporary passed to Add.
        if (dbAddAccountCard) dbAddAccountCard(account.cardsOwned.At(cardId));
    }
    if (operationType)
        Log::Debug("Card added: account: " + std::to_string(account.id) + "; card_id: " + std::to_string(cardId) +
                   "; count: " + std::to_string(count) + "; operation: " + korv::EnumToString(*operationType));
}

void AccountUtils::AddAccountCard(AccountData& account, int32_t cardId, int32_t count,
                                  std::optional<CashOperationType> operationType) {
    AddAccountCard(account, cardId, count, nullptr, nullptr, operationType);
}

int32_t AccountUtils::GetAccountRating(const AccountData& account, AccountData::PlayerRating ratingId) {
    const auto index = static_cast<int32_t>(ratingId);
    if (index < 0 || static_cast<size_t>(index) >= account.ratings.size()) return 0;
    return account.ratings[index];
}

void AccountUtils::ChangeAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t delta) {
    const auto index = static_cast<int32_t>(ratingId);
    if (index >= 0 && static_cast<size_t>(index) < account.ratings.size()) {
        // Counters wrap like the 32-bit arithmetic they stand for.
        account.ratings[index] = korv::AddWrapped(account.ratings[index], delta);
    }
    AnalyticsService::Current().OnAccountRatingChange(ratingId);
}

// Turns the target value into a delta: from 4 to 10 adds 6. Because subtraction and addition both
// wrap, the exact value is reached even when the difference overflows 32 bits. For an id outside
// the array nothing is stored, but analytics is still told.
void AccountUtils::SetAccountRating(AccountData& account, AccountData::PlayerRating ratingId, int32_t value) {
    const int32_t delta = korv::SubtractWrapped(value, GetAccountRating(account, ratingId));
    ChangeAccountRating(account, ratingId, delta);
}

int32_t AccountUtils::GetAccountABTestGroup(const AccountData* account) {
    if (!account) return -1;
    // The remainder keeps the sign of the id: 7 gives 3, and -6 gives -2.
    return account->id % 4;
}

}  // namespace KorvaneServer::GameData
