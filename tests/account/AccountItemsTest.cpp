// Lootboxes, shards, runes and the personal tournaments' keys and points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountReportLog.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/tables/RunesDB.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PersonalTournamentState;
using Runes = korv::Dictionary<int32_t, int32_t>;
using Lines = std::vector<std::string>;

TEST(AccountItemsTest, LootboxesAndShardsCountEachId) {
    AccountData account;
    account.lootboxes[4] = 2;
    // Each occurrence adds one: 4 goes from 2 to 3, and 9, new to the account, is listed twice and
    // ends at 2.
    account.AddPendingLootboxes({9, 4, 9});
    EXPECT_EQ(account.lootboxes.Keys(), (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(account.lootboxes.At(4), 3);
    EXPECT_EQ(account.lootboxes.At(9), 2);
    account.AddShards({1, 1});
    EXPECT_EQ(account.shards.At(1), 2);
}

TEST(AccountItemsTest, OnlyRunesTheTableKnowsAreAdded) {
    using KorvaneServer::GameData::RunesData;
    using KorvaneServer::GameData::RunesDB;
    // Only runes 1 and 3 have rows, so 99 is dropped without an error and gets no entry.
    korv::testing::FillTable<RunesDB>(
        {korv::testing::RowOf<RunesData>({{"id", 1}}), korv::testing::RowOf<RunesData>({{"id", 3}})});
    AccountData account;
    account.runes[1] = 4;
    account.AddRunes({3, 3, 99, 1});
    EXPECT_EQ(account.runes.Keys(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(account.runes.At(1), 5);
    EXPECT_EQ(account.runes.At(3), 2);
    EXPECT_FALSE(account.runes.ContainsKey(99));
    // The table is a shared instance, so its rows would remain for later tests.
    RunesDB::Instance().Clear();
}

TEST(AccountItemsTest, EnoughRunes) {
    AccountData account;
    account.runes[2] = 5;
    // Rune 1 is not held and counts as 0, which satisfies a need of 0; holding exactly 5 of rune 2
    // is enough.
    EXPECT_TRUE(account.HasEnoughRunes(Runes{{1, 0}, {2, 5}}));
    EXPECT_TRUE(account.HasEnoughRunes(3, -1));
    account.runes[2] = 4;
    EXPECT_FALSE(account.HasEnoughRunes(Runes{{1, 0}, {2, 5}}));
    EXPECT_FALSE(account.HasEnoughRunes(1, 1));
}

TEST(AccountItemsTest, ChargeRunesReportsOnlyWhatWasPaidInFull) {
    struct Case {
        int32_t held;
        int32_t charged;
        int32_t left;
        Lines reports;
    };
    // Holding 4 and charging 10 empties the rune to 0, not -6, and reports nothing. With 15 or 10
    // held the full 10 is paid and reported.
    const std::vector<Case> cases = {
        {4, 10, 0, {}},
        {15, 10, 5, {"counter runes 1 10"}},
        {10, 10, 0, {"counter runes 1 10"}},
    };
    for (const Case& c : cases) {
        // Made anew inside the loop, so each case starts with an empty log that is installed
        // before the charge.
        korv::test::AccountReportLog log;
        AccountData account;
        account.runes[1] = c.held;
        account.ChargeRunes(Runes{{1, c.charged}, {2, 3}});  // rune 2 is not held: skipped
        EXPECT_EQ(account.runes.At(1), c.left) << c.held;
        EXPECT_FALSE(account.runes.ContainsKey(2));
        EXPECT_EQ(log.lines, c.reports) << c.held;
    }
}

TEST(AccountItemsTest, DeleteRunesMayGoNegativeAndAddsMissingRunesAtZero) {
    AccountData account;
    account.runes[1] = 2;
    // Unlike charging, deletion does not stop at zero: 2 - 5 = -3. Rune 3 is not held, and its
    // entry is created at 0 instead of -4.
    account.DeleteRunes(Runes{{1, 5}, {3, 4}});
    EXPECT_EQ(account.runes.At(1), -3);
    EXPECT_EQ(account.runes.At(3), 0);
}

TEST(AccountItemsTest, PersonalKeysAndPointsGoToEveryTournament) {
    AccountData account;
    // The tournament list has not been set yet, so the keys go nowhere and the list stays unset.
    // Once two tournaments exist, each receives the full amount; it is not shared out between
    // them.
    account.AddPersonalKeys(3);  // unset: nothing
    EXPECT_FALSE(account.PersonalTournaments());
    account.SetPersonalTournaments(korv::List<PersonalTournamentState>(2));
    account.AddPersonalKeys(3);
    account.AddPersonalPoints(40);
    for (const PersonalTournamentState& t : *account.PersonalTournaments()) {
        EXPECT_EQ(t.Keys, 3);
        EXPECT_EQ(t.Points, 40);
    }
    account.AddTempBoost({KorvaneServer::GameData::BoostTypes::ENERGY_MAX, 5, 9});
    ASSERT_EQ(account.tempBoosts.size(), 1u);
    EXPECT_EQ(account.tempBoosts[0].Value, 5);
}

}  // namespace
