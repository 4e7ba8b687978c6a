// AccountData: cash, the energy and PvP-token slots, and the boosts that raise
// their maximums and shorten their refills.

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "account/AnalyticsService.h"
#include "account/EventCountersService.h"
#include "account/LobbyCallbacks.h"
#include "account/OperationsCalculator.h"
#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"

namespace KorvaneServer::GameData {

using Cash = OperationsCalculator;

// The loops in this file run to cash.size() and index the operand without a test of their own, so
// a shorter array would be read past its end. This check has to come before them and before the
// first write. A longer array is accepted, and its surplus slots take no part in the arithmetic.
void AccountData::CheckCashOperand(const std::vector<int32_t>& amount, const char* operation) const {
    if (amount.size() < cash.size())
        throw korv::ArgumentException(std::string(operation) + ": the cash array has " + std::to_string(amount.size()) +
                                      " slots, the account's cash " + std::to_string(cash.size()));
}

// Returns a reference into cash, so an assignment through it changes the balance itself, as
// ChangeEnergy and ChangePvpTokens do. The negative test comes first because casting a negative
// index to size_t would turn it into a huge one.
int32_t& AccountData::CashSlot(int index) {
    if (index < 0 || static_cast<size_t>(index) >= cash.size())
        throw korv::IndexOutOfRangeException("Cash slot " + std::to_string(index) +
                                             " is missing (the account's cash has " + std::to_string(cash.size()) +
                                             " slots)");
    return cash[static_cast<size_t>(index)];
}

// Shares the range check of the other overload. Dropping const is harmless here because that
// overload writes nothing and the value is returned as a copy.
int32_t AccountData::CashSlot(int index) const { return const_cast<AccountData*>(this)->CashSlot(index); }

bool AccountData::HasEnoughCash(const std::vector<int32_t>& cashAmmount) const {
    CheckCashOperand(cashAmmount, "HasEnoughCash");
    // One short slot is enough to refuse: cash {100, 5} against a price of {50, 6} gives false,
    // because 5 < 6. Equal amounts are enough.
    for (size_t i = 0; i < cash.size(); ++i)
        if (cash[i] < cashAmmount[i]) return false;
    return true;
}

void AccountData::AddCash(const std::vector<int32_t>& cashAmmount, std::optional<CashOperationType> operationType,
                          int32_t missionId) {
    CheckCashOperand(cashAmmount, "AddCash");
    // Goes through korv::AddWrapped because a plain signed addition that overflows is undefined
    // behaviour in C++.
    for (size_t i = 0; i < cash.size(); ++i) cash[i] = korv::AddWrapped(cash[i], cashAmmount[i]);
    // Called after the loop, so that whoever the lobby notifies reads the new balances.
    CashChanged(cashAmmount, cash, operationType, missionId);
}

void AccountData::AddCash(const std::vector<int32_t>& cashAmmount) { AddCash(cashAmmount, std::nullopt, -1); }

void AccountData::SetCash(const std::vector<int32_t>& cashAmmount) {
    CheckCashOperand(cashAmmount, "SetCash");
    // Copies exactly cash.size() values, so the account keeps its number of slots whatever the
    // length of the argument.
    std::copy_n(cashAmmount.begin(), cash.size(), cash.begin());
    CashChanged(cashAmmount, cash, std::nullopt, -1);
}

// The order matters: subtract, look for a negative slot, then tell the lobby and analytics, and
// last the event counters. A charge that throws has been reported to none of them. With 3 in a
// slot and a charge of 5, the slot holds -2 when the exception leaves.
void AccountData::ChargeCash(const std::vector<int32_t>& cashAmount, std::optional<CashOperationType> operationType,
                             int32_t missionId, bool isCashSpending) {
    CheckCashOperand(cashAmount, "ChargeCash");
    for (size_t i = 0; i < cash.size(); ++i) cash[i] = korv::SubtractWrapped(cash[i], cashAmount[i]);
    // The subtraction stays applied: callers test HasEnoughCash before charging.
    for (size_t i = 0; i < cash.size(); ++i)
        if (cash[i] < 0)
            throw korv::InvalidOperationException("Cash " + std::to_string(i) + " became negative after operation! [" +
                                                  std::to_string(cash[i]) + "]");
    CashChanged(cashAmount, cash, operationType, missionId);
    AnalyticsService::Current().OnAccountChargeCash(cashAmount, operationType);
    // A charge that isn't spending still reaches the lobby and analytics, but adds nothing to the
    // spending events.
    if (!isCashSpending) return;
    const struct {
        int slot;
        PiggyEventTypeEnum event;
    } spendings[] = {{Cash::INDEX_CREDITS, PiggyEventTypeEnum::SpentCredits},
                     {Cash::INDEX_PARTS, PiggyEventTypeEnum::SpentParts},
                     {Cash::INDEX_GOLD, PiggyEventTypeEnum::SpentGold}};
    for (const auto& spending : spendings) {
        if (static_cast<size_t>(spending.slot) >= cashAmount.size()) continue;
        const int32_t amount = cashAmount[static_cast<size_t>(spending.slot)];
        // Slots charged nothing are skipped, and so are negative amounts, which raise the balance
        // and are no spending.
        if (amount > 0) EventCountersService::Current().SaveData(spending.event, amount);
    }
}

void AccountData::ChargeCash(const std::vector<int32_t>& cashAmmount, bool isCashSpending) {
    ChargeCash(cashAmmount, std::nullopt, -1, isCashSpending);
}

// Uses none of its arguments and just signals that something changed. Without a current lobby it
// does nothing.
void AccountData::CashChanged(const std::vector<int32_t>&, const std::vector<int32_t>&,
                              std::optional<CashOperationType>, int32_t) {
    if (ILobbyCallbacks* lobby = LobbyCallbacks::Current()) lobby->FireAccountCashChanged();
}

// Without checkMax the energy may pass the maximum: 8 of 10 plus 5 gives 13, with checkMax 10. The
// cap also applies to a negative delta, so 13 minus 1 with checkMax ends at 10, not 12.
// CashChanged isn't called from here.
void AccountData::ChangeEnergy(int32_t delta, bool checkMax) {
    int32_t& energy = CashSlot(Cash::INDEX_ENERGY);
    energy = std::max(0, korv::AddWrapped(energy, delta));
    if (checkMax) energy = std::min(energy, GetMaxEnergy());
}

// Follows the same steps as ChangeEnergy, with the token slot and GetMaxTokens as the cap.
void AccountData::ChangePvpTokens(int32_t delta, bool checkMax) {
    int32_t& tokens = CashSlot(Cash::INDEX_PVP_TOKENS);
    tokens = std::max(0, korv::AddWrapped(tokens, delta));
    if (checkMax) tokens = std::min(tokens, GetMaxTokens());
}

// Boosts of one type add up. LastDay is inclusive: a boost with LastDay 100 counts on day 100 and
// no longer on day 101. Expired entries are passed over, not removed.
int64_t AccountData::SumActiveBoosts(BoostTypes type) const {
    const int64_t today = DateTimeUtils::GetNowDayFrom0001YearUTC();
    int64_t sum = 0;
    for (const TempBoostData& boost : tempBoosts)
        if (boost.BoostType == type && boost.LastDay >= today) sum += boost.Value;
    return sum;
}

// Computed on each call, so the maximum drops by itself once a boost runs out: 10 with two boosts
// of 5 is 20, and 10 again after their last day.
int32_t AccountData::GetMaxEnergy() const {
    return korv::WrapToInt32(maxEnergy + SumActiveBoosts(BoostTypes::ENERGY_MAX));
}

int32_t AccountData::GetMaxTokens() const {
    return korv::WrapToInt32(maxTokens + SumActiveBoosts(BoostTypes::PVP_TOKENS_MAX));
}

int64_t AccountData::GetNextFillEnergyTimeBonus() const { return SumActiveBoosts(BoostTypes::ENERGY_FILL_TIME); }

int32_t AccountData::GetNextFillTokensTimeBonus() const {
    return korv::WrapToInt32(SumActiveBoosts(BoostTypes::PVP_TOKENS_FILL_TIME));
}

// Tests with >= because the energy can lie above the maximum, after a change without checkMax or
// when a boost has ended.
bool AccountData::IsEnergyFull() const { return CashSlot(Cash::INDEX_ENERGY) >= GetMaxEnergy(); }

bool AccountData::IsPvpTokensFull() const { return CashSlot(Cash::INDEX_PVP_TOKENS) >= GetMaxTokens(); }

}  // namespace KorvaneServer::GameData
