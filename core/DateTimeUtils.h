#pragma once
// Date and day arithmetic on which every day number and server time rests.
// "Milliseconds" are ticks / 10000: milliseconds since 0001-01-01 00:00 UTC.

#include <cstdint>
#include <string>

#include "core/DateTime.h"

namespace KorvaneServer {

class DateTimeUtils {
public:
    static constexpr int64_t TICKS_IN_MILLIS = 10000;
    static constexpr int64_t MILLISECONDS_IN_DAY = 86400000;
    static inline const std::string FORMAT_YYYY_MM_DD = "yyyy-MM-dd";
    static inline const std::string FORMAT_YYYY_MM_DD_HH_MM_SS = "yyyy-MM-dd HH:mm:ss";

    static std::string ToYYYYMMDD(const korv::DateTime& date);
    static std::string ToYYYYMMDD_HHMMSS(const korv::DateTime& date);
    // Exact patterns only; any other text throws korv::FormatException.
    static korv::DateTime FromYYYMMDD(const std::string& text);
    static korv::DateTime FromYYYYMMDD_UTC(const std::string& text);
    static korv::DateTime FromYYYMMDD_hhmmss(const std::string& text);
    static korv::DateTime FromYYYMMDD_hhmmss_UTC(const std::string& text);

    // The date converted to UTC (unspecified counts as local), in whole days since 0001-01-01.
    static int64_t GetDayFrom0001YearUTC(const korv::DateTime& date);
    static int64_t GetNowDayFrom0001YearUTC();
    static korv::DateTime MakeUTC(int year, int month, int day, int hours, int minutes, int seconds);
    static korv::DateTime DayToDateUTC(int64_t day);

    static int64_t CurrentTimeInMillisUTC();
    static int64_t CurrentTimeinMillisLocal();
    // 1 to 86400000: milliseconds to the next UTC midnight.
    static int64_t TimeTillNextDayUTC();

    // The date converted to UTC; a date of unspecified kind counts as local time.
    static korv::DateTime ToUniversalTime(const korv::DateTime& date);
};

}  // namespace KorvaneServer
