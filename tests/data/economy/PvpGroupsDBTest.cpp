/*
 * Checks how a rating leads to a PvP group, how a group maps to a league, and what rewards and
 * settings a league gives. Ratings are resolved through the account code, which reads the groups
 * table, while league queries go directly to the leagues table. Rewards also depend on whether the
 * PvP event runs, which is decided by the global server time and a global game parameter. Tests
 * set these before they query, and the fixture puts them back so that later tests are not
 * affected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PvpGroupsDB.h"
#include "data/economy/PvpLeaguesDB.h"
#include "data/tables/GameParameters.h"

using namespace KorvaneServer::GameData;
using korv::testing::FillRows;

namespace {

// Milliseconds in a day: 24 * 3600 * 1000.
constexpr int64_t kDay = 86400000;

PvpGroupData Group(int32_t id, int32_t groupIndex, int32_t subgroupIndex, int32_t requiredRating) {
    PvpGroupData row;
    row.id = id;
    row.groupIndex = groupIndex;
    row.subgroupIndex = subgroupIndex;
    row.requiredRating = requiredRating;
    // The two credit rewards differ so that a result tells which one was chosen.
    row.victoryCreditsReward = 10;
    row.eventVictoryCreditsReward = 25;
    return row;
}

PvpLeaguesData League(int32_t id, int32_t league, int32_t amountType, int32_t amountValue) {
    PvpLeaguesData row;
    row.id = id;
    row.league = league;
    row.leagueNameKey = "league_" + std::to_string(league);
    row.leagueIconKey = "icon_" + std::to_string(league);
    row.playersAmountType = amountType;
    row.playersAmountValue = amountValue;
    // A different hundred per column plus the league number makes a result readable: 302 is the
    // loose reward of league 2, and 404 the season reward of league 4.
    row.victoryReward = 100 + league;
    row.victorySpecialReward = 200 + league;
    row.looseReward = 300 + league;
    row.seasonReward = 400 + league;
    row.tokenCost = league + 1;
    row.canPlayWithOnlyRealPlayers = league > 2;
    return row;
}

// Groups listed from the highest required rating down; the next higher group has the id one below.
const std::vector<PvpGroupData> kGroups = {Group(1, 2, 0, 1000), Group(2, 1, 4, 600), Group(3, 1, 0, 200),
                                           Group(4, 0, 3, 0)};

// Adds to the table cleanup the restoring of the server time and game parameters, which are global
// and would otherwise leak into other tests.
class PvpTablesTest : public korv::testing::EconomyTableTest<PvpGroupsDB, PvpLeaguesDB> {
protected:
    void TearDown() override {
        korv::Clock::SetServerTimeMillis(savedServerTime_);
        GameParameters::ResetForTests();
        // This override hides the base version, so it has to be called here, or the tables would
        // keep their rows.
        EconomyTableTest::TearDown();
    }
    // Today is server day 500; the PvP event runs while the day is below pvpEventEndDay.
    static void SetEventEndDay(int32_t endDay) {
        // The extra 1234 ms put the moment inside day 500 instead of on its first millisecond.
        korv::Clock::SetServerTimeMillis(500 * kDay + 1234);
        GameParameters::pvpEventEndDay = endDay;
    }

private:
    // Read when the fixture is constructed, which happens before a test body can change the time.
    int64_t savedServerTime_ = korv::Clock::ServerTimeMillis();
};

TEST_F(PvpTablesTest, LeagueOfAGroup) {
    struct Case {
        int32_t groupIndex, subgroupIndex, league;
    };
    // Group 0 is league 0 whatever the subgroup. Above it the cases follow five leagues per group:
    // (group - 1) * 5 + subgroup + 1, so group 3 with subgroup 2 gives 10 + 2 + 1 = 13.
    const std::vector<Case> cases = {{0, 0, 0}, {0, 4, 0}, {1, 0, 1}, {1, 4, 5}, {2, 0, 6}, {3, 2, 13}};
    for (const Case& c : cases)
        EXPECT_EQ(Group(1, c.groupIndex, c.subgroupIndex, 0).GetLeague(), c.league)
            << "group " << c.groupIndex << ", subgroup " << c.subgroupIndex;
}

TEST_F(PvpTablesTest, GroupOfARatingAndTheSpanToTheNextGroup) {
    FillRows<PvpGroupsDB>(kGroups);
    struct Case {
        int32_t rating;
        int32_t groupId;
        int32_t span;
    };
    // The span belongs to the group and not to the place of the rating within it: 999 and 600 both
    // give 400. A result of -1 says that there is no higher group to reach.
    const std::vector<Case> cases = {
        {5000, 1, -1},  // the top group has no row with id 0
        {1000, 1, -1},  // exactly the required rating
        {999, 2, 400},  // 1000 - 600
        {600, 2, 400},
        {200, 3, 400},  // 600 - 200
        {0, 4, 200},    // 200 - 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccountData::GetPvpGroup(c.rating).id, c.groupId) << "rating " << c.rating;
        EXPECT_EQ(AccountData::GetPvpGroupRatingScoresCount(c.rating), c.span) << "rating " << c.rating;
    }
    // Having no higher group is a normal result and must not be logged as an error.
    EXPECT_TRUE(log_.Messages(LogLevel::Error).empty());

    AccountData account;
    // The member versions use the rating stored in the account: 650 falls into row 2, group 1 with
    // subgroup 4, which is league 5.
    account.pvpRating = 650;
    EXPECT_EQ(account.GetPvpGroup().id, 2);
    EXPECT_EQ(account.GetPvpGroup().GetLeague(), 5);
}

TEST_F(PvpTablesTest, RatingBelowEveryGroupIsLoggedAndGivesAnEmptyGroup) {
    FillRows<PvpGroupsDB>(std::vector{Group(1, 2, 0, 1000), Group(2, 1, 0, 200)});
    // The result is a group with zeros and not an exception, so a caller can recognise the failure
    // by id 0.
    const PvpGroupData group = AccountData::GetPvpGroup(-5);
    EXPECT_EQ(group.id, 0);
    EXPECT_EQ(group.requiredRating, 0);
    EXPECT_EQ(group.victoryCreditsReward, 0);
    EXPECT_EQ(log_.Messages(LogLevel::Error),
              (std::vector<std::string>{"Not found pvp group for rating: -5, groups count=2"}));
    // Cleared so that the message found below must come from the span query, which has to log the
    // failed lookup as well as return -1.
    log_.Clear();
    EXPECT_EQ(AccountData::GetPvpGroupRatingScoresCount(-5), -1);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Not found pvp group for rating: -5"));
}

TEST_F(PvpTablesTest, LowGroupComparesWithTheMinimumGroupRow) {
    FillRows<PvpGroupsDB>(kGroups);
    // The bound is included: a rating equal to the 200 required by row 3 still counts as low, and
    // 201 does not.
    GameParameters::pvpMinimumGroupId = 3;  // required rating 200
    EXPECT_TRUE(AccountData::IsLowPvpGroup(199));
    EXPECT_TRUE(AccountData::IsLowPvpGroup(200));
    EXPECT_FALSE(AccountData::IsLowPvpGroup(201));
    // A minimum group that is not in the table raises; it is not treated as "not low".
    GameParameters::pvpMinimumGroupId = 9;
    EXPECT_THROW(AccountData::IsLowPvpGroup(0), korv::KeyNotFoundException);
}

TEST_F(PvpTablesTest, WinRewardsFollowThePvpEvent) {
    FillRows<PvpLeaguesDB>(std::vector{League(1, 3, 1, 10)});
    const PvpLeaguesDB& leagues = PvpLeaguesDB::Instance();
    const PvpGroupData group = Group(1, 1, 0, 0);
    struct Case {
        int32_t endDay;
        int32_t ordinary, special, groupCredits;
    };
    // Today is day 500, so an end day of 501 still runs and 500 does not. The flag true gives the
    // ordinary reward of 103 in any case. False gives the special 203 only while the event runs
    // and falls back to 103 afterwards.
    const std::vector<Case> cases = {
        {501, 103, 203, 25},  // the event runs
        {500, 103, 103, 10},  // its last day has passed
        {0, 103, 103, 10},
    };
    for (const Case& c : cases) {
        SetEventEndDay(c.endDay);
        EXPECT_EQ(leagues.GetWinRewardForLeague(3, true), c.ordinary) << c.endDay;
        EXPECT_EQ(leagues.GetWinRewardForLeague(3, false), c.special) << c.endDay;
        EXPECT_EQ(group.GetReward(), c.groupCredits) << c.endDay;
    }
}

TEST_F(PvpTablesTest, LeagueLookupsUseTheFirstRowOfALeagueAndDefaultsForAMissingOne) {
    // A second row for league 2 with a reward of its own. It is loaded last, so the lookup must
    // still return 302 from the earlier row and not 999.
    PvpLeaguesData shadowed = League(9, 2, 1, 10);
    shadowed.looseReward = 999;
    FillRows<PvpLeaguesDB>(std::vector{League(1, 4, 2, 0), League(2, 2, 1, 50), League(3, 5, 1, 30), shadowed});
    const PvpLeaguesDB& leagues = PvpLeaguesDB::Instance();
    EXPECT_EQ(leagues.GetLooseRewardForLeague(2), 302);
    EXPECT_EQ(leagues.GetLeagueImagePath(2), "icon_2");
    EXPECT_EQ(leagues.GetTokenCost(5), 6);
    EXPECT_TRUE(leagues.CanLeaguePlayWithOnlyRealPlayers(5));
    EXPECT_EQ(leagues.GetLeagueTextKey(4), std::optional<std::string>("league_4"));

    // The fallback for an unknown league depends on the query: -1 for rewards, an empty path, a
    // cost of 0, false, or no text key. A caller that adds up rewards has to handle the -1 itself.
    EXPECT_EQ(leagues.GetWinRewardForLeague(7, true), -1);
    EXPECT_EQ(leagues.GetLooseRewardForLeague(7), -1);
    EXPECT_EQ(leagues.GetLeagueImagePath(7), "");
    EXPECT_EQ(leagues.GetTokenCost(7), 0);
    EXPECT_FALSE(leagues.CanLeaguePlayWithOnlyRealPlayers(7));
    EXPECT_EQ(leagues.GetLeagueTextKey(7), std::nullopt);

    // Row 1 has amount type 2 and is left out; the other three have type 1, which is the absolute
    // one.
    std::vector<int32_t> absolute;
    for (const PvpLeaguesData* row : leagues.GetLeaguesOfAmountType(KorvaneServer::LeagueAmountType::Absolute))
        absolute.push_back(row->id);
    EXPECT_EQ(absolute, (std::vector<int32_t>{3, 2, 9}));  // by league descending, equal leagues in table order
    // League 4 is missing here too, so its row of amount type 2 does not count, while the
    // duplicate league 2 stays in twice. The highest and lowest league below fit the same list.
    EXPECT_EQ(leagues.GetLeaguesByDesc(), (std::vector<int32_t>{5, 2, 2}));
    EXPECT_EQ(leagues.GetHighestLeague(), 5);
    EXPECT_EQ(leagues.GetLowestLeague(), 2);
    // Two rows of league 2.
    EXPECT_THROW(leagues.GetLeagueRewards(), korv::ArgumentException);
}

TEST_F(PvpTablesTest, LeagueRewardsAndTheEmptyTable) {
    FillRows<PvpLeaguesDB>(std::vector{League(1, 4, 2, 0), League(2, 1, 1, 50)});
    const korv::Dictionary<int32_t, int32_t> rewards = PvpLeaguesDB::Instance().GetLeagueRewards();
    // Unlike the descending list, the rewards include the row of amount type 2, and the keys
    // follow table order.
    EXPECT_EQ(rewards.Keys(), (std::vector<int32_t>{4, 1}));
    EXPECT_EQ(rewards.Values(), (std::vector<int32_t>{404, 401}));

    PvpLeaguesDB::Instance().Clear();
    // Without rows there is no highest or lowest league to return, so both raise, whereas the
    // rewards simply come back empty.
    EXPECT_THROW(PvpLeaguesDB::Instance().GetHighestLeague(), korv::InvalidOperationException);
    EXPECT_THROW(PvpLeaguesDB::Instance().GetLowestLeague(), korv::InvalidOperationException);
    EXPECT_TRUE(PvpLeaguesDB::Instance().GetLeagueRewards().empty());
}

}  // namespace
