// The day rules of the daily reward, and the local daily-reward request that
// follows them: whether a reward is due today, the sequence restart after a
// missed day, and the season's list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/RewardRows.h"
#include "core/Clock.h"
#include "data/economy/DailyRewardsDB.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/operations/GetDailyRewardRequest.h"
#include "protocol/messages/responses/GetDailyRewardResponse.h"
#include "support/TableFixtures.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;

using Rating = AccountData::PlayerRating;

// The day number the clock is set to in SetUp. The tests place the last claim relative to it.
constexpr int32_t kToday = 739'000;

// Season 0: rewards 11, 12, 13; season 1: reward 21. Reward groups 11 to 21
// each give credits equal to their id.
class DailyRewardDayRulesTest : public ::testing::Test {
protected:
    // A reward is due only if several things come together: a calendar, the switch, a clock and an
    // account whose last claim is not today. All but the last claim are prepared here, so each
    // test sets only the ratings it is about.
    void SetUp() override {
        AccountUtils::ResetForTests();
        std::vector<ValuesMap> rows;
        const std::vector<std::vector<int32_t>> seasons = {{11, 12, 13}, {21}};
        int32_t id = 0;
        // The position in the nested list gives season and day. Braced lists are evaluated from
        // left to right, so the name built after ++id already uses the new id.
        for (size_t s = 0; s < seasons.size(); ++s)
            for (size_t d = 0; d < seasons[s].size(); ++d)
                rows.push_back(ValuesMap{{"id", ++id},
                                               {"str_id", "day_" + std::to_string(id)},
                                               {"reward_id", seasons[s][d]},
                                               {"day", static_cast<int32_t>(d)},
                                               {"season", static_cast<int32_t>(s)}});
        korv::testing::FillTable<KorvaneServer::GameData::DailyRewardsDB>(rows);
        using KorvaneServer::GameData::RewardType;
        // The amount equals the group id, so the credits in an answer tell which calendar entry
        // was paid out.
        korv::testing::FillRewards({{1, 11, RewardType::Credits, 11}, {2, 12, RewardType::Credits, 12},
                                    {3, 13, RewardType::Credits, 13}, {4, 21, RewardType::Credits, 21}});
        GameParameters::isDailyRewardAvailable = 1;
        korv::Clock::SetServerTimeMillis(int64_t{kToday} * 86'400'000 + 1000);
        // The session owns the account, and account_ is only a plain pointer into it. The local
        // request finds the same account there, so ratings set by a test reach it. The pointer is
        // dead once TearDown resets the session.
        KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>());
        account_ = KorvaneServer::BattleSession::account();
    }
    void TearDown() override {
        KorvaneServer::BattleSession::ResetForTests();
        GameParameters::ResetForTests();
        KorvaneServer::GameData::DailyRewardsDB::Instance().Clear();
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
        AccountUtils::ResetForTests();
    }

    void Set(Rating rating, int32_t value) { AccountUtils::SetAccountRating(*account_, rating, value); }
    int32_t Get(Rating rating) const { return AccountUtils::GetAccountRating(*account_, rating); }

    AccountData* account_ = nullptr;
};

TEST_F(DailyRewardDayRulesTest, AClaimTodayLeavesNothingDueAndAPlainAnswer) {
    // Day 1 of season 0 holds reward 12, so the -1 below comes from the date of the last claim and
    // not from a missing entry.
    Set(Rating::LastRewardDay, kToday);
    Set(Rating::LoginSequenseLength, 1);
    EXPECT_FALSE(AccountUtils::IsDailyRewardAvailable(*account_));
    EXPECT_EQ(AccountUtils::GetCurrentDailyReward(*account_), -1);
    const auto answer = KorvaneServer::Operations::GetDailyRewardRequest().ExecuteLocal();
    EXPECT_EQ(answer->GetClassInfo().name, "AbstractResponse");
}

TEST_F(DailyRewardDayRulesTest, AClaimYesterdayMakesTheSequencesDayDue) {
    Set(Rating::LastRewardDay, kToday - 1);
    // Sequence length 2 is the index of the third day, which holds reward 13.
    Set(Rating::LoginSequenseLength, 2);
    EXPECT_TRUE(AccountUtils::IsDailyRewardAvailable(*account_));
    EXPECT_EQ(AccountUtils::GetCurrentDailyReward(*account_), 13);
    const auto answer = KorvaneServer::Operations::GetDailyRewardRequest().ExecuteLocal();
    const auto& reward = dynamic_cast<const KorvaneServer::Operations::GetDailyRewardResponse&>(*answer);
    ASSERT_TRUE(reward.reward);
    // The first cash entry is the credits. If the reward had no cash, at(0) on the empty default
    // would throw and fail the test, where an unchecked access would be undefined.
    EXPECT_EQ(reward.reward->cash.value_or(std::vector<int32_t>()).at(0), 13);
    // Day 2 was the last of season 0, so the claim inside the request moves the account on to day
    // 0.
    EXPECT_EQ(reward.nextRewardDay, 0);
}

TEST_F(DailyRewardDayRulesTest, TwoMissedDaysRestartTheSeasonOnlyWhenSwitchedOn) {
    Set(Rating::LoginRewardSeason, 0);
    // The last claim two days back means that yesterday was missed. With the switch off the
    // sequence still goes on at day 2, reward 13.
    Set(Rating::LastRewardDay, kToday - 2);
    Set(Rating::LoginSequenseLength, 2);
    EXPECT_EQ(AccountUtils::GetCurrentDailyReward(*account_), 13);
    GameParameters::resetDailyRewardAfter24h = 1;
    // This look also writes: it sets the sequence back to day 0 in the account before it picks
    // reward 11. The order of the checks matters, as the ratings below show the reset only after
    // this call.
    EXPECT_EQ(AccountUtils::GetCurrentDailyReward(*account_), 11);
    EXPECT_EQ(Get(Rating::LoginSequenseLength), 0);
    EXPECT_EQ(Get(Rating::LoginRewardSeason), 0);
}

TEST_F(DailyRewardDayRulesTest, OutsideTheCalendarNothingIsDue) {
    // Yesterday's claim makes the date rule pass, so the -1 results can only come from the
    // calendar's bounds.
    Set(Rating::LastRewardDay, kToday - 1);
    // The seasons are 0 and 1, so 2 is the first one outside. It gives an empty list, not an
    // error.
    Set(Rating::LoginRewardSeason, 2);
    EXPECT_TRUE(AccountUtils::GetCurrentDailyRewardsSeasonItems(*account_).empty());
    EXPECT_EQ(AccountUtils::GetCurrentDailyReward(*account_), -1);
    Set(Rating::LoginRewardSeason, 1);
    // Season 1 has one day, so index 1 lies just past its end while the season's list itself is
    // still found.
    Set(Rating::LoginSequenseLength, 1);
    EXPECT_EQ(AccountUtils::GetCurrentDailyRewardsSeasonItems(*account_), std::vector<int32_t>{21});
    EXPECT_EQ(AccountUtils::GetCurrentDailyReward(*account_), -1);
}

TEST_F(DailyRewardDayRulesTest, SwitchedOffNothingIsDue) {
    GameParameters::isDailyRewardAvailable = 0;
    // With the switch on, this claim date would make a reward due, so the switch alone decides the
    // result.
    Set(Rating::LastRewardDay, kToday - 1);
    EXPECT_FALSE(AccountUtils::IsDailyRewardAvailable(*account_));
}

}  // namespace
