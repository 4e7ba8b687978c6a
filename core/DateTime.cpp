#include "core/DateTime.h"

#include <cstdio>

#include "core/Exceptions.h"

namespace korv {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int year, int month, int day) {
    static const int kCumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kCumulative[month - 1] + (day - 1);
    if (month > 2 && DateTime::IsLeapYear(year)) ++days;
    return days;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t n) {
    // n: days since 0001-01-01.
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int month = 1;
    while (true) {
        int dim = DateTime::DaysInMonth(year, month);
        if (n < dim) break;
        n -= dim;
        ++month;
    }
    return {year, month, static_cast<int>(n) + 1};
}

void AppendPadded(std::string& out, int64_t value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    out += buf;
}

}  // namespace

DateTime DateTime::FromTicks(int64_t t, DateTimeKind k) {
    if (t < 0 || t > MAX_TICKS) throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return DateTime{t, k};
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    int64_t t = DaysFromCivil(year, month, day) * TICKS_PER_DAY +
                ((hour * 60LL + minute) * 60LL + second) * TICKS_PER_SECOND + millisecond * TICKS_PER_MILLISECOND;
    return DateTime{t, kind};
}

int DateTime::Year() const { return CivilFromDays(ticks / TICKS_PER_DAY).year; }
int DateTime::Month() const { return CivilFromDays(ticks / TICKS_PER_DAY).month; }
int DateTime::Day() const { return CivilFromDays(ticks / TICKS_PER_DAY).day; }
int DateTime::Hour() const { return static_cast<int>(ticks / (TICKS_PER_SECOND * 3600) % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks / (TICKS_PER_SECOND * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

std::string DateTime::ToString(const std::string& format) const {
    Civil c = CivilFromDays(ticks / TICKS_PER_DAY);
    std::string out;
    size_t i = 0;
    auto starts = [&](const char* token) { return format.compare(i, std::char_traits<char>::length(token), token) == 0; };
    while (i < format.size()) {
        if (starts("yyyy")) { AppendPadded(out, c.year, 4); i += 4; }
        else if (starts("MM")) { AppendPadded(out, c.month, 2); i += 2; }
        else if (starts("dd")) { AppendPadded(out, c.day, 2); i += 2; }
        else if (starts("HH")) { AppendPadded(out, Hour(), 2); i += 2; }
        else if (starts("mm")) { AppendPadded(out, Minute(), 2); i += 2; }
        else if (starts("ss")) { AppendPadded(out, Second(), 2); i += 2; }
        else if (starts("fff")) { AppendPadded(out, Millisecond(), 3); i += 3; }
        else { out += format[i]; ++i; }
    }
    return out;
}

}  // namespace korv
