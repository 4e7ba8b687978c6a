#pragma once
// What the price helpers of the store tiles and the price tile share: reading a
// store's price number, and the pre-discount number of a price text's span.

#include <optional>
#include <string>
#include <string_view>

namespace korv::shop {

// The text as a float or a double: optional white space around an optional
// sign, digits and one "." (the device's decimal mark here); nullopt otherwise.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The parts of a price text's number: first to last decimal digit.
struct PriceSpan {
    size_t begin = 0, end = 0;  // [begin, end) in the text
    std::string number;         // the span's text
    std::string separator;      // the last character that is neither digit nor white space
    bool hasWhiteSpace = false;
};
// nullopt without digits or without a separator.
std::optional<PriceSpan> FindPriceSpan(std::string_view price);

// The span's number raised by the discount, "{0:0.00}" with the separator in
// place of "."; digit groups put back when the span had white space. Empty
// when a part around the separator is empty.
std::string RaisedPriceNumber(const PriceSpan& span, int discount);

}  // namespace korv::shop
