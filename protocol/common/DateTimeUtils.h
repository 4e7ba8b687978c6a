/*
 * Passes date formatting, parsing and day arithmetic straight to the server utilities' class, so
 * both libraries give the same results and a change there takes effect here. Only the day number,
 * the CurrentTime alias and the minute length are defined here.
 */
#pragma once
// The common library's date and day arithmetic: the server utilities' forms,
// without the UTC date-and-time parser and the local clock, and with the day
// number and time of the device clock.

#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "core/DateTimeUtils.h"

namespace KorvaneCommon::Utils {

class DateTimeUtils {
    using Server = KorvaneServer::DateTimeUtils;

public:
    // Taken from the server class rather than repeated, so the two cannot drift apart.
    static constexpr int64_t TICKS_IN_MILLIS = Server::TICKS_IN_MILLIS;
    static constexpr int64_t MILLISECONDS_IN_DAY = Server::MILLISECONDS_IN_DAY;
    static constexpr int64_t MILLISECONDS_IN_MINUTE = 60000;
    // The two formats are string objects of this class's own, built at program start, unlike the
    // compile-time numbers above.
    static inline const std::string FORMAT_YYYY_MM_DD = Server::FORMAT_YYYY_MM_DD;
    static inline const std::string FORMAT_YYYY_MM_DD_HH_MM_SS = Server::FORMAT_YYYY_MM_DD_HH_MM_SS;

    static std::string ToYYYYMMDD(const korv::DateTime& date) { return Server::ToYYYYMMDD(date); }
    static std::string ToYYYYMMDD_HHMMSS(const korv::DateTime& date) { return Server::ToYYYYMMDD_HHMMSS(date); }
    // The three-Y spelling follows the server's name; FromYYYYMMDD_UTC is a different function,
    // not a respelling of this one.
    static korv::DateTime FromYYYMMDD(const std::string& text) { return Server::FromYYYMMDD(text); }
    static korv::DateTime FromYYYYMMDD_UTC(const std::string& text) { return Server::FromYYYYMMDD_UTC(text); }
    static korv::DateTime FromYYYMMDD_hhmmss(const std::string& text) { return Server::FromYYYMMDD_hhmmss(text); }
    static int64_t GetDayFrom0001YearUTC(const korv::DateTime& date) { return Server::GetDayFrom0001YearUTC(date); }
    static int64_t GetNowDayFrom0001YearUTC() { return Server::GetNowDayFrom0001YearUTC(); }
    static korv::DateTime MakeUTC(int year, int month, int day, int hours, int minutes, int seconds) {
        return Server::MakeUTC(year, month, day, hours, minutes, seconds);
    }
    static korv::DateTime DayToDateUTC(int64_t day) { return Server::DayToDateUTC(day); }
    static int64_t CurrentTimeInMillisUTC() { return Server::CurrentTimeInMillisUTC(); }
    static int64_t TimeTillNextDayUTC() { return Server::TimeTillNextDayUTC(); }

    // Today's UTC day number.
    static int32_t CurrentDay() { return static_cast<int32_t>(CurrentTimeInMillisUTC() / MILLISECONDS_IN_DAY); }
    // UTC milliseconds, not local time.
    static int64_t CurrentTime() { return CurrentTimeInMillisUTC(); }
};

}  // namespace KorvaneCommon::Utils
