// The PvP league and rank and their change event.

#include <gtest/gtest.h>

#include <vector>

#include "account/AccountData.h"

namespace {

using KorvaneServer::GameData::AccountData;

// Each row sets the three stored values, calls UpdatePvpData once and checks the values and the
// number of events. An argument of -1 leaves its field alone: "rank only" keeps league 3 while
// rank goes from 120 to 90. Zero is a real league, not a skip. The cached league is filled only
// while it is 0, so 2 stays 2 when the league moves to 5, and filling it from 0 to 4 raises no
// event by itself.
TEST(AccountPvpDataTest, UpdatePvpData) {
    struct Case {
        const char* name;
        int32_t league, rank, cachedLeague;
        int32_t newLeague, newRank;
        int32_t expectedLeague, expectedRank, expectedCachedLeague;
        int raised;
    };
    const std::vector<Case> cases = {
        {"nothing new", 0, 0, 0, -1, -1, 0, 0, 0, 0},
        {"fresh account", 0, 0, 0, 3, 120, 3, 120, 3, 1},
        {"same values", 3, 120, 3, 3, 120, 3, 120, 3, 0},
        {"rank only", 3, 120, 3, -1, 90, 3, 90, 3, 1},
        {"cached league kept", 3, 120, 2, 5, -1, 5, 120, 2, 1},
        {"cached league filled without a change", 4, 1, 0, 4, 1, 4, 1, 4, 0},
        {"league back to zero", 2, 1, 2, 0, 1, 0, 1, 2, 1},
    };
    for (const Case& c : cases) {
        AccountData account;
        account.league = c.league;
        account.rank = c.rank;
        account.cachedLeague = c.cachedLeague;
        int raised = 0;
        // The handler is added after the fields are set directly, and account and counter are new
        // for each row, so the count covers this one update.
        account.OnPvpDataChanged.Add([&raised] { ++raised; });
        account.UpdatePvpData(c.newLeague, c.newRank);
        EXPECT_EQ(account.GetLeague(), c.expectedLeague) << c.name;
        EXPECT_EQ(account.rank, c.expectedRank) << c.name;
        EXPECT_EQ(account.GetCachedLeague(), c.expectedCachedLeague) << c.name;
        EXPECT_EQ(raised, c.raised) << c.name;
    }
}

TEST(AccountPvpDataTest, RatingAccessor) {
    AccountData account;
    account.pvpRating = 1450;
    EXPECT_EQ(account.GetPvpRating(), 1450);
}

}  // namespace
