// Cash, its charges and their reports, and the energy and PvP-token slots with
// their boosts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountReportLog.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BoostTypes;
using KorvaneServer::GameData::CashOperationType;
using Lines = std::vector<std::string>;

// A day number in whole days. Boost end days below are written relative to it, so TODAY - 1 is
// already over and TODAY still counts.
constexpr int64_t TODAY = 739000;

// The assertions below fix the order of the five cash slots: credits, parts, energy, PvP tokens,
// gold.
class AccountCashTest : public ::testing::Test {
protected:
    // Five ticks past midnight puts the clock inside the day, not on its boundary, so the current
    // day is still TODAY once the ticks are divided by TICKS_PER_DAY.
    AccountCashTest() : clock_(TODAY * korv::DateTime::TICKS_PER_DAY + 5), scopedClock_(clock_) {
        account.cash = {100, 50, 10, 0, 5};
    }

    // The scope below is built from this clock, so the clock must be declared first; it is then
    // also destroyed last.
    korv::ManualClock clock_;
    korv::ScopedClock scopedClock_;
    // Lobby, analytics and counter calls land in one list of lines, which lets a test check their
    // order across the three.
    korv::test::AccountReportLog reports;
    AccountData account;
};

TEST_F(AccountCashTest, ChargeReportsTheLobbyThenAnalyticsThenEachSpending) {
    // Slot by slot: 100 - 30 = 70, 50 - 50 = 0, 10 and 0 unchanged, 5 - 5 = 0. Reaching exactly
    // zero is allowed. The last argument marks the charge as spending, which is what brings the
    // counter lines.
    account.ChargeCash({30, 50, 0, 0, 5}, CashOperationType::CraftCard, 7, true);
    EXPECT_EQ(account.cash, (std::vector<int32_t>{70, 0, 10, 0, 0}));
    EXPECT_EQ(reports.lines, (Lines{"lobby cash changed", "analytics charge [30,50,0,0,5] CraftCard",
                                    "counter SpentCredits 30", "counter SpentParts 50", "counter SpentGold 5"}));
}

TEST_F(AccountCashTest, SpendingIsReportedOnlyForCreditsPartsAndGoldAboveZero) {
    struct Case {
        std::vector<int32_t> amount;
        bool isCashSpending;
        Lines counters;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5, 0, 0}, true, {}},                                      // energy records nothing
        {{0, 0, 0, -3, 0}, true, {}},                                     // nor do PvP tokens or negative slots
        {{10, 0, 0, 0, 1}, true, {"counter SpentCredits 10", "counter SpentGold 1"}},
        {{10, 5, 0, 0, 1}, false, {}},
    };
    for (const Case& c : cases) {
        account.cash = {100, 50, 10, 0, 5};
        // Account and log are shared by the cases, so both are put back before the next charge.
        reports.lines.clear();
        account.ChargeCash(c.amount, c.isCashSpending);
        // The lobby and analytics lines come first in these cases, spending or not. Without this
        // check the index and the iterator below could run past the end.
        ASSERT_GE(reports.lines.size(), 2u);
        // rfind with position 0 returns 0 just when the line starts with the given text.
        EXPECT_EQ(reports.lines[1].rfind("analytics charge", 0), 0u);
        EXPECT_EQ(Lines(reports.lines.begin() + 2, reports.lines.end()), c.counters) << reports.lines[1];
    }
}

