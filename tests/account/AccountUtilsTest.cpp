// Adding cards and the rating counters, with what they report.

#include <gtest/gtest.h>

#include "account/AccountUtils.h"
#include "account/AnalyticsService.h"
#include "core/Log.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using A = AccountData;
using Rating = A::PlayerRating;

// A first card goes to the added hook and a repeated one to the modified hook, never both. The
// hook sees the record after the change, so adding 3 to the 2 held gives "modify 7x5".
TEST(AccountUtils, AddAccountCardGrowsOrCreatesTheRecordAndCallsTheMatchingHook) {
    A account;
    account.id = 42;
    std::vector<std::string> calls;
    auto modified = [&](const A::AccountCard& c) {
        calls.push_back("modify " + std::to_string(c.cardId) + "x" + std::to_string(c.count));
    };
    auto added = [&](const A::AccountCard& c) {
        calls.push_back("add " + std::to_string(c.cardId) + "x" + std::to_string(c.count));
    };
    AccountUtils::AddAccountCard(account, 7, 2, modified, added);
    AccountUtils::AddAccountCard(account, 3, 1, modified, added);
    AccountUtils::AddAccountCard(account, 7, 3, modified, added);
    EXPECT_EQ(calls, (std::vector<std::string>{"add 7x2", "add 3x1", "modify 7x5"}));
    // Keys come back in the order the cards were first added, and growing a record does not move
    // it.
    EXPECT_EQ(account.cardsOwned.Keys(), (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(account.cardsOwned.At(7), A::AccountCard(7, 5));
}

// The first call has no operation type and must leave the log empty, although it still adds its
// cards.
TEST(AccountUtils, AddAccountCardLogsOnlyWithAnOperationType) {
    CapturingLogSink log;
    A account;
    account.id = 42;
    AccountUtils::AddAccountCard(account, 7, 2);
    EXPECT_TRUE(log.Lines().empty());
    AccountUtils::AddAccountCard(account, 7, 1, AccountUtils::CashOperationType::PromoCode);
    // The logged count is the amount added by this call, 1, and not the new total of 3.
    EXPECT_EQ(log.Messages(LogLevel::Info),
              std::vector<std::string>{"Card added: account: 42; card_id: 7; count: 1; operation: PromoCode"});
    EXPECT_EQ(account.cardsOwned.At(7).count, 3);
}

class AccountRatingTest : public ::testing::Test {
protected:
    // Declared before the scope that refers to it, so that it is built first and destroyed last.
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scope{analytics};
    A account;
};

TEST_F(AccountRatingTest, ChangeAddsInRangeAndAlwaysReports) {
    AccountUtils::ChangeAccountRating(account, Rating::PvPMatches, 3);
    AccountUtils::ChangeAccountRating(account, Rating::PvPMatches, -1);
    // Ids 20 and -1 lie outside the 15 ratings. They change nothing but are still reported.
    AccountUtils::ChangeAccountRating(account, static_cast<Rating>(20), 5);
    AccountUtils::ChangeAccountRating(account, static_cast<Rating>(-1), 5);
    EXPECT_EQ(account.ratings[3], 2);
    // Comparing the whole array, and not just entry 3, would reveal a stray write by the two calls
    // out of range.
    std::vector<int32_t> expected(15, 0);
    expected[3] = 2;
    EXPECT_EQ(account.ratings, expected);
    EXPECT_EQ(analytics.ratingChanges, (std::vector<Rating>{Rating::PvPMatches, Rating::PvPMatches,
                                                            static_cast<Rating>(20), static_cast<Rating>(-1)}));
}

TEST_F(AccountRatingTest, GetGivesZeroOutsideTheArray) {
    // Index 14 is the last entry, so 15 in the table below checks the first id past the end.
    account.ratings[14] = 9;
    struct Case {
        int32_t id;
        int32_t expected;
    };
    for (const Case& c : std::vector<Case>{{14, 9}, {0, 0}, {15, 0}, {-1, 0}, {1000, 0}})
        EXPECT_EQ(AccountUtils::GetAccountRating(account, static_cast<Rating>(c.id)), c.expected) << c.id;
    // Reading a rating must not be reported, whether or not the id is in range.
    EXPECT_TRUE(analytics.ratingChanges.empty());
}

TEST_F(AccountRatingTest, SetChangesByTheDifferenceAndReportsOnce) {
    account.ratings[2] = 10;
    // Going from 10 to 4 is a change of -6, passed on as one report and not as a reset followed by
    // an addition.
    AccountUtils::SetAccountRating(account, Rating::SurvivalMaxWave, 4);
    EXPECT_EQ(account.ratings[2], 4);
    AccountUtils::SetAccountRating(account, Rating::Count, 4);
    EXPECT_EQ(analytics.ratingChanges, (std::vector<Rating>{Rating::SurvivalMaxWave, Rating::Count}));
    AccountUtils::SetAccountRating(account, Rating::Skulls, INT32_MIN);
    EXPECT_EQ(account.ratings[0], INT32_MIN);
    // The difference from INT32_MIN to INT32_MAX is 4294967295, too large for int32_t, yet the
    // stored value must be exact. Modulo 2^32 that difference is -1, and INT32_MIN - 1 wraps to
    // INT32_MAX.
    AccountUtils::SetAccountRating(account, Rating::Skulls, INT32_MAX);
    EXPECT_EQ(account.ratings[0], INT32_MAX);
}

TEST(AccountServices, ReportsGoNowhereUntilAServiceIsInstalled) {
    A account;
    AccountUtils::ChangeAccountRating(account, Rating::Skulls, 1);
    RecordingAnalyticsService analytics;
    {
        // The service is installed only until the closing brace. All three changes reach the
        // rating, but just the middle one is recorded.
        ScopedAnalyticsService scope(analytics);
        AccountUtils::ChangeAccountRating(account, Rating::Skulls, 1);
    }
    AccountUtils::ChangeAccountRating(account, Rating::Skulls, 1);
    EXPECT_EQ(analytics.ratingChanges.size(), 1u);
    EXPECT_EQ(account.ratings[0], 3);
}

}  // namespace
