// The daily-reward calendar that AccountUtils builds from the progressive-rewards table.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "account/AccountUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/economy/DailyRewardsDB.h"
#include "support/TableFixtures.h"

namespace {

using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::DailyRewardsDB;
using Calendar = AccountUtils::DailyRewardsCalendar;

// The brace initialisers below rely on this field order. {2, 0, 2, 13} is row id 2, season 0, day
// 2, reward 13.
struct Row {
    int32_t id, season, day, rewardId;
};

// Replaces the table's content but leaves a calendar that was already built alone. A test that
// needs the new rows must reload the calendar or start from an empty one.
void Fill(const std::vector<Row>& rows) {
    std::vector<ValuesMap> maps;
    for (const Row& r : rows)
        maps.push_back(ValuesMap{{"id", r.id},
                                 {"str_id", "day_" + std::to_string(r.id)},
                                 {"reward_id", r.rewardId},
                                 {"day", r.day},
                                 {"season", r.season}});
    korv::testing::FillTable<DailyRewardsDB>(maps);
}

class DailyRewardCalendarTest : public ::testing::Test {
protected:
    // The calendar is static state that outlives a test, so it is dropped before and after each
    // one. Otherwise the first look in a test could return the calendar of the test before.
    void SetUp() override { AccountUtils::ResetForTests(); }
    void TearDown() override {
        AccountUtils::ResetForTests();
        DailyRewardsDB::Instance().Clear();
    }
};

TEST_F(DailyRewardCalendarTest, ReloadBuildsSeasonsOfDaysWithGapsAtZero) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        Calendar calendar;
    };
    // The outer index is the season, the inner one the day, and the values are reward ids. In
    // "gaps" the rows for days 0 and 2 leave day 1 at 0, giving {11, 0, 13}. A lone row for season
    // 2 still creates seasons 0 and 1, as empty lists.
    const std::vector<Case> cases = {
        {"gaps", {{1, 0, 0, 11}, {2, 0, 2, 13}, {3, 1, 0, 21}}, {{11, 0, 13}, {21}}},
        {"negative season or day skipped", {{1, -1, 0, 5}, {2, 0, -3, 6}, {3, 0, 1, 7}}, {{0, 7}}},
        {"a later row replaces", {{1, 0, 0, 11}, {2, 0, 0, 12}}, {{12}}},
        {"an empty season in between", {{1, 2, 1, 31}}, {{}, {}, {0, 31}}},
        {"out of order", {{1, 1, 1, 22}, {2, 0, 0, 11}, {3, 1, 0, 21}}, {{11}, {21, 22}}},
        {"no row", {}, {}},
    };
    for (const Case& c : cases) {
        Fill(c.rows);
        // The explicit reload is needed because the previous case usually leaves a filled
        // calendar, which a plain look would return unchanged.
        AccountUtils::ReloadDailyRewardCaches();
        EXPECT_EQ(*AccountUtils::GetDailyRewardsBySeason(), c.calendar) << c.name;
    }
}

TEST_F(DailyRewardCalendarTest, ReloadLogsItsDebugLine) {
    Fill({{1, 0, 0, 11}});
    // The sink starts after Fill, so whatever filling the table logs stays out of the exact
    // comparison of the Info messages.
    CapturingLogSink log;
    AccountUtils::ReloadDailyRewardCaches();
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{"AccountUtils: reloaded daily rewards caches."}));
}

TEST_F(DailyRewardCalendarTest, TheCalendarIsBuiltOnceAndOnlyRebuiltWhileEmpty) {
    Fill({{1, 0, 0, 11}});
    // Nothing is cached after the reset, so this look builds the calendar. The handle is kept to
    // show that a later reload puts a new calendar in place and does not edit the old one.
    auto first = AccountUtils::GetDailyRewardsBySeason();
    EXPECT_EQ(*first, (Calendar{{11}}));

    // A table reload does not reach the calendar ...
    Fill({{1, 0, 0, 99}});
    EXPECT_EQ(*AccountUtils::GetDailyRewardsBySeason(), (Calendar{{11}}));
    // ... until it is rebuilt; the calendar handed out before stays as it was.
    AccountUtils::ReloadDailyRewardCaches();
    EXPECT_EQ(*AccountUtils::GetDailyRewardsBySeason(), (Calendar{{99}}));
    EXPECT_EQ(*first, (Calendar{{11}}));

    // An empty calendar is rebuilt at every look.
    Fill({});
    // With no rows this leaves an empty calendar. The look after the next Fill therefore rebuilds
    // by itself, which the captured log line proves.
    AccountUtils::ReloadDailyRewardCaches();
    Fill({{1, 0, 1, 5}});
    CapturingLogSink log;
    EXPECT_EQ(*AccountUtils::GetDailyRewardsBySeason(), (Calendar{{0, 5}}));
    EXPECT_TRUE(log.Contains("AccountUtils: reloaded daily rewards caches."));
}

TEST_F(DailyRewardCalendarTest, AnIndexAboveTheLimitIsAClearErrorAndKeepsTheCalendar) {
    Fill({{1, 0, 0, 11}});
    AccountUtils::ReloadDailyRewardCaches();
    // Row 7 breaks the limit with its day, row 8 with its season. 1001 is the first index refused,
    // as 1000 still passes further down.
    for (const Row& bad : {Row{7, 0, 2000000000, 1}, Row{8, 1001, 0, 1}}) {
        // The good row with reward 12 comes before the bad one, so a reload that published its
        // work too early would show 12 where 11 is expected.
        Fill({{1, 0, 0, 12}, bad});
        try {
            AccountUtils::ReloadDailyRewardCaches();
            // FAIL returns from the test function and throws nothing, so the catch below cannot
            // swallow it.
            FAIL() << "no exception";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Daily reward id=" + std::to_string(bad.id)), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(*AccountUtils::GetDailyRewardsBySeason(), (Calendar{{11}}));
    }
    // The limit itself is allowed.
    Fill({{1, 1000, 1000, 3}});
    AccountUtils::ReloadDailyRewardCaches();
    // Index 1000 needs 1001 entries, and the same holds for the days of that last season.
    EXPECT_EQ(AccountUtils::GetDailyRewardsBySeason()->size(), 1001u);
    EXPECT_EQ(AccountUtils::GetDailyRewardsBySeason()->back().at(1000), 3);
}

TEST_F(DailyRewardCalendarTest, ConcurrentRebuildsAndReadsSeeWholeCalendars) {
    Fill({{1, 0, 0, 11}, {2, 0, 1, 12}, {3, 1, 0, 21}});
    CapturingLogSink log;
    std::vector<std::thread> threads;
    std::atomic<int> torn{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&torn, t] {
            // The offset t staggers the reloads: thread 0 reloads at i = 0, 3, 6, thread 1 at 2,
            // 5, 8 and thread 2 at 1, 4, 7. Reads so overlap with rebuilds done elsewhere.
            for (int i = 0; i < 200; ++i) {
                if ((i + t) % 3 == 0) AccountUtils::ReloadDailyRewardCaches();
                auto calendar = AccountUtils::GetDailyRewardsBySeason();
                // The rows never change here, so each rebuild yields the same calendar and any
                // difference means that a reader saw one half built.
                if (*calendar != Calendar{{11, 12}, {21}}) ++torn;
            }
        });
    // All threads must be joined before the counter is read, and before the locals they use go
    // away.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(torn.load(), 0);
}

}  // namespace
