#include "core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/Exceptions.h"
#include "core/Numbers.h"

namespace korv {
namespace {

[[noreturn]] void BadComposite() { throw FormatException("Input string was not in a correct format."); }
[[noreturn]] void BadSpecifier(const std::string& format) {
    throw FormatException("Format specifier was invalid: '" + format + "'.");
}

// A number as decimal digits: |value| = 0.d1 d2 d3 ... x 10^exponent. No trailing
// zeros; empty digits for zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;
    bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Through uint64 so that INT64_MIN has a magnitude.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    if (magnitude != 0) d.digits = std::to_string(magnitude);
    d.exponent = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

Decimal FromFloating(double v, int significantDigits) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) {
        d.negative = false;
        return d;
    }
    // "d.ddde+xx", written the same whatever the process locale.
    char buf[64];
    const std::to_chars_result end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significantDigits - 1);
    const char* p = buf;
    for (; p != end.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    int exponent = 0;
    if (p != end.ptr) std::from_chars(p + 1 + (p[1] == '+'), end.ptr, exponent);
    d.exponent = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// Rounds to the given number of decimals, halves away from zero.
void RoundToDecimals(Decimal& d, int decimals) {
    int keep = d.exponent + decimals;
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        TrimTrailingZeros(d);
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    TrimTrailingZeros(d);
}

char DigitAt(const Decimal& d, int position) {
    // position 0 is the first digit after the decimal point of 0.d1d2...
    if (position < 0 || position >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(position)];
}

// The magnitude in fixed point, already rounded to maxFraction decimals.
std::string FixedText(const Decimal& d, int minInteger, int minFraction, int maxFraction, bool groups) {
    std::string integer;
    for (int i = 0; i < d.exponent; ++i) integer += DigitAt(d, i);
    if (static_cast<int>(integer.size()) < minInteger)
        integer.insert(0, static_cast<size_t>(minInteger) - integer.size(), '0');
    if (groups) {
        for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) integer.insert(static_cast<size_t>(i), 1, ',');
    }
    std::string fraction;
    for (int i = 0; i < maxFraction; ++i) fraction += DigitAt(d, d.exponent + i);
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? integer : integer + "." + fraction;
}

// One section of a custom pattern: literal prefix, digit placeholders, literal suffix.
struct Section {
    std::string prefix, suffix;
    int minInteger = 0, minFraction = 0, maxFraction = 0;
    bool hasDigits = false;
};

Section ParseSection(const std::string& text, const std::string& whole) {
    Section s;
    size_t first = text.find_first_of("0#.");
    if (first == std::string::npos) {
        s.prefix = text;
        return s;
    }
    size_t last = text.find_last_of("0#.");
    s.hasDigits = true;
    s.prefix = text.substr(0, first);
    s.suffix = text.substr(last + 1);
    bool inFraction = false;
    int integerPlaces = 0, firstZero = -1;
    for (size_t i = first; i <= last; ++i) {
        char c = text[i];
        if (c == '.') {
            if (inFraction) BadSpecifier(whole);
            inFraction = true;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++s.maxFraction;
                if (c == '0') s.minFraction = s.maxFraction;
            } else {
                if (c == '0' && firstZero < 0) firstZero = integerPlaces;
                ++integerPlaces;
            }
        } else {
            BadSpecifier(whole);  // literals only around the digits
        }
    }
    if (firstZero >= 0) s.minInteger = integerPlaces - firstZero;
    return s;
}

std::vector<std::string> SplitSections(const std::string& format) {
    std::vector<std::string> parts(1);
    for (char c : format) {
        if (c == ';') parts.emplace_back();
        else parts.back() += c;
    }
    if (parts.size() > 3) BadSpecifier(format);
    return parts;
}

std::string CustomFormat(Decimal d, const std::string& format) {
    std::vector<std::string> parts = SplitSections(format);
    const bool negative = d.negative && !d.IsZero();
    int index = 0;
    if (d.IsZero() && parts.size() == 3) index = 2;
    else if (negative && parts.size() >= 2 && !parts[1].empty()) index = 1;
    Section s = ParseSection(parts[static_cast<size_t>(index)], format);
    RoundToDecimals(d, s.maxFraction);
    if (d.IsZero() && index != 2 && parts.size() == 3) {
        // A value that rounds to zero is written by the zero section.
        index = 2;
        s = ParseSection(parts[2], format);
    }
    // With one section the minus sign is added; an own negative section writes its own.
    std::string sign = (index == 0 && negative && !d.IsZero()) ? "-" : "";
    if (!s.hasDigits) return sign + s.prefix;
    return sign + s.prefix + FixedText(d, s.minInteger, s.minFraction, s.maxFraction, false) + s.suffix;
}

// The precision of a standard format ("D8" -> 8), or fallback when none is written.
int Precision(const std::string& format, int fallback) {
    if (format.size() == 1) return fallback;
    int p = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        char c = format[i];
        if (c < '0' || c > '9' || p > 99) BadSpecifier(format);
        p = p * 10 + (c - '0');
    }
    if (p > 99) BadSpecifier(format);
    return p;
}