TEST_F(AccountCashTest, NegativeCashStaysChargedAndNothingIsReported) {
    try {
        // Slot 1 falls to 50 - 60 = -10 and slot 2 to 10 - 20 = -10. The error comes after the
        // subtraction and before the reports, so the new amounts remain and the log stays empty.
        account.ChargeCash({30, 60, 20, 0, 0}, CashOperationType::CraftCard, -1, true);
        FAIL() << "no error";
    } catch (const korv::InvalidOperationException& e) {
        // The first negative slot is named.
        EXPECT_STREQ(e.what(), "Cash 1 became negative after operation! [-10]");
    }
    EXPECT_EQ(account.cash, (std::vector<int32_t>{70, -10, -10, 0, 5}));
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(AccountCashTest, AddSetAndTheShortForms) {
    account.AddCash({1, 2, 3, 4, 5}, CashOperationType::DailyReward, 3);
    EXPECT_EQ(account.cash, (std::vector<int32_t>{101, 52, 13, 4, 10}));
    // A negative amount is accepted and subtracts: 101 - 1 = 100.
    account.AddCash({-1, 0, 0, 0, 0});
    EXPECT_EQ(account.cash[0], 100);
    account.SetCash({9, 8, 7, 6, 5});
    EXPECT_EQ(account.cash, (std::vector<int32_t>{9, 8, 7, 6, 5}));
    // A pack charged whole pays its positive slots and grants its negative ones.
    account.ChargeCash({5, 0, 0, -10, 0}, false);
    // Taken from the amounts just set: 9 - 5 = 4 and 6 - (-10) = 16.
    EXPECT_EQ(account.cash, (std::vector<int32_t>{4, 8, 7, 16, 5}));
    // The two additions, the set and the charge notify the lobby once each. Analytics hears of the
    // charge alone, with "none" because no operation type was passed, and no counter follows since
    // spending is false.
    EXPECT_EQ(reports.lines, (Lines{"lobby cash changed", "lobby cash changed", "lobby cash changed",
                                    "lobby cash changed", "analytics charge [5,0,0,-10,0] none"}));
}

TEST_F(AccountCashTest, HasEnoughCashComparesEverySlot) {
    EXPECT_TRUE(account.HasEnoughCash({100, 50, 10, 0, 5}));
    // A negative price is met even by an empty slot, since 0 is not below -1.
    EXPECT_TRUE(account.HasEnoughCash({0, 0, 0, -1, 0}));
    EXPECT_FALSE(account.HasEnoughCash({0, 0, 0, 0, 6}));
    EXPECT_FALSE(account.HasEnoughCash({101, 0, 0, 0, 0}));
}

TEST_F(AccountCashTest, WithoutALobbyCashChangesRunNoCallback) {
    // The log stays installed for analytics and counters; only the lobby goes.
    LobbyCallbacks::SetCurrent(nullptr);
    account.AddCash({1, 0, 0, 0, 0});
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(AccountCashTest, AShortCashArrayIsRefusedAndChangesNothing) {
    EXPECT_THROW(account.AddCash({1, 2}), korv::ArgumentException);
    EXPECT_THROW(account.ChargeCash({1, 2, 3, 4}, true), korv::ArgumentException);
    EXPECT_THROW(account.HasEnoughCash({}), korv::ArgumentException);
    EXPECT_EQ(account.cash, (std::vector<int32_t>{100, 50, 10, 0, 5}));
    EXPECT_TRUE(reports.lines.empty());
    // Cash was not filled in on this account, so reaching for the energy slot fails on the index,
    // not on the argument check above.
    AccountData unset;
    EXPECT_THROW(unset.ChangeEnergy(5, false), korv::IndexOutOfRangeException);
}

TEST_F(AccountCashTest, EnergyAndTokensWithTheirBoosts) {
    struct Case {
        const char* name;
        int32_t start;
        int32_t delta;
        bool checkMax;
        std::vector<AccountData::TempBoostData> boosts;
        int32_t expected;
    };
    const auto boost = [](BoostTypes type, int32_t value, int64_t lastDay) {
        return AccountData::TempBoostData(type, value, lastDay);
    };
    // The cap is the base maximum plus the active ENERGY_MAX boosts. No case sets maxEnergy, so
    // the rows rest on its default of 100: 90 + 50 = 140 is cut to 100 + 20 = 120 with the boost.
    // The cap applies to the result whatever the sign of the change: 150 - 10 = 140 also drops to
    // 100.
    const std::vector<Case> cases = {
        {"never below zero", 10, -20, false, {}, 0},
        {"boost raises the cap", 90, 50, true, {boost(BoostTypes::ENERGY_MAX, 20, TODAY)}, 120},
        {"expired boost", 90, 50, true, {boost(BoostTypes::ENERGY_MAX, 20, TODAY - 1)}, 100},
        {"other boost kinds", 90, 50, true, {boost(BoostTypes::PVP_TOKENS_MAX, 20, TODAY)}, 100},
        {"no cap", 90, 50, false, {}, 140},
        {"already above the cap", 150, -10, true, {}, 100},
    };
    for (const Case& c : cases) {
        account.tempBoosts = c.boosts;
        account.cash[2] = c.start;
        account.ChangeEnergy(c.delta, c.checkMax);
        EXPECT_EQ(account.cash[2], c.expected) << c.name;
    }
    // Tokens use their own boost: the cap is 10 + 7 = 17, and the energy boost adds nothing. 15 is
    // therefore not full, and 15 + 5 = 20 is cut to 17.
    account.tempBoosts = {boost(BoostTypes::PVP_TOKENS_MAX, 7, TODAY + 3), boost(BoostTypes::ENERGY_MAX, 1, TODAY)};
    account.maxTokens = 10;
    account.cash[3] = 15;
    EXPECT_FALSE(account.IsPvpTokensFull());
    account.ChangePvpTokens(5, true);
    EXPECT_EQ(account.cash[3], 17);
    EXPECT_TRUE(account.IsPvpTokensFull());
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(AccountCashTest, FillTimeBonusesSumTheActiveBoosts) {
    account.tempBoosts = {
        {BoostTypes::ENERGY_FILL_TIME, 60, TODAY},
        {BoostTypes::ENERGY_FILL_TIME, 30, TODAY + 1},
        {BoostTypes::ENERGY_FILL_TIME, 1000, TODAY - 1},
        {BoostTypes::PVP_TOKENS_FILL_TIME, 15, TODAY},
    };
    // 60 + 30 = 90; the 1000 ended yesterday and the 15 belongs to tokens.
    EXPECT_EQ(account.GetNextFillEnergyTimeBonus(), 90);
    EXPECT_EQ(account.GetNextFillTokensTimeBonus(), 15);
    account.maxEnergy = 10;
    account.cash[2] = 10;
    EXPECT_TRUE(account.IsEnergyFull());
    // The boost ends with its last day.
    clock_.SetUtcTicks((TODAY + 1) * korv::DateTime::TICKS_PER_DAY);
    EXPECT_EQ(account.GetNextFillEnergyTimeBonus(), 30);
}

}  // namespace
