#include "core/TextUtils.h"

#include "core/Exceptions.h"

namespace korv {

namespace {

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

[[noreturn]] void NotANumber(std::string_view text) {
    throw FormatException("Input string '" + std::string(text) + "' was not in a correct format.");
}

[[noreturn]] void OutOfRange(std::string_view text) {
    throw FormatException("Value '" + std::string(text) + "' was either too large or too small for an Int32.");
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

int32_t ParseInt32(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) NotANumber(text);
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') NotANumber(text);
        // Checked per digit, so a long run of digits cannot overflow the 64 bits.
        if (value <= int64_t{INT32_MAX} + 1) value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) OutOfRange(text);
    return static_cast<int32_t>(value);
}

}  // namespace korv
