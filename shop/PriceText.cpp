/*
 * Reads store prices in two ways: as a bare number, or as formatted text with a currency around
 * it. For formatted text, FindPriceSpan cuts out the number and its decimal mark, and
 * RaisedPriceNumber takes that span, computes the price before the discount and writes it back in
 * the same style. Nothing is kept between calls, and unusable input comes back as nullopt or an
 * empty string.
 */
#include "shop/PriceText.h"

#include <charconv>
#include <cmath>

#include "core/Exceptions.h"
#include "core/TextFormat.h"
#include "core/TextUtils.h"

namespace korv::shop {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
std::optional<T> Parse(std::string_view text) {
    const std::string trimmed = TrimWhiteSpace(text);
    std::string_view rest = trimmed;
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    // from_chars accepts no leading "+", hence the strip above, but it does read "inf" and "nan",
    // hence this check of the first character.
    if (rest.empty() || !(IsDigit(rest.front()) || rest.front() == '.' || rest.front() == '-')) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::fixed);
    // The whole text must be used up: "4.99 USD" stops at the space and "1e3" at the e under the
    // fixed format, so both give nullopt.
    if (error != std::errc() || end != rest.data() + rest.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int32_t IntOrZero(const std::string& text) {
    try {
        return ParseInt32(text);
    } catch (const korv::Exception&) {
        return 0;
    }
}

}  // namespace

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<PriceSpan> FindPriceSpan(std::string_view price) {
    const size_t first = price.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    const size_t last = price.find_last_of("0123456789");
    PriceSpan span;
    span.begin = first;
    span.end = last + 1;
    span.number = std::string(price.substr(first, span.end - first));
    // Walks whole UTF-8 characters, not bytes, so a multi-byte space or decimal mark is recognised
    // in one piece.
    for (std::string_view character : Utf8Characters(span.number)) {
        if (IsWhiteSpaceCharacter(character)) span.hasWhiteSpace = true;
        else if (!(character.size() == 1 && IsDigit(character[0]))) span.separator = std::string(character);
    }
    if (span.separator.empty()) return std::nullopt;
    return span;
}

std::string RaisedPriceNumber(const PriceSpan& span, int discount) {
    const size_t at = span.number.find(span.separator);
    const std::string whole = RemoveWhiteSpace(std::string_view(span.number).substr(0, at));
    const std::string fraction = RemoveWhiteSpace(std::string_view(span.number).substr(at + span.separator.size()));
    if (whole.empty() || fraction.empty() || discount >= 100) return {};
    // Dividing by ten to the digit count respects leading zeros: "05" is 5 / 100. For "1 234,56"
    // at 20 the value is 1234.56 * 100 / 80 = 1543.20, which becomes "1543,20" and, grouped, "1
    // 543,20".
    const double value = (IntOrZero(fraction) / std::pow(10.0, static_cast<double>(fraction.size())) + IntOrZero(whole)) *
                         100 / (100 - discount);
    std::string text = FormatArgs("{0:0.00}", {value});
    const size_t point = text.find('.');
    std::string separated = text.substr(0, point) + span.separator + (point == std::string::npos ? "" : text.substr(point + 1));
    if (!span.hasWhiteSpace) return separated;
    // A space before every third digit leftwards from the separator, while a character precedes it.
    size_t position = point == std::string::npos ? separated.size() : point;
    int digits = 0;
    while (position > 0) {
        --position;
        if (!IsDigit(separated[position])) break;
        // The insertion shifts only characters from position onwards, so the walk to the left is
        // not disturbed.
        if (++digits % 3 == 0 && position > 0 && IsDigit(separated[position - 1])) separated.insert(position, " ");
    }
    return separated;
}

}  // namespace korv::shop