bool IsStandard(const std::string& format) {
    if (format.empty()) return false;
    char c = format[0];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return false;
    for (size_t i = 1; i < format.size(); ++i)
        if (format[i] < '0' || format[i] > '9') return false;
    return true;
}

std::string PlainText(const FormatArg::Variant& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return IntToString(*i);
    if (auto* f = std::get_if<float>(&v)) return FloatToString(*f);
    if (auto* d = std::get_if<double>(&v)) return DoubleToString(*d);
    if (auto* b = std::get_if<bool>(&v)) return BoolToString(*b);
    return std::get<std::string>(v);
}

}  // namespace

std::string FormatValue(const FormatArg& arg, const std::string& format) {
    const auto& v = arg.Get();
    if (format.empty() || std::holds_alternative<std::string>(v) || std::holds_alternative<bool>(v))
        return PlainText(v);

    const bool integer = std::holds_alternative<int64_t>(v);
    double floating = 0;
    Decimal d;
    if (integer) {
        d = FromInteger(std::get<int64_t>(v));
    } else {
        bool isFloat = std::holds_alternative<float>(v);
        floating = isFloat ? static_cast<double>(std::get<float>(v)) : std::get<double>(v);
        if (std::isnan(floating)) return "NaN";
        if (std::isinf(floating)) return floating > 0 ? "Infinity" : "-Infinity";
        d = FromFloating(floating, isFloat ? 7 : 15);
    }

    if (!IsStandard(format)) return CustomFormat(d, format);

    switch (format[0]) {
        case 'D':
        case 'd': {
            if (!integer) BadSpecifier(format);
            int digits = Precision(format, 1);
            std::string text = FixedText(d, digits, 0, 0, false);
            return (d.negative ? "-" : "") + text;
        }
        case 'F':
        case 'f': {
            int decimals = Precision(format, 2);
            RoundToDecimals(d, decimals);
            std::string text = FixedText(d, 1, decimals, decimals, false);
            return (d.negative && !d.IsZero() ? "-" : "") + text;
        }
        case 'P':
        case 'p': {
            int decimals = Precision(format, 2);
            if (!d.IsZero()) d.exponent += 2;
            RoundToDecimals(d, decimals);
            std::string text = FixedText(d, 1, decimals, decimals, true) + " %";
            return (d.negative && !d.IsZero() ? "-" : "") + text;
        }
        default:
            BadSpecifier(format);
    }
}

namespace {

// One "{index[,alignment][:format]}" of a composite format.
struct Placeholder {
    size_t index = 0;
    int width = 0;     // the alignment's width
    bool left = false; // a negative alignment: pad on the right
    std::string format;
};

void SkipSpaces(const std::string& text, size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

// The decimal number at i (at least one digit, at most 1000000); i ends past it.
size_t ReadNumber(const std::string& text, size_t& i) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') BadComposite();
    size_t number = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number = number * 10 + static_cast<size_t>(text[i] - '0');
        if (number > 1000000) BadComposite();
        ++i;
    }
    return number;
}

// The placeholder whose "{" is just before i; i ends past its "}".
Placeholder ReadPlaceholder(const std::string& text, size_t& i) {
    Placeholder p;
    p.index = ReadNumber(text, i);
    SkipSpaces(text, i);
    if (i < text.size() && text[i] == ',') {
        ++i;
        SkipSpaces(text, i);
        if (i < text.size() && text[i] == '-') {
            p.left = true;
            ++i;
        }
        p.width = static_cast<int>(ReadNumber(text, i));
        SkipSpaces(text, i);
    }
    if (i < text.size() && text[i] == ':') {
        ++i;
        while (i < text.size() && text[i] != '}') {
            if (text[i] == '{') BadComposite();
            p.format += text[i++];
        }
    }
    if (i >= text.size() || text[i] != '}') BadComposite();
    ++i;
    return p;
}

// The text padded with spaces to the width, on the left unless left is set.
std::string Aligned(std::string text, int width, bool left) {
    if (static_cast<int>(text.size()) >= width) return text;
    std::string pad(static_cast<size_t>(width) - text.size(), ' ');
    return left ? text + pad : pad + text;
}

}  // namespace

std::string FormatArgs(const std::string& format, std::span<const FormatArg> args) {
    std::string out;
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        const bool doubled = i + 1 < n && format[i + 1] == c;
        if (c == '}' && !doubled) BadComposite();
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
        } else if (c != '{') {
            out += c;
            ++i;
        } else {
            ++i;
            const Placeholder p = ReadPlaceholder(format, i);
            if (p.index >= args.size())
                throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
            out += Aligned(FormatValue(args[p.index], p.format), p.width, p.left);
        }
    }
    return out;
}

}  // namespace korv
