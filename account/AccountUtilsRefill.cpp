// The timed refill of energy and PvP tokens: one unit per period since the
// next-fill time, up to the account's maximum.

#include <algorithm>
#include <string>

#include "account/AccountUtils.h"
#include "account/GameUtilsAccount.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

namespace {

// Positions in account.cash; each must name the slot that the change method paired with it below
// alters, since the balance is read back from there.
constexpr int CASH_INDEX_ENERGY = 2;
constexpr int CASH_INDEX_PVP_TOKENS = 3;

struct RefillSlot {
    const char* name;
    int cashIndex;
    // A reference into the account, so FillByTime's writes land directly in the saved field.
    int64_t& nextFillTime;
    int64_t maxTimeThreshold;
    int64_t cooldownSeconds;
    int64_t bonusSeconds;
    int32_t max;
    void (AccountData::*change)(int32_t, bool);
};

bool FillByTime(AccountData& account, const RefillSlot& slot) {
    const int64_t now = GameUtilsAccount::CurrentServerTime();
    const int64_t next = slot.nextFillTime;
    // True is returned on every other normal path, even when no unit was added.
    if (next - now > slot.maxTimeThreshold) return false;

    const int64_t periodSeconds = slot.cooldownSeconds - slot.bonusSeconds;
    // Checked before the division below, which a zero period would break; a bonus as large as the
    // cooldown ends here.
    if (periodSeconds <= 0)
        throw korv::InvalidDataException(std::string("The ") + slot.name + " refill period is not positive: cooldown " +
                                         std::to_string(slot.cooldownSeconds) + " s minus fill-time bonus " +
                                         std::to_string(slot.bonusSeconds) + " s");
    const int64_t period = periodSeconds * 1000;
    // The unit at next itself counts, hence the + 1. With next = 1,000,000, now = 2,300,000 and a
    // 600 s period, 1,300,000 / 600,000 gives 2, so 3 units are due.
    const int64_t due = (now - next) / period + 1;
    const int64_t units = std::min<int64_t>(due, slot.max);

    // Reads the account anew at each call, so the test after the change sees the new balance.
    auto balance = [&] {
        if (static_cast<size_t>(slot.cashIndex) >= account.cash.size())
            throw korv::IndexOutOfRangeException("The account has no cash slot " + std::to_string(slot.cashIndex));
        return account.cash[static_cast<size_t>(slot.cashIndex)];
    };
    if (units >= 1 && balance() < slot.max) (account.*slot.change)(static_cast<int32_t>(units), true);

    // A full account has no refill pending, stored as 0. Otherwise the time moves by whole periods
    // from next, not from now, so a part-elapsed period is kept: the example above stores
    // 2,800,000.
    if (balance() >= slot.max)
        slot.nextFillTime = 0;
    else if (next >= 1)
        slot.nextFillTime = next + units * period;
    else
        slot.nextFillTime = now + period;
    return true;
}

}  // namespace

bool AccountUtils::FillEnergyByTime(AccountData& account) {
    return FillByTime(account, {"energy", CASH_INDEX_ENERGY, account.nextFillEnergyTime,
                                GameParameters::energyMaxTimeThreshold, GameParameters::energyCooldownTimeInSeconds,
                                account.GetNextFillEnergyTimeBonus(), account.GetMaxEnergy(),
                                &AccountData::ChangeEnergy});
}

bool AccountUtils::FillPvpTokensByTime(AccountData& account) {
    return FillByTime(account, {"PvP tokens", CASH_INDEX_PVP_TOKENS, account.nextFillTokensTime,
                                GameParameters::pvpTokensMaxTimeThreshold,
                                GameParameters::pvpTokensCooldownTimeInSeconds, account.GetNextFillTokensTimeBonus(),
                                account.GetMaxTokens(), &AccountData::ChangePvpTokens});
}

}  // namespace KorvaneServer::GameData
