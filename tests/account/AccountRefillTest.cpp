// The timed refill of energy and PvP tokens over steps of the server clock.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/AccountUtils.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace {

using namespace KorvaneServer::GameData;

// Days and milliseconds are used side by side here: TODAY is a day number, and NOW is 1234 ms into
// that same day, so a boost dated TODAY and the server time agree on the day.
constexpr int64_t TODAY = 739000;
constexpr int64_t NOW = TODAY * 86400000LL + 1234;
// It has to equal the 60 second cooldown the fixture sets, because the expected next-fill times
// are built from multiples of it.
constexpr int64_t PERIOD = 60000;  // 60 s cooldown

// One refillable slot: its cash index, next-fill field, fill operation and parameters.
struct Slot {
    const char* name;
    size_t cashIndex;
    // A pointer to member lets one test body read and write either field through
    // account.*slot.nextFill, so energy and tokens go through the same cases.
    int64_t AccountData::*nextFill;
    bool (*fill)(AccountData&);
    BoostTypes fillTimeBoost;
};

const std::vector<Slot> SLOTS = {
    {"energy", 2, &AccountData::nextFillEnergyTime, &AccountUtils::FillEnergyByTime, BoostTypes::ENERGY_FILL_TIME},
    {"tokens", 3, &AccountData::nextFillTokensTime, &AccountUtils::FillPvpTokensByTime, BoostTypes::PVP_TOKENS_FILL_TIME},
};

class AccountRefillTest : public ::testing::Test {
protected:
    // Sets the device clock to the start of TODAY and the server clock to NOW. Both cooldowns and
    // both thresholds get equal values, so the expected numbers hold for either slot.
    AccountRefillTest() : clock_(TODAY * korv::DateTime::TICKS_PER_DAY), scoped_(clock_) {
        GameParameters::energyCooldownTimeInSeconds = 60;
        GameParameters::pvpTokensCooldownTimeInSeconds = 60;
        GameParameters::energyMaxTimeThreshold = 5000;
        GameParameters::pvpTokensMaxTimeThreshold = 5000;
        korv::Clock::SetServerTimeMillis(NOW);
    }
    // The parameters and the server time are static and would otherwise carry over into later
    // tests.
    ~AccountRefillTest() override {
        GameParameters::ResetForTests();
        korv::Clock::SetServerTimeMillis(0);
    }

    // Clears every cash entry before setting the one under test and gives both maxima the value 5.
    // A next value of 0 means that nothing is scheduled.
    static void Prepare(AccountData& account, const Slot& slot, int32_t balance, int64_t next) {
        account.cash = {0, 0, 0, 0, 0};
        account.cash[slot.cashIndex] = balance;
        account.maxEnergy = 5;
        account.maxTokens = 5;
        account.*slot.nextFill = next;
    }

    // scoped_ takes a reference to clock_, so clock_ must be declared first: it is then built
    // before scoped_ and destroyed after it.
    korv::ManualClock clock_;
    korv::ScopedClock scoped_;
};

TEST_F(AccountRefillTest, OneRefillAddsTheUnitsDueAndSchedulesTheNext) {
    struct Case {
        const char* name;
        int32_t balance;
        int64_t next;
        int32_t fillTimeBonus;
        bool result;
        int32_t balanceAfter;
        int64_t nextAfter;
    };
    // In the first row the fill time is 150 s past, so units fall due at 150, 90 and 30 s ago: 1 +
    // 3 = 4, and the next is 30 s ahead. With nothing scheduled a whole maximum is due: -3 + 5 =
    // 2, while 1 + 5 is capped at 5. A full balance clears the schedule to 0. The bonus row has a
    // period of 60 - 30 = 30 s, so units due 45 and 15 s ago give 2.
    const std::vector<Case> cases = {
        {"two and a half periods late", 1, NOW - 5 * PERIOD / 2, 0, true, 4, NOW + PERIOD / 2},
        {"nothing scheduled", 1, 0, 0, true, 5, 0},
        {"nothing scheduled, still not full", -3, 0, 0, true, 2, NOW + PERIOD},
        {"due now", 4, NOW, 0, true, 5, 0},
        {"ahead within the threshold", 1, NOW + 3000, 0, true, 2, NOW + 3000 + PERIOD},
        {"ahead beyond the threshold", 1, NOW + 600000, 0, false, 1, NOW + 600000},
        {"already full", 5, NOW - PERIOD, 0, true, 5, 0},
        {"fill-time bonus halves the period", 0, NOW - 3 * PERIOD / 4, 30, true, 2, NOW - 3 * PERIOD / 4 + PERIOD},
    };
    for (const Slot& slot : SLOTS)
        for (const Case& c : cases) {
            AccountData account;
            Prepare(account, slot, c.balance, c.next);
            if (c.fillTimeBonus) account.tempBoosts.push_back({slot.fillTimeBoost, c.fillTimeBonus, TODAY});
            EXPECT_EQ(slot.fill(account), c.result) << slot.name << ": " << c.name;
            EXPECT_EQ(account.cash[slot.cashIndex], c.balanceAfter) << slot.name << ": " << c.name;
            EXPECT_EQ(account.*slot.nextFill, c.nextAfter) << slot.name << ": " << c.name;
        }
}

