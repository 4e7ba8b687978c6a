#pragma once
// The number rules of the game: truncating conversion to int with the
// NaN/overflow rule, half-to-even rounding, and numbers as text.

#include <climits>
#include <cstdint>
#include <string>

namespace korv {

// Truncates toward zero; NaN, infinities and values outside the int32 range give INT32_MIN.
int32_t ToInt32(double value);
inline int32_t ToInt32(float value) { return ToInt32(static_cast<double>(value)); }
// The same rule for int64 (NaN and out-of-range give INT64_MIN).
int64_t ToInt64(double value);

// 32-bit arithmetic that wraps at the ends of the range, as the original
// runtime's unchecked int arithmetic did.
inline int32_t WrapToInt32(int64_t value) { return static_cast<int32_t>(static_cast<uint64_t>(value)); }
inline int32_t AddWrapped(int32_t a, int32_t b) { return WrapToInt32(static_cast<int64_t>(a) + b); }
inline int32_t SubtractWrapped(int32_t a, int32_t b) { return WrapToInt32(static_cast<int64_t>(a) - b); }
inline int32_t MultiplyWrapped(int32_t a, int32_t b) { return WrapToInt32(static_cast<int64_t>(a) * b); }

// Arithmetic that stays at the ends of the range instead of passing them: a
// stored counter that only grows stays at INT32_MAX; the time since a stored
// moment far in the past is INT64_MAX.
inline int32_t IncrementSaturated(int32_t value) { return value == INT32_MAX ? value : value + 1; }
inline int64_t SubtractSaturated(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}

// Rounds to the nearest integer, halves to even (the runtime's Math.Round).
double RoundHalfEven(double value);
// Round-to-int with halves to even, then the int conversion rule above.
int32_t RoundToInt(double value);

// An int in decimal.
std::string IntToString(int64_t value);
// Up to 7 significant digits, shortest form, "." as the decimal mark: 33.33333, 0.5, 12, 1E+07.
std::string FloatToString(float value);
// Up to 15 significant digits, shortest form.
std::string DoubleToString(double value);
// True / False, as the runtime prints a bool.
inline const char* BoolToString(bool value) { return value ? "True" : "False"; }

}  // namespace korv
