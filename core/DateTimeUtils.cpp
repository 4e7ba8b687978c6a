#include "core/DateTimeUtils.h"

#include "core/Clock.h"
#include "core/Exceptions.h"

namespace KorvaneServer {
using korv::DateTime;
using korv::DateTimeKind;

namespace {

bool ReadDigits(const std::string& text, size_t pos, size_t count, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

[[noreturn]] void Fail(const std::string& text) {
    throw korv::FormatException("String '" + text + "' was not recognized as a valid DateTime.");
}

DateTime Parse(const std::string& text, bool withTime) {
    const size_t length = withTime ? 19 : 10;
    if (text.size() != length || text[4] != '-' || text[7] != '-') Fail(text);
    int y, mo, d, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d)) Fail(text);
    if (withTime) {
        if (text[10] != ' ' || text[13] != ':' || text[16] != ':') Fail(text);
        if (!ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s)) Fail(text);
    }
    try {
        return DateTime::FromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Unspecified);
    } catch (const korv::ArgumentOutOfRangeException&) {
        Fail(text);
    }
}

}  // namespace

std::string DateTimeUtils::ToYYYYMMDD(const DateTime& date) { return date.ToString(FORMAT_YYYY_MM_DD); }
std::string DateTimeUtils::ToYYYYMMDD_HHMMSS(const DateTime& date) { return date.ToString(FORMAT_YYYY_MM_DD_HH_MM_SS); }

DateTime DateTimeUtils::FromYYYMMDD(const std::string& text) { return Parse(text, false); }
DateTime DateTimeUtils::FromYYYYMMDD_UTC(const std::string& text) {
    DateTime d = FromYYYMMDD(text);
    d.kind = DateTimeKind::Utc;
    return d;
}
DateTime DateTimeUtils::FromYYYMMDD_hhmmss(const std::string& text) { return Parse(text, true); }
DateTime DateTimeUtils::FromYYYMMDD_hhmmss_UTC(const std::string& text) {
    DateTime d = FromYYYMMDD_hhmmss(text);
    d.kind = DateTimeKind::Utc;
    return d;
}

DateTime DateTimeUtils::ToUniversalTime(const DateTime& date) {
    if (date.kind == DateTimeKind::Utc) return date;
    int64_t offset = korv::Clock::Device().UtcOffsetTicksForLocal(date.ticks);
    int64_t t = date.ticks - offset;
    if (t < 0) t = 0;
    if (t > DateTime::MAX_TICKS) t = DateTime::MAX_TICKS;
    return DateTime{t, DateTimeKind::Utc};
}

int64_t DateTimeUtils::GetDayFrom0001YearUTC(const DateTime& date) {
    return ToUniversalTime(date).ticks / DateTime::TICKS_PER_DAY;
}

int64_t DateTimeUtils::GetNowDayFrom0001YearUTC() {
    return korv::Clock::Device().UtcNowTicks() / DateTime::TICKS_PER_DAY;
}

DateTime DateTimeUtils::MakeUTC(int year, int month, int day, int hours, int minutes, int seconds) {
    return DateTime::FromParts(year, month, day, hours, minutes, seconds, 0, DateTimeKind::Utc);
}

DateTime DateTimeUtils::DayToDateUTC(int64_t day) {
    // Checked before multiplying: a far day number would overflow the ticks.
    if (day < 0 || day > DateTime::MAX_TICKS / DateTime::TICKS_PER_DAY)
        throw korv::ArgumentOutOfRangeException("Day number " + std::to_string(day) + " is outside the calendar.");
    return DateTime::FromTicks(day * DateTime::TICKS_PER_DAY, DateTimeKind::Utc);
}

int64_t DateTimeUtils::CurrentTimeInMillisUTC() { return korv::Clock::Device().UtcNowTicks() / TICKS_IN_MILLIS; }
int64_t DateTimeUtils::CurrentTimeinMillisLocal() { return korv::Clock::Device().LocalNowTicks() / TICKS_IN_MILLIS; }
int64_t DateTimeUtils::TimeTillNextDayUTC() { return MILLISECONDS_IN_DAY - CurrentTimeInMillisUTC() % MILLISECONDS_IN_DAY; }

}  // namespace KorvaneServer