TEST_F(AccountRefillTest, RefillsAcrossTimeSteps) {
    struct Step {
        int64_t advance;
        int32_t spend;
        int32_t balance;
        int64_t next;
    };
    // Each step starts from the balance and schedule the previous one left. In the third, the
    // clock stands at 57 + 150 = 207 s after NOW, so the units of 120 s and 180 s are due and the
    // next is at 240 s.
    const std::vector<Step> steps = {
        {0, 0, 1, NOW + PERIOD},                          // the first unit is due at once
        {PERIOD - 3000, 0, 2, NOW + 2 * PERIOD},          // a unit not yet due but within the threshold
        {5 * PERIOD / 2, 0, 4, NOW + 4 * PERIOD},         // one and a half periods late: two units
        {4 * PERIOD, 0, 5, 0},                            // full: nothing scheduled
        {PERIOD, 4, 5, 0},                                // spent while nothing was scheduled: refilled at once
    };
    for (const Slot& slot : SLOTS) {
        // The pass for the previous slot left the server time advanced, so it goes back to NOW.
        korv::Clock::SetServerTimeMillis(NOW);
        AccountData account;
        Prepare(account, slot, 0, NOW);
        int64_t now = NOW;
        for (size_t i = 0; i < steps.size(); ++i) {
            now += steps[i].advance;
            korv::Clock::SetServerTimeMillis(now);
            // The spending bypasses the account rules and leaves the next-fill time alone. In the
            // last step 5 - 4 = 1 therefore meets a schedule of 0, which refills to the maximum.
            account.cash[slot.cashIndex] -= steps[i].spend;
            // A failed fill ends the test here, since the later expectations depend on this step.
            ASSERT_TRUE(slot.fill(account));
            EXPECT_EQ(account.cash[slot.cashIndex], steps[i].balance) << slot.name << " step " << i;
            EXPECT_EQ(account.*slot.nextFill, steps[i].next) << slot.name << " step " << i;
        }
    }
}

TEST_F(AccountRefillTest, PeriodOfZeroOrLessIsRefusedAndChangesNothing) {
    struct Case {
        int32_t cooldown;
        int32_t bonus;
    };
    // The bonus is taken off the cooldown in seconds, so the rows give periods of 0, 0, -15 and
    // -5.
    for (const Slot& slot : SLOTS)
        for (const Case& c : std::vector<Case>{{0, 0}, {60, 60}, {30, 45}, {-5, 0}}) {
            GameParameters::energyCooldownTimeInSeconds = c.cooldown;
            GameParameters::pvpTokensCooldownTimeInSeconds = c.cooldown;
            AccountData account;
            Prepare(account, slot, 1, NOW - PERIOD);
            if (c.bonus) account.tempBoosts.push_back({slot.fillTimeBoost, c.bonus, TODAY});
            // A try block is used instead of a throw macro so that the message can be checked
            // along with the type.
            try {
                slot.fill(account);
                ADD_FAILURE() << slot.name << " " << c.cooldown << " - " << c.bonus << ": no error";
            } catch (const korv::InvalidDataException& e) {
                EXPECT_NE(std::string(e.what()).find("refill period is not positive"), std::string::npos) << e.what();
            }
            // The account starts one period late with room to fill, so a change made before the
            // period was checked would show here.
            EXPECT_EQ(account.cash[slot.cashIndex], 1);
            EXPECT_EQ(account.*slot.nextFill, NOW - PERIOD);
        }
}

}  // namespace
