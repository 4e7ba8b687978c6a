#pragma once
// A point in time: 100-nanosecond ticks since 0001-01-01 00:00:00 of the
// proleptic Gregorian calendar, with a kind (UTC, local or unspecified).

#include <cstdint>
#include <string>

namespace korv {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr int64_t TICKS_PER_MILLISECOND = 10000;
    static constexpr int64_t TICKS_PER_SECOND = 10000000;
    static constexpr int64_t TICKS_PER_DAY = 864000000000;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MAX_TICKS = 3155378975999999999;
    // 1970-01-01 00:00:00 in ticks.
    static constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for a date or time outside the calendar.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int64_t Milliseconds() const { return ticks / TICKS_PER_MILLISECOND; }

    // Formats with the custom specifiers yyyy, MM, dd, HH, mm, ss and fff; every
    // other character is copied.
    std::string ToString(const std::string& format) const;

    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    bool operator!=(const DateTime& o) const { return ticks != o.ticks; }
    bool operator<(const DateTime& o) const { return ticks < o.ticks; }
    bool operator<=(const DateTime& o) const { return ticks <= o.ticks; }
    bool operator>(const DateTime& o) const { return ticks > o.ticks; }
    bool operator>=(const DateTime& o) const { return ticks >= o.ticks; }
};

}  // namespace korv
