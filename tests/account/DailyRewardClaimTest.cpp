// The bookkeeping after a daily-reward claim, the counters that do nothing,
// and the registration-date tests of the veteran status.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "data/economy/DailyRewardsDB.h"
#include "data/tables/GameParameters.h"
#include "support/TableFixtures.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using Rating = AccountData::PlayerRating;

// A day number: the server time in milliseconds divided by 86,400,000. Claims store it in
// LastRewardDay.
constexpr int32_t kToday = 739'000;

// Season 0 has three days, season 1 one day.
class DailyRewardClaimTest : public ::testing::Test {
protected:
    void SetUp() override {
        AccountUtils::ResetForTests();
        std::vector<ValuesMap> rows;
        // Pairs of season and day. They get the ids 1 to 4 and the rewards 11 to 14, so season 0
        // is {11, 12, 13} and season 1 is {14}.
        const std::vector<std::pair<int32_t, int32_t>> seasonDays = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
        int32_t id = 0;
        for (auto [season, day] : seasonDays) {
            ++id;
            rows.push_back(ValuesMap{{"id", id}, {"str_id", "day_" + std::to_string(id)}, {"reward_id", 10 + id},
                                     {"day", day}, {"season", season}});
        }
        korv::testing::FillTable<KorvaneServer::GameData::DailyRewardsDB>(rows);
        // One second into the day, so the division by 86,400,000 gives exactly kToday.
        korv::Clock::SetServerTimeMillis(int64_t{kToday} * 86'400'000 + 1000);
    }
    void TearDown() override {
        AccountUtils::ResetForTests();
        KorvaneServer::GameData::DailyRewardsDB::Instance().Clear();
    }
};

TEST_F(DailyRewardClaimTest, AClaimMovesToTheNextDayOrSeasonAndTheLastSeasonRepeats) {
    struct Case {
        const char* name;
        int32_t day;
        int32_t season;
        int32_t nextDay;
        int32_t nextSeason;
    };
    // Season 0 has days 0 to 2. A claim on day 2 would lead to day 3, which does not exist, so the
    // account goes to day 0 of season 1. Season 1 is the last one and starts over. Season 5 is
    // brought back to 1 and season -1 to 0, both at day 0.
    const std::vector<Case> cases = {
        {"next day", 0, 0, 1, 0},
        {"last day of a season", 2, 0, 0, 1},
        {"last day of the last season", 0, 1, 0, 1},
        {"past the calendar", 0, 5, 0, 1},
        {"negative season", 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        AccountData account;
        // The ratings are written straight into the array and read back through GetAccountRating,
        // so the claim is the only code under test that changes them.
        account.ratings[static_cast<int>(Rating::LoginSequenseLength)] = c.day;
        account.ratings[static_cast<int>(Rating::LoginRewardSeason)] = c.season;
        AccountUtils::OnDailyReward(account);
        EXPECT_EQ(AccountUtils::GetAccountRating(account, Rating::LoginSequenseLength), c.nextDay) << c.name;
        EXPECT_EQ(AccountUtils::GetAccountRating(account, Rating::LoginRewardSeason), c.nextSeason) << c.name;
        // Every claim stamps the current day, also when the stored season was out of range. The
        // day rules use this stamp to decide whether a reward is due.
        EXPECT_EQ(AccountUtils::GetAccountRating(account, Rating::LastRewardDay), kToday) << c.name;
    }
}

TEST_F(DailyRewardClaimTest, WithoutACalendarTheSeasonStaysAtZero) {
    // Both steps matter: a calendar that was already built would survive the emptied table. With
    // zero seasons the last index would be -1, and the expected 0 shows that this never reaches
    // the account.
    KorvaneServer::GameData::DailyRewardsDB::Instance().Clear();
    AccountUtils::ResetForTests();
    AccountData account;
    AccountUtils::OnDailyReward(account);
    EXPECT_EQ(AccountUtils::GetAccountRating(account, Rating::LoginRewardSeason), 0);
    EXPECT_EQ(AccountUtils::GetAccountRating(account, Rating::LoginSequenseLength), 0);
}

TEST(AccountCounters, TheBuyLootboxAndShardCountersChangeNothing) {
    AccountData account;
    // A value other than zero, so that a counter which overwrites or clears the entry is noticed
    // as well as one that adds to it.
    account.ratings[3] = 4;
    AccountUtils::ChangeBuyCounter(account, 3, 5);
    AccountUtils::ChangeLootboxCounter(account, 3, 5);
    AccountUtils::ChangeShardsCounter(account, 3, 5);
    // The whole array is compared, which also catches a write to a different index.
    std::vector<int32_t> expected(AccountData::RATINGS_COUNT, 0);
    expected[3] = 4;
    EXPECT_EQ(account.ratings, expected);
}

TEST(VeteranDates, ARegistrationDateOrdersAtOrBeforeTheDate) {
    struct Case {
        std::string registered;
        bool veteran;
    };
    // The date itself still counts and the next day does not. An empty date is no veteran,
    // although as text it would sort before every date. A date followed by a time sorts after the
    // bare date, so the last case fails even on the same day.
    const std::vector<Case> cases = {
        {"2015-10-28", true}, {"2015-10-29", false}, {"2014-01-01", true}, {"", false}, {"2015-10-28 10:00", false}};
    for (const Case& c : cases)
        EXPECT_EQ(AccountUtils::IsRegisteredBy(c.registered, AccountUtils::OLD_VETERAN_DATE), c.veteran) << c.registered;
}

TEST(VeteranDates, TheNewVeteranDateIsTheLocalDateDaysInGameAgo) {
    struct Case {
        int year, month, day, hour;
        int64_t offsetHours;
        int32_t days;
        std::string expected;
    };
    // The days are taken off the local date. In the second case 23:00 plus 2 hours is 01:00 on the
    // 11th, and one day less is the 10th; counting from the unshifted time would give the 9th. The
    // third case steps back into a leap day.
    const std::vector<Case> cases = {
        {2026, 3, 10, 12, 0, 100, "2025-11-30"},
        {2026, 3, 10, 23, 2, 1, "2026-03-10"},  // local time is already the 11th
        {2024, 3, 1, 0, 0, 1, "2024-02-29"},
    };
    for (const Case& c : cases) {
        // Both arguments are in ticks: the time first, then the offset of local time from it. The
        // clock is declared before the scope that uses it and so is destroyed after it.
        korv::ManualClock clock(korv::DateTime::FromParts(c.year, c.month, c.day, c.hour).ticks,
                                c.offsetHours * 3600 * korv::DateTime::TICKS_PER_SECOND);
        korv::ScopedClock scope(clock);
        GameParameters::veteranDaysInGame = c.days;
        EXPECT_EQ(AccountUtils::GetNewVeteranDate(), c.expected);
    }
    // The parameter is static and this test has no fixture to restore it, so it is reset here for
    // the tests that follow.
    GameParameters::ResetForTests();
}

}  // namespace
