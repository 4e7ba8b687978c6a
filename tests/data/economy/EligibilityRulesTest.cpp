/*
 * Checks when a row applies to a player: by completed challenges, weight, store and date window,
 * and how the date texts behind the window are read. Most tests walk a list of cases and put the
 * inputs or a case name into the failure message, so a broken rule can be traced to its case. The
 * date tests share a manual clock which replaces the real one while the fixture lives. They have
 * to set the local moment before they ask about a window, because the rule takes "now" from that
 * clock and not from a parameter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"
#include "data/economy/EligibilityRules.h"

using KorvaneServer::Store;
using KorvaneServer::GameData::EligibilityRules;
using korv::DateTime;

namespace {

struct IntervalCase {
    // Challenge ids; what a 0 means here depends on the other end, as the cases below show.
    int32_t from, to;
    std::vector<int32_t> completed;
    bool active;
};

TEST(EligibilityRulesTest, ChallengeInterval) {
    // With both ends 0 the answer is yes whatever the list holds. Otherwise from must be in the
    // completed list and to must not be: (1001, 1002) is active with {1001}, and adding 1002
    // closes it again in either order of the list.
    const std::vector<IntervalCase> cases = {
        {0, 0, {}, true},
        {0, 0, {1001, 1002}, true},
        {1001, 0, {}, false},
        {1001, 0, {1001}, true},
        {1001, 0, {1001, 1002, 1003}, true},
        // A 0 on the far side is looked up like any id.
        {1001, 0, {1001, 0}, false},
        {1001, 1002, {}, false},
        {1001, 1002, {1001}, true},
        {1001, 1002, {1002, 1001}, false},
        {1001, 1002, {1002}, false},
        // A 0 on the near side must itself be in the list.
        {0, 1002, {}, false},
        {0, 1002, {1001}, false},
        {0, 1002, {0}, true},
        {0, 1002, {0, 1002}, false},
    };
    for (const IntervalCase& c : cases) {
        EXPECT_EQ(EligibilityRules::IsActiveByChallengeInterval(c.from, c.to, c.completed), c.active)
            << "(" << c.from << ", " << c.to << ") with " << c.completed.size() << " completed";
    }
}

TEST(EligibilityRulesTest, ChallengeIntervalWithWeightNeedsAPositiveWeight) {
    // Both ends are 0 in these three, so the interval is open and the weight alone decides: 0 and
    // -3 fail, 1 passes. The two checks after them keep the weight at 5 and let the interval
    // decide.
    EXPECT_FALSE(EligibilityRules::IsActiveByChallengeIntervalAndWeight(0, 0, 0, {}));
    EXPECT_FALSE(EligibilityRules::IsActiveByChallengeIntervalAndWeight(0, 0, -3, {}));
    EXPECT_TRUE(EligibilityRules::IsActiveByChallengeIntervalAndWeight(0, 0, 1, {}));
    EXPECT_FALSE(EligibilityRules::IsActiveByChallengeIntervalAndWeight(1001, 0, 5, {}));
    EXPECT_TRUE(EligibilityRules::IsActiveByChallengeIntervalAndWeight(1001, 0, 5, {1001}));
}

TEST(EligibilityRulesTest, Store) {
    struct Case {
        Store row, user;
        bool matches;
    };
    // Undefined is a wildcard on the row side only: an AppStore row refuses a user whose store is
    // Undefined. Other values match by equality, which also holds for 9, made here by a cast.
    const std::vector<Case> cases = {
        {Store::Undefined, Store::GooglePlay, true}, {Store::Undefined, Store::PC, true},
        {Store::Undefined, Store::Undefined, true},  {Store::GooglePlay, Store::GooglePlay, true},
        {Store::GooglePlay, Store::AppStore, false}, {Store::AppStore, Store::Undefined, false},
        {static_cast<Store>(9), static_cast<Store>(9), true}, {static_cast<Store>(9), Store::PC, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EligibilityRules::IsStoreMatches(c.row, c.user), c.matches)
            << korv::EnumToString(c.row) << " for " << korv::EnumToString(c.user);
}

// The device clock set so that its local time is the given one, with a UTC offset.
class DateWindowTest : public ::testing::Test {
protected:
    static constexpr int64_t HOUR = 3600 * DateTime::TICKS_PER_SECOND;
    // A non-zero offset makes local time and UTC differ, so a rule reading the wrong one gives a
    // different answer.
    static constexpr int64_t OFFSET = 3 * HOUR;

    // extraTicks reaches moments between the whole seconds that At can name: -1 is the last tick
    // before the given time.
    void SetLocalNow(const DateTime& local, int64_t extraTicks = 0) {
        clock_.SetOffsetTicks(OFFSET);
        // The clock is fed UTC, so the offset is taken off the local time: local 20:00 is stored
        // as 17:00.
        clock_.SetUtcTicks(local.ticks + extraTicks - OFFSET);
    }
    static DateTime At(int y, int mo, int d, int h, int mi, int s) { return DateTime::FromParts(y, mo, d, h, mi, s); }

    // Must stay declared before scoped_, which is built from it. Members are destroyed in reverse
    // order, so the scope ends while this clock still exists.
    korv::ManualClock clock_;
    korv::ScopedClock scoped_{clock_};
};

TEST_F(DateWindowTest, WindowBoundsAreIncludedAtTickPrecision) {
    const std::string start = "2024-03-10 12:00:00";
    const std::string end = "2024-03-20 18:30:05";
    struct Case {
        std::string name;
        std::string start, end;
        DateTime local;
        int64_t extraTicks;
        bool active;
    };
    // An empty text leaves that side open. When the two dates are swapped no moment fits: 15 March
    // is before the start of 20 March, so the answer is no.
    const std::vector<Case> cases = {
        {"on the start", start, end, At(2024, 3, 10, 12, 0, 0), 0, true},
        {"a tick before the start", start, end, At(2024, 3, 10, 12, 0, 0), -1, false},
        {"inside", start, end, At(2024, 3, 15, 0, 0, 0), 0, true},
        {"on the end", start, end, At(2024, 3, 20, 18, 30, 5), 0, true},
        {"a tick after the end", start, end, At(2024, 3, 20, 18, 30, 5), 1, false},
        {"only an end, long before", "", end, At(1990, 1, 1, 0, 0, 0), 0, true},
        {"only an end, after it", "", end, At(2024, 3, 20, 18, 30, 6), 0, false},
        {"only a start, far later", start, "", At(9999, 12, 31, 23, 59, 59), 0, true},
        {"a start in the future", start, "", At(2024, 3, 10, 11, 59, 59), 0, false},
        {"neither date", "", "", At(2024, 1, 1, 0, 0, 0), 0, true},
        {"an end before the start", end, start, At(2024, 3, 15, 0, 0, 0), 0, false},
    };
    for (const Case& c : cases) {
        SetLocalNow(c.local, c.extraTicks);
        EXPECT_EQ(EligibilityRules::IsActiveByDateInterval(c.start, c.end), c.active) << c.name;
    }
}

TEST_F(DateWindowTest, TheWindowReadsTheLocalClockNotUtc) {
    // Local time is three hours ahead: at local 20:00 UTC says 17:00.
    SetLocalNow(At(2024, 3, 20, 20, 0, 0));
    // Read as UTC, both answers would flip: 17:00 is not yet past an end at 18:00, and it has not
    // reached a start at 19:00.
    EXPECT_FALSE(EligibilityRules::IsActiveByDateInterval("", "2024-03-20 18:00:00"));
    EXPECT_TRUE(EligibilityRules::IsActiveByDateInterval("2024-03-20 19:00:00", ""));
}

TEST_F(DateWindowTest, TryParseDateTimeGivesNothingForAnEmptyText) {
    // An empty optional stands for "no bound"; a text that is present but malformed throws
    // instead, as the next test shows.
    EXPECT_FALSE(EligibilityRules::TryParseDateTime("").has_value());
    auto parsed = EligibilityRules::TryParseDateTime("2025-12-31 23:59:58");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, At(2025, 12, 31, 23, 59, 58));
}

TEST_F(DateWindowTest, AMalformedTextFailsEveryDateQuery) {
    SetLocalNow(At(2024, 3, 15, 0, 0, 0));
    // In order: a month of one digit, a T between date and time, no time, a day that February
    // lacks, hour 24, a trailing blank, a lone blank (which does not count as empty) and the day
    // written first.
    const std::vector<std::string> malformed = {
        "2024-3-10 12:00:00", "2024-03-10T12:00:00", "2024-03-10", "2024-02-30 00:00:00",
        "2024-03-10 24:00:00", "2024-03-10 12:00:00 ", " ", "10.03.2024 12:00:00",
    };
    // Now is 15 March 2024, so a start in 2030 would already give "not active". The last check in
    // the loop therefore holds only if both texts are parsed before either is compared with the
    // clock.
    for (const std::string& text : malformed) {
        EXPECT_THROW(EligibilityRules::TryParseDateTime(text), korv::FormatException) << text;
        EXPECT_THROW(EligibilityRules::IsActiveByDateInterval(text, ""), korv::FormatException) << text;
        EXPECT_THROW(EligibilityRules::IsActiveByDateInterval("", text), korv::FormatException) << text;
        // Even when the other side alone would decide the answer.
        EXPECT_THROW(EligibilityRules::IsActiveByDateInterval("2030-01-01 00:00:00", text), korv::FormatException)
            << text;
    }
}

TEST(EligibilityRulesTest, CheckDateTextNamesTheColumn) {
    EXPECT_NO_THROW(EligibilityRules::CheckDateText("", "start_date"));
    EXPECT_NO_THROW(EligibilityRules::CheckDateText("2024-01-01 00:00:00", "start_date"));
    // Caught by hand because the message itself is compared. It has to carry the column name
    // passed in as well as the rejected text, so that a bad table cell can be found.
    try {
        EligibilityRules::CheckDateText("2024-01-01", "end_date");
        FAIL() << "no exception";
    } catch (const korv::FormatException& e) {
        EXPECT_STREQ(e.what(),
                     "column \"end_date\": String '2024-01-01' was not recognized as a valid DateTime. Expected "
                     "\"yyyy-MM-dd HH:mm:ss\" or an empty text.");
    }
}

}  // namespace
