/*
 * Pins the tick arithmetic, calendar fields, day numbers and fixed text patterns that DateTime and
 * DateTimeUtils share. Times count from 0001-01-01, in ticks or in milliseconds of 10000 ticks.
 * Tests that need the current time put a ManualClock behind the static calls with a ScopedClock,
 * so the answers are exact. The server clock is separate static state, which its test sets
 * directly and puts back to 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"

namespace {

using korv::DateTime;
using korv::DateTimeKind;
using korv::ManualClock;
using korv::ScopedClock;
using KorvaneServer::DateTimeUtils;

constexpr int64_t kHour = 3600LL * DateTime::TICKS_PER_SECOND;

TEST(TimeConstantsTest, EpochsAndUnits) {
    // 719162 days lie between 0001-01-01 and 1970-01-01; times 86400000 ms that is 62135596800000.
    EXPECT_EQ(DateTime::UNIX_EPOCH_TICKS / DateTimeUtils::TICKS_IN_MILLIS, 62135596800000LL);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).ticks, DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTimeUtils::MILLISECONDS_IN_DAY, 86400000);
    EXPECT_EQ(DateTimeUtils::TICKS_IN_MILLIS, 10000);
    EXPECT_EQ(DateTime::TICKS_PER_DAY, DateTimeUtils::MILLISECONDS_IN_DAY * DateTimeUtils::TICKS_IN_MILLIS);
    // FromParts goes no finer than milliseconds, so the last 9999 ticks of the final millisecond
    // are added to reach the maximum.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).ticks + 9999, DateTime::MAX_TICKS);

    ManualClock clock(DateTime::UNIX_EPOCH_TICKS);
    ScopedClock scoped(clock);
    // With the clock standing at the Unix epoch the result is not 0: these milliseconds count from
    // year 1, not from 1970.
    EXPECT_EQ(DateTimeUtils::CurrentTimeInMillisUTC(), 62135596800000LL);
}

TEST(TimeConstantsTest, CalendarFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
    };
    // Covers both ends of the range, 29 February in a year divisible by 400, and 1 March 1900,
    // which directly follows 28 February.
    for (const Case& c : std::vector<Case>{{1, 1, 1, 0, 0, 0, 0},
                                           {2000, 2, 29, 12, 30, 15, 250},
                                           {1900, 3, 1, 0, 0, 0, 0},
                                           {2020, 12, 31, 23, 59, 59, 999},
                                           {9999, 12, 31, 23, 59, 59, 999}}) {
        DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
    }
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; the date is refused, not
    // rolled over to 1 March.
    EXPECT_THROW(DateTime::FromParts(1900, 2, 29), korv::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromParts(2020, 13, 1), korv::ArgumentOutOfRangeException);
}

TEST(ClockTest, LocalTimeUsesTheClockOffset) {
    // 22:15 plus the three hour offset is 01:15 on 1 July, so mixing up local and UTC time changes
    // the date as well as the hour.
    const int64_t utc = DateTime::FromParts(2021, 6, 30, 22, 15, 0).ticks;
    ManualClock clock(utc, 3 * kHour);
    ScopedClock scoped(clock);

    EXPECT_EQ(DateTimeUtils::CurrentTimeinMillisLocal() - DateTimeUtils::CurrentTimeInMillisUTC(), 3 * 3600 * 1000);
    // Local time is already the next day; the UTC day number is not.
    EXPECT_EQ(Log::GetCurrentTimeStrPrefix(), "2021-07-01 01:15:00.000: ");
    EXPECT_EQ(DateTimeUtils::GetNowDayFrom0001YearUTC(), utc / DateTime::TICKS_PER_DAY);
    // A date of unspecified kind counts as local time.
    DateTime localMidnight = DateTime::FromParts(2021, 7, 1, 1, 0, 0);
    // 01:00 local less three hours is 22:00 UTC on 30 June, so the day number is one lower than
    // the written date suggests.
    EXPECT_EQ(DateTimeUtils::GetDayFrom0001YearUTC(localMidnight),
              DateTime::FromParts(2021, 6, 30).ticks / DateTime::TICKS_PER_DAY);
    EXPECT_EQ(DateTimeUtils::ToUniversalTime(localMidnight).Hour(), 22);
    DateTime utcDate = DateTimeUtils::MakeUTC(2021, 7, 1, 1, 0, 0);
    // The same reading marked as UTC is not shifted and keeps the day number of 1 July.
    EXPECT_EQ(DateTimeUtils::GetDayFrom0001YearUTC(utcDate),
              DateTime::FromParts(2021, 7, 1).ticks / DateTime::TICKS_PER_DAY);
}

TEST(ClockTest, ServerClockIsSetAndAdvanced) {
    korv::Clock::SetServerTimeMillis(1000);
    korv::Clock::AdvanceServerTimeMillis(250);
    EXPECT_EQ(korv::Clock::ServerTimeMillis(), 1250);
    // The server time is static and outlives this test, so it is put back to 0 for the tests that
    // follow.
    korv::Clock::SetServerTimeMillis(0);
}

TEST(DateTimeUtilsTest, FormatsAndParsesTheFixedPatterns) {
    DateTime leap = DateTime::FromParts(2020, 2, 29, 23, 59, 59);
    EXPECT_EQ(DateTimeUtils::ToYYYYMMDD_HHMMSS(leap), "2020-02-29 23:59:59");
    EXPECT_EQ(DateTimeUtils::ToYYYYMMDD(leap), "2020-02-29");
    // Years are padded with zeros to four digits.
    EXPECT_EQ(DateTimeUtils::ToYYYYMMDD(DateTime::FromParts(7, 3, 4)), "0007-03-04");

    DateTime parsed = DateTimeUtils::FromYYYMMDD_hhmmss("2020-02-29 23:59:59");
    EXPECT_EQ(parsed, leap);
    EXPECT_EQ(parsed.kind, DateTimeKind::Unspecified);
    EXPECT_EQ(DateTimeUtils::FromYYYMMDD_hhmmss_UTC("2020-02-29 23:59:59").kind, DateTimeKind::Utc);
    // The UTC variant differs in the kind alone: the reading is taken as it stands, with no offset
    // applied to the ticks.
    EXPECT_EQ(DateTimeUtils::FromYYYMMDD_hhmmss_UTC("2020-02-29 23:59:59").ticks, leap.ticks);
    EXPECT_EQ(DateTimeUtils::FromYYYMMDD("2020-02-29"), DateTime::FromParts(2020, 2, 29));
    EXPECT_EQ(DateTimeUtils::FromYYYYMMDD_UTC("2020-02-29").kind, DateTimeKind::Utc);
}

TEST(DateTimeUtilsTest, OtherTextsFailWithFormatException) {
    // In order: a T as separator, 29 February outside a leap year, hour 24, a one-digit month, a
    // trailing space, no text, and letters where digits belong. Both the layout and the calendar
    // values have to be right.
    for (const char* text : {"2020-02-29T23:59:59", "2021-02-29 00:00:00", "2020-02-29 24:00:00", "2020-2-29 23:59:59",
                             "2020-02-29 23:59:59 ", "", "abcd-ef-gh ij:kl:mn"}) {
        EXPECT_THROW(DateTimeUtils::FromYYYMMDD_hhmmss(text), korv::FormatException) << text;
    }
    for (const char* text : {"2020-02-29 ", "2020/02/29", "20-02-29", "2020-00-10"}) {
        EXPECT_THROW(DateTimeUtils::FromYYYMMDD(text), korv::FormatException) << text;
    }
}

TEST(DateTimeUtilsTest, TimeTillNextDay) {
    struct Case {
        int64_t millisIntoDay;
        int64_t expected;
    };
    const int64_t midnight = DateTime::FromParts(2022, 5, 6).Milliseconds();
    // The result runs from 1 to 86400000: exactly at midnight a whole day is left, not 0, and in
    // the last millisecond of the day 1 is left.
    for (const Case& c : std::vector<Case>{{0, 86400000}, {1, 86399999}, {86399999, 1}, {43200000, 43200000}}) {
        ManualClock clock;
        clock.SetUtcMillis(midnight + c.millisIntoDay);
        ScopedClock scoped(clock);
        EXPECT_EQ(DateTimeUtils::TimeTillNextDayUTC(), c.expected) << c.millisIntoDay;
    }
}

TEST(DateTimeUtilsTest, DayNumberBackToDate) {
    // The round trip drops the time of day, so 23:59:59 comes back as midnight of the same date.
    // 0001-01-01 is day 0, the lowest number accepted.
    for (DateTime d : {DateTimeUtils::MakeUTC(2020, 2, 29, 23, 59, 59), DateTimeUtils::MakeUTC(1, 1, 1, 0, 0, 0),
                       DateTimeUtils::MakeUTC(1999, 12, 31, 12, 0, 0)}) {
        DateTime back = DateTimeUtils::DayToDateUTC(DateTimeUtils::GetDayFrom0001YearUTC(d));
        EXPECT_EQ(back.kind, DateTimeKind::Utc);
        EXPECT_EQ(back, DateTimeUtils::MakeUTC(d.Year(), d.Month(), d.Day(), 0, 0, 0));
    }
    EXPECT_THROW(DateTimeUtils::DayToDateUTC(-1), korv::ArgumentOutOfRangeException);
    // TICKS_PER_DAY contains the factor 2^14, so 2^50 days in ticks is a multiple of 2^64 and
    // would wrap to exactly 0, which looks like a valid first day. The range must be checked
    // before multiplying.
    EXPECT_THROW(DateTimeUtils::DayToDateUTC(int64_t{1} << 50), korv::ArgumentOutOfRangeException);
}

}  // namespace
