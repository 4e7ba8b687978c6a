/*
 * Converts doubles to integers with explicit range checks, since the bare cast is undefined
 * outside the target range, and writes numbers as text independently of the locale.
 */
#include "core/Numbers.h"

#include <cmath>
#include <charconv>
#include <limits>

namespace korv {

int32_t ToInt32(double value) {
    if (std::isnan(value)) return std::numeric_limits<int32_t>::min();
    // Truncating before the check lets 2147483647.9 through as 2147483647.
    double t = std::trunc(value);
    if (t < -2147483648.0 || t > 2147483647.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

int64_t ToInt64(double value) {
    if (std::isnan(value)) return std::numeric_limits<int64_t>::min();
    double t = std::trunc(value);
    // INT64_MAX has no exact double; the nearest is 2^63, one too many, hence >= here.
    if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

int32_t RoundToInt(double value) { return ToInt32(RoundHalfEven(value)); }

std::string IntToString(int64_t value) { return std::to_string(value); }

namespace {

std::string General(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 as well and loses its sign here.
    if (value == 0) return "0";
    // The shortest of fixed and exponent form for that many significant digits,
    // as printf's "%G" writes it in the "C" locale, whatever the process locale.
    char buf[64];
    const std::to_chars_result end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string text(buf, end.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace

std::string FloatToString(float value) { return General(static_cast<double>(value), 7); }
std::string DoubleToString(double value) { return General(value, 15); }

}  // namespace korv
